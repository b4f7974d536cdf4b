#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {
namespace {

// Box2D needs shapes of some size; a collider scaled to nothing keeps a speck.
constexpr float MIN_EXTENT = 0.001f;

// One Box2D shape of a collider (a capsule has three: a box and two end circles).
struct Piece {
    bool circle = false;
    b2CircleShape circleShape;
    b2PolygonShape polygonShape;

    const b2Shape& Shape() const {
        return circle ? static_cast<const b2Shape&>(circleShape) : static_cast<const b2Shape&>(polygonShape);
    }
};

Piece Circle(Vec2 centre, float radius) {
    Piece piece;
    piece.circle = true;
    piece.circleShape.m_p.Set(centre.x, centre.y);
    piece.circleShape.m_radius = std::max(radius, MIN_EXTENT);
    return piece;
}

Piece Box(Vec2 centre, float halfWidth, float halfHeight, float angle) {
    Piece piece;
    piece.polygonShape.SetAsBox(std::max(halfWidth, MIN_EXTENT), std::max(halfHeight, MIN_EXTENT),
                                {centre.x, centre.y}, angle);
    return piece;
}

Vec2 Abs(Vec2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

// The shapes of an outline scaled by `scale`, centred at `centre` and turned by `angle`
// radians, in whatever frame those are given in.
std::vector<Piece> BuildPieces(ColliderShapeType type, Vec2 size, bool horizontal, Vec2 centre, float angle,
                               Vec2 scale) {
    Vec2 s = Abs(scale);
    std::vector<Piece> pieces;
    switch (type) {
        case ColliderShapeType::Box:
            pieces.push_back(Box(centre, size.x * s.x * 0.5f, size.y * s.y * 0.5f, angle));
            break;
        case ColliderShapeType::Circle:
            pieces.push_back(Circle(centre, size.x * 0.5f * std::max(s.x, s.y)));
            break;
        case ColliderShapeType::Capsule: {
            float width = size.x * s.x;
            float height = size.y * s.y;
            float along = horizontal ? width : height;
            float across = horizontal ? height : width;
            float radius = across * 0.5f;
            if (along <= across) {
                pieces.push_back(Circle(centre, radius));
                break;
            }
            float half = (along - across) * 0.5f;
            Vec2 axis =
                horizontal ? Vec2{std::cos(angle), std::sin(angle)} : Vec2{-std::sin(angle), std::cos(angle)};
            pieces.push_back(horizontal ? Box(centre, half, radius, angle)
                                        : Box(centre, radius, half, angle));
            pieces.push_back(Circle(centre + axis * half, radius));
            pieces.push_back(Circle(centre - axis * half, radius));
            break;
        }
    }
    return pieces;
}

Vec2 WorldSize(ColliderShapeType type, Vec2 size, Vec2 scale) {
    Vec2 s = Abs(scale);
    if (type == ColliderShapeType::Circle) {
        float d = size.x * std::max(s.x, s.y);
        return {d, d};
    }
    return {size.x * s.x, size.y * s.y};
}

// Box2D's vectors leave their members unset when made; start boxes at zero.
b2AABB ZeroBox() {
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    return box;
}

// The box around a shape as the collider is meant, without the thin skin Box2D keeps
// around polygons.
b2AABB TightBox(const b2Shape& shape, const b2Transform& xf) {
    b2AABB box = ZeroBox();
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        b2Vec2 c = b2Mul(xf, circle.m_p);
        box.lowerBound = {c.x - circle.m_radius, c.y - circle.m_radius};
        box.upperBound = {c.x + circle.m_radius, c.y + circle.m_radius};
        return box;
    }
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    box.lowerBound = box.upperBound = b2Mul(xf, polygon.m_vertices[0]);
    for (int i = 1; i < polygon.m_count; ++i) {
        b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
        box.lowerBound = b2Min(box.lowerBound, v);
        box.upperBound = b2Max(box.upperBound, v);
    }
    return box;
}

Bounds ToBounds(const b2AABB& box) {
    b2Vec2 c = box.GetCenter();
    b2Vec2 e = box.GetExtents();
    return {{c.x, c.y}, {e.x * 2.0f, e.y * 2.0f}};
}

}  // namespace

bool Collider::Placement::operator==(const Placement& o) const {
    return outline.type == o.outline.type && outline.centre == o.outline.centre &&
           outline.size == o.outline.size && outline.horizontal == o.outline.horizontal &&
           centre == o.centre && angle == o.angle && scale == o.scale && trigger == o.trigger &&
           material == o.material;
}

Collider::~Collider() {
    if (_registered || _placed) {
        DestroyFixtures();
        if (PhysicsWorld* world = _world.Get(); world && _registered) world->Unregister(this);
    }
}

void Collider::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Current();
    _world = &world;
    if (!_registered) world.Register(this);
    // Placed in the world at the next sync (the step or a query), once the body it belongs to
    // (which may be enabled after it) is there too.
}

void Collider::OnDisable() {
    DestroyFixtures();
    if (PhysicsWorld* world = _world.Get(); world && _registered) world->Unregister(this);
}

