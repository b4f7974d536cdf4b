#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/LeaderboardData.h"
#include "common/MatchType.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Data {
struct CourtLeaderboardStatisticsConfig;
}

namespace Tessaly::Swishvale::Application::Managers {

// What the match and the match end ask of the leaderboard manager (`Leaderboard` of the app
// manager container), which lives above them: the match's leaderboard rows and the local
// re-rank after a won match. They reach the slot's manager as this interface
// (`App::NeedAs<App::AppManagerSlot::Leaderboard, IMatchLeaderboards>`), which writes the one
// skip line naming "LeaderboardManager" while the slot is empty.
class IMatchLeaderboards {
public:
    virtual ~IMatchLeaderboards() = default;

    // "GetMatchEndLeaderboard" for the match being played.
    virtual void RequestCommand_GetMatchEndLeaderboard(Common::MatchType matchType,
                                                       const std::string& statName,
                                                       const std::string& courtId) = 0;
    // The won statistic onto the player's row around the player, re-ranked. Saves.
    virtual void UpdatePlayerLeaderboardEntryDataOnMatchWin(
        const Data::CourtLeaderboardStatisticsConfig* config) = 0;
    // The leaderboard of that name; nullptr while there is none.
    virtual Data::LeaderboardData* GetLeaderboardData(const std::string& name) const = 0;
    // Its current reward rows, through its configuration; nullptr without them.
    virtual const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>* GetLeaderboardRewardData(
        const std::string& name) const = 0;
    // "GetMatchEndLeaderboard" answered.
    virtual Core::KEventHandler<>& RequestGetMatchEndLeaderboardSucceededEvent() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
