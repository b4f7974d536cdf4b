#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/playfab/PlayerModels.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GetLeaderboardResponseData : PFCommandResponseData {
    std::string LeaderboardName;
    bool IsPlayerInList = false;
    std::vector<Platform::PlayFab::PlayerLeaderboardEntry> Leaderboard;
    // The player's own row.
    std::optional<Platform::PlayFab::PlayerLeaderboardEntry> PlayerLeaderboardEntry;
    Platform::DateTime EndDate;
    int Version = 0;

    TESSALY_JSON_FIELDS(LeaderboardName, IsPlayerInList, Leaderboard, PlayerLeaderboardEntry, EndDate,
                        Version)
};

// Reads a Blacktop court's leaderboard; timed, debug options only.
class PFC_GetLeaderboard final
    : public PFCloudFunctionCommand<PFC_GetLeaderboardResponseData, BlacktopCourtRequestData> {
public:
    PFC_GetLeaderboard() : PFCloudFunctionCommand("PFC_GetLeaderboard") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
