/*
 * Keeps free currency items under the pool's own object and takes each one back when it hides.
 * OnGetObject subscribes to the hide event of the item being handed out; OnItemHide passes the
 * sender to Release, which ends the subscription and reparents the item. Callers therefore hide an
 * item instead of returning it.
 */
#include "ui/views/CurrencyAnimationItemPoolBehaviour.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/views/CurrencyAnimationItemUI.h"

namespace Tessaly::UI::Views {

void CurrencyAnimationItemPoolBehaviour::OnCreatePool() {
    for (Platform::SceneObject* object : PooledObjects()) {
        if (auto* item = object->Get<CurrencyAnimationItemUI>()) Release(*item);
    }
}

void CurrencyAnimationItemPoolBehaviour::OnGetObject(Platform::SceneObject& pooledObject) {
    auto* item = pooledObject.Get<CurrencyAnimationItemUI>();
    if (item == nullptr) {
        Platform::Log::Error("[CurrencyAnimationItemPoolBehaviour] - OnGetObject: {0} is no currency item",
                             pooledObject.Name());
        return;
    }
    _itemSubscriptions[item].Add(item->OnHideEvent, this, &CurrencyAnimationItemPoolBehaviour::OnItemHide);
}

void CurrencyAnimationItemPoolBehaviour::OnItemHide(Core::KEventSender sender,
                                                    const Core::Behaviours::KBehaviourHideEventArgs&) {
    if (auto* item = dynamic_cast<CurrencyAnimationItemUI*>(sender)) Release(*item);
}

void CurrencyAnimationItemPoolBehaviour::Release(CurrencyAnimationItemUI& item) {
    // Dropping the whole entry keeps one subscription per hand-out; if it stayed, the next
    // OnGetObject would add a second to it. Items fresh from OnCreatePool have no entry, and the
    // erase does nothing.
    _itemSubscriptions.erase(&item);
    item.Object().SetParent(&Object());
}

}  // namespace Tessaly::UI::Views
