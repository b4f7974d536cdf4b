#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

class b2Body;

namespace Tessaly::Platform {

class PhysicsWorld;

enum class BodyType {
    Dynamic,    // moved by gravity, forces and contacts
    Kinematic,  // moved by its velocity or its transform; pushes dynamic bodies, nothing pushes it
    Static,     // does not move by itself
};

// A body in the physics world, on a scene object. Colliders on this object and its children
// (those not under another body) move with it. The body follows its transform: a transform
// moved by code (a tween, a path, a pool) teleports the body before the next step, and after
// the step a dynamic or moving kinematic body writes its place back to the transform.
//
// Settings can be changed at any time, also before the body is in the world; they take
// effect at once. Velocities are in m/s and degrees per second.
class RigidBody : public Behaviour {
public:
    RigidBody() = default;
    ~RigidBody() override;

    BodyType Type() const { return _type; }
    // Changing the type ends the body's contacts (exit callbacks); those that still touch
    // begin again on the next step.
    void SetType(BodyType type);

    // Multiplies the world's gravity for this body (0 floats, 2 falls twice as fast).
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 metresPerSecond);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Kilograms, whatever the colliders' sizes (default 1). Must be positive.
    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    // Damping of linear and angular velocity per second (0: none; defaults 0 and 0.05).
    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    // A body that is not simulated is out of the world: no gravity, no contacts, invisible to
    // queries. Disabling the behaviour or its object does the same.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    // Continuous collision against other moving bodies too (Box2D's bullet), so a fast ball
    // never tunnels through a thin moving collider. Against static colliders it is always on.
    bool Continuous() const { return _continuous; }
    void SetContinuous(bool continuous);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    // Forces act during the next world step, then are cleared.
    void AddForce(Vec2 newtons);
    void AddTorque(float newtonMetres);
    // Changes the velocity at once by impulse / mass.
    void AddImpulse(Vec2 newtonSeconds);

    // Where the physics world has the body (equal to the transform after each step).
    Vec2 Position() const;
    float Rotation() const;
    // True while the body takes part in the world step.
    bool InWorld() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    void CreateBody();
    void ReleaseBody();
    void RefreshEnabled();
    // Before the step: teleport to the transform when something else moved it.
    void SyncFromTransform();
    // After the step: write the place the solver found back to the transform.
    void WriteToTransform();
    void ApplyMass();

    b2Body* _body = nullptr;
    Weak<PhysicsWorld> _world;
    BodyType _type = BodyType::Dynamic;
    float _gravityScale = 1.0f;
    Vec2 _velocity{};
    float _angularVelocity = 0.0f;  // degrees per second
    float _mass = 1.0f;
    float _linearDrag = 0.0f;
    float _angularDrag = 0.05f;
    bool _simulated = true;
    bool _continuous = false;
    bool _freezeRotation = false;
    bool _massDirty = true;
    // The transform as it stood after our last write or teleport.
    Vec2 _syncedPosition{};
    float _syncedRotation = 0.0f;
};

}  // namespace Tessaly::Platform
