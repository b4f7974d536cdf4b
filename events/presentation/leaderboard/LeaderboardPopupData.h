#pragma once

#include "common/LeaderboardData.h"
#include "framework/core/KBehaviourData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Events {

// The previous period of one leaderboard, for "LeaderboardLastResultsPopup".
struct LeaderboardLastResultsPopupData : Tessaly::UI::KPopupData {
    // A copy: the leaderboard manager may merge a new answer while the popup is open.
    Data::LeaderboardData LeaderboardData;
};

// The leaderboard whose reward table "LeaderboardRewardsTablePopup" shows.
struct LeaderboardRewardsTablePopupData : Tessaly::UI::KPopupData {
    // Owned by the leaderboard config, which lives for the run.
    const Data::LeaderboardConfigData* LeaderboardConfigData = nullptr;
};

// One item of the rewards table: a place (1 to 3) or a range of placements.
struct LeaderboardRewardsTablePopup_RankItemData : Core::Behaviours::KBehaviourData {
    const Data::LeaderboardRewardData* RewardData = nullptr;
    bool IsFirstThreeRank = false;
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
};

}  // namespace Tessaly::Swishvale::Events
