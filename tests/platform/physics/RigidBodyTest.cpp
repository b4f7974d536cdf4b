// A body's settings: gravity and its scale, velocities in degrees, drag, mass and body types.

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestCourt.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::PhysicsTest;

namespace {

// Serves both as the fixed physics step and as the frame length handed to the engine, so one frame
// carries one step. One second is therefore 50 steps, a count the drag check below relies on.
constexpr float FRAME = 0.02f;

// GoogleTest builds a new fixture for each test, so every test starts with its own Engine, and the
// step is set before the test creates its first body.
struct RigidBodyTest : ::testing::Test {
    Engine engine;
    RigidBodyTest() { engine.SetFixedDeltaTime(FRAME); }
};

// Height lost in one second of free fall.
float Drop(Engine& engine, float gravityScale) {
    RigidBody* ball = MakeBall({0.0f, 100.0f});
    ball->SetGravityScale(gravityScale);
    engine.RunFor(1.0, FRAME);
    float drop = 100.0f - ball->GetTransform().Position().y;
    // The ball is destroyed and one more frame run before returning, because the next Drop starts
    // a new ball at the same point.
    SceneObject::Destroy(&ball->Object());
    engine.Tick(FRAME);
    return drop;
}

}  // namespace

TEST_F(RigidBodyTest, GravityAndItsScale) {
    PhysicsWorld& world = PhysicsWorld::Current();
    EXPECT_EQ(world.Gravity(), Vec2(0.0f, -9.81f));
    float normal = Drop(engine, 1.0f);
    // The tolerance leaves room for stepwise integration: updating velocity before position gives
    // 9.81 * 0.02 * 0.02 * 1275 = 5.003 over 50 steps, against the exact 4.905. The later checks
    // compare with this measured drop instead, so they can be much tighter.
    EXPECT_NEAR(normal, 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(Drop(engine, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Drop(engine, 2.0f), 2.0f * normal, 1e-3f) << "the gravity card's heavier balls";
    world.SetGravity({0.0f, -4.905f});
    EXPECT_NEAR(Drop(engine, 1.0f), 0.5f * normal, 1e-3f);
}

TEST_F(RigidBodyTest, AngularVelocityIsInDegreesPerSecond) {
    RigidBody* ball = MakeBall({0.0f, 0.0f});
    ball->SetGravityScale(0.0f);
    ball->SetAngularDrag(0.0f);
    ball->SetAngularVelocity(-20.0f * 9.0f);  // a launch of speed 9 to the left
    EXPECT_FLOAT_EQ(ball->AngularVelocity(), -180.0f);
    engine.RunFor(1.0, FRAME);
    EXPECT_NEAR(ball->GetTransform().Rotation(), -180.0f, 0.01f);
    EXPECT_NEAR(ball->AngularVelocity(), -180.0f, 1e-3f);
}

TEST_F(RigidBodyTest, DragSlowsAndMassIsWhatWasSet) {
    RigidBody* plain = MakeBall({0.0f, 0.0f}, "Plain");
    RigidBody* dragged = MakeBall({0.0f, 5.0f}, "Dragged");
    for (RigidBody* b : {plain, dragged}) {
        b->SetGravityScale(0.0f);
        b->SetVelocity({4.0f, 0.0f});
    }
    dragged->SetLinearDrag(1.0f);
    engine.RunFor(1.0, FRAME);
    EXPECT_NEAR(plain->Velocity().x, 4.0f, 1e-5f);
    // Each step divides the speed by 1 + drag * step, so 50 steps leave 4 / 1.02^50 = 1.486.
    // Smooth exponential decay would leave 4 / e = 1.472, which the tolerance tells apart.
    EXPECT_NEAR(dragged->Velocity().x, 4.0f / std::pow(1.0f + FRAME, 50.0f), 1e-3f);

    // A big and a small ball of the same mass answer an impulse alike.
    RigidBody* small = MakeBall({10.0f, 0.0f}, "Small");
    RigidBody* big = MakeBall({20.0f, 0.0f}, "Big");
    // Three times the diameter means nine times the area, so a mass derived from the shape would
    // show up as a smaller answer to the impulse. With the set mass both gain 2 / 2 = 1.
    big->GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f});
    for (RigidBody* b : {small, big}) {
        b->SetGravityScale(0.0f);
        b->SetMass(2.0f);
    }
    engine.Tick(FRAME);  // both in the world with their shapes
    small->AddImpulse({2.0f, 0.0f});
    big->AddImpulse({2.0f, 0.0f});
    EXPECT_NEAR(small->Velocity().x, 1.0f, 1e-5f);
    EXPECT_NEAR(big->Velocity().x, 1.0f, 1e-5f);

    LogCapture logs;
    // A rejected mass leaves the previous value of 2 in place.
    small->SetMass(0.0f);
    EXPECT_FLOAT_EQ(small->Mass(), 2.0f);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "mass must be positive"));
}

TEST_F(RigidBodyTest, KinematicAndStaticBodiesIgnoreGravity) {
    MakeFloor();
    RigidBody* kinematic = MakeBall({0.0f, 5.0f}, "Kinematic");
    kinematic->SetType(BodyType::Kinematic);
    kinematic->SetVelocity({1.0f, 0.0f});
    RigidBody* fixed = MakeBall({4.0f, 5.0f}, "Static");
    fixed->SetType(BodyType::Static);
    RigidBody* dropped = MakeBall({4.0f, 8.0f}, "Dropped");
    dropped->Object().Get<Collider>()->SetMaterial({0.4f, 0.0f});
    engine.RunFor(1.0, FRAME);
    EXPECT_NEAR(kinematic->GetTransform().Position().x, 1.0f, 1e-4f) << "moves by its velocity";
    EXPECT_FLOAT_EQ(kinematic->GetTransform().Position().y, 5.0f);
    EXPECT_EQ(fixed->GetTransform().Position(), Vec3(4.0f, 5.0f, 0.0f));
    // Two balls of radius 0.5 touch with their centres 1 apart, so resting on the static one means
    // y = 6. Unhindered, the ball would have fallen about 4.9 in that second, to roughly 3.1.
    EXPECT_GT(dropped->Position().y, 5.9f) << "landed on the static ball";

    // Back to dynamic, the kinematic ball falls from where it is, as after a magnet path.
    kinematic->SetVelocity({0.0f, 0.0f});
    // The velocity is cleared first so that the fall starts from rest: half a second loses about
    // 1.2, from 5 to below 4.
    kinematic->SetType(BodyType::Dynamic);
    engine.RunFor(0.5, FRAME);
    EXPECT_LT(kinematic->Position().y, 4.0f);
}
