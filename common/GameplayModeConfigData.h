#pragma once

#include <string>

#include "common/MatchType.h"

namespace Tessaly::Swishvale::Data {

// The match's mode record, filled by a matchmaking mode when matchmaking starts.
struct GameplayModeConfigData {
    std::string CourtId;
    Common::MatchType MatchType = Common::MatchType::NormalMode;
    int XpWinValue = 0;
    int XpLoseValue = 0;
    float TrajectoryLength = 0.0f;
    float BallSpawnDuration = 0.0f;
};

}  // namespace Tessaly::Swishvale::Data
