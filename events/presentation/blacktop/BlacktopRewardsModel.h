#pragma once

#include "common/LeaderboardData.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Events {

// The placement rewards of one court leaderboard.
class BlacktopRewardsModel : public Tessaly::Mvc::KModel {
public:
    // Owned by the leaderboard's configuration, which lives for the run; none shows 0s.
    const Data::LeaderboardRewardTableData* RewardTableData = nullptr;
};

}  // namespace Tessaly::Swishvale::Events
