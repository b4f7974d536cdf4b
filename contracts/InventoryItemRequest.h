#pragma once

#include <string>

#include "contracts/InventoryItemType.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonEnumName.h"

namespace Tessaly::Swishvale::Contracts {

// The request of the box functions: a box in the player's inventory, by its instance id.
struct InventoryItemRequest {
    std::string ItemInstanceId;
    Contracts::InventoryItemType InventoryItemType = Contracts::InventoryItemType::Box;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("ItemInstanceId", self.ItemInstanceId);
        Platform::VisitEnumByName(visit, "InventoryItemType", self.InventoryItemType);
    }
};

}  // namespace Tessaly::Swishvale::Contracts
