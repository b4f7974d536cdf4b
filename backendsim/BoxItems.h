#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "backendsim/BackendStore.h"
#include "backendsim/CloudFunction.h"
#include "contracts/InventoryItemUnlockInformation.h"

namespace Tessaly::BackendSim {

// The server's unlock timer of one box, kept in its custom data "UnlockInformation" and sent
// in the replies as the same object. Dates in ms since 1970-01-01 UTC.
using BoxUnlockInformation = Swishvale::Contracts::InventoryItemUnlockInformation;

// How a box lies in a player's inventory: the custom data the client reads to tell a box and
// its kind and its unlock, the title data that configures the boxes, and the server's record
// of the box a match dropped without a slot.
struct BoxItems {
    BoxItems() = delete;

    static constexpr const char* BOX_CONFIG = "BoxConfig_v4";
    static constexpr const char* ITEM_INFORMATION = "ItemInformation";
    static constexpr const char* BOX_ITEM_INFORMATION = R"({"ItemType":"Box"})";
    static constexpr const char* BOX_TYPE = "BoxType";
    static constexpr const char* TIMED = "Timed";
    static constexpr const char* COURT_ID = "CourtId";
    static constexpr const char* UNLOCK_INFORMATION = "UnlockInformation";
    // Rewarded adverts counted toward skipping the box, as decimal text.
    static constexpr const char* WATCHED_AD_COUNT = "WatchedAdCount";
    static constexpr auto IN_PROGRESS = Swishvale::Contracts::InventoryItemUnlockState::InProgress;
    static constexpr auto UNLOCKED = Swishvale::Contracts::InventoryItemUnlockState::Unlocked;
    // Internal data: {"BoxId", "CourtId", "DroppedMs"} of the box the player's last won match
    // dropped while every slot was taken; "{}" once the last match dropped none that way or
    // the box was opened.
    static constexpr const char* SLOT_FULL_DROP = "SlotFullBoxDrop";

    // A box ("ItemInformation" {"ItemType":"Box"}) whose "BoxType" is "Timed".
    static bool IsTimedBox(const OwnedItem& item);

    static bool HasUnlockInformation(const OwnedItem& item);
    // The box's timer; nothing when it has none or its record does not read (the server wrote
    // it, so the latter is a damaged record, never a client's doing).
    static std::optional<BoxUnlockInformation> ReadUnlock(const OwnedItem& item);
    static void WriteUnlock(BackendStore& store, const OwnedItem& item, const BoxUnlockInformation& unlock);

    // The parameters {"ItemInstanceId", "InventoryItemType": "Box"} and the caller's timed box
    // they name. Fail 400 for a missing, empty or mistyped id or another item type; 404 when
    // the caller holds no timed box of that id (another player's box, a store box, a card).
    static std::variant<OwnedItem, CloudFunctionResult> ReadBox(CloudFunctionContext& context,
                                                                const Json& parameters);

    // Whether a timed box of the caller other than `box` is still counting: its end lies after
    // the server's now. A box whose end has passed no longer holds the others back.
    static bool IsAnotherBoxUnlocking(CloudFunctionContext& context, const OwnedItem& box);
};

}  // namespace Tessaly::BackendSim
