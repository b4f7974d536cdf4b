#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// The places in the game where an advert is shown.
enum class AdPlacementName : int {
    ENTER_COURT = 0,
    FREE_BOX_OPEN_ONE_MORE = 1,
    FREE_TV_REWARD = 2,
    GAME_END_LOSE = 3,
    GAME_END_WIN = 4,
    DEZAZEVOR_FOUL = 5,
    MATCHEND_OPEN_SLOTFULL_BOX = 6,
    SKIP_BOX_UNLOCK = 7
};
TESSALY_ENUM_NAMES(AdPlacementName, ENTER_COURT, FREE_BOX_OPEN_ONE_MORE, FREE_TV_REWARD, GAME_END_LOSE,
                   GAME_END_WIN, DEZAZEVOR_FOUL, MATCHEND_OPEN_SLOTFULL_BOX, SKIP_BOX_UNLOCK)

}  // namespace Tessaly::Swishvale::Common