bool Collider::InWorld() const {
    b2Body* host = HostBody();
    return _placed && host && host->IsEnabled();
}

b2Body* Collider::HostBody() const {
    if (!_placed || !_world.Get()) return nullptr;
    if (_ownBody) return _ownBody;
    RigidBody* body = _attached.Get();
    return body ? body->_body : nullptr;
}

RigidBody* Collider::FindBody() const {
    for (SceneObject* o = &Object(); o; o = o->Parent())
        if (RigidBody* body = o->Get<RigidBody>()) return body;
    return nullptr;
}

bool Collider::ComputePlacement(RigidBody* body, Placement& out) const {
    const SceneObject& self = Object();
    out.outline = LocalOutline();
    out.trigger = _trigger;
    out.material = _material;
    Vec3 scale = self.GetTransform().LossyScale();
    out.scale = {scale.x, scale.y};
    if (!body || &body->Object() == &self) {
        // The body's frame is this object's place and rotation, without its scale.
        out.centre = {out.outline.centre.x * scale.x, out.outline.centre.y * scale.y};
        out.angle = 0.0f;
        return true;
    }
    // Compose the local transforms up to the body's object, so the placement depends only on
    // how the collider sits under its body, not on where the body is: a moving body keeps its
    // fixtures.
    const SceneObject& bodyObject = body->Object();
    Vec2 p = out.outline.centre;
    float degrees = 0.0f;
    for (const SceneObject* o = &self; o != &bodyObject; o = o->Parent()) {
        if (!o) return false;  // no longer under that body
        const Transform& t = o->GetTransform();
        Vec3 ls = t.LocalScale();
        p = Rotate({p.x * ls.x, p.y * ls.y}, t.LocalRotation()) + t.LocalPosition().XY();
        degrees += t.LocalRotation();
    }
    Vec3 bodyScale = bodyObject.GetTransform().LossyScale();
    out.centre = {p.x * bodyScale.x, p.y * bodyScale.y};
    out.angle = degrees * DEG_TO_RAD;
    return true;
}

void Collider::Sync(bool refilter) {
    PhysicsWorld* world = _world.Get();
    if (!world || !_registered) return;
    RigidBody* body = _attached.Get();
    if (!_placed || _attachEpoch != world->AttachEpoch()) {
        body = FindBody();
        _attachEpoch = world->AttachEpoch();
        if (_placed && body != _attached.Get()) DestroyFixtures();
    }
    Placement placement;
    if (!ComputePlacement(body, placement)) {
        // Moved out from under its body: look again.
        DestroyFixtures();
        body = FindBody();
        if (!ComputePlacement(body, placement)) return;
    }
    if (!_placed) {
        Build(body, placement);
    } else if (!(placement == _placement)) {
        // A trigger switch starts the contacts afresh, so their exits and enters come in the
        // right kind; a new size or place keeps the contacts (no exit and enter while a hoop
        // scales under a ball resting on it).
        bool rebuild =
            placement.trigger != _placement.trigger || placement.outline.type != _placement.outline.type;
        if (rebuild) {
            DestroyFixtures();
            Build(body, placement);
        } else {
            Reshape(placement);
        }
    }
    if (!_placed) return;
    if (_ownBody) {
        const Transform& t = Object().GetTransform();
        Vec2 position = t.Position().XY();
        float rotation = t.Rotation();
        if (position != _ownBodyPosition || rotation != _ownBodyRotation) {
            _ownBody->SetTransform({position.x, position.y}, rotation * DEG_TO_RAD);
            _ownBodyPosition = position;
            _ownBodyRotation = rotation;
        }
    }
    int layer = std::clamp(Object().Layer(), 0, PhysicsLayers::COUNT - 1);
    if (layer != _layer || refilter) {
        _layer = layer;
        for (b2Fixture* f : _fixtures) f->Refilter();
    }
}

void Collider::Build(RigidBody* body, const Placement& placement) {
    PhysicsWorld* world = _world.Get();
    if (!world) return;
    b2Body* host = nullptr;
    if (body) {
        host = body->_body;
        if (!host) return;  // the body is not made yet; try again at the next sync
        _attached = body;
    } else {
        const Transform& t = Object().GetTransform();
        _ownBodyPosition = t.Position().XY();
        _ownBodyRotation = t.Rotation();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(_ownBodyPosition.x, _ownBodyPosition.y);
        def.angle = _ownBodyRotation * DEG_TO_RAD;
        _ownBody = world->Box2D().CreateBody(&def);
        host = _ownBody;
        _attached = {};
    }
    _layer = std::clamp(Object().Layer(), 0, PhysicsLayers::COUNT - 1);
    const Outline& o = placement.outline;
    for (const Piece& piece :
         BuildPieces(o.type, o.size, o.horizontal, placement.centre, placement.angle, placement.scale)) {
        b2FixtureDef def;
        def.shape = &piece.Shape();
        def.density = 1.0f;
        def.friction = placement.material.friction;
        def.restitution = placement.material.bounciness;
        def.isSensor = placement.trigger;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        _fixtures.push_back(host->CreateFixture(&def));
    }
    _placement = placement;
    _placed = true;
    if (body) body->_massDirty = true;
}

