#pragma once

#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_SlotFullBoxOpenWithHCResponseData : PFCommandResponseData {
    // The box was opened for gems.
    bool IsSuccess = false;
    // Box id.
    std::string ItemId;
    std::string CourtId;
    // Currency code of Balance.
    std::string VirtualCurrency;
    // The balance of that currency: after the payment on success, the server's current one otherwise.
    int Balance = 0;

    TESSALY_JSON_FIELDS(IsSuccess, ItemId, CourtId, VirtualCurrency, Balance)
};

// Opens for gems the box a match dropped while every slot was full; resyncs the balance when refused; sent
// once.
class PFC_SlotFullBoxOpenWithHC final
    : public PFCloudFunctionCommand<PFC_SlotFullBoxOpenWithHCResponseData, SlotFullBoxOpenRequestData> {
public:
    PFC_SlotFullBoxOpenWithHC() : PFCloudFunctionCommand("PFC_SlotFullBoxOpenWithHC") {}

protected:
    void OnResponseChecked(const PFC_SlotFullBoxOpenWithHCResponseData& data) override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
