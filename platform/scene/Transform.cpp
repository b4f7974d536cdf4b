/*
 * Converts points, positions, rotations and scales between an object's local frame and the world
 * by recursing through its owner's parents. No world value is stored, so a parent's change shows
 * in the next query, and each query costs one step per ancestor. Position writes all end in
 * SetLocalPosition, which marks the owner as changed.
 */
#include "platform/scene/Transform.h"

#include <cstring>

#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {
namespace {

const Transform* ParentTransform(const SceneObject& owner) {
    return owner.Parent() ? &owner.Parent()->GetTransform() : nullptr;
}

// A zero scale flattens its axis and has no inverse; the answer is then 0 rather than infinity or
// NaN.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 p) {
    // Bit for bit: the UI's rect walk must see a move to -0 or from one NaN to another.
    if (std::memcmp(&p, &_localPosition, sizeof p) == 0) return;
    _localPosition = p;
    _owner.MarkChanged();
}

// Scale, then rotation, then offset, then the parent's turn. Unrotated, with scale 2 and position
// (10, 0), local (3, 1) becomes (16, 2) in the parent.
Vec2 Transform::LocalToWorld(Vec2 local) const {
    Vec2 inParent =
        Rotate({local.x * _localScale.x, local.y * _localScale.y}, _localRotation) + _localPosition.XY();
    const Transform* parent = ParentTransform(_owner);
    return parent ? parent->LocalToWorld(inParent) : inParent;
}

// Undoes LocalToWorld in reverse order, so the ancestors go first: (16, 2) less (10, 0) is (6, 2),
// divided by 2 is (3, 1).
Vec2 Transform::WorldToLocal(Vec2 world) const {
    const Transform* parent = ParentTransform(_owner);
    Vec2 inParent = parent ? parent->WorldToLocal(world) : world;
    Vec2 p = Rotate(inParent - _localPosition.XY(), -_localRotation);
    return {SafeDivide(p.x, _localScale.x), SafeDivide(p.y, _localScale.y)};
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform(_owner);
    if (!parent) return _localPosition;
    Vec2 xy = parent->LocalToWorld(_localPosition.XY());
    return {xy.x, xy.y, parent->Position().z + _localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentTransform(_owner);
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    Vec2 xy = parent->WorldToLocal(world.XY());
    // Depth is only summed along the chain, never scaled or rotated: world z 7 under a parent at 5
    // stores 2.
    SetLocalPosition({xy.x, xy.y, world.z - parent->Position().z});
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform(_owner);
    return parent ? parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentTransform(_owner);
    _localRotation = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform(_owner);
    if (!parent) return _localScale;
    Vec3 p = parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

}  // namespace Tessaly::Platform
