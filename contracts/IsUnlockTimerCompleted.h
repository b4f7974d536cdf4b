#pragma once

#include <optional>
#include <string>

#include "contracts/InventoryItemRequest.h"
#include "contracts/InventoryItemUnlockInformation.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Asks the server for a box's unlock timer and sets the box's remaining time itself; sent once.
struct IsUnlockTimerCompleted {
    static constexpr const char* NAME = "InventoryItemAction_IsUnlockTimerCompleted";
    using Request = InventoryItemRequest;
    struct Reply {
        // The unlock time is over.
        bool IsCompleted = false;
        std::string ItemId;
        std::string ItemInstanceId;
        // Its EndDate gives the remaining time.
        std::optional<InventoryItemUnlockInformation> UnlockInformation;
        TESSALY_JSON_FIELDS(IsCompleted, ItemId, ItemInstanceId, UnlockInformation)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
