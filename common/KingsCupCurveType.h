#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Data {

// The shape a simulated leaderboard's values follow. Used by both events, despite its name.
enum class KingsCupCurveType : int { Linear = 0, InCubic = 1, OutCubic = 2 };
TESSALY_ENUM_NAMES(KingsCupCurveType, Linear, InCubic, OutCubic)

}  // namespace Tessaly::Swishvale::Data
