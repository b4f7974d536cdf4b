// Contacts reach behaviours after the world step, with the details the hoop, the ground, the
// block and the removal zone read; callbacks may destroy things; contacts that end because a
// collider went away still raise their exits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PhysicsTestCourt.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::PhysicsTest;

namespace {

// Frame length and fixed step are the same here, so a number of frames stands for the same number
// of world steps.
constexpr float FRAME = 0.02f;

// A snapshot taken while the callback runs. The other object's name is copied as text, so an entry
// can still be compared after that object has been destroyed.
struct Heard {
    std::string what;   // "CollisionEnter", "TriggerExit", ...
    std::string other;  // the other collider's object, or "(gone)"
    Collision collision;
    bool worldStepping = false;
    bool inFixedStep = false;
    float selfY = 0.0f;  // the receiver's transform when it heard
    float bodyY = 0.0f;  // and where the physics world had its body then
};

// Records every callback; a shared log outlives the receiver, so a test can tell that a
// destroyed receiver heard nothing more.
struct Listener : Behaviour, ICollisionReceiver {
    std::shared_ptr<std::vector<Heard>> log = std::make_shared<std::vector<Heard>>();
    // Optional reaction to an enter of either kind, for tests that destroy objects from inside a
    // callback. Exits do not run it.
    std::function<void(const Collision&)> onEnter;

