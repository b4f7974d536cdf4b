/*
 * Keeps the pile of picked cards in step with the card-burn manager: a pick event adds a copy, and
 * a tap on a copy tells the manager to take the pick back. The pile list holds raw pointers in
 * pick order, while a map keyed by the same pointers holds each copy's click subscription. Both
 * must drop a copy before its object is destroyed.
 */
#include "cards/presentation/CardBurnDiscardMenuItemContainerUI.h"

#include <algorithm>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardBurnManager.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LobbyPoolContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Cards {
namespace {

constexpr const char* OWNER = "CardBurnDiscardMenuItemContainerUI";

}  // namespace

// Finds an object for a new copy: from the lobby pool when there is one, else from the copies made
// here, where an inactive object counts as free. A null result means that the pick cannot be
// drawn.
Platform::SceneObject* CardBurnDiscardMenuItemContainerUI::TakeItemObject() {
    if (Lobby::LobbyPoolContainer* pools = Lobby::LobbyPoolContainer::Instance())
        return pools->GetCardBurnMenuDiscardItem();
    Platform::SceneObject* container = _cardContainer.Get();
    if (container == nullptr) return nullptr;
    // A free copy made before is used again; else a new one.
    for (const Platform::Weak<Platform::SceneObject>& made : _madeItemObjects)
        if (Platform::SceneObject* object = made.Get(); object != nullptr && !object->ActiveSelf())
            return object;
    Platform::SceneObject* object =
        Platform::ObjectTemplates::Instantiate(CardBurnDiscardMenuItem::TEMPLATE.Name, container);
    if (object != nullptr) {
        object->SetActive(false);
        _madeItemObjects.emplace_back(object);
    }
    return object;
}

void CardBurnDiscardMenuItemContainerUI::OnShow() {
    // Clearing first keeps a repeated show from subscribing twice, which would lay two copies for
    // one pick.
    _subscriptions.Clear();
    // The template is registered here because TakeItemObject later creates copies by its name.
    CardBurnDiscardMenuItem::TEMPLATE.Register();
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "OnShow"))
        _subscriptions.Add(burn->OnCardBurnItemSelectedEvent, this,
                           &CardBurnDiscardMenuItemContainerUI::OnCardBurnItemSelected);
}

void CardBurnDiscardMenuItemContainerUI::OnHide() {
    // The order matters: no new pick may arrive while the pile empties, and the copies are hidden
    // while their objects still exist. The objects destroyed afterwards are those made here;
    // pooled ones are not in that list.
    _subscriptions.Clear();
    HideCardBurnDiscardMenuItem();
    for (const Platform::Weak<Platform::SceneObject>& made : _madeItemObjects)
        if (Platform::SceneObject* object = made.Get()) Platform::SceneObject::Destroy(object);
    _madeItemObjects.clear();
}

void CardBurnDiscardMenuItemContainerUI::OnCardBurnItemSelected(
    Core::KEventSender, const Data::CardBurnItemSelectedEventArgs& e) {
    InitCardDiscardItems(e.CardId, e.CardRarity);
}

void CardBurnDiscardMenuItemContainerUI::InitCardDiscardItems(Common::CardId cardId,
                                                              Common::CardRarity rarity) {
    Platform::SceneObject* container = _cardContainer.Get();
    Platform::SceneObject* object = container != nullptr ? TakeItemObject() : nullptr;
    CardBurnDiscardMenuItem* item = object != nullptr ? object->Get<CardBurnDiscardMenuItem>() : nullptr;
    if (item == nullptr) {
        Platform::Log::Warning("[{0}] - InitCardDiscardItems: no copy object; the pick is not shown", OWNER);
        return;
    }
    // A reused object may still have another parent, scale or place, so all three are set again.
    object->SetParent(container, false);
    object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object->GetTransform().SetPosition(container->GetTransform().Position());
    _cardBurnDiscardItem = Platform::Weak<CardBurnDiscardMenuItem>(item);
    auto data = std::make_shared<CardBurnDiscardMenuItemData>();
    data->CardId = cardId;
    data->CardRarity = rarity;
    // The data goes in before Show, because the copy reads its card and rarity while being shown.
    item->SetData(std::move(data));
    item->Show();
    _cardBurnDiscardItemList.push_back(item);
    Platform::Subscriptions& subscriptions = _itemSubscriptions[item];
    subscriptions.Clear();
    subscriptions.Add(item->OnCardBurnDiscardMenuItemClickedEvent, this,
                      &CardBurnDiscardMenuItemContainerUI::OnCardBurnDiscardMenuItemClicked);
}

void CardBurnDiscardMenuItemContainerUI::OnCardBurnDiscardMenuItemClicked(
    Core::KEventSender, const CardBurnDiscardMenuItemClickedEventArgs& e) {
    CardBurnDiscardMenuItem& item = e.Item;
    // Dropping the subscription first means that a second tap on the same copy is no longer heard.
    _itemSubscriptions.erase(&item);
    if (!item.Data()) return;
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "OnCardBurnDiscardMenuItemClicked"))
        burn->SelectCardBurnDiscardItem(item.Data()->CardId);
    // Raised after the manager has been told, so listeners can read the updated selection from it.
    // The tapped copy is still in the pile list at this point.
    Extensions::KExtensions::Raise(OnCardBurnDiscardMenuItemClickedRefreshUIEvent, this);
    std::erase(_cardBurnDiscardItemList, &item);
    GiveBack(item);
}

void CardBurnDiscardMenuItemContainerUI::GiveBack(CardBurnDiscardMenuItem& item) {
    // After a tap the entry is already gone and this erase does nothing; when the whole pile is
    // cleared it does the work.
    _itemSubscriptions.erase(&item);
    item.Hide();
}

void CardBurnDiscardMenuItemContainerUI::HideCardBurnDiscardMenuItem() {
    std::vector<CardBurnDiscardMenuItem*> items;
    // The swap empties the pile before the first copy is hidden, and the loop runs over a local
    // list that changes to the pile cannot disturb.
    items.swap(_cardBurnDiscardItemList);
    for (CardBurnDiscardMenuItem* item : items) GiveBack(*item);
    _itemSubscriptions.clear();
}

// Affects the copies on the pile now; one added later starts out tappable, because showing it
// switches its button on.
void CardBurnDiscardMenuItemContainerUI::SetDiscardItemInteractableDisable() {
    for (CardBurnDiscardMenuItem* item : _cardBurnDiscardItemList) item->SetInteractable(false);
}

void CardBurnDiscardMenuItemContainerUI::SetDiscardItemInteractableEnable() {
    for (CardBurnDiscardMenuItem* item : _cardBurnDiscardItemList) item->SetInteractable(true);
}

}  // namespace Tessaly::Swishvale::Cards
