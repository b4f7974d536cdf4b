#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/LeaderboardData.h"
#include "common/LeaderboardType.h"
#include "common/MatchType.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Events {

// What a host gives the leaderboard table.
class LeaderboardEntityPanelModel : public Tessaly::Mvc::KModel {
public:
    using RewardRows = std::vector<std::unique_ptr<Data::LeaderboardRewardData>>;

    // Copied into every row.
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
    Common::MatchType MatchType = Common::MatchType::NormalMode;
    bool IsMatchEnd = false;
    // The rows to show, in any order.
    std::vector<Data::LeaderboardEntryData> EntryDataList;
    // The logged-in player's entry, shown when the list does not hold the player.
    std::optional<Data::LeaderboardEntryData> PlayerEntryData;
    // The reward table the placements are rewarded by, owned by the leaderboard's
    // configuration; none reads as an empty table.
    const RewardRows* RewardDataList = nullptr;
};

}  // namespace Tessaly::Swishvale::Events
