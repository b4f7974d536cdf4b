#pragma once

#include "platform/physics/Collider.h"

namespace Tessaly::Platform {

// A circle in the object's local units. Under an uneven scale it takes the larger scale.
class CircleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    ColliderShapeType ShapeType() const override { return ColliderShapeType::Circle; }

protected:
    Outline LocalOutline() const override {
        return {ColliderShapeType::Circle, Offset(), {_radius * 2.0f, _radius * 2.0f}, false};
    }

private:
    float _radius = 0.5f;
};

}  // namespace Tessaly::Platform
