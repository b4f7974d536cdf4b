#pragma once

#include "platform/physics/Collider.h"

namespace Tessaly::Platform {

// A rectangle, `Size()` wide and high in the object's local units.
class BoxCollider : public Collider {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    ColliderShapeType ShapeType() const override { return ColliderShapeType::Box; }

protected:
    Outline LocalOutline() const override { return {ColliderShapeType::Box, Offset(), _size, false}; }

private:
    Vec2 _size{1.0f, 1.0f};
};

}  // namespace Tessaly::Platform
