#pragma once

#include <map>

#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/ObjectPoolBehaviour.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Game {

class BallController;
struct BallDestroyedEventArgs;

// The balls of one user. A free ball waits parked under the pool: kinematic, every collider a
// trigger, its net sphere far off the court. A ball handed out is listened to until it ends,
// and then comes back here parked, whatever it was doing.
class BallPoolBehaviour : public ObjectPool::ObjectPoolBehaviour {
public:
    using ObjectPoolBehaviour::ObjectPoolBehaviour;

    // Dresses every ball the pool holds now with the skin the user plays with. Balls the pool
    // makes later by growing keep the template's skin.
    void LoadBallSprites(Common::UserType user);

    void ActivateBall(Platform::SceneObject& ballObject);
    void DeActivateBall(Platform::SceneObject& ballObject);

protected:
    // Parks every ball made up front.
    void OnCreatePool() override;
    // Readies the ball for its spawn and listens for its end.
    void OnGetObject(Platform::SceneObject& pooledObject) override;

private:
    void OnBallDestroyed(Core::KEventSender sender, const BallDestroyedEventArgs& args);
    // One per ball handed out, so parking one ball stops hearing that ball only.
    std::map<const BallController*, Platform::Subscriptions> _ballSubscriptions;
};

}  // namespace Tessaly::Swishvale::Game
