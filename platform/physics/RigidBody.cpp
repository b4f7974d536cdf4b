/*
 * Keeps a Box2D body in step with its scene object's transform. The body is created disabled,
 * switched on and off as the object's state changes, and destroyed with the behaviour. Before a
 * step a transform moved by other code is pushed into the body, and after it the solved place is
 * written back; the synced position and rotation, updated on both paths, tell the two kinds of
 * movement apart. Settings are kept in fields too, so they can be set before the body exists.
 * Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {
namespace {

// Dynamic breaks out to the last return, which also serves a value outside the enum.
b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

// Does nothing when OnDestroy has already released the body, since ReleaseBody clears the pointer.
RigidBody::~RigidBody() {
    ReleaseBody();
}

void RigidBody::OnCreate() {
    CreateBody();
}

void RigidBody::OnEnable() {
    RefreshEnabled();
}

void RigidBody::OnDisable() {
    RefreshEnabled();
}

void RigidBody::OnDestroy() {
    ReleaseBody();
}

void RigidBody::CreateBody() {
    if (_body) return;
    PhysicsWorld& world = PhysicsWorld::Current();
    _world = &world;
    Vec3 position = GetTransform().Position();
    float rotation = GetTransform().Rotation();
    b2BodyDef def;
    def.type = ToBox2D(_type);
    def.position.Set(position.x, position.y);
    def.angle = rotation * DEG_TO_RAD;
    def.linearVelocity.Set(_velocity.x, _velocity.y);
    def.angularVelocity = _angularVelocity * DEG_TO_RAD;
    def.linearDamping = _linearDrag;
    def.angularDamping = _angularDrag;
    def.gravityScale = _gravityScale;
    def.bullet = _continuous;
    def.fixedRotation = _freezeRotation;
    def.enabled = false;  // OnEnable puts it in the world
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = world.Box2D().CreateBody(&def);
    // The body starts exactly at the transform, so the first SyncFromTransform sees no move.
    _syncedPosition = position.XY();
    _syncedRotation = rotation;
    _massDirty = true;
    world.Register(this);
}

void RigidBody::ReleaseBody() {
    if (!_body) return;
    if (PhysicsWorld* world = _world.Get()) {
        // Colliders must let go while the body is still valid: DestroyBody frees its fixtures
        // along with it.
        world->DetachColliders(this);
        world->Unregister(this);
        world->Box2D().DestroyBody(_body);
    }
    // Without a world, Box2D freed the body with it.
    _body = nullptr;
}

void RigidBody::RefreshEnabled() {
    if (!_body || !_world.Get()) return;
    bool wanted = IsActiveAndEnabled() && _simulated && !IsPendingDestroy();
    // Without this check, SetSimulated(true) on a body already in the world would teleport it to
    // its transform.
    if (_body->IsEnabled() == wanted) return;
    if (wanted) {
        // A pooled object is placed while inactive: come back where it is now.
        Vec3 position = GetTransform().Position();
        float rotation = GetTransform().Rotation();
        _body->SetTransform({position.x, position.y}, rotation * DEG_TO_RAD);
        _syncedPosition = position.XY();
        _syncedRotation = rotation;
    }
    // Disabling ends the body's contacts; Box2D reports them as ended (exit callbacks).
    _body->SetEnabled(wanted);
}

void RigidBody::SyncFromTransform() {
    if (!_body || !_body->IsEnabled()) return;
    const Transform& transform = GetTransform();
    Vec2 position = transform.Position().XY();
    float rotation = transform.Rotation();
    // Exact comparison works because the synced values are what the transform itself returned.
    // With (2, 5) synced, a transform still at (2, 5) leaves the body alone, while one moved to
    // (2, 6) teleports it; its velocity is kept either way.
    if (position == _syncedPosition && rotation == _syncedRotation) return;
    _body->SetTransform({position.x, position.y}, rotation * DEG_TO_RAD);
    // SetTransform does not wake a sleeping body, which would then hang at the new place without
    // falling.
    _body->SetAwake(true);
    _syncedPosition = position;
    _syncedRotation = rotation;
}

void RigidBody::WriteToTransform() {
    if (!_body || !_body->IsEnabled() || _type == BodyType::Static) return;
    if (_type == BodyType::Kinematic && _body->GetLinearVelocity() == b2Vec2_zero &&
        _body->GetAngularVelocity() == 0.0f)
        return;  // moved by its transform, if at all: nothing to write
    Transform& transform = GetTransform();
    b2Vec2 position = _body->GetPosition();
    // Box2D has no depth, so the object's own z is carried over.
    transform.SetPosition({position.x, position.y, transform.Position().z});
    transform.SetRotation(_body->GetAngle() * RAD_TO_DEG);
    // Keep what the transform reads back, so rounding is not taken for a move next step.
    _syncedPosition = transform.Position().XY();
    _syncedRotation = transform.Rotation();
}

// Must run again after any call that makes Box2D recompute mass, or the fixtures' mass replaces
// the one asked for. Example: fixtures giving 4 kg and inertia 2, with _mass 1, end as 1 kg and
// inertia 0.5, with the centre of mass unchanged.
void RigidBody::ApplyMass() {
    _massDirty = false;
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the fixtures' areas; we keep the colliders' distribution of
    // mass and inertia and scale it to the mass asked for.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    if (data.mass > 0.0f) {
        data.I *= _mass / data.mass;
    } else {
        // With no fixture mass to scale, all the mass sits at the body's origin, and zero inertia
        // means torque cannot turn it.
        data.I = 0.0f;
        data.center.SetZero();
    }
    data.mass = _mass;
    _body->SetMassData(&data);
}

void RigidBody::SetType(BodyType type) {
    if (_type == type) return;
    _type = type;
    if (!_body) return;
    _body->SetType(ToBox2D(type));
    // Box2D's SetType resets the mass data; for a body that is now kinematic or static this only
    // clears the dirty flag.
    ApplyMass();
}

void RigidBody::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

// Once the body exists Box2D holds the true value; _velocity is only the last one set, not what
// the solver made of it.
Vec2 RigidBody::Velocity() const {
    if (!_body) return _velocity;
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity({velocity.x, velocity.y});
}

float RigidBody::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() * RAD_TO_DEG : _angularVelocity;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

void RigidBody::SetMass(float kilograms) {
    // Written as a negation so that NaN is refused along with zero and negatives; the old mass
    // stays.
    if (!(kilograms > 0.0f)) {
        Log::Error("[RigidBody] - SetMass: mass must be positive (Object: {0}, Mass: {1})", Object().Name(),
                   kilograms);
        return;
    }
    _mass = kilograms;
    ApplyMass();
}

void RigidBody::SetLinearDrag(float drag) {
    _linearDrag = drag;
    if (_body) _body->SetLinearDamping(drag);
}

void RigidBody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void RigidBody::SetSimulated(bool simulated) {
    _simulated = simulated;
    RefreshEnabled();
}

void RigidBody::SetContinuous(bool continuous) {
    _continuous = continuous;
    if (_body) _body->SetBullet(continuous);
}

void RigidBody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (!_body) return;
    // Box2D also zeroes the angular velocity when this flag changes.
    _body->SetFixedRotation(freeze);  // resets Box2D's mass data
    ApplyMass();
}

// Without a body the force is dropped, not stored for later. The true wakes a sleeping body, which
// would otherwise ignore it; torque and impulse work alike.
void RigidBody::AddForce(Vec2 newtons) {
    if (_body) _body->ApplyForceToCenter({newtons.x, newtons.y}, true);
}

void RigidBody::AddTorque(float newtonMetres) {
    if (_body) _body->ApplyTorque(newtonMetres, true);
}

void RigidBody::AddImpulse(Vec2 newtonSeconds) {
    if (_body) _body->ApplyLinearImpulseToCenter({newtonSeconds.x, newtonSeconds.y}, true);
}

// After code moves the transform, this still gives the old place until the next sync.
Vec2 RigidBody::Position() const {
    if (!_body) return GetTransform().Position().XY();
    b2Vec2 p = _body->GetPosition();
    return {p.x, p.y};
}

float RigidBody::Rotation() const {
    return _body ? _body->GetAngle() * RAD_TO_DEG : GetTransform().Rotation();
}

bool RigidBody::InWorld() const {
    return _body && _world.Get() && _body->IsEnabled();
}

}  // namespace Tessaly::Platform
