#pragma once

#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PFVirtualCurrencyData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_UpdateVirtualCurrencyResponseData : PFCommandResponseData {
    // The new balances.
    std::vector<PFVirtualCurrencyData> VirtualCurrency;

    TESSALY_JSON_FIELDS(VirtualCurrency)
};

// Hands the local coin balance to the server at launch; sent once.
class PFC_UpdateVirtualCurrency final
    : public PFCloudFunctionCommand<PFC_UpdateVirtualCurrencyResponseData, UpdateVirtualCurrencyRequestData> {
public:
    PFC_UpdateVirtualCurrency() : PFCloudFunctionCommand("PFC_UpdateVirtualCurrency") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
