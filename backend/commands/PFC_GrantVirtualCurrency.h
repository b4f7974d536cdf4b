#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PFVirtualCurrencyData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GrantVirtualCurrencyResponseData : PFCommandResponseData {
    // The new balances.
    std::vector<PFVirtualCurrencyData> VirtualCurrency;
    // The grant id the answer is for, when the grant carried one.
    std::optional<std::string> GrantId;

    TESSALY_JSON_FIELDS(VirtualCurrency, GrantId)
};

// Grants currency rewards; sent by the reward manager, an owed reward's grant again at a later
// launch until the backend has answered its grant id.
class PFC_GrantVirtualCurrency final
    : public PFCloudFunctionCommand<PFC_GrantVirtualCurrencyResponseData, GrantVirtualCurrencyRequestData> {
public:
    PFC_GrantVirtualCurrency() : PFCloudFunctionCommand("PFC_GrantVirtualCurrency") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
