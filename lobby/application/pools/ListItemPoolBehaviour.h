#pragma once

#include <map>

#include "framework/core/IKBehaviour.h"
#include "framework/core/KBehaviourEventArgs.h"
#include "framework/core/ObjectPoolBehaviour.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Lobby {

// A lobby pool of list items: views (a KBehaviour on the copied object) that a list places
// under itself and gives back by hiding them. Made copies wait under the pool's own object;
// an item handed out is watched until it hides, when it goes back under the pool, inactive,
// for the next list. The pool knows the items by their view interface only.
class ListItemPoolBehaviour : public ObjectPool::ObjectPoolBehaviour {
public:
    using ObjectPoolBehaviour::ObjectPoolBehaviour;

protected:
    // Every copy is detached: not watched, under the pool's own object.
    void OnCreatePool() override;
    // Watches the item's hide event (once, however often the same free object is asked for).
    void OnGetObject(Platform::SceneObject& pooledObject) override;

private:
    void OnCardHide(Core::KEventSender sender, const Core::Behaviours::KBehaviourHideEventArgs& args);
    // Stops watching the item and moves its object back under the pool.
    void DeActivateItem(Core::Behaviours::IKBehaviour<>& item, Platform::SceneObject& object);

    std::map<const Core::Behaviours::IKBehaviour<>*, Platform::Subscriptions> _itemSubscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
