#pragma once

#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_OpenInventoryItemWithHCResponseData : PFCommandResponseData {
    // The box was opened for gems.
    bool IsSuccess = false;
    std::string ItemInstanceId;
    // Currency code of Balance.
    std::string VirtualCurrency;
    // The balance of that currency: after the payment on success, the server's current one otherwise.
    int Balance = 0;

    TESSALY_JSON_FIELDS(IsSuccess, ItemInstanceId, VirtualCurrency, Balance)
};

// Opens a box for gems without unlocking it; resyncs the balance when refused; sent once.
class PFC_OpenInventoryItemWithHC final
    : public PFCloudFunctionCommand<PFC_OpenInventoryItemWithHCResponseData, InventoryItemRequestData> {
public:
    PFC_OpenInventoryItemWithHC() : PFCloudFunctionCommand("PFC_OpenInventoryItemWithHC") {}

protected:
    void OnResponseChecked(const PFC_OpenInventoryItemWithHCResponseData& data) override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
