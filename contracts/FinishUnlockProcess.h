#pragma once

#include <optional>
#include <string>

#include "contracts/InventoryItemRequest.h"
#include "contracts/InventoryItemUnlockInformation.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Opens a box whose unlock is over; sent once.
struct FinishUnlockProcess {
    static constexpr const char* NAME = "InventoryItemAction_FinishUnlockProcess";
    using Request = InventoryItemRequest;
    struct Reply {
        bool IsSuccess = false;
        // Box id whose rewards are rolled.
        std::string ItemId;
        // The box opened.
        std::string ItemInstanceId;
        std::optional<InventoryItemUnlockInformation> UnlockInformation;
        TESSALY_JSON_FIELDS(IsSuccess, ItemId, ItemInstanceId, UnlockInformation)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
