#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KEventArgs.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Data {

// Normal: owned; Locked: not owned and above the player's level; Disabled: not owned (or
// every copy picked) but unlocked.
enum class CardBurnItemSlotState : int { Disabled = 0, Normal = 1, Locked = 2 };
TESSALY_ENUM_NAMES(CardBurnItemSlotState, Disabled, Normal, Locked)

// One card of the card-burn lists: in the inventory list the copies still free to pick, in the
// selection list the copies picked.
struct CardBurnItemData {
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    int CardCount = 0;
    CardBurnItemSlotState State = CardBurnItemSlotState::Disabled;
};

// A copy was picked for burning.
struct CardBurnItemSelectedEventArgs : Core::KEventArgs {
    CardBurnItemSelectedEventArgs(Common::CardId cardId, Common::CardRarity cardRarity)
        : CardId(cardId), CardRarity(cardRarity) {}
    Common::CardId CardId;
    Common::CardRarity CardRarity;
};

// A picked copy was put back.
struct CardBurnDiscardItemSelectedEventArgs : Core::KEventArgs {
    CardBurnDiscardItemSelectedEventArgs(Common::CardId cardId, Common::CardRarity cardRarity)
        : CardId(cardId), CardRarity(cardRarity) {}
    Common::CardId CardId;
    Common::CardRarity CardRarity;
};

}  // namespace Tessaly::Swishvale::Data
