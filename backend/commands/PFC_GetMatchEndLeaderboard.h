#pragma once

#include <string>
#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GetMatchEndLeaderboardResponseData : PFCommandResponseData {
    // The leaderboard the rows belong to.
    std::string LeaderboardName;
    std::vector<Platform::PlayFab::PlayerLeaderboardEntry> LeaderboardEntries;

    TESSALY_JSON_FIELDS(LeaderboardName, LeaderboardEntries)
};

// Reads the court's leaderboard rows shown at match end; sent once.
class PFC_GetMatchEndLeaderboard final
    : public PFCloudFunctionCommand<PFC_GetMatchEndLeaderboardResponseData, MatchEndLeaderboardRequestData> {
public:
    PFC_GetMatchEndLeaderboard() : PFCloudFunctionCommand("PFC_GetMatchEndLeaderboard") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
