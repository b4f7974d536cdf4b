#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviourData.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Cards {

enum class CardSelectionMenuDeckItemSlotState : int { Empty = 0, Full = 1 };
TESSALY_ENUM_NAMES(CardSelectionMenuDeckItemSlotState, Empty, Full)

// What one place of the deck row shows. An empty place keeps a card id (CleanShot) that is
// never drawn.
struct CardSelectionMenuDeckItemSlotData : Core::Behaviours::KBehaviourData {
    CardSelectionMenuDeckItemSlotData(Common::CardId cardId, Common::CardRarity cardRarity,
                                      CardSelectionMenuDeckItemSlotState state)
        : CardId(cardId), CardRarity(cardRarity), State(state) {}

    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    CardSelectionMenuDeckItemSlotState State = CardSelectionMenuDeckItemSlotState::Empty;
};

// The deck row's own record: it shows nothing of its own.
struct CardSelectionMenuDeckItemSlotContainerUIData : Core::Behaviours::KBehaviourData {};

}  // namespace Tessaly::Swishvale::Cards
