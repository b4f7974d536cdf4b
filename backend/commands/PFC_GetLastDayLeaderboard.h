#pragma once

#include <string>
#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GetLastDayLeaderboardResponseData : PFCommandResponseData {
    std::string CourtId;
    std::string LeaderboardName;
    bool HasPlayerJoined = false;
    std::vector<Platform::PlayFab::PlayerLeaderboardEntry> Leaderboard;
    int Version = 0;

    TESSALY_JSON_FIELDS(CourtId, LeaderboardName, HasPlayerJoined, Leaderboard, Version)
};

// Reads a Blacktop court's last-day leaderboard; registered, sent by nothing (its parameter is the court).
class PFC_GetLastDayLeaderboard final
    : public PFCloudFunctionCommand<PFC_GetLastDayLeaderboardResponseData, BlacktopCourtRequestData> {
public:
    PFC_GetLastDayLeaderboard() : PFCloudFunctionCommand("PFC_GetLastDayLeaderboard") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
