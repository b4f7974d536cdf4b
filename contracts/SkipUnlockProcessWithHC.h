#pragma once

#include <string>

#include "contracts/InventoryItemRequest.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Opens an unlocking box for gems; resyncs the balance when refused; sent once.
struct SkipUnlockProcessWithHC {
    static constexpr const char* NAME = "InventoryItemAction_SkipUnlockProcessWithHardCurrency_v2";
    using Request = InventoryItemRequest;
    struct Reply {
        // The box was opened for gems.
        bool IsSuccess = false;
        std::string ItemInstanceId;
        // Currency code of Balance.
        std::string VirtualCurrency;
        // The balance of that currency: after the payment on success, the server's current one otherwise.
        int Balance = 0;
        TESSALY_JSON_FIELDS(IsSuccess, ItemInstanceId, VirtualCurrency, Balance)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
