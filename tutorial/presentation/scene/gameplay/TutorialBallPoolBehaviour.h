#pragma once

#include <map>

#include "framework/core/KEventHandler.h"
#include "framework/core/ObjectPoolBehaviour.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialBall;
struct TutorialBallDestroyedEventArgs;

// The tutorial's balls. A free ball waits parked under the pool: kinematic, its circle a
// trigger, its net sphere a trigger far off the court. A ball handed out is listened to until
// it is destroyed, and then comes back here parked.
class TutorialBallPoolBehaviour : public ObjectPool::ObjectPoolBehaviour {
public:
    // The net sphere's local position in play and while parked (out of the net's reach).
    static constexpr Platform::Vec3 SPHERE_IN_PLAY_POSITION{0.0f, 0.0f, -0.1f};
    static constexpr Platform::Vec3 SPHERE_PARKED_POSITION{0.0f, 0.0f, 100.0f};

    using ObjectPoolBehaviour::ObjectPoolBehaviour;

    void ActivateBall(Platform::SceneObject& ballObject);
    void DeActivateBall(Platform::SceneObject& ballObject);

protected:
    void OnCreatePool() override;
    void OnGetObject(Platform::SceneObject& pooledObject) override;

private:
    void OnBallDestroyed(Core::KEventSender sender, const TutorialBallDestroyedEventArgs& e);

    // Each ball handed out is heard on its own, until it comes back to the pool.
    std::map<const TutorialBall*, Platform::Subscriptions> _ballSubscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
