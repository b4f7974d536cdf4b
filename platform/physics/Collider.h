#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

class b2Body;
class b2Fixture;

namespace Tessaly::Platform {

class PhysicsWorld;
class RigidBody;

// A shape on a scene object that touches other shapes. It moves with the nearest RigidBody
// on its object or up its parent chain; without one it is static (it still follows its
// transform when code moves it). Its size follows the object's world scale: scale a hoop's
// collider container and its colliders grow with it. A trigger reports overlaps without
// pushing anything.
//
// The world reads the transform, scale and settings before each step and before each query,
// so changes made at any time take effect there. A collider needs at least one dynamic body
// in a pair to touch: static and kinematic colliders never touch each other.
class Collider : public Behaviour {
public:
    Collider() = default;
    ~Collider() override;

    bool IsTrigger() const { return _trigger; }
    // Switching ends the collider's contacts (exits of the old kind) and begins them again as
    // the new kind on the next step.
    void SetTrigger(bool trigger) { _trigger = trigger; }
    // The shape's centre in the object's local space (scaled with the object).
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material) { _material = material; }

    virtual ColliderShapeType ShapeType() const = 0;

    // The body this collider moves with when it was last placed in the world; nullptr for a
    // static collider or one not in the world.
    RigidBody* AttachedBody() const { return _attached.Get(); }
    // True while the collider takes part in the world step.
    bool InWorld() const;

    // The shape where the transform has it now, in the world.
    ColliderShape Shape() const;
    Bounds GetBounds() const { return Shape().bounds; }
    bool OverlapPoint(Vec2 world) const;

    // The behaviours that hear this collider's contacts and presses: those on its object and
    // on each object up to its body's object (just its own object when static).
    std::vector<Weak<Behaviour>> Receivers() const { return ReceiversUpTo(_attached.Get()); }

protected:
    // The shape in the object's local space, before scale.
    struct Outline {
        ColliderShapeType type = ColliderShapeType::Box;
        Vec2 centre{};
        Vec2 size{};              // box and capsule: width and height; circle: the diameter twice
        bool horizontal = false;  // capsule: rounded ends left and right
    };
    virtual Outline LocalOutline() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    // Where the collider's pieces sit in its body's frame.
    struct Placement {
        Outline outline;
        Vec2 centre{};
        float angle = 0.0f;  // radians, relative to the body
        Vec2 scale{1.0f, 1.0f};
        bool trigger = false;
        PhysicsMaterial material{};
        bool operator==(const Placement& o) const;
    };

    // Before a step or query: attach to its body, place and filter the fixtures.
    void Sync(bool refilter);
    // The shape as Box2D has it now (during a contact callback).
    ColliderShape BuiltShape() const;
    std::vector<Weak<Behaviour>> ReceiversUpTo(const RigidBody* body) const;
    RigidBody* FindBody() const;
    bool ComputePlacement(RigidBody* body, Placement& out) const;
    void Build(RigidBody* body, const Placement& placement);
    void Reshape(const Placement& placement);
    void DestroyFixtures();
    b2Body* HostBody() const;

    Weak<PhysicsWorld> _world;
    bool _trigger = false;
    Vec2 _offset{};
    PhysicsMaterial _material{};

    bool _registered = false;
    std::uint64_t _attachEpoch = 0;
    std::uint64_t _order = 0;  // registration order, ties in pointer picks
    Weak<RigidBody> _attached;
    b2Body* _ownBody = nullptr;  // a static collider's own static body
    std::vector<b2Fixture*> _fixtures;
    Placement _placement{};
    bool _placed = false;
    int _layer = 0;
    Vec2 _ownBodyPosition{};
    float _ownBodyRotation = 0.0f;
};

}  // namespace Tessaly::Platform
