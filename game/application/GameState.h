#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Game {

// The match's state, from the match scene's state manager.
enum class GameState : int { Starting = 0, Playing = 1, BuzzerBeater = 2, Ended = 3 };
TESSALY_ENUM_NAMES(GameState, Starting, Playing, BuzzerBeater, Ended)

}  // namespace Tessaly::Swishvale::Game
