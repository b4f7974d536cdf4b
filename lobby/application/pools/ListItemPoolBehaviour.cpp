/*
 * Keeps idle list items under the pool's own object and watches those handed out. OnGetObject
 * subscribes to an item's hide event; that event leads through OnCardHide to DeActivateItem, which
 * ends the watch and takes the object back. Subscriptions are keyed by the item's view pointer.
 */
#include "lobby/application/pools/ListItemPoolBehaviour.h"

#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Lobby {

void ListItemPoolBehaviour::OnCreatePool() {
    for (Platform::SceneObject* object : PooledObjects())
        if (auto* item = object->Get<Core::Behaviours::IKBehaviour<>>()) DeActivateItem(*item, *object);
}

void ListItemPoolBehaviour::OnGetObject(Platform::SceneObject& pooledObject) {
    auto* item = pooledObject.Get<Core::Behaviours::IKBehaviour<>>();
    if (item == nullptr) {
        Platform::Log::Error("[{0}] - OnGetObject: {1} is no list item", Object().Name(),
                             pooledObject.Name());
        return;
    }
    Platform::Subscriptions& subscriptions = _itemSubscriptions[item];
    // A free object asked for twice would otherwise have two handlers on its hide event.
    subscriptions.Clear();
    subscriptions.Add(item->OnHideEvent, this, &ListItemPoolBehaviour::OnCardHide);
}

void ListItemPoolBehaviour::OnCardHide(Core::KEventSender sender,
                                       const Core::Behaviours::KBehaviourHideEventArgs&) {
    // The sender is needed in two roles: the behaviour gives the scene object, the view interface
    // gives the map key.
    auto* behaviour = dynamic_cast<Platform::Behaviour*>(sender);
    auto* item = dynamic_cast<Core::Behaviours::IKBehaviour<>*>(sender);
    if (behaviour != nullptr && item != nullptr) DeActivateItem(*item, behaviour->Object());
}

void ListItemPoolBehaviour::DeActivateItem(Core::Behaviours::IKBehaviour<>& item,
                                           Platform::SceneObject& object) {
    _itemSubscriptions.erase(&item);
    object.SetParent(&Object());
}

}  // namespace Tessaly::Swishvale::Lobby
