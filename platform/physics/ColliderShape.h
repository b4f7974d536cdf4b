#pragma once

#include "platform/scene/Math.h"

namespace Tessaly::Platform {

enum class ColliderShapeType { Box, Circle, Capsule };

// An axis-aligned box in world units.
struct Bounds {
    Vec2 centre{};
    Vec2 size{};

    constexpr Vec2 Min() const { return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f}; }
    constexpr Vec2 Max() const { return {centre.x + size.x * 0.5f, centre.y + size.y * 0.5f}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= Min().x && p.x <= Max().x && p.y >= Min().y && p.y <= Max().y;
    }
};

// What a collider looked like in the world at one moment (a contact's begin or end).
struct ColliderShape {
    ColliderShapeType type = ColliderShapeType::Box;
    // World-space bounding box of the whole shape.
    Bounds bounds{};
    // Width and height in world units, scale applied, before rotation (a circle: its
    // diameter twice; a capsule: its full width and height, rounded ends included).
    Vec2 size{};
    // World rotation in degrees; the shape's up axis is Rotate({0, 1}, rotation).
    float rotation = 0.0f;
    // The physics layer of the collider's scene object.
    int layer = 0;
};

}  // namespace Tessaly::Platform
