#pragma once

#include <string>
#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/playfab/InventoryModels.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_AllowStartUnlockProcessResponseData : PFCommandResponseData {
    // The box asked about.
    std::string ItemInstanceId;
    // The unlock may start.
    bool AllowUnlock = false;
    std::vector<Platform::PlayFab::ItemInstance> Inventory;

    TESSALY_JSON_FIELDS(ItemInstanceId, AllowUnlock, Inventory)
};

// Asks whether a box's unlock may start; sent once by the box manager.
class PFC_AllowStartUnlockProcess final
    : public PFCloudFunctionCommand<PFC_AllowStartUnlockProcessResponseData, InventoryItemRequestData> {
public:
    PFC_AllowStartUnlockProcess() : PFCloudFunctionCommand("PFC_AllowStartUnlockProcess") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
