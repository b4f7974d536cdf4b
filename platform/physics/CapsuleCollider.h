#pragma once

#include "platform/physics/Collider.h"

namespace Tessaly::Platform {

enum class CapsuleDirection { Vertical, Horizontal };

// A rectangle with rounded ends, `Size()` wide and high overall (ends included). A vertical
// capsule no taller than it is wide is a circle of its width (and the same sideways).
class CapsuleCollider : public Collider {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction) { _direction = direction; }
    ColliderShapeType ShapeType() const override { return ColliderShapeType::Capsule; }

protected:
    Outline LocalOutline() const override {
        return {ColliderShapeType::Capsule, Offset(), _size, _direction == CapsuleDirection::Horizontal};
    }

private:
    Vec2 _size{0.5f, 1.0f};
    CapsuleDirection _direction = CapsuleDirection::Vertical;
};

}  // namespace Tessaly::Platform
