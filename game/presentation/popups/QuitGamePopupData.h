#pragma once

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Game {

// The quit popup is shown without data; the record exists so it is a popup like any other.
struct QuitGamePopupData : UI::KPopupData {};

}  // namespace Tessaly::Swishvale::Game
