/*
 * Pairs the GetMatchEndLeaderboard request and reply, kept apart from PFC_GetLeaderboard because
 * its contract types are its own; the class does nothing with the rows itself.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/GetMatchEndLeaderboard.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GetMatchEndLeaderboardResponseData = Contracts::GetMatchEndLeaderboard::Reply;

// Reads the court's leaderboard rows shown at match end; sent once.
class PFC_GetMatchEndLeaderboard final
    : public PFCloudFunctionCommand<Contracts::GetMatchEndLeaderboard::Reply,
                                    Contracts::GetMatchEndLeaderboard::Request> {
public:
    // The literal is independent of the class name and survives a rename.
    PFC_GetMatchEndLeaderboard() : PFCloudFunctionCommand("PFC_GetMatchEndLeaderboard") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
