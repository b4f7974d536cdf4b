#pragma once

#include "framework/core/ObjectPoolBehaviour.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Game {

// The in-match card objects. A free card waits under the pool; a card handed out comes back
// when its card view hides.
class CardPoolBehaviour : public ObjectPool::ObjectPoolBehaviour {
public:
    using ObjectPoolBehaviour::ObjectPoolBehaviour;

    void ActivateCard(Platform::SceneObject& cardObject);
    void DeActivateCard(Platform::SceneObject& cardObject);

protected:
    void OnCreatePool() override;
    void OnGetObject(Platform::SceneObject& pooledObject) override;
};

}  // namespace Tessaly::Swishvale::Game
