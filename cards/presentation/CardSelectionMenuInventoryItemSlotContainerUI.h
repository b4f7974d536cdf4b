#pragma once

#include <vector>

#include "common/CardConfigData.h"
#include "cards/presentation/CardSelectionEventArgs.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlotData.h"
#include "common/CardId.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Data {
struct CardData;
}

namespace Tessaly::Swishvale::Cards {

class CardSelectionMenuInventoryItemSlot;

// The card selection's inventory grid: one cell for every power-up card, the cards the
// player can use first. Each showing builds the grid anew from slot objects it takes and
// gives them back when it hides. It reports clicks only: a click on a selectable cell
// raises OnInventoryItemSlotSelectedEvent, on a selected cell
// OnInventoryItemSlotUnselectedEvent; the controller then calls DeckUpdated.
class CardSelectionMenuInventoryItemSlotContainerUI
    : public Core::Behaviours::KBehaviour<CardSelectionMenuInventoryItemSlotContainerUIData> {
public:
    using State = CardSelectionMenuInventoryItemSlotState;

    Core::KEventHandler<InventoryItemSlotSelectedEventArgs> OnInventoryItemSlotSelectedEvent;
    Core::KEventHandler<InventoryItemSlotUnselectedEventArgs> OnInventoryItemSlotUnselectedEvent;

    // `cardContainer` is the grid's parent; the slot objects are placed under it in order.
    void SetSceneReferences(Platform::SceneObject* cardContainer) {
        _cardContainer = Platform::Weak<Platform::SceneObject>(cardContainer);
    }
    Platform::SceneObject* CardContainer() const { return _cardContainer.Get(); }

    // The cells of the current showing in grid order; empty while hidden.
    const std::vector<CardSelectionMenuInventoryItemSlot*>& InventoryCardSlotList() const {
        return _inventoryCardSlotList;
    }

    void InitInventoryCardSlots();
    void Init() { InitInventoryCardSlots(); }
    void DeckUpdated(const std::vector<Common::CardId>& selection);
    void RefreshInventoryCardSlots();

    // The grid order: the owned unlocked cards (most copies first, equal counts in inventory
    // order), then the unlocked cards not owned (config order), then the locked cards (unlock
    // level ascending). Copies of the configs in use.
    static std::vector<Data::CardConfigData> GetArrangedCardConfigDataList();
    // Copies a cell shows: 0 for a card not owned or locked; one less while selected.
    static int CalculateCardSelectionMenuInventoryItemSlotCardCount(const Data::CardData* stack,
                                                                    const Data::CardConfigData& config,
                                                                    bool selected);
    // Locked, else Selected, else Normal with a copy, else Disabled.
    static State CalculateCardSelectionMenuInventoryItemSlotState(const Data::CardData* stack,
                                                                  const Data::CardConfigData& config,
                                                                  bool selected);

protected:
    void OnShow() override;
    void OnRefresh() override { RefreshInventoryCardSlots(); }
    void OnHide() override;

private:
    // Where the grid's slot objects come from: the lobby's pool; outside the lobby a copy of
    // the slot template under the grid, which this container destroys when it hides. nullptr
    // when neither gives one (that card is left out of the grid).
    Platform::SceneObject* TakeSlotObject();
    void OnInventoryItemSlotBtnClicked(Core::KEventSender sender,
                                       const InventoryItemSlotBtnClickedEventArgs& e);

    Platform::Weak<Platform::SceneObject> _cardContainer;
    std::vector<CardSelectionMenuInventoryItemSlot*> _inventoryCardSlotList;
    // The copies TakeSlotObject made itself (not pooled).
    std::vector<Platform::Weak<Platform::SceneObject>> _madeSlotObjects;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
