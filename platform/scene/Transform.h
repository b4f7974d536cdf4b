#pragma once

#include "platform/scene/Math.h"

namespace Tessaly::Platform {

class SceneObject;

// Position, rotation (degrees around the screen's normal) and scale of a scene object,
// local to its parent. World values are composed through the parent chain on demand.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales up the chain (rotation is ignored for scale, as 2D games expect).
    Vec3 LossyScale() const;

    // Maps a point between this object's local space and the world.
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;

    void Translate(Vec3 delta) { SetLocalPosition(_localPosition + delta); }

    SceneObject& Owner() const { return _owner; }

private:
    SceneObject& _owner;
    Vec3 _localPosition{};
    float _localRotation = 0.0f;
    Vec3 _localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Tessaly::Platform
