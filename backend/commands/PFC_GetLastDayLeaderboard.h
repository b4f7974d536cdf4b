#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/GetLastDayLeaderboard.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GetLastDayLeaderboardResponseData = Contracts::GetLastDayLeaderboard::Reply;

// Reads a Blacktop court's last-day leaderboard; registered, sent by nothing (its parameter is the court).
class PFC_GetLastDayLeaderboard final
    : public PFCloudFunctionCommand<Contracts::GetLastDayLeaderboard::Reply,
                                    Contracts::GetLastDayLeaderboard::Request> {
public:
    PFC_GetLastDayLeaderboard() : PFCloudFunctionCommand("PFC_GetLastDayLeaderboard") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
