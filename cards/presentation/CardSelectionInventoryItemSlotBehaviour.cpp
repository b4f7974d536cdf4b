/*
 * Parks idle inventory slots under the pool's object and listens to those in use. OnGetObject
 * subscribes to a slot's hide event; when it fires, OnCardHide passes the slot to DeActivateCard,
 * which ends the subscription and reparents the slot. The map therefore holds an entry from a
 * slot's hand-out until its hide.
 */
#include "cards/presentation/CardSelectionInventoryItemSlotBehaviour.h"

#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Cards {

void CardSelectionInventoryItemSlotBehaviour::OnCreatePool() {
    for (Platform::SceneObject* object : PooledObjects())
        if (auto* slot = object->Get<CardSelectionMenuInventoryItemSlot>()) DeActivateCard(*slot);
}

void CardSelectionInventoryItemSlotBehaviour::OnGetObject(Platform::SceneObject& pooledObject) {
    auto* slot = pooledObject.Get<CardSelectionMenuInventoryItemSlot>();
    if (slot == nullptr) {
        Platform::Log::Error(
            "[CardSelectionInventoryItemSlotBehaviour] - OnGetObject: {0} is no inventory slot",
            pooledObject.Name());
        return;
    }
    // Once only, even when the same free object is asked for twice.
    Platform::Subscriptions& subscriptions = _slotSubscriptions[slot];
    subscriptions.Clear();
    subscriptions.Add(slot->OnHideEvent, this, &CardSelectionInventoryItemSlotBehaviour::OnCardHide);
}

void CardSelectionInventoryItemSlotBehaviour::OnCardHide(Core::KEventSender sender,
                                                         const Core::Behaviours::KBehaviourHideEventArgs&) {
    // A sender of another type casts to null and is ignored.
    if (auto* slot = dynamic_cast<CardSelectionMenuInventoryItemSlot*>(sender)) DeActivateCard(*slot);
}

void CardSelectionInventoryItemSlotBehaviour::DeActivateCard(CardSelectionMenuInventoryItemSlot& slot) {
    // OnCreatePool also comes through here before any slot is watched; erasing an absent key does
    // nothing.
    _slotSubscriptions.erase(&slot);
    slot.Object().SetParent(&Object());
}

}  // namespace Tessaly::Swishvale::Cards
