/*
 * Runs a Box2D world in step with the scene and reports its contacts to game code. Each fixed step
 * copies scene transforms and settings into Box2D, steps it, writes the bodies back, then delivers
 * the contacts recorded meanwhile. Recording and delivery are separate because Box2D is locked
 * during its step, while receivers may change the scene. Point queries run the same sync first, so
 * they see the current transforms, and then order the hits by depth.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderPointer.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Null when the fixture's Box2D body carries no RigidBody.
RigidBody* BodyOf(b2Fixture* fixture) {
    return reinterpret_cast<RigidBody*>(fixture->GetBody()->GetUserData().pointer);
}

// How far around a point the broad phase is asked for candidates.
constexpr float POINT_QUERY_MARGIN = 0.001f;

}  // namespace

// Box2D calls these from inside b2World::Step (and when fixtures or bodies go away); they
// only record, never call game code.
class PhysicsWorld::ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(PhysicsWorld& world) : _world(world) {}
    void BeginContact(b2Contact* contact) override { _world.BeginContact(contact); }
    void EndContact(b2Contact* contact) override { _world.EndContact(contact); }

private:
    PhysicsWorld& _world;
};

// Pairs of colliders touch when the layer matrix lets their layers collide.
class PhysicsWorld::LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(PhysicsWorld& world) : _world(world) {}
    // Compares the layers stored on the colliders, not the scene objects' current ones. Box2D
    // keeps the answer for an existing contact until it is flagged for filtering, which is why a
    // matrix change needs the refilter pass in SyncTransforms.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider* ca = ColliderOf(a);
        const Collider* cb = ColliderOf(b);
        return ca && cb && _world._layers.Collides(ca->_layer, cb->_layer);
    }

private:
    PhysicsWorld& _world;
};

// The mix depends on the order of the two pointers, so both contact callbacks must build the key
// the same way, lower address first.
std::size_t PhysicsWorld::PairHash::operator()(const PairKey& k) const {
    std::size_t a = std::hash<const void*>()(k.first);
    std::size_t b = std::hash<const void*>()(k.second);
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

PhysicsWorld::PhysicsWorld()
    : _world(std::make_unique<b2World>(b2Vec2(DEFAULT_GRAVITY.x, DEFAULT_GRAVITY.y))),
      _recorder(std::make_unique<ContactRecorder>(*this)),
      _filter(std::make_unique<LayerFilter>(*this)) {
    // Box2D keeps raw pointers to the listener and the filter, so this object has to keep both
    // alive for as long as they are set.
    _world->SetContactListener(_recorder.get());
    _world->SetContactFilter(_filter.get());
    _world->SetAllowSleeping(false);
    _layersRevision = _layers.Revision();
    // Presses on colliders come with the world, so a scene with colliders can be tapped.
    if (Engine::HasCurrent()) Engine::Current().System<ColliderPointer>();
}

PhysicsWorld::~PhysicsWorld() {
    // Whatever still refers to Box2D forgets it: the world frees every body with itself.
    for (RigidBody* body : _bodies) body->_body = nullptr;
    // Colliders can outlive the world, so they drop their fixture and body pointers before those
    // are freed.
    for (Collider* collider : _colliders) {
        collider->_fixtures.clear();
        collider->_ownBody = nullptr;
        collider->_placed = false;
        collider->_registered = false;
    }
    _world->SetContactListener(nullptr);
    _world->SetContactFilter(nullptr);
    _world.reset();
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().System<PhysicsWorld>();
}

Vec2 PhysicsWorld::Gravity() const {
    b2Vec2 g = _world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    _world->SetGravity({gravity.x, gravity.y});
}

bool PhysicsWorld::AllowSleeping() const {
    return _world->GetAllowSleeping();
}

void PhysicsWorld::SetAllowSleeping(bool allow) {
    _world->SetAllowSleeping(allow);
}

// Box2D is locked while it steps, and bodies and fixtures can't be created or destroyed then.
bool PhysicsWorld::IsStepping() const {
    return _world->IsLocked();
}

// Static bodies count too, including those that static colliders own.
std::size_t PhysicsWorld::BodiesInWorld() const {
    std::size_t count = 0;
    for (const b2Body* b = _world->GetBodyList(); b; b = b->GetNext())
        if (b->IsEnabled()) ++count;
    return count;
}

void PhysicsWorld::Register(RigidBody* body) {
    _bodies.push_back(body);
    BodiesChanged();
}

void PhysicsWorld::Unregister(RigidBody* body) {
    std::erase(_bodies, body);
    BodiesChanged();
}

void PhysicsWorld::Register(Collider* collider) {
    // A collider that registers again gets a new, higher number, and so wins ties in Pick over
    // those registered before it.
    collider->_order = ++_nextColliderOrder;
    collider->_registered = true;
    _colliders.push_back(collider);
}

void PhysicsWorld::Unregister(Collider* collider) {
    std::erase(_colliders, collider);
    collider->_registered = false;
}

void PhysicsWorld::DetachColliders(RigidBody* body) {
    for (Collider* collider : _colliders)
        if (collider->_placed && collider->_attached.Address() == body) collider->DestroyFixtures();
    BodiesChanged();
}

void PhysicsWorld::SyncTransforms() {
    // Compared and stored once per sync, so a matrix change triggers one refilter, in whichever
    // step or query comes first.
    bool refilter = _layers.Revision() != _layersRevision;
    _layersRevision = _layers.Revision();
    // Bodies first: a collider's placement is relative to its body.
    for (RigidBody* body : _bodies) body->SyncFromTransform();
    for (Collider* collider : _colliders) collider->Sync(refilter);
    // Mass comes last because placing colliders can change the fixtures that a body's mass depends
    // on.
    for (RigidBody* body : _bodies)
        if (body->_massDirty) body->ApplyMass();
}

void PhysicsWorld::FixedStep(float step) {
    SyncTransforms();
    ++_stepCount;
    _world->Step(step, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    // Transforms are written before delivery, so receivers see the scene as it stands after the
    // step.
    for (RigidBody* body : _bodies) body->WriteToTransform();
    Deliver();
}

// Snapshots one side at the moment of the callback, since by delivery the shape may have moved and
// the velocity changed. The velocity is that of the body's centre of mass, without the share its
// spin adds at the contact point.
PhysicsWorld::Side PhysicsWorld::MakeSide(b2Fixture* fixture) const {
    Side side;
    Collider* collider = ColliderOf(fixture);
    side.collider = collider;
    side.body = BodyOf(fixture);
    side.shape = collider->BuiltShape();
    b2Vec2 v = fixture->GetBody()->GetLinearVelocity();
    side.velocity = {v.x, v.y};
    return side;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const Collider* ca = ColliderOf(fa);
    const Collider* cb = ColliderOf(fb);
    if (!ca || !cb) return;
    // Box2D may name the two fixtures in either order, so the key is sorted by address to give one
    // entry per pair.
    PairKey key = std::less<const Collider*>()(ca, cb) ? PairKey{ca, cb} : PairKey{cb, ca};
    // A new pair starts with a count of zero. If three fixtures of a capsule reach the same box,
    // the count goes 1, 2, 3 and only the first records an enter.
    PairState& state = _pairs[key];
    // A capsule touches with up to three fixtures; the pair begins with the first.
    if (state.touching++ > 0) return;
    // Stored with the pair so that its exit is reported as the same kind, even if the collider's
    // trigger setting has changed by then.
    state.trigger = fa->IsSensor() || fb->IsSensor();
    Pending event;
    event.phase = Phase::Enter;
    event.trigger = state.trigger;
    event.a = MakeSide(fa);
    event.b = MakeSide(fb);
    if (!state.trigger && contact->GetManifold()->pointCount > 0) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        event.hasPoint = true;
        event.point = {manifold.points[0].x, manifold.points[0].y};
        // Box2D's normal points from fixture A to fixture B; DeliverTo turns it round for side B.
        event.normal = {manifold.normal.x, manifold.normal.y};
    }
    _pending.push_back(std::move(event));
}

// Box2D also calls this outside a step, when a touching fixture is destroyed. Such an exit waits
// in the queue for the next delivery, or joins the one in progress.
void PhysicsWorld::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const Collider* ca = ColliderOf(fa);
    const Collider* cb = ColliderOf(fb);
    if (!ca || !cb) return;
    PairKey key = std::less<const Collider*>()(ca, cb) ? PairKey{ca, cb} : PairKey{cb, ca};
    auto it = _pairs.find(key);
    if (it == _pairs.end()) return;
    // Mirrors the count in BeginContact: a capsule touching with three fixtures goes 3, 2, 1, 0
    // and records its exit only at 0.
    if (--it->second.touching > 0) return;
    Pending event;
    event.phase = Phase::Exit;
    event.trigger = it->second.trigger;
    _pairs.erase(it);
    event.a = MakeSide(fa);
    event.b = MakeSide(fb);
    _pending.push_back(std::move(event));
}

void PhysicsWorld::Deliver() {
    // A nested call returns at once; the outer loop checks the queue's size on every turn and
    // picks up whatever was added.
    if (_delivering) return;
    _delivering = true;
    // Callbacks may end more contacts (by disabling colliders): those join this pass.
    std::size_t i = 0;
    for (; i < _pending.size() && i < MAX_DELIVERIES_PER_PASS; ++i) {
        // A copy, because a callback can append to the queue and move its storage, which would
        // leave a reference dangling.
        Pending event = _pending[i];
        DeliverTo(event, true);
        DeliverTo(event, false);
    }
    if (i < _pending.size()) {
        Log::Warning(
            "[PhysicsWorld] - Deliver: too many contact callbacks in one step, the rest waits (Left: {0})",
            _pending.size() - i);
        // Only the delivered events are removed; the rest keep their order and go first in the
        // next pass.
        _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
        _pending.clear();
    }
    _delivering = false;
}

void PhysicsWorld::DeliverTo(const Pending& event, bool toA) {
    const Side& self = toA ? event.a : event.b;
    const Side& other = toA ? event.b : event.a;
    Collider* collider = self.collider.Get();
    // A destroyed collider's own receivers hear nothing of it.
    if (!collider || collider->IsPendingDestroy()) return;

    Collision collision;
    collision.self = collider;
    collision.other = other.collider.Get();
    collision.otherBody = collision.other ? other.body.Get() : nullptr;
    collision.selfShape = self.shape;
    collision.otherShape = other.shape;
    collision.isTrigger = event.trigger;
    collision.hasPoint = event.hasPoint && event.phase == Phase::Enter;
    collision.point = event.point;
    collision.normal = toA ? event.normal : -event.normal;
    // If a ball falling at (0, -5) meets a resting floor, the ball's receivers get (0, 5) and the
    // floor's get (0, -5).
    collision.relativeVelocity = other.velocity - self.velocity;

    // Uses the body recorded with the contact, not the one attached now, so an exit still climbs
    // to that body after the collider was disabled. With no body, only the collider's own object
    // hears it.
    for (const Weak<Behaviour>& weak : collider->ReceiversUpTo(self.body.Get())) {
        Behaviour* behaviour = weak.Get();
        if (!behaviour || !behaviour->IsActiveAndEnabled() || behaviour->IsPendingDestroy()) continue;
        auto* receiver = dynamic_cast<ICollisionReceiver*>(behaviour);
        if (!receiver) continue;
        if (event.trigger) {
            if (event.phase == Phase::Enter)
                receiver->OnTriggerEnter(collision);
            else
                receiver->OnTriggerExit(collision);
        } else {
            if (event.phase == Phase::Enter)
                receiver->OnCollisionEnter(collision);
            else
                receiver->OnCollisionExit(collision);
        }
        // A receiver may have freed nothing (destruction waits), but it may have destroyed the
        // collider: the rest of its receivers are then pending destruction too, or not ours.
        if (collider->IsPendingDestroy()) break;
    }
}

// Finds the colliders holding a point, nearest first. The broad phase works with enlarged boxes
// and returns mere candidates, so each fixture is tested exactly. A collider with several fixtures
// is listed once.
std::vector<Collider*> PhysicsWorld::Pick(Vec2 world, LayerMask mask, bool all) {
    SyncTransforms();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        std::vector<Collider*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider* collider = ColliderOf(fixture);
            if (collider && fixture->TestPoint(point) &&
                std::find(found.begin(), found.end(), collider) == found.end())
                found.push_back(collider);
            return true;
        }
    } query;
    query.point = {world.x, world.y};
    b2AABB box;
    box.lowerBound = {world.x - POINT_QUERY_MARGIN, world.y - POINT_QUERY_MARGIN};
    box.upperBound = {world.x + POINT_QUERY_MARGIN, world.y + POINT_QUERY_MARGIN};
    _world->QueryAABB(&query, box);
    std::erase_if(query.found, [mask](Collider* c) {
        return c->IsPendingDestroy() || (PhysicsLayers::MaskOf(c->_layer) & mask) == 0;
    });
    // Lower z comes first, and on equal z the later registration. Colliders at z 0, 0 and 2 with
    // orders 4, 7 and 1 come out as 7, 4, 1.
    std::sort(query.found.begin(), query.found.end(), [](Collider* a, Collider* b) {
        float za = a->Object().GetTransform().Position().z;
        float zb = b->Object().GetTransform().Position().z;
        if (za != zb) return za < zb;
        return a->_order > b->_order;
    });
    if (!all && query.found.size() > 1) query.found.erase(query.found.begin() + 1, query.found.end());
    return query.found;
}

// Takes the lowest z without regard to any camera, unlike RaycastFromScreen.
Collider* PhysicsWorld::OverlapPoint(Vec2 world, LayerMask mask) {
    std::vector<Collider*> found = Pick(world, mask, false);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(Vec2 world, LayerMask mask) {
    return Pick(world, mask, true);
}

Collider* PhysicsWorld::RaycastFromScreen(Vec2 screen, LayerMask mask, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) {
        Log::Warning("[PhysicsWorld] - RaycastFromScreen: there is no camera");
        return nullptr;
    }
    // An orthographic camera's rays all run along z: the ray through a screen point meets
    // exactly the colliders holding that point's world position, in front of the camera.
    float cameraZ = camera->GetTransform().Position().z;
    // Asks for all hits because the first may lie behind the camera. With the camera at z -10 and
    // hits at -12, 0 and 5, the one at -12 is passed over and the one at 0 returned.
    for (Collider* collider : Pick(camera->ScreenToWorld(screen), mask, true))
        if (collider->Object().GetTransform().Position().z >= cameraZ) return collider;
    return nullptr;
}

}  // namespace Tessaly::Platform
