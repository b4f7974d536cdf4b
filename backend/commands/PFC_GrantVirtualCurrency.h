#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFVirtualCurrencyData.h"
#include "contracts/GrantVirtualCurrency.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GrantVirtualCurrencyResponseData = Contracts::GrantVirtualCurrency::Reply;

// Grants currency rewards; sent by the reward manager, an owed reward's grant again at a later
// launch until the backend has answered its grant id.
class PFC_GrantVirtualCurrency final
    : public PFCloudFunctionCommand<Contracts::GrantVirtualCurrency::Reply,
                                    Contracts::GrantVirtualCurrency::Request> {
public:
    PFC_GrantVirtualCurrency() : PFCloudFunctionCommand("PFC_GrantVirtualCurrency") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
