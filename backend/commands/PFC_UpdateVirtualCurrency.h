#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFVirtualCurrencyData.h"
#include "contracts/UpdateVirtualCurrency.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_UpdateVirtualCurrencyResponseData = Contracts::UpdateVirtualCurrency::Reply;

// Hands the local coin balance to the server at launch; sent once.
class PFC_UpdateVirtualCurrency final
    : public PFCloudFunctionCommand<Contracts::UpdateVirtualCurrency::Reply,
                                    Contracts::UpdateVirtualCurrency::Request> {
public:
    PFC_UpdateVirtualCurrency() : PFCloudFunctionCommand("PFC_UpdateVirtualCurrency") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
