/*
 * Builds the card-burn grid afresh at each showing and takes it apart at each hiding. OnShow reads
 * the card ids from the card-burn manager, gets an object per card from TakeItemObject, fills and
 * shows it, and keeps its cell in the list that refreshing, enabling and disabling walk. Objects
 * made here rather than pooled are also tracked weakly, because OnHide has to destroy those
 * itself. The subscription to the manager's success event lasts from the end of OnShow to the
 * start of OnHide.
 */
#include "cards/presentation/CardBurnSelectionMenuItemContainerUI.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardBurnManager.h"
#include "cards/presentation/CardBurnMenuItem.h"
#include "lobby/application/LobbyPoolContainer.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Cards {
namespace {

constexpr const char* OWNER = "CardBurnSelectionMenuItemContainerUI";

}  // namespace

// When there is a pool its answer is final: a null from it leaves the card out rather than falling
// back to a copy. Without a pool the result is null if the container is gone or the copy fails.
Platform::SceneObject* CardBurnSelectionMenuItemContainerUI::TakeItemObject() {
    if (Lobby::LobbyPoolContainer* pools = Lobby::LobbyPoolContainer::Instance())
        return pools->GetCardBurnMenuInventoryItem();
    Platform::SceneObject* container = _cardContainer.Get();
    if (container == nullptr) return nullptr;
    Platform::SceneObject* object =
        Platform::ObjectTemplates::Instantiate(CardBurnMenuItem::TEMPLATE.Name, container);
    if (object != nullptr) {
        // A copy starts inactive, so it is not seen before OnShow has given it its card.
        object->SetActive(false);
        _madeItemObjects.emplace_back(object);
    }
    return object;
}

void CardBurnSelectionMenuItemContainerUI::OnShow() {
    // A grid still shown from before is given back first, so each card has one cell.
    if (!_cardBurnMenuItemList.empty() || !_madeItemObjects.empty()) OnHide();
    auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "OnShow");
    Platform::SceneObject* container = _cardContainer.Get();
    if (burn == nullptr || container == nullptr) return;
    // TakeItemObject may instantiate the template by name, so registration has to come before the
    // first take.
    CardBurnMenuItem::TEMPLATE.Register();
    // A copy of the cards: a cell's showing never changes the list, but this walk stays safe.
    std::vector<Common::CardId> cards;
    for (const Data::CardBurnItemData& entry : burn->CardBurnItemDataList()) cards.push_back(entry.CardId);
    for (Common::CardId card : cards) {
        Platform::SceneObject* object = TakeItemObject();
        CardBurnMenuItem* item = object != nullptr ? object->Get<CardBurnMenuItem>() : nullptr;
        if (item == nullptr) {
            Platform::Log::Warning("[{0}] - OnShow: no item object for card {1}, left out", OWNER,
                                   Platform::EnumName(card));
            continue;
        }
        object->SetParent(container, false);
        object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        object->SetName(CardBurnMenuItem::ObjectName(card));
        auto data = std::make_shared<CardBurnMenuItemData>();
        data->CardId = card;
        item->SetData(std::move(data));
        item->Show();
        _cardBurnMenuItemList.push_back(item);
    }
    _subscriptions.Add(burn->OnCardBurnSucceededEvent, this,
                       &CardBurnSelectionMenuItemContainerUI::OnCardBurnSucceeded);
}

void CardBurnSelectionMenuItemContainerUI::OnRefresh() {
    // Existing cells are redrawn in place; the card list is not read again, so an added or removed
    // entry counts only from the next showing.
    for (CardBurnMenuItem* item : _cardBurnMenuItemList) item->Refresh();
}

void CardBurnSelectionMenuItemContainerUI::OnHide() {
    // Unsubscribed first, so a burn confirmed during the teardown cannot refresh cells being given
    // back.
    _subscriptions.Clear();
    for (CardBurnMenuItem* item : _cardBurnMenuItemList) {
        // Back to the pool under the template's name, so the grid's names are this showing's.
        item->Hide();
        item->Object().SetName(CardBurnMenuItem::TEMPLATE.Name);
    }
    _cardBurnMenuItemList.clear();
    // The cell list is emptied before this, since it holds raw pointers to components on these
    // objects. A copy already destroyed elsewhere reads as null and is passed over.
    for (const Platform::Weak<Platform::SceneObject>& made : _madeItemObjects)
        if (Platform::SceneObject* object = made.Get()) Platform::SceneObject::Destroy(object);
    _madeItemObjects.clear();
}

void CardBurnSelectionMenuItemContainerUI::OnCardBurnSucceeded(Core::KEventSender, const Core::KEventArgs&) {
    OnRefresh();
}

void CardBurnSelectionMenuItemContainerUI::SetMenuItemInteractableDisable() {
    for (CardBurnMenuItem* item : _cardBurnMenuItemList)
        if (UI::Controls::KButton* button = item->References().BtnCard) button->SetInteractable(false);
}

void CardBurnSelectionMenuItemContainerUI::SetMenuItemInteractableEnable() {
    for (CardBurnMenuItem* item : _cardBurnMenuItemList) item->SetInteractableByState();
}

}  // namespace Tessaly::Swishvale::Cards
