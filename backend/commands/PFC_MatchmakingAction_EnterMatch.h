#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/MatchmakingEnterMatch.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_MatchmakingAction_EnterMatchResponseData = Contracts::MatchmakingEnterMatch::Reply;

// Enters the court the allow reply named and takes its fee, or, after a watched advert, enters
// the court without one; sent once.
class PFC_MatchmakingAction_EnterMatch final
    : public PFCloudFunctionCommand<Contracts::MatchmakingEnterMatch::Reply,
                                    Contracts::MatchmakingEnterMatch::Request> {
public:
    PFC_MatchmakingAction_EnterMatch() : PFCloudFunctionCommand("PFC_MatchmakingAction_EnterMatch") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