void Collider::Reshape(const Placement& placement) {
    const Outline& o = placement.outline;
    std::vector<Piece> pieces =
        BuildPieces(o.type, o.size, o.horizontal, placement.centre, placement.angle, placement.scale);
    bool same = pieces.size() == _fixtures.size();
    for (std::size_t i = 0; same && i < pieces.size(); ++i)
        same = pieces[i].circle == (_fixtures[i]->GetType() == b2Shape::e_circle);
    if (!same) {
        // A capsule turned into a circle or back: the pieces differ.
        RigidBody* body = _attached.Get();
        DestroyFixtures();
        Build(body, placement);
        return;
    }
    // Box2D reads the shapes afresh at every step, so they can change in place; its contacts
    // stay and carry on with the new size.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        b2Fixture* f = _fixtures[i];
        if (pieces[i].circle)
            *static_cast<b2CircleShape*>(f->GetShape()) = pieces[i].circleShape;
        else
            *static_cast<b2PolygonShape*>(f->GetShape()) = pieces[i].polygonShape;
        f->SetFriction(placement.material.friction);
        f->SetRestitution(placement.material.bounciness);
    }
    b2Body* host = HostBody();
    // Moving the body to where it is updates the fixtures' boxes in the broad phase.
    host->SetTransform(host->GetPosition(), host->GetAngle());
    for (b2ContactEdge* edge = host->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
    _placement = placement;
    if (RigidBody* body = _attached.Get()) body->_massDirty = true;
}

void Collider::DestroyFixtures() {
    PhysicsWorld* world = _world.Get();
    if (world) {
        // Box2D ends the fixtures' touching contacts here and reports each one (exit callbacks,
        // delivered after the next step). Each report reads this collider's shape from the
        // fixtures it still has, so a fixture leaves the list before it is freed.
        if (b2Body* host = HostBody()) {
            while (!_fixtures.empty()) {
                b2Fixture* f = _fixtures.back();
                _fixtures.pop_back();
                host->DestroyFixture(f);
            }
        }
        if (_ownBody) world->Box2D().DestroyBody(_ownBody);
        if (RigidBody* body = _attached.Get()) body->_massDirty = true;
    }
    _fixtures.clear();
    _ownBody = nullptr;
    _attached = {};
    _placed = false;
}

ColliderShape Collider::BuiltShape() const {
    b2Body* host = HostBody();
    if (!host || _fixtures.empty()) return Shape();
    const b2Transform& xf = host->GetTransform();
    b2AABB box = ZeroBox();
    for (std::size_t i = 0; i < _fixtures.size(); ++i) {
        b2AABB part = TightBox(*_fixtures[i]->GetShape(), xf);
        if (i == 0)
            box = part;
        else
            box.Combine(part);
    }
    ColliderShape shape;
    shape.type = _placement.outline.type;
    shape.bounds = ToBounds(box);
    shape.size = WorldSize(_placement.outline.type, _placement.outline.size, _placement.scale);
    shape.rotation = (host->GetAngle() + _placement.angle) * RAD_TO_DEG;
    shape.layer = _layer;
    return shape;
}

std::vector<Weak<Behaviour>> Collider::ReceiversUpTo(const RigidBody* body) const {
    const SceneObject& self = Object();
    const SceneObject* bodyObject = body ? &body->Object() : nullptr;
    if (bodyObject && bodyObject != &self && !self.IsDescendantOf(bodyObject)) bodyObject = nullptr;
    std::vector<Weak<Behaviour>> receivers;
    for (const SceneObject* o = &self; o; o = o->Parent()) {
        for (const auto& b : o->Behaviours()) receivers.emplace_back(b.get());
        if (!bodyObject || o == bodyObject) break;
    }
    return receivers;
}

ColliderShape Collider::Shape() const {
    const Transform& t = Object().GetTransform();
    Outline o = LocalOutline();
    Vec3 scale = t.LossyScale();
    float rotation = t.Rotation();
    Vec2 centre = t.LocalToWorld(o.centre);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box = ZeroBox();
    bool first = true;
    for (const Piece& piece :
         BuildPieces(o.type, o.size, o.horizontal, centre, rotation * DEG_TO_RAD, scale.XY())) {
        b2AABB part = TightBox(piece.Shape(), identity);
        if (first)
            box = part;
        else
            box.Combine(part);
        first = false;
    }
    ColliderShape shape;
    shape.type = o.type;
    shape.bounds = ToBounds(box);
    shape.size = WorldSize(o.type, o.size, scale.XY());
    shape.rotation = rotation;
    shape.layer = Object().Layer();
    return shape;
}

bool Collider::OverlapPoint(Vec2 world) const {
    const Transform& t = Object().GetTransform();
    Outline o = LocalOutline();
    b2Transform identity;
    identity.SetIdentity();
    for (const Piece& piece : BuildPieces(o.type, o.size, o.horizontal, t.LocalToWorld(o.centre),
                                          t.Rotation() * DEG_TO_RAD, t.LossyScale().XY()))
        if (piece.Shape().TestPoint(identity, {world.x, world.y})) return true;
    return false;
}

}  // namespace Tessaly::Platform
