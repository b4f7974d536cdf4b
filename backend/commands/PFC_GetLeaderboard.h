/*
 * Pairs the GetLeaderboard request and reply; it is a separate command from the last-day and
 * match-end leaderboards, each of which has its own contract types.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/GetLeaderboard.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GetLeaderboardResponseData = Contracts::GetLeaderboard::Reply;

// Reads a Blacktop court's leaderboard; timed, debug options only.
class PFC_GetLeaderboard final
    : public PFCloudFunctionCommand<Contracts::GetLeaderboard::Reply, Contracts::GetLeaderboard::Request> {
public:
    // Changing this string does not affect those two.
    PFC_GetLeaderboard() : PFCloudFunctionCommand("PFC_GetLeaderboard") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
