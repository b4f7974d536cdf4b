#pragma once

#include <map>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_DezaZevorContinueWithGemResponseData : PFCommandResponseData {
    // The action was done.
    bool IsSuccess = false;
    // New balances by currency code; a missing code counts as 0.
    std::map<std::string, int> Balance;

    TESSALY_JSON_FIELDS(IsSuccess, Balance)
};

// Pays to go on in the card-reveal mini-game after foul cards; timed.
class PFC_DezaZevorContinueWithGem final
    : public PFCloudFunctionCommand<PFC_DezaZevorContinueWithGemResponseData, DezaZevorContinueRequestData> {
public:
    PFC_DezaZevorContinueWithGem() : PFCloudFunctionCommand("PFC_DezaZevorContinueWithGem") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
