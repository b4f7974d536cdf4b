#pragma once

#include <string>
#include <vector>

#include "contracts/InventoryItemRequest.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/InventoryModels.h"

namespace Tessaly::Swishvale::Contracts {

// Asks whether a box's unlock may start; sent once by the box manager.
struct AllowStartUnlockProcess {
    static constexpr const char* NAME = "InventoryItemAction_AllowStartUnlockProcess";
    using Request = InventoryItemRequest;
    struct Reply {
        // The box asked about.
        std::string ItemInstanceId;
        // The unlock may start.
        bool AllowUnlock = false;
        std::vector<Platform::PlayFab::ItemInstance> Inventory;
        TESSALY_JSON_FIELDS(ItemInstanceId, AllowUnlock, Inventory)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
