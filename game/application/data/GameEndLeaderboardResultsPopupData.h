#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/LeaderboardData.h"
#include "common/LeaderboardType.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// What the leaderboard results popup shows after a won match.
struct GameEndLeaderboardResultsPopupData : Tessaly::UI::KPopupData {
    // The kind of leaderboard the match counted for.
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
    // The entries around the player, with the win applied.
    std::vector<LeaderboardEntryData> EntryDataList;
    // The player's entry in that list; none when the player is not among them.
    std::optional<LeaderboardEntryData> PlayerEntryData;
    // The leaderboard's reward table (shared with the configuration, not copied).
    const std::vector<std::unique_ptr<LeaderboardRewardData>>* RewardDataList = nullptr;
    // What the won match added to the statistic.
    int StatReward = 0;
};

}  // namespace Tessaly::Swishvale::Data
