#pragma once

#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_MatchmakingAction_EnterMatchResponseData : PFCommandResponseData {
    // The court entered.
    std::string CourtId;
    std::string VirtualCurrency;
    // The balance after the entry fee.
    int Balance = 0;

    TESSALY_JSON_FIELDS(CourtId, VirtualCurrency, Balance)
};

// Enters the court the allow reply named and takes its fee, or, after a watched advert, enters
// the court without one; sent once.
class PFC_MatchmakingAction_EnterMatch final
    : public PFCloudFunctionCommand<PFC_MatchmakingAction_EnterMatchResponseData,
                                    MatchmakingEnterMatchRequestData> {
public:
    PFC_MatchmakingAction_EnterMatch() : PFCloudFunctionCommand("PFC_MatchmakingAction_EnterMatch") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
