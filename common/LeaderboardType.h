#pragma once

#include <string_view>

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// The leaderboards; the names enter background and reward-table sprite names.
enum class LeaderboardType : int { Crown = 0, Ring = 1, KingsCup = 2, GOAT = 3 };
TESSALY_ENUM_NAMES(LeaderboardType, Crown, Ring, KingsCup, GOAT)

// Labels of the members whose names do not read well on screen; the others have none and
// show their names (KExtensions::GetDescriptionFromEnum).
constexpr std::string_view KEnumDescription(LeaderboardType value) {
    switch (value) {
        case LeaderboardType::KingsCup:
            return "Cup";
        case LeaderboardType::GOAT:
            return "Ball";
        default:
            return {};
    }
}

}  // namespace Tessaly::Swishvale::Common
