#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_GetLeaderboardRequestData : PFCommandApiRequestData {
    int StartPosition = 0;
    std::string StatisticName;
    int MaxResultsCount = 10;
    // None: the running version.
    std::optional<int> Version;
};

// The top of a statistic's leaderboard with each player's avatar and display name (GetLeaderboard).
class PFCommand_GetLeaderboard
    : public PFCommandApi<PFCommand_GetLeaderboardRequestData, Platform::PlayFab::GetLeaderboardResult> {
public:
    PFCommand_GetLeaderboard() : PFCommandApi("PFCommand_GetLeaderboard") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
