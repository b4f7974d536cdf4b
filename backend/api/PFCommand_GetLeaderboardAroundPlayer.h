#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_GetLeaderboardAroundPlayerRequestData : PFCommandApiRequestData {
    int MaxResultsCount = 10;
    // Not sent: the request is always around the logged-in player.
    std::string PlayFabId;
    std::string StatisticName;
    std::optional<int> Version;
};

// The leaderboard rows around the logged-in player (GetLeaderboardAroundPlayer), whatever id the
// record holds.
class PFCommand_GetLeaderboardAroundPlayer
    : public PFCommandApi<PFCommand_GetLeaderboardAroundPlayerRequestData,
                          Platform::PlayFab::GetLeaderboardResult> {
public:
    PFCommand_GetLeaderboardAroundPlayer() : PFCommandApi("PFCommand_GetLeaderboardAroundPlayer") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
