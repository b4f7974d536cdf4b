#pragma once

namespace Tessaly::Platform {

// Surface of a collider. When two colliders touch, Box2D mixes them: the friction is the
// geometric mean of the two, the bounciness the larger of the two.
struct PhysicsMaterial {
    float friction = 0.4f;
    // 0 keeps nothing of the approach speed, 1 bounces back at the same speed. Approaches
    // slower than 1 m/s never bounce (Box2D's restitution threshold).
    float bounciness = 0.0f;

    constexpr bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace Tessaly::Platform
