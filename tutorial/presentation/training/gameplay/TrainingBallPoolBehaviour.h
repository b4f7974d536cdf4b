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

class TrainingBallController;
struct TrainingBallDestroyedEventArgs;

// Training's balls. A free ball waits parked under the pool: kinematic, its circle a trigger,
// its net sphere a trigger far off the court. A ball handed out is at the world origin, still
// kinematic with a trigger circle, its net sphere in front of it and solid; it is listened to
// until it is destroyed, and then comes back here parked.
class TrainingBallPoolBehaviour : public ObjectPool::ObjectPoolBehaviour {
public:
    // The net sphere's local position in play and while parked (out of the nets' reach).
    static constexpr Platform::Vec3 SPHERE_IN_PLAY_POSITION{0.0f, 0.0f, -0.1f};
    static constexpr Platform::Vec3 SPHERE_PARKED_POSITION{0.0f, 0.0f, 100.0f};

    using ObjectPoolBehaviour::ObjectPoolBehaviour;

    void ActivateBall(Platform::SceneObject& ballObject);
    void DeActivateBall(Platform::SceneObject& ballObject);
    // The player's ball picture and band colour on every pooled ball.
    void LoadBallSprites();
    void OnBallDestroyed(Core::KEventSender sender, const TrainingBallDestroyedEventArgs& e);
    // Subscriptions held for handed-out balls (one per ball out).
    std::size_t BallSubscriptionCount() const { return _ballSubscriptions.size(); }

protected:
    void OnCreatePool() override;
    void OnGetObject(Platform::SceneObject& pooledObject) override;

private:
    std::map<const TrainingBallController*, Platform::Subscriptions> _ballSubscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
