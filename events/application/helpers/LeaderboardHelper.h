#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/LeaderboardData.h"
#include "common/LeaderboardType.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Application::Helpers {

// Leaderboard look-ups shared by the menus, the events and the match end. Placements are
// 1-based (Position + 1); a lookup takes the first reward row whose inclusive standing range
// holds the placement.
class LeaderboardHelper {
public:
    using RewardRows = std::vector<std::unique_ptr<Data::LeaderboardRewardData>>;

    LeaderboardHelper() = delete;

    // Crown for "Crown" and for every other name (the Blacktop courts count crowns), Ring for "Ring".
    static Common::LeaderboardType GetLeaderboardType(const std::string& name);

    // The reward rows of the current leaderboard of that name, through its configuration; none
    // for a leaderboard not listed or without configuration.
    static const RewardRows* GetLeaderboardRewardData(const std::string& name);
    // 0 when the leaderboard has no reward table or no row holds the placement.
    static int GetLeaderboardRewardAmountWithPlacement(const std::string& name, int placement);
    static int GetLeaderboardRewardAmountWithPlacement(const RewardRows& rows, int placement);
    static const Data::LeaderboardRewardData* GetLeaderboardRewardDataWithPlacement(const RewardRows& rows,
                                                                                    int placement);
    // The first row of exactly that standing; the one-argument form is the range {min, min}.
    static const Data::LeaderboardRewardData* GetLeaderboardRewardDataWithStandings(const RewardRows& rows,
                                                                                    int min, int max);
    static const Data::LeaderboardRewardData* GetLeaderboardRewardDataWithStandings(const RewardRows& rows,
                                                                                    int min);

    static Infrastructure::Services::SpriteResourceProvider::Sprite GetLeaderboardStatIcon(
        Common::LeaderboardType type);
    // "#4FD6F8" for Ring, "#FDE701" for every other type.
    static std::string GetLeaderboardTextHexColor(Common::LeaderboardType type);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
