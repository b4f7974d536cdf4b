/*
 * Fills the collection from the card manager and passes clicks on as the view's own events.
 * InitCardSlots throws the old slots away, makes one object per config in display order, gives it
 * its data and subscribes to its tap. The slot pointers in _itemSlotList are not owned and last
 * only until the next rebuild. Slot taps have their own subscription set, renewed with each
 * rebuild, while _subscriptions lives from OnAddEvents to OnRemoveEvents.
 */
#include "cards/presentation/CardsMenuView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "cards/presentation/CardFeatureButtonView.h"
#include "common/CardConfigData.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "store/application/purchase/PurchaseManager.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Common::CardId;
using Common::CardRarity;

constexpr const char* OWNER = "CardsMenuView";
// Ids 0 to 11 are tried, so the card ids have to run from 0 without gaps; a card with id 12 would
// not appear until this is raised.
constexpr int CARD_COUNT = 12;

}  // namespace

std::vector<const Data::CardConfigData*> CardsMenuView::GetOrderedCardConfigDataList() {
    std::vector<const Data::CardConfigData*> common, rare, epic;
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "GetOrderedCardConfigDataList");
    if (cards == nullptr) return {};
    for (int id = 0; id < CARD_COUNT; ++id) {
        const Data::CardConfigData* config = cards->GetCardConfigData(static_cast<CardId>(id));
        if (config == nullptr) continue;
        if (config->Rarity == CardRarity::Common) common.push_back(config);
        if (config->Rarity == CardRarity::Rare) rare.push_back(config);
        if (config->Rarity == CardRarity::Epic) epic.push_back(config);
    }
    auto byLevel = [](const Data::CardConfigData* a, const Data::CardConfigData* b) {
        return a->UnlockLevel < b->UnlockLevel;
    };
    std::vector<const Data::CardConfigData*> ordered;
    for (auto* list : {&common, &rare, &epic}) {
        // The stable sort keeps the id order in which the loop filled the lists: with cards 4 and
        // 7 both rare and both at level 5, 4 stays first. Levels are compared within one rarity
        // only, so a common card of level 9 still comes before a rare one of level 1.
        std::stable_sort(list->begin(), list->end(), byLevel);
        ordered.insert(ordered.end(), list->begin(), list->end());
    }
    return ordered;
}

void CardsMenuView::InitCardSlots() {
    // The old slots are let go before their objects are destroyed: first the subscriptions, then
    // the slots' own listeners through Hide, then the pointers. Clearing the container earlier
    // would leave the list pointing at objects on their way out.
    _slotSubscriptions.Clear();
    for (CardsMenuItemSlot* slot : _itemSlotList) slot->Hide();
    _itemSlotList.clear();
    Platform::SceneObject* container = _references.CardSlotContainer;
    if (container == nullptr) return;
    // Switched off first: the destruction waits for the end of the frame, and the grid's layout
    // skips inactive children.
    for (const auto& child : container->Children()) child->SetActive(false);
    Extensions::KExtensions::Clear(container->GetTransform());
    auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "InitCardSlots");
    if (cards == nullptr) return;
    for (const Data::CardConfigData* config : GetOrderedCardConfigDataList()) {
        Platform::SceneObject* object =
            Platform::ObjectTemplates::Instantiate(_references.SlotTemplate, container);
        auto* slot = object != nullptr ? object->Get<CardsMenuItemSlot>() : nullptr;
        if (slot == nullptr) continue;
        object->SetName(std::string(CardsMenuItemSlot::NAME_PREFIX) +
                        std::string(Platform::EnumName(config->Id)));
        auto data = std::make_shared<CardsMenuItemSlotData>();
        data->CardId = config->Id;
        const Data::CardData* owned = cards->GetCardPlayerData(config->Id);
        // A card without player data counts as zero copies.
        data->CardCount = owned != nullptr ? owned->Count : 0;
        data->CardRarity = config->Rarity;
        data->State = cards->IsCardLocked(config->Id) ? CardsMenuItemSlotState::Locked
                                                      : CardsMenuItemSlotState::Unlocked;
        data->CardInfoText = CARD_INFO_TEXT;
        // The data goes in before Show, since the slot fills its widgets from it in OnShow and
        // would stay unfilled without it.
        slot->SetData(std::move(data));
        slot->Show();
        _itemSlotList.push_back(slot);
    }
    for (CardsMenuItemSlot* slot : _itemSlotList)
        _slotSubscriptions.Add(slot->OnItemSlotBtnClickedEvent, this, &CardsMenuView::OnItemSlotBtnClicked);
}

// The slot objects and the list are kept, so ItemSlotList still returns the hidden slots; the next
// show replaces them.
void CardsMenuView::OnHide() {
    for (CardsMenuItemSlot* slot : _itemSlotList) slot->Hide();
}

void CardsMenuView::OnAddEvents() {
    if (CardsMenuCardBurnButtonView* button = _references.CardBurnButtonView)
        _subscriptions.Add(button->OnBtnCardBurnClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               // Raised again with this view as the sender, so a listener needs to
                               // know the view and not the button inside it.
                               Extensions::KExtensions::Raise(OnBtnCardBurnClickedEvent, this);
                           });
    if (UI::Controls::KButton* button = _references.BtnConfig)
        button->AddOnClickListener([self = Platform::Weak<CardsMenuView>(this)] {
            if (CardsMenuView* view = self.Get())
                Extensions::KExtensions::Raise(view->OnBtnConfigClickedEvent, view);
        });
    // A completed purchase ends in a full rebuild, so slot pointers taken from ItemSlotList before
    // it must not be used afterwards.
    if (auto* purchases = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnAddEvents"))
        _subscriptions.Add(purchases->OnPurchaseSuccessEvent, this,
                           [this](Core::KEventSender, const auto&) { Refresh(); });
}

// The config button's listener sits on the button itself and not in a subscription set, so it has
// to be removed separately. OnAddEvents does not restore the slot subscriptions cleared here; the
// next InitCardSlots does.
void CardsMenuView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnConfig) button->RemoveOnClickListener();
    _subscriptions.Clear();
    _slotSubscriptions.Clear();
}

void CardsMenuView::OnItemSlotBtnClicked(Core::KEventSender, const CardsMenuItemSlotBtnClickedEventArgs& e) {
    Extensions::KExtensions::Raise(OnCardItemSlotBtnClickedEvent, this,
                                   CardsMenuItemSlotBtnClickedEventArgs(e.CardId));
}

}  // namespace Tessaly::Swishvale::Cards
