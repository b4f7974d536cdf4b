#pragma once

#include <optional>
#include <string>

#include "contracts/InventoryItemRequest.h"
#include "contracts/InventoryItemUnlockInformation.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Starts a box's unlock timer on the server; sent once.
struct StartUnlockProcess {
    static constexpr const char* NAME = "InventoryItemAction_StartUnlockProcess_v2";
    using Request = InventoryItemRequest;
    struct Reply {
        // Box id.
        std::string ItemId;
        // The box whose unlock started.
        std::string ItemInstanceId;
        std::optional<InventoryItemUnlockInformation> UnlockInformation;
        TESSALY_JSON_FIELDS(ItemId, ItemInstanceId, UnlockInformation)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
