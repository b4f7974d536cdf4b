#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/MatchmakingEndMatch.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_MatchmakingActions_EndMatchResponseData = Contracts::MatchmakingEndMatch::Reply;

// Ends a won normal match: balances, the dropped box, the season pass; sent once.
class PFC_MatchmakingAction_EndMatch final
    : public PFCloudFunctionCommand<Contracts::MatchmakingEndMatch::Reply,
                                    Contracts::MatchmakingEndMatch::Request> {
public:
    PFC_MatchmakingAction_EndMatch() : PFCloudFunctionCommand("PFC_MatchmakingAction_EndMatch") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
