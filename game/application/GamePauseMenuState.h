#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Game {

// Whether the match's quit-confirmation popup is open.
enum class GamePauseMenuState : int { Enabled = 0, Disabled = 1 };
TESSALY_ENUM_NAMES(GamePauseMenuState, Enabled, Disabled)

}  // namespace Tessaly::Swishvale::Game
