#pragma once

#include "platform/physics/ColliderShape.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

class Collider;
class RigidBody;

// One contact (or trigger overlap) beginning or ending, as seen from one of its two colliders.
// Handed to ICollisionReceiver after the world step; valid only during that callback.
struct Collision {
    // The receiver's own collider; never null.
    Collider* self = nullptr;
    // The other collider; nullptr once it has been destroyed (an exit delivered after its
    // object was freed). It may be pending destruction.
    Collider* other = nullptr;
    // The body the other collider moves with; nullptr for a static collider or when gone.
    RigidBody* otherBody = nullptr;
    // Both shapes as they were when the contact began or ended.
    ColliderShape selfShape{};
    ColliderShape otherShape{};
    // The first contact point, world space; only for collisions that begin (triggers and
    // exits have none).
    bool hasPoint = false;
    Vec2 point{};
    // Unit vector from this collider towards the other at the first contact point.
    Vec2 normal{};
    // The other body's velocity minus this one's (m/s), taken when the contact began, before
    // the solver pushed them apart: how fast the other came at us.
    Vec2 relativeVelocity{};
    bool isTrigger = false;
};

}  // namespace Tessaly::Platform
