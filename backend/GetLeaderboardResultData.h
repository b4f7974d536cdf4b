#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/PlayerModels.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Backend {

// One leaderboard read as the leaderboard module hands it to the backend service.
struct GetLeaderboardResultData {
    std::vector<Platform::PlayFab::PlayerLeaderboardEntry> Leaderboard;
    // The statistic the request named.
    std::string LeaderboardName;
    std::optional<Platform::DateTime> NextReset;
    // The statistic version the entries belong to.
    int Version = 0;
    // True for the running season (the request named no version).
    bool IsActive = false;
};

}  // namespace Tessaly::Swishvale::Backend
