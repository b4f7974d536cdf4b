#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/MatchmakingAllowEnterMatch.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_MatchmakingActions_AllowEnterMatchResponseData = Contracts::MatchmakingAllowEnterMatch::Reply;

// Asks whether a normal-mode court may be entered; sent once by the normal-mode matchmaking.
class PFC_Matchmaking_AllowEnterMatch final
    : public PFCloudFunctionCommand<Contracts::MatchmakingAllowEnterMatch::Reply,
                                    Contracts::MatchmakingAllowEnterMatch::Request> {
public:
    PFC_Matchmaking_AllowEnterMatch() : PFCloudFunctionCommand("PFC_AllowEnterMatch") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
