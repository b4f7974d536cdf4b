#pragma once

#include <map>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_DezaZevorEnterWithGemResponseData : PFCommandResponseData {
    // The action was done.
    bool IsSuccess = false;
    // New balances by currency code; a missing code counts as 0.
    std::map<std::string, int> Balance;

    TESSALY_JSON_FIELDS(IsSuccess, Balance)
};

// Pays the gem entry of the card-reveal mini-game; timed.
class PFC_DezaZevorEnterWithGem final : public PFCloudFunctionCommand<PFC_DezaZevorEnterWithGemResponseData> {
public:
    PFC_DezaZevorEnterWithGem() : PFCloudFunctionCommand("PFC_DezaZevorEnterWithGem") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
