#pragma once

#include "platform/physics/ICollisionReceiver.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Tutorial {

// The play field's removal zone, a trigger around everywhere a ball can still score from: a
// flying ball whose contact with it ends is destroyed at once, without a fade.
//
// The physics world also ends the contact when a ball inside is parked (its body kinematic,
// its circle a trigger) and delivers that after the next step, perhaps to a ball handed out
// again meanwhile. So only a flying ball whose centre is outside the zone is destroyed.
class TrainingBallDestroyController : public Platform::Behaviour, public Platform::ICollisionReceiver {
public:
    void OnTriggerExit(const Platform::Collision& collision) override { OnContactEnded(collision); }
    void OnCollisionExit(const Platform::Collision& collision) override { OnContactEnded(collision); }

private:
    void OnContactEnded(const Platform::Collision& collision);
};

}  // namespace Tessaly::Swishvale::Tutorial
