#pragma once

#include "common/HoopSide.h"

namespace Tessaly::Swishvale::Tutorial {

// What the play field reads of the player's settings (the scene's managers it reaches through
// TutorialManagerContainer's Current... lookups).
namespace TutorialFieldLookups {

// The player's hoop side from the settings; Left while they are not loaded. It mirrors the
// ball's picture and turns the slingshot's pull.
Common::HoopSide PlayerHoopSide();

}  // namespace TutorialFieldLookups
}  // namespace Tessaly::Swishvale::Tutorial
