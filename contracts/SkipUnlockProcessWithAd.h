#pragma once

#include <string>

#include "contracts/InventoryItemRequest.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Shortens a box's unlock after a rewarded advert; sent once.
struct SkipUnlockProcessWithAd {
    static constexpr const char* NAME = "InventoryItem_SkipUnlockProcessWithAd";
    using Request = InventoryItemRequest;
    struct Reply {
        // This advert finished the unlock.
        bool IsFinished = false;
        std::string ItemInstanceId;
        // Adverts watched for this box so far.
        int WatchedAdCount = 0;
        TESSALY_JSON_FIELDS(IsFinished, ItemInstanceId, WatchedAdCount)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
