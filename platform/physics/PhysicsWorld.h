#pragma once

// The physics world: a thin layer over Box2D for the court's balls, rims, backboards, blocks
// and zones.
//
// Units: 1 world unit = 1 m; velocities in m/s, angular velocities and rotations in degrees
// (degrees per second), mass in kg. Gravity defaults to (0, -9.81).
//
// Step: the world steps once per engine fixed step, with that step's length (it may change
// while the game runs), after the behaviours' OnFixedUpdate. Before each step it reads every
// body's and collider's transform (a moved, rotated or rescaled object is where it is drawn);
// after it, dynamic bodies write their place back to their transforms.
//
// Delivery after the step: contact and trigger enters and exits are collected while Box2D
// steps and delivered to ICollisionReceiver behaviours after b2World::Step has returned and
// the transforms have been written back, never from inside Box2D. Receivers may therefore
// create, disable and destroy bodies, colliders and objects in their callbacks.
//
// Exit on disable: a contact that ends because one of its colliders (or its body, or its
// object) was disabled, deactivated or destroyed raises the exit callbacks, like a contact that
// ends by moving apart, so a zone that acts when a ball leaves it also hears of a ball that
// was pooled or destroyed while inside. Such exits are delivered after the next step (or in
// the same pass, when a callback caused them), never to a behaviour that is destroyed or
// pending destruction; the receiver's `other` is nullptr when the other collider is gone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Math.h"
#include "platform/time/EngineSystem.h"

class b2World;
class b2Contact;
class b2Fixture;

namespace Tessaly::Platform {

class Camera;
class Collider;
class RigidBody;

class PhysicsWorld : public EngineSystem, public Trackable {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;
    static constexpr Vec2 DEFAULT_GRAVITY{0.0f, -9.81f};
    // Callbacks that cause more contacts to end are delivered in the same pass; past this
    // many in one pass the rest waits for the next step (a guard against endless loops).
    static constexpr std::size_t MAX_DELIVERIES_PER_PASS = 10000;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current engine's world, made on first use.
    static PhysicsWorld& Current();

    Vec2 Gravity() const;
    void SetGravity(Vec2 metresPerSecondSquared);
    // Off by default: colliders move by their transforms, and a sleeping body would not
    // notice a collider moved onto or away from it.
    bool AllowSleeping() const;
    void SetAllowSleeping(bool allow);

    PhysicsLayers& Layers() { return _layers; }
    const PhysicsLayers& Layers() const { return _layers; }

    // The engine's fixed step: sync transforms, step Box2D, write back, deliver callbacks.
    void FixedStep(float step) override;

    // --- queries (each first brings the world up to date with the transforms) ---
    // The collider nearest the camera (smallest world z; the later registered on a tie) whose
    // shape holds the point, on a layer of `mask`; triggers included.
    Collider* OverlapPoint(Vec2 world, LayerMask mask = ALL_LAYERS);
    // Every such collider, nearest the camera first.
    std::vector<Collider*> OverlapPointAll(Vec2 world, LayerMask mask = ALL_LAYERS);
    // A ray from the orthographic camera (Camera::Main() when null) through a screen point
    // (pixels, origin bottom-left), of unlimited length: the first collider it meets.
    Collider* RaycastFromScreen(Vec2 screen, LayerMask mask = ALL_LAYERS, const Camera* camera = nullptr);

    // Brings Box2D up to date with the transforms now (the step and the queries do it).
    void SyncTransforms();
    // True only while b2World::Step runs; no game code runs then.
    bool IsStepping() const;
    // Bodies taking part in the step (a static collider without a body has one of its own).
    std::size_t BodiesInWorld() const;
    std::uint64_t StepCount() const { return _stepCount; }

private:
    friend class RigidBody;
    friend class Collider;
    class ContactRecorder;
    class LayerFilter;

    enum class Phase { Enter, Exit };
    struct Side {
        Weak<Collider> collider;
        Weak<RigidBody> body;  // the body the collider moved with then
        ColliderShape shape;
        Vec2 velocity{};
    };
    struct Pending {
        Phase phase = Phase::Enter;
        bool trigger = false;
        Side a, b;
        bool hasPoint = false;
        Vec2 point{};
        Vec2 normal{};  // from a towards b
    };
    struct PairKey {
        const Collider* first;
        const Collider* second;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const;
    };
    struct PairState {
        int touching = 0;  // fixture contacts touching (a capsule has three fixtures)
        bool trigger = false;
    };

    b2World& Box2D() { return *_world; }
    void Register(RigidBody* body);
    void Unregister(RigidBody* body);
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    // Bodies appeared or went: colliders look for their body again.
    void BodiesChanged() { ++_attachEpoch; }
    std::uint64_t AttachEpoch() const { return _attachEpoch; }
    // The colliders attached to `body` leave it (it is being destroyed).
    void DetachColliders(RigidBody* body);

    void BeginContact(b2Contact* contact);
    void EndContact(b2Contact* contact);
    Side MakeSide(b2Fixture* fixture) const;
    void Deliver();
    void DeliverTo(const Pending& event, bool toA);
    std::vector<Collider*> Pick(Vec2 world, LayerMask mask, bool all);

    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactRecorder> _recorder;
    std::unique_ptr<LayerFilter> _filter;
    PhysicsLayers _layers;
    std::uint64_t _layersRevision = 0;
    std::vector<RigidBody*> _bodies;    // registration order, the order they are synced in
    std::vector<Collider*> _colliders;  // likewise
    std::uint64_t _attachEpoch = 1;
    std::uint64_t _nextColliderOrder = 0;
    std::unordered_map<PairKey, PairState, PairHash> _pairs;
    std::vector<Pending> _pending;
    bool _delivering = false;
    std::uint64_t _stepCount = 0;
};

}  // namespace Tessaly::Platform
