#pragma once

#include <optional>
#include <string>

#include "backend/commands/InventoryItemUnlockInformation.h"
#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_FinishUnlockProcessResponseData : PFCommandResponseData {
    bool IsSuccess = false;
    // Box id whose rewards are rolled.
    std::string ItemId;
    // The box opened.
    std::string ItemInstanceId;
    std::optional<InventoryItemUnlockInformation> UnlockInformation;

    TESSALY_JSON_FIELDS(IsSuccess, ItemId, ItemInstanceId, UnlockInformation)
};

// Opens a box whose unlock is over; sent once.
class PFC_FinishUnlockProcess final
    : public PFCloudFunctionCommand<PFC_FinishUnlockProcessResponseData, InventoryItemRequestData> {
public:
    PFC_FinishUnlockProcess() : PFCloudFunctionCommand("PFC_FinishUnlockProcess") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
