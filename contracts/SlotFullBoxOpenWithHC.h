#pragma once

#include <string>

#include "contracts/InventoryItemType.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonEnumName.h"

namespace Tessaly::Swishvale::Contracts {

// Opens for gems the box a match dropped while every slot was full; resyncs the balance when refused; sent
// once.
struct SlotFullBoxOpenWithHC {
    static constexpr const char* NAME = "InventoryItemAction_SlotFullBoxOpenWithHardCurrency_v2";
    // The box a match dropped while every slot was full, by its box id, and that match's court.
    struct Request {
        std::string ItemId;
        Contracts::InventoryItemType InventoryItemType = Contracts::InventoryItemType::Box;
        std::string CourtId;
        template <typename S, typename V>
        static void JsonFields(S& self, V& visit) {
            visit("ItemId", self.ItemId);
            Platform::VisitEnumByName(visit, "InventoryItemType", self.InventoryItemType);
            visit("CourtId", self.CourtId);
        }
    };
    struct Reply {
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
};

}  // namespace Tessaly::Swishvale::Contracts
