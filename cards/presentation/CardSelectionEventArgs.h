#pragma once

#include "common/CardId.h"
#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Cards {

class CardSelectionMenuInventoryItemSlot;

// The clicks the card selection's two slot containers report to its controller. They carry
// the card only: the selection itself is the controller's.

// A deck slot's unselect button: take the card out of the selection.
struct DeckItemSlotBtnUnselectClickedEventArgs : Core::KEventArgs {
    explicit DeckItemSlotBtnUnselectClickedEventArgs(Common::CardId cardId) : CardId(cardId) {}
    const Common::CardId CardId;
};

// A click on a selectable inventory slot: add the card.
struct InventoryItemSlotSelectedEventArgs : Core::KEventArgs {
    explicit InventoryItemSlotSelectedEventArgs(Common::CardId cardId) : CardId(cardId) {}
    const Common::CardId CardId;
};

// A click on a selected inventory slot: take the card out again.
struct InventoryItemSlotUnselectedEventArgs : Core::KEventArgs {
    explicit InventoryItemSlotUnselectedEventArgs(Common::CardId cardId) : CardId(cardId) {}
    const Common::CardId CardId;
};

// An inventory slot's card button, whatever its state; the container decides what it means.
struct InventoryItemSlotBtnClickedEventArgs : Core::KEventArgs {
    explicit InventoryItemSlotBtnClickedEventArgs(CardSelectionMenuInventoryItemSlot& slot)
        : InventoryItemSlot(slot) {}
    CardSelectionMenuInventoryItemSlot& InventoryItemSlot;
};

}  // namespace Tessaly::Swishvale::Cards
