#pragma once

#include <algorithm>
#include <vector>

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Matchmaking {

// The reward blocks an end screen's results panel may show: the coin, ring and experience
// rewards (experience alone on Blacktop), and the box the match dropped.
enum class GameEndScreenResult : int { CoinAndRingAndXp = 0, Box = 1 };
TESSALY_ENUM_NAMES(GameEndScreenResult, CoinAndRingAndXp, Box)

using GameEndScreenResultList = std::vector<GameEndScreenResult>;

inline bool Contains(const GameEndScreenResultList& list, GameEndScreenResult result) {
    return std::find(list.begin(), list.end(), result) != list.end();
}

}  // namespace Tessaly::Swishvale::Matchmaking
