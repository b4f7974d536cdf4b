#pragma once

#include <map>

#include "framework/core/KBehaviourEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/ObjectPoolBehaviour.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::UI::Views {

class CurrencyAnimationItemUI;

// The pool of flying currency items. Every item waits under the pool's own object while
// free; an item handed out is watched until it hides (its flip clip has ended), and then
// comes back under the pool, inactive and ready to be handed out again.
class CurrencyAnimationItemPoolBehaviour : public Swishvale::ObjectPool::ObjectPoolBehaviour {
public:
    using ObjectPoolBehaviour::ObjectPoolBehaviour;

protected:
    // Releases every item made up front.
    void OnCreatePool() override;
    // Watches the item's hide event.
    void OnGetObject(Platform::SceneObject& pooledObject) override;

private:
    void OnItemHide(Core::KEventSender sender, const Core::Behaviours::KBehaviourHideEventArgs& args);
    // Stops watching the item and moves it back under the pool.
    void Release(CurrencyAnimationItemUI& item);

    // Each item handed out, watched on its own until it comes back.
    std::map<const CurrencyAnimationItemUI*, Platform::Subscriptions> _itemSubscriptions;
};

}  // namespace Tessaly::UI::Views
