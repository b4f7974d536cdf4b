/*
 * Passes four leaderboard requests on to hooks the concrete module must implement: top or around
 * the player, for the running or the previous season. The name is handed through unchanged, and
 * the calls return nothing.
 */
#pragma once

#include <string>

#include "backend/KPlayFabServiceModule.h"

namespace Tessaly::Swishvale::Backend {

// Leaderboards of the running season and of the one before, the top and around the
// player; reports RequestLeaderboard... and RequestLeaderboardAroundPlayer... results.
class KPlayFabServiceModuleLeaderboard : public KPlayFabServiceModule {
public:
    using KPlayFabServiceModule::KPlayFabServiceModule;

    void RequestLeaderboard(const std::string& leaderboardName) { OnRequestLeaderboard(leaderboardName); }
    void RequestLeaderboardAroundPlayer(const std::string& leaderboardName) {
        OnRequestLeaderboardAroundPlayer(leaderboardName);
    }
    // PlayFabService answers this request, when it has no module, with the same failure as
    // RequestLeaderboard, so listeners of that event serve both seasons.
    void RequestLastLeaderboard(const std::string& leaderboardName) {
        OnRequestLastLeaderboard(leaderboardName);
    }
    void RequestLastLeaderboardAroundPlayer(const std::string& leaderboardName) {
        OnRequestLastLeaderboardAroundPlayer(leaderboardName);
    }

protected:
    virtual void OnRequestLeaderboard(const std::string& leaderboardName) = 0;
    virtual void OnRequestLeaderboardAroundPlayer(const std::string& leaderboardName) = 0;
    virtual void OnRequestLastLeaderboard(const std::string& leaderboardName) = 0;
    virtual void OnRequestLastLeaderboardAroundPlayer(const std::string& leaderboardName) = 0;
};

}  // namespace Tessaly::Swishvale::Backend