    void Record(const char* what, const Collision& c) {
        Heard h;
        h.what = what;
        h.other = c.other ? c.other->Object().Name() : "(gone)";
        h.collision = c;
        h.worldStepping = PhysicsWorld::Current().IsStepping();
        h.inFixedStep = Engine::Current().InFixedStep();
        h.selfY = GetTransform().Position().y;
        // Looks for a body on the receiver's own object; a receiver without one keeps bodyY at 0,
        // so comparing it with selfY makes sense just for objects that carry the body.
        if (auto* body = Object().Get<RigidBody>()) h.bodyY = body->Position().y;
        log->push_back(h);
    }
    void OnCollisionEnter(const Collision& c) override {
        // Recorded before onEnter runs, because onEnter may destroy this very listener; the entry
        // is by then in the shared log.
        Record("CollisionEnter", c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit(const Collision& c) override { Record("CollisionExit", c); }
    void OnTriggerEnter(const Collision& c) override {
        Record("TriggerEnter", c);
        if (onEnter) onEnter(c);
    }
    void OnTriggerExit(const Collision& c) override { Record("TriggerExit", c); }
};

// Reduces a log to strings such as "TriggerExit:Ball", so that one comparison covers the kinds,
// the partners, their number and their order.
std::vector<std::string> Names(const std::vector<Heard>& log) {
    std::vector<std::string> names;
    for (const Heard& h : log) names.push_back(h.what + ":" + h.other);
    return names;
}

using Heards = std::vector<std::string>;

// Balls that do not bounce, so one landing is one contact.
RigidBody* MakeDeadBall(Vec2 at, const char* name = "Ball") {
    RigidBody* ball = MakeBall(at, name);
    ball->Object().Get<Collider>()->SetMaterial({0.4f, 0.0f});
    return ball;
}

// A static zone (a trigger box) around a point.
BoxCollider* MakeZone(Vec2 at, Vec2 size, const char* name = "Zone") {
    SceneObject* zone = SceneObject::Create(name);
    zone->GetTransform().SetLocalPosition(at);
    auto* box = zone->AddBehaviour<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return box;
}

struct Fixture : ::testing::Test {
    Engine engine;
    Fixture() { engine.SetFixedDeltaTime(FRAME); }
    // Runs a fixed number of frames, 3 s by default, and does not check that anything has come to
    // rest; a test with a longer fall has to pass a larger number.
    void RunUntilRest(int frames = 150) { engine.Run(frames, FRAME); }
};

}  // namespace

using ContactDeliveryTest = Fixture;

TEST_F(ContactDeliveryTest, EnterArrivesAfterTheStepWithPointNormalAndVelocity) {
    BoxCollider* floor = MakeFloor();
    RigidBody* ball = MakeDeadBall({0.0f, 2.0f});
    auto* ballEars = ball->Object().AddBehaviour<Listener>();
    auto* floorEars = floor->Object().AddBehaviour<Listener>();
    RunUntilRest();

    // Asserted, not just expected, because front() below needs a log that is not empty.
    ASSERT_EQ(Names(*ballEars->log), (Heards{"CollisionEnter:Floor"}));
    ASSERT_EQ(Names(*floorEars->log), (Heards{"CollisionEnter:Ball"}));
    const Heard& b = ballEars->log->front();
    EXPECT_FALSE(b.worldStepping) << "never from inside Box2D";
    EXPECT_TRUE(b.inFixedStep) << "in the fixed step, right after the world step";
    // If delivery came before the write-back, the transform would still hold the height from
    // before the step.
    EXPECT_FLOAT_EQ(b.selfY, b.bodyY) << "transforms are written back before delivery";
    EXPECT_EQ(b.collision.self, ball->Object().Get<Collider>());
    EXPECT_EQ(b.collision.other, floor);
    EXPECT_EQ(b.collision.otherBody, nullptr) << "the floor has no body: static";
    EXPECT_FALSE(b.collision.isTrigger);
    ASSERT_TRUE(b.collision.hasPoint);
    EXPECT_NEAR(b.collision.point.x, 0.0f, 1e-3f);
    EXPECT_NEAR(b.collision.point.y, 0.0f, 0.05f) << "on the floor's top";
    EXPECT_NEAR(b.collision.normal.y, -1.0f, 1e-3f) << "from the ball towards the floor";
    // The velocity is the other's relative to self, taken from before the impact: a fall from 2.0
    // to 0.5 gives about 5.4 units a second, and 4 leaves some slack. After the landing it would
    // be close to zero.
    EXPECT_GT(b.collision.relativeVelocity.y, 4.0f) << "the floor comes up at the falling ball";
    const Heard& f = floorEars->log->front();
    EXPECT_EQ(f.collision.otherBody, ball);
    // The same contact seen from the floor: self and other change places, so the normal and the
    // relative velocity change sign.
    EXPECT_NEAR(f.collision.normal.y, 1.0f, 1e-3f);
    EXPECT_LT(f.collision.relativeVelocity.y, -4.0f) << "the ball comes down at the floor";
    EXPECT_FLOAT_EQ(f.collision.otherShape.size.x, 1.0f);
    EXPECT_NEAR(f.collision.selfShape.bounds.Max().y, 0.0f, 1e-5f);
}

TEST_F(ContactDeliveryTest, ReceiversUpToTheBodyHearChildColliders) {
    MakeFloor();
    SceneObject* court = SceneObject::Create("Court");
    SceneObject* ballRoot = court->CreateChild("Ball");
    ballRoot->GetTransform().SetLocalPosition({0.0f, 3.0f});
    // The body is on the middle object and the collider on its child. Delivery starts at the
    // collider's object and goes up as far as the body's object, which leaves out Court above it.
    ballRoot->AddBehaviour<RigidBody>();
    SceneObject* shape = ballRoot->CreateChild("Shape");
    shape->GetTransform().SetLocalPosition({0.0f, -1.0f});
    shape->AddBehaviour<CircleCollider>();
    auto* courtEars = court->AddBehaviour<Listener>();
    auto* bodyEars = ballRoot->AddBehaviour<Listener>();
    auto* shapeEars = shape->AddBehaviour<Listener>();
    RunUntilRest();

    EXPECT_EQ(Names(*shapeEars->log), (Heards{"CollisionEnter:Floor"}));
    EXPECT_EQ(Names(*bodyEars->log), (Heards{"CollisionEnter:Floor"}))
        << "the body's object hears its colliders";
    EXPECT_TRUE(courtEars->log->empty()) << "nothing above the body's object";
    // The shape hangs 1.0 below the body and has a radius of 0.5, so the body comes to rest at
    // 1.5.
    EXPECT_NEAR(ballRoot->GetTransform().Position().y, 1.5f, 0.02f) << "the child collider carries the body";
}

TEST_F(ContactDeliveryTest, CallbacksMayDestroyTheirOwnAndTheOtherObject) {
    BoxCollider* floor = MakeFloor();
    RigidBody* ball = MakeDeadBall({0.0f, 2.0f});
    RigidBody* second = MakeDeadBall({3.0f, 2.0f}, "Second");
    auto* floorEars = floor->Object().AddBehaviour<Listener>();
    auto* ballEars = ball->Object().AddBehaviour<Listener>();
    // Shares ownership of the log, since the listener that fills it is destroyed in the course of
    // the run.
    auto ballLog = ballEars->log;
    // The floor destroys the second ball; the first ball destroys itself.
    floorEars->onEnter = [](const Collision& c) {
        // The floor hears both balls, so the name picks out the one to destroy; c.other is tested
        // first because it can be null.
        if (c.other && c.other->Object().Name() == "Second") SceneObject::Destroy(&c.other->Object());
    };
    ballEars->onEnter = [ballEars](const Collision&) { SceneObject::Destroy(&ballEars->Object()); };
    // Weak references tell whether the balls were really deleted without keeping them alive.
    Weak<RigidBody> weakBall = ball, weakSecond = second;
    RunUntilRest();

    EXPECT_FALSE(weakBall.IsAlive());
    EXPECT_FALSE(weakSecond.IsAlive());
    EXPECT_EQ(Names(*ballLog), (Heards{"CollisionEnter:Floor"}))
        << "destroyed: nothing more, no exit to itself";
    // The floor heard both landings; the exits come after the balls are gone.
    EXPECT_EQ(Names(*floorEars->log), (Heards{"CollisionEnter:Ball", "CollisionEnter:Second",
                                              "CollisionExit:(gone)", "CollisionExit:(gone)"}));
    EXPECT_EQ(PhysicsWorld::Current().BodiesInWorld(), 1u) << "only the floor's own body is left";
}

TEST_F(ContactDeliveryTest, ExitOnDeactivateAndEnterOnReactivate) {
    BoxCollider* floor = MakeFloor();
    RigidBody* ball = MakeDeadBall({0.0f, 0.6f});
    auto* floorEars = floor->Object().AddBehaviour<Listener>();
    auto* ballEars = ball->Object().AddBehaviour<Listener>();
    // The ball starts 0.1 above its resting height and lands after about 0.15 s, well within these
    // 0.4 s.
    RunUntilRest(20);
    ASSERT_EQ(Names(*floorEars->log), (Heards{"CollisionEnter:Ball"}));

    ball->Object().SetActive(false);  // back into the pool, at frame time
    EXPECT_EQ(floorEars->log->size(), 1u) << "nothing is delivered outside the step";
    // The exit caused by the deactivation waits for this tick, the first one with a world step
    // after it.
    engine.Tick(FRAME);
    EXPECT_EQ(Names(*floorEars->log), (Heards{"CollisionEnter:Ball", "CollisionExit:Ball"}));
    // The exit still carries the collider itself, so a receiver can tell a pooled partner from a
    // destroyed one, for which it would be null.
    EXPECT_EQ(floorEars->log->back().collision.other, ball->Object().Get<Collider>()) << "pooled, not gone";
    EXPECT_EQ(ballEars->log->size(), 1u) << "an inactive receiver hears nothing";

    ball->Object().SetActive(true);
    RunUntilRest(20);
    // The ball comes back where it was, on the floor; this still counts as a new contact and
    // raises a fresh enter.
    EXPECT_EQ(Names(*floorEars->log),
              (Heards{"CollisionEnter:Ball", "CollisionExit:Ball", "CollisionEnter:Ball"}));
}

TEST_F(ContactDeliveryTest, ACapsuleGoingAwayUnderBallsRaisesEveryExit) {
    // A capsule is built of several pieces and taken down piece by piece; the exits of balls
    // resting on its later pieces still read its shape while that happens.
    SceneObject* block = SceneObject::Create("Block");
    block->GetTransform().SetLocalRotation(90.0f);
    block->AddBehaviour<CapsuleCollider>()->SetSize({1.0f, 6.0f});
    std::vector<std::shared_ptr<std::vector<Heard>>> heard;
    // The turned capsule reaches from x = -3 to 3, and its straight part from -2.5 to 2.5. The
    // outer balls stand close to the ends of that part, the third in the middle. Just the logs are
    // kept, as the balls themselves are not needed again.
    for (float x : {-2.45f, 0.0f, 2.45f}) heard.push_back(MakeDeadBall({x, 1.2f})->Object().AddBehaviour<Listener>()->log);
    RunUntilRest(40);
    // All three balls must be in contact first, or a missing exit below would prove nothing.
    for (const auto& log : heard) ASSERT_EQ(Names(*log), (Heards{"CollisionEnter:Block"}));

    block->SetActive(false);
    engine.Tick(FRAME);
    for (const auto& log : heard)
        EXPECT_EQ(Names(*log), (Heards{"CollisionEnter:Block", "CollisionExit:Block"})) << "on deactivation";

    block->SetActive(true);
    RunUntilRest(40);
    // Emptied after the second landing, so the destruction below is judged by its own events
    // alone.
    for (const auto& log : heard) log->clear();
    SceneObject::Destroy(block);
    engine.Tick(FRAME);
    // One tick more than after the deactivation, so that the exits are also caught if the object
    // goes away at the end of the first frame and they follow in the next step.
    engine.Tick(FRAME);
    for (const auto& log : heard) EXPECT_EQ(Names(*log), (Heards{"CollisionExit:(gone)"})) << "on destruction";
}

TEST_F(ContactDeliveryTest, RemovalZoneHearsABallThatLeavesIsPooledOrIsDestroyed) {
    struct Case {
        const char* name;
        void (*leave)(RigidBody*);
        const char* expectedOther;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    // The expected name is "(gone)" just for the destroyed ball; in the other rows its collider
    // still exists when the exit is raised.
    const Case cases[] = {
        {"moves out",
         [](RigidBody* b) {
             // At 30 units a second the ball moves 0.6 a frame. It is clear of the zone once its
             // centre is below -2.5, after about five of the ten frames run afterwards.
             b->SetVelocity({0.0f, -30.0f});
         },
         "Ball"},
        {"is pooled", [](RigidBody* b) { b->Object().SetActive(false); }, "Ball"},
        {"collider disabled", [](RigidBody* b) { b->Object().Get<Collider>()->SetEnabled(false); }, "Ball"},
        {"is destroyed", [](RigidBody* b) { SceneObject::Destroy(&b->Object()); }, "(gone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine local;
        local.SetFixedDeltaTime(FRAME);
        // Without gravity the ball stays in the middle of the zone until the row's own action, so
        // the exit can be traced to that action. It is set after the local engine is created, so
        // that it applies to that engine's world.
        PhysicsWorld::Current().SetGravity({0.0f, 0.0f});
        BoxCollider* zone = MakeZone({0.0f, 0.0f}, {4.0f, 4.0f});
        auto* zoneEars = zone->Object().AddBehaviour<Listener>();
        RigidBody* ball = MakeDeadBall({0.0f, 0.0f});
        local.Run(3, FRAME);
        // The ball has to be inside before it leaves; otherwise the exit below would have nothing
        // to end.
        ASSERT_EQ(Names(*zoneEars->log), (Heards{"TriggerEnter:Ball"}));
        c.leave(ball);
        local.Run(10, FRAME);
        EXPECT_EQ(Names(*zoneEars->log),
                  (Heards{"TriggerEnter:Ball", std::string("TriggerExit:") + c.expectedOther}));
    }
}

TEST_F(ContactDeliveryTest, TriggerOverlapsWithoutPushing) {
    BoxCollider* zone = MakeZone({0.0f, 5.0f}, {3.0f, 1.0f});
    auto* zoneEars = zone->Object().AddBehaviour<Listener>();
    RigidBody* ball = MakeDeadBall({0.0f, 8.0f});
    auto* ballEars = ball->Object().AddBehaviour<Listener>();
    // The zone reaches from y = 4.5 to 5.5, so the ball overlaps it while its centre is between 6
    // and 4. In 60 frames it falls about 7 units from 8, which takes it in and out again.
    engine.Run(60, FRAME);

    EXPECT_EQ(Names(*zoneEars->log), (Heards{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(Names(*ballEars->log), (Heards{"TriggerEnter:Zone", "TriggerExit:Zone"}));
    // An overlap has no point of impact, so a trigger receiver must check hasPoint before reading
    // point.
    EXPECT_FALSE(zoneEars->log->front().collision.hasPoint);
    EXPECT_TRUE(zoneEars->log->front().collision.isTrigger);
    // Free fall for 1.2 s: the zone did not slow the ball.
    EXPECT_NEAR(ball->Velocity().y, -9.81f * 60 * FRAME, 0.01f);
}

TEST_F(ContactDeliveryTest, TriggerSwitchAtRunTimeChangesTheKindOfContact) {
    BoxCollider* floor = MakeFloor();
    RigidBody* ball = MakeDeadBall({0.0f, 0.6f});
    auto* floorEars = floor->Object().AddBehaviour<Listener>();
    RunUntilRest(20);
    // Switched under a resting ball: the solid contact ends with its own exit before the overlap
    // begins, so enters and exits of the two kinds stay paired.
    floor->SetTrigger(true);
    engine.Run(60, FRAME);

    EXPECT_EQ(Names(*floorEars->log),
              (Heards{"CollisionEnter:Ball", "CollisionExit:Ball", "TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_LT(ball->Position().y, -2.0f) << "fell through the floor once it became a trigger";
}

TEST_F(ContactDeliveryTest, LayerMatrixIgnoresPairs) {
    PhysicsLayers& layers = PhysicsWorld::Current().Layers();
    int ballLayer = layers.Define("Ball");
    int rimLayer = layers.Define("Rim");
    BoxCollider* floor = MakeFloor();
    floor->Object().SetLayer(rimLayer);
    auto* floorEars = floor->Object().AddBehaviour<Listener>();
    RigidBody* resting = MakeDeadBall({-3.0f, 0.6f}, "Resting");
    RigidBody* ignored = MakeDeadBall({3.0f, 2.0f}, "Ignored");
    ignored->Object().SetLayer(ballLayer);
    // Set before the first step, so the ignored pair is never in contact. Resting is still on the
    // default layer and is not affected.
    layers.SetCollision(ballLayer, rimLayer, false);
    RunUntilRest(60);

    EXPECT_LT(ignored->Position().y, -2.0f) << "a Ball never meets a Rim";
    EXPECT_NEAR(resting->Position().y, 0.5f, 0.02f) << "Default still meets Rim";
    // The floor hears nothing at all of the ignored ball, neither a collision nor a trigger.
    EXPECT_EQ(Names(*floorEars->log), (Heards{"CollisionEnter:Resting"}));

    // Moving an object to an ignored layer ends its contact at the next step.
    resting->Object().SetLayer(ballLayer);
    RunUntilRest(60);
    EXPECT_EQ(Names(*floorEars->log), (Heards{"CollisionEnter:Resting", "CollisionExit:Resting"}));
    EXPECT_LT(resting->Position().y, -2.0f);
}

// Needs no engine: the layer table is built and asked on its own.
TEST(PhysicsLayersTest, NamesMasksAndMatrix) {
    LogCapture logs;
    PhysicsLayers layers;
    EXPECT_EQ(layers.IndexOf("Default"), 0);
    int blocker = layers.Define("InputBlocker");
    EXPECT_EQ(layers.Define("InputBlocker"), blocker) << "defining twice gives the same layer";
    EXPECT_EQ(layers.NameOf(blocker), "InputBlocker");
    // Layer i is bit i of the mask, so Default at index 0 gives 1u.
    EXPECT_EQ(layers.MaskOf({"Default", "InputBlocker"}), 1u | (1u << blocker));
    // An unknown name adds no bit and logs a warning; a query with such a mask would match no
    // layer.
    EXPECT_EQ(layers.MaskOf({"Nowhere"}), 0u);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "unknown layer (Layer: Nowhere)"));
    EXPECT_TRUE(layers.Collides(0, blocker));
    layers.SetCollision(blocker, 0, false);
    // Switched off as (blocker, 0) and asked as (0, blocker), so the order of the two layers does
    // not matter.
    EXPECT_FALSE(layers.Collides(0, blocker)) << "symmetric";
    // Takes the indices still free after InputBlocker, up to COUNT, so that the next Define finds
    // the table full.
    for (int i = layers.IndexOf("InputBlocker") + 1; i < PhysicsLayers::COUNT; ++i)
        layers.Define("Layer" + std::to_string(i));
    // A full table is reported by -1 and an error in the log. The -1 is not a valid layer index,
    // so a caller has to check it before using it in a mask or the matrix.
    EXPECT_EQ(layers.Define("OneTooMany"), -1) << "32 layers at most";
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "all 32 layers are taken"));
}
