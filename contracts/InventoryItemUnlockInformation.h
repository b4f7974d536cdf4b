#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonEnumName.h"

namespace Tessaly::Swishvale::Contracts {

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
        Platform::VisitEnumByName(visit, "State", self.State);
        visit("StartDate", self.StartDate);
        visit("EndDate", self.EndDate);
    }
};

}  // namespace Tessaly::Swishvale::Contracts
