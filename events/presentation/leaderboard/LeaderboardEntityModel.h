#pragma once

#include <string>

#include "common/LeaderboardType.h"
#include "common/MatchType.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Events {

// One row of a leaderboard table.
class LeaderboardEntityModel : public Tessaly::Mvc::KModel {
public:
    // 1-based.
    int Placement = 0;
    // May be empty: the row then reads "Player_" and the start of the id.
    std::string PlayerName;
    // Compared with the logged-in id to find the player's own row.
    std::string PlayFabId;
    int StatAmount = 0;
    // 0 when no reward row holds the placement.
    int RewardAmount = 0;
    std::string CharacterId;
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
    Common::MatchType MatchType = Common::MatchType::NormalMode;
    // The line under the row.
    bool ActivateSeparator = false;
    // Shown after a match: the Crown rows take their Blacktop tint.
    bool IsMatchEnd = false;
};

}  // namespace Tessaly::Swishvale::Events
