#pragma once

#include <optional>
#include <string>

#include "backend/commands/InventoryItemUnlockInformation.h"
#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_StartUnlockProcessResponseData : PFCommandResponseData {
    // Box id.
    std::string ItemId;
    // The box whose unlock started.
    std::string ItemInstanceId;
    std::optional<InventoryItemUnlockInformation> UnlockInformation;

    TESSALY_JSON_FIELDS(ItemId, ItemInstanceId, UnlockInformation)
};

// Starts a box's unlock timer on the server; sent once.
class PFC_StartUnlockProcess final
    : public PFCloudFunctionCommand<PFC_StartUnlockProcessResponseData, InventoryItemRequestData> {
public:
    PFC_StartUnlockProcess() : PFCloudFunctionCommand("PFC_StartUnlockProcess") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
