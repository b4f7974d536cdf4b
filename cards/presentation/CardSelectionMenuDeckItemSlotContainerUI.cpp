/*
 * Fills the deck row's places from the selection it is given and passes their unselect clicks
 * upwards. OnShow first resets the places, then subscribes to each one, and OnHide drops those
 * subscriptions. DeckUpdated rewrites the whole row each time, so a removed card needs no handling
 * of its own: the later cards simply land one place further left.
 */
#include "cards/presentation/CardSelectionMenuDeckItemSlotContainerUI.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "cards/application/CardManager.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlot.h"
#include "framework/core/KExtensions.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using State = CardSelectionMenuDeckItemSlotState;

// Falls back to Common both when the card manager is not there and when it has no config for the
// card.
Common::CardRarity RarityOf(Common::CardId cardId) {
    const auto* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    const Data::CardConfigData* config = cards != nullptr ? cards->GetCardConfigData(cardId) : nullptr;
    return config != nullptr ? config->Rarity : Common::CardRarity::Common;
}

}  // namespace

void CardSelectionMenuDeckItemSlotContainerUI::OnShow() {
    InitSelectedCardSlots();
    for (CardSelectionMenuDeckItemSlot* slot : _selectedCardSlotList)
        _subscriptions.Add(slot->OnBtnUnselectClickedEvent, this,
                           &CardSelectionMenuDeckItemSlotContainerUI::OnCardSlotBtnUnselectClicked);
}

void CardSelectionMenuDeckItemSlotContainerUI::OnHide() {
    _subscriptions.Clear();
}

void CardSelectionMenuDeckItemSlotContainerUI::InitSelectedCardSlots() {
    // CleanShot only fills the id field of an empty place; the State::Empty beside it keeps the
    // slot from drawing that card.
    const Common::CardRarity rarity = RarityOf(Common::CardId::CleanShot);
    for (CardSelectionMenuDeckItemSlot* slot : _selectedCardSlotList) {
        // A slot shown again without hiding first would bind its button twice.
        if (slot->Visible()) slot->Hide();
        slot->SetData(std::make_shared<CardSelectionMenuDeckItemSlotData>(Common::CardId::CleanShot, rarity,
                                                                          State::Empty));
        slot->Show();
    }
}

void CardSelectionMenuDeckItemSlotContainerUI::SetSlotData(std::size_t index, Common::CardId cardId,
                                                           CardSelectionMenuDeckItemSlotState state) {
    const Common::CardRarity rarity = RarityOf(cardId);
    if (index >= _selectedCardSlotList.size()) return;
    _selectedCardSlotList[index]->SetData(
        std::make_shared<CardSelectionMenuDeckItemSlotData>(cardId, rarity, state));
}

void CardSelectionMenuDeckItemSlotContainerUI::DeckUpdated(const std::vector<Common::CardId>& selection) {
    for (std::size_t i = 0; i < _selectedCardSlotList.size(); ++i) {
        // With three places and a selection of A, B, places 0 and 1 become full and place 2 empty.
        // Cards beyond the last place are not shown.
        if (i < selection.size())
            SetSlotData(i, selection[i], State::Full);
        else
            SetSlotData(i, Common::CardId::CleanShot, State::Empty);
        // SetSlotData only replaces the data; the refresh makes the slot draw it.
        _selectedCardSlotList[i]->Refresh();
    }
}

void CardSelectionMenuDeckItemSlotContainerUI::OnCardSlotBtnUnselectClicked(
    Core::KEventSender, const DeckItemSlotBtnUnselectClickedEventArgs& e) {
    // Raised anew with the row as sender, so listeners need not know the single places.
    Extensions::KExtensions::Raise(OnDeckItemSlotBtnUnselectClickedEvent, this,
                                   DeckItemSlotBtnUnselectClickedEventArgs(e.CardId));
}

}  // namespace Tessaly::Swishvale::Cards
