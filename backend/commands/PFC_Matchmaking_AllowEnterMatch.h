#pragma once

#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_MatchmakingActions_AllowEnterMatchResponseData : PFCommandResponseData {
    // The player may enter.
    bool AllowEnterMatch = false;
    // The court to enter; sent on in the enter command.
    std::string CourtId;
    // Currency code of Balance.
    std::string VirtualCurrency;
    // New balance of that currency.
    int Balance = 0;

    TESSALY_JSON_FIELDS(AllowEnterMatch, CourtId, VirtualCurrency, Balance)
};

// Asks whether a normal-mode court may be entered; sent once by the normal-mode matchmaking.
class PFC_Matchmaking_AllowEnterMatch final
    : public PFCloudFunctionCommand<PFC_MatchmakingActions_AllowEnterMatchResponseData,
                                    MatchmakingRequestData> {
public:
    PFC_Matchmaking_AllowEnterMatch() : PFCloudFunctionCommand("PFC_AllowEnterMatch") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
