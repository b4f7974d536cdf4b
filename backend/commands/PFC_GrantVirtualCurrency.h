#pragma once

#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PFVirtualCurrencyData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GrantVirtualCurrencyResponseData : PFCommandResponseData {
    // The new balances.
    std::vector<PFVirtualCurrencyData> VirtualCurrency;

    TESSALY_JSON_FIELDS(VirtualCurrency)
};

// Grants currency rewards; sent once by the reward manager.
class PFC_GrantVirtualCurrency final
    : public PFCloudFunctionCommand<PFC_GrantVirtualCurrencyResponseData, GrantVirtualCurrencyRequestData> {
public:
    PFC_GrantVirtualCurrency() : PFCloudFunctionCommand("PFC_GrantVirtualCurrency") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
