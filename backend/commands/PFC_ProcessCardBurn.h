#pragma once

#include <map>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_ProcessCardBurnResponseData : PFCommandResponseData {
    // The action was done.
    bool IsSuccess = false;
    // New balances by currency code; a missing code counts as 0.
    std::map<std::string, int> Balance;

    TESSALY_JSON_FIELDS(IsSuccess, Balance)
};

// Burns duplicate cards for gems; timed.
class PFC_ProcessCardBurn final
    : public PFCloudFunctionCommand<PFC_ProcessCardBurnResponseData, CardBurnRequestData> {
public:
    PFC_ProcessCardBurn() : PFCloudFunctionCommand("PFC_ProcessCardBurn") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
