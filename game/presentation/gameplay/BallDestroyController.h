#pragma once

#include "platform/physics/ICollisionReceiver.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Game {

// The court's removal zone: a trigger around every place a ball can still score from. A
// flying ball that leaves it is gone at once, without a fade.
//
// The physics world also ends a zone contact when a ball inside turns kinematic or trigger
// (a ball parked by its pool, pulled by the magnet, crashed by the gravity card), and
// delivers that exit after the next step, perhaps to a ball re-used in the meantime. So the
// zone removes only a ball that flies (InAir) and whose centre is outside the zone.
class BallDestroyController : public Platform::Behaviour, public Platform::ICollisionReceiver {
public:
    void OnTriggerExit(const Platform::Collision& collision) override;
};

}  // namespace Tessaly::Swishvale::Game
