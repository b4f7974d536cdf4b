#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Lobby {

// The Blacktop button reads everything from the Blacktop manager and the menu states.
class PlayAreaMenuBlacktopButtonModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Lobby
