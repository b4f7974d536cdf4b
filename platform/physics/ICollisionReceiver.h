#pragma once

#include "platform/physics/Collision.h"

namespace Tessaly::Platform {

// Implemented by a Behaviour that wants to hear of its colliders' contacts. A receiver on a
// collider's own object hears that collider; a receiver on an object between the collider and
// its body's object (the body's object included) hears every collider of that body.
//
// Calls come after the world step (never from inside Box2D), only while the receiver is
// active and enabled and not pending destruction. A receiver may destroy bodies, colliders or
// whole objects here, its own included: destruction waits for the end of the frame, and a
// collider disabled here has its exits delivered in the same pass.
class ICollisionReceiver {
public:
    virtual ~ICollisionReceiver() = default;

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // Triggers (sensors) overlap without pushing; `collision` has no contact point.
    virtual void OnTriggerEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerExit(const Collision& /*collision*/) {}
};

}  // namespace Tessaly::Platform
