#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/LeaderboardData.h"
#include "events/application/BlacktopManager.h"
#include "framework/core/KBehaviourData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Events {

// The previous Blacktop period's rows, for "BlacktopLastTournamentRewardsPopup".
struct BlacktopLastTournamentRewardsPopupData : Tessaly::UI::KPopupData {
    // One row per court entry of the previous period, in that order.
    std::vector<Application::Managers::BlacktopCourtRewardData> BlacktopCourtRewardDataList;
};

// One court's previous-period leaderboard, for "BlacktopLeaderboardLastDayPopup".
struct BlacktopLeaderboardLastDayPopupData : Tessaly::UI::KPopupData {
    std::string CourtId;
    // As the opener states it.
    bool HasPlayerJoined = false;
    // A copy: the leaderboard manager may merge an answer while the popup is open.
    std::optional<Data::LeaderboardData> LeaderboardData;
};

// The reward table "BlacktopRewardsTablePopup" shows.
struct BlacktopRewardsTablePopupData : Tessaly::UI::KPopupData {
    // Owned by the leaderboard's configuration, which lives for the run.
    const Data::LeaderboardRewardTableData* RewardTableData = nullptr;
};

}  // namespace Tessaly::Swishvale::Events
