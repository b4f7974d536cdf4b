#pragma once

#include <map>

#include "framework/core/KBehaviourEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/ObjectPoolBehaviour.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Cards {

class CardSelectionMenuInventoryItemSlot;

// The lobby's pool of card-selection inventory slots (made from
// CardSelectionMenuInventoryItemSlot::TEMPLATE). A slot handed out is watched until it hides,
// when the grid gives it back, and then waits under the pool's object, inactive, for the
// next showing.
class CardSelectionInventoryItemSlotBehaviour : public ObjectPool::ObjectPoolBehaviour {
public:
    using ObjectPoolBehaviour::ObjectPoolBehaviour;

protected:
    void OnCreatePool() override;
    // ActivateCard: watches the slot's hide event.
    void OnGetObject(Platform::SceneObject& pooledObject) override;

private:
    void OnCardHide(Core::KEventSender sender, const Core::Behaviours::KBehaviourHideEventArgs& args);
    // Stops watching the slot and moves it back under the pool.
    void DeActivateCard(CardSelectionMenuInventoryItemSlot& slot);
    // One per slot handed out, so taking one slot back stops hearing that slot only.
    std::map<const CardSelectionMenuInventoryItemSlot*, Platform::Subscriptions> _slotSubscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
