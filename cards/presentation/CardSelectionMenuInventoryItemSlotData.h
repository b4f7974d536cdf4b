#pragma once

#include "common/CardConfigData.h"
#include "framework/core/KBehaviourData.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Cards {

// Disabled: unlocked but no copy left; Normal: selectable; Selected: in the current
// selection; Locked: the player level is below the card's unlock level.
enum class CardSelectionMenuInventoryItemSlotState : int {
    Disabled = 0,
    Normal = 1,
    Selected = 2,
    Locked = 3
};
TESSALY_ENUM_NAMES(CardSelectionMenuInventoryItemSlotState, Disabled, Normal, Selected, Locked)

// What one cell of the inventory grid shows: the card's config as it was when the grid was
// built (a copy, so a config reload cannot leave the slot pointing at a freed record), the
// copies shown and the state.
struct CardSelectionMenuInventoryItemSlotData : Core::Behaviours::KBehaviourData {
    Data::CardConfigData CardConfigData;
    int CardCount = 0;
    CardSelectionMenuInventoryItemSlotState State = CardSelectionMenuInventoryItemSlotState::Disabled;
};

// The inventory container's own record: it shows nothing of its own.
struct CardSelectionMenuInventoryItemSlotContainerUIData : Core::Behaviours::KBehaviourData {};

}  // namespace Tessaly::Swishvale::Cards
