#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// A sphere in the object's local space for the 3D pieces of a scene, such as the cloth of a
// hoop's net that the flying balls push aside. It takes no part in the 2D physics world and
// nothing simulates it: it only holds the shape and its trigger flag for whoever reads them
// (the net cloth stand-in keeps the spheres it was given). A trigger sphere is one the cloth
// lets through.
class SphereCollider : public Behaviour {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { _trigger = trigger; }
    // The sphere's centre in the object's local space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }

private:
    float _radius = 0.5f;
    bool _trigger = false;
    Vec3 _center{};
};

}  // namespace Tessaly::Platform
