#pragma once

#include <cstdint>

#include "framework/data/KJsonEnumName.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The kind of inventory item an inventory command acts on; parameters carry it by name ("Box").
enum class InventoryItemType : int { Box = 0 };
TESSALY_ENUM_NAMES(InventoryItemType, Box)

// The unlock state of a timed box as the server keeps it; replies carry it by name.
enum class InventoryItemUnlockState : int { Unlocked = 0, InProgress = 1, Locked = 2 };
TESSALY_ENUM_NAMES(InventoryItemUnlockState, Unlocked, InProgress, Locked)

// The server's unlock timer of one timed box. Dates in milliseconds since 1970-01-01 UTC.
struct InventoryItemUnlockInformation {
    InventoryItemUnlockState State = InventoryItemUnlockState::Unlocked;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        Tessaly::Data::VisitEnumByName(visit, "State", self.State);
        visit("StartDate", self.StartDate);
        visit("EndDate", self.EndDate);
    }
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
