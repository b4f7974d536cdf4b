#pragma once

#include <map>

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/ObjectPoolBehaviour.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Game {

class CardView;

// The in-match card objects. A free card waits under the pool; a card handed out is listened
// to and comes back here when its card view hides, wherever it was lying or flying.
class CardPoolBehaviour : public ObjectPool::ObjectPoolBehaviour {
public:
    using ObjectPoolBehaviour::ObjectPoolBehaviour;

    void ActivateCard(Platform::SceneObject& cardObject);
    void DeActivateCard(Platform::SceneObject& cardObject);

protected:
    void OnCreatePool() override;
    void OnGetObject(Platform::SceneObject& pooledObject) override;

private:
    void OnCardHide(Core::KEventSender sender, const Core::KEventArgs& e);
    // One per card handed out, so taking one card back stops hearing that card only.
    std::map<const CardView*, Platform::Subscriptions> _cardSubscriptions;
};

}  // namespace Tessaly::Swishvale::Game
