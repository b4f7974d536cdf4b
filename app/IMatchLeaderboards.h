#pragma once

#include <string>

#include "common/MatchType.h"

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
};

}  // namespace Tessaly::Swishvale::Application::Managers
