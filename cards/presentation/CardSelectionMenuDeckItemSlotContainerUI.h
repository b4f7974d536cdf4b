#pragma once

#include <vector>

#include "cards/presentation/CardSelectionEventArgs.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlotData.h"
#include "common/CardId.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Cards {

class CardSelectionMenuDeckItemSlot;

// The card selection's deck row: its places, left to right, show the current selection in
// the order chosen. It only reports unselect clicks; the controller owns the selection and
// calls DeckUpdated after every change. The places live in the screen for the whole lobby;
// each showing resets them to empty. A full deck needs Config::NORMAL_MODE_MAX_DECK_COUNT
// places.
class CardSelectionMenuDeckItemSlotContainerUI
    : public Core::Behaviours::KBehaviour<CardSelectionMenuDeckItemSlotContainerUIData> {
public:
    Core::KEventHandler<DeckItemSlotBtnUnselectClickedEventArgs> OnDeckItemSlotBtnUnselectClickedEvent;

    void SetSceneReferences(std::vector<CardSelectionMenuDeckItemSlot*> selectedCardSlots) {
        _selectedCardSlotList = std::move(selectedCardSlots);
    }
    const std::vector<CardSelectionMenuDeckItemSlot*>& SelectedCardSlotList() const {
        return _selectedCardSlotList;
    }

    // Every place empty and shown.
    void InitSelectedCardSlots();
    void Init() { InitSelectedCardSlots(); }
    // Place `index` (ignored past the last place) shows the card in `state`; the rarity is the
    // card's config's, Common without one.
    void SetSlotData(std::size_t index, Common::CardId cardId, CardSelectionMenuDeckItemSlotState state);
    // The first places show the selection in order, the rest are empty.
    void DeckUpdated(const std::vector<Common::CardId>& selection);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void OnCardSlotBtnUnselectClicked(Core::KEventSender sender,
                                      const DeckItemSlotBtnUnselectClickedEventArgs& e);

    std::vector<CardSelectionMenuDeckItemSlot*> _selectedCardSlotList;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
