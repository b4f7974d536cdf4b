// Colliders are where their objects are drawn: scaled containers, blocks moved every frame,
// kinematic balls on a path, pooled objects taken out of the world and put back.

#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestCourt.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::PhysicsTest;

namespace {

// Serves both as the frame length and as the fixed step, so that one tick carries one physics step
// and frame counts can be read as step counts.
constexpr float FRAME = 0.02f;

// Counts enters and keeps the name of the latest partner. The other collider may be null, in which
// case the name becomes empty.
struct Hits : Behaviour, ICollisionReceiver {
    int enters = 0;
    std::string lastOther;
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        lastOther = c.other ? c.other->Object().Name() : "";
    }
};

// Keeps a copy of the first contact; later ones raise the count but leave the copy alone.
struct ShapeSeen : Behaviour, ICollisionReceiver {
    int enters = 0;
    Collision first;
    void OnCollisionEnter(const Collision& c) override {
        if (enters++ == 0) first = c;
    }
};

struct ColliderSyncTest : ::testing::Test {
    Engine engine;
    ColliderSyncTest() { engine.SetFixedDeltaTime(FRAME); }
};

}  // namespace

TEST_F(ColliderSyncTest, ScaledHoopCollidesAtItsNewSize) {
    // A rim at local (0.5, 0) of radius 0.1 inside the collider container; a ball dropped
    // 1.0 beside it misses, unless the container is scaled by 2 (rim at 1.0, radius 0.2).
    struct Case {
        const char* name;
        float scale;
        int scaleAtFrame;  // 0: before the drop; later: while the ball is falling
        bool hits;
    };
    // The ball has radius 0.5 and falls along x = 1.5. Unscaled, the rim at x = 0.5 is 1.0 away,
    // more than 0.5 + 0.1. Scaled by 2, it is at x = 1.0, just 0.5 away and less than 0.5 + 0.2.
    const Case cases[] = {
        {"unscaled", 1.0f, 0, false},
        {"scaled before", 2.0f, 0, true},
        {"scaled while falling", 2.0f, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine local;
        local.SetFixedDeltaTime(FRAME);
        SceneObject* container = SceneObject::Create("ColliderContainer");
        container->GetTransform().SetLocalPosition({0.0f, 3.0f});
        SceneObject* rim = container->CreateChild("Rim");
        rim->GetTransform().SetLocalPosition({0.5f, 0.0f});
        rim->AddBehaviour<CircleCollider>()->SetRadius(0.1f);
        RigidBody* ball = MakeBall({1.5f, 8.0f});
        auto* hits = ball->Object().AddBehaviour<Hits>();
        for (int frame = 0; frame < 80; ++frame) {
            // The change comes before the tick, so that frame's step already uses it. At frame 20
            // the ball has fallen for 0.4 s, about 0.8 units from its height of 8, and is still
            // far above the rim at 3.
            if (frame == c.scaleAtFrame) container->GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});
            local.Tick(FRAME);
        }
        EXPECT_EQ(hits->enters > 0, c.hits);
        if (c.hits) {
            EXPECT_EQ(hits->lastOther, "Rim");
        }
    }
}

TEST_F(ColliderSyncTest, ScalingUnderARestingBallKeepsItsContact) {
    MakeFloor();
    SceneObject* container = SceneObject::Create("Container");
    auto* step = container->AddBehaviour<BoxCollider>();
    step->SetSize({2.0f, 1.0f});
    // Puts the step's top at y = 1.0, so the ball starting at 1.5 with radius 0.5 is at its
    // resting height from the outset.
    container->GetTransform().SetLocalPosition({0.0f, 0.5f});
    RigidBody* ball = MakeBall({0.0f, 1.5f});
    // With the second value at zero the ball does not bounce, so settling raises a single enter.
    ball->Object().Get<Collider>()->SetMaterial({0.4f, 0.0f});
    auto* hits = ball->Object().AddBehaviour<Hits>();
    engine.Run(30, FRAME);
    // Stops the test if the ball did not settle with one enter, because the count after the
    // scaling is compared with this one.
    ASSERT_EQ(hits->enters, 1);
    // A tween grows the step a little every frame, the ball riding on top of it.
    for (int frame = 0; frame < 20; ++frame) {
        // Just the width changes, from 2.0 up to 2.76 at the last frame (scale 1 + 0.02 * 19). The
        // top stays at the same height, so the ball has no reason to lose touch.
        container->GetTransform().SetLocalScale({1.0f + 0.02f * frame, 1.0f, 1.0f});
        engine.Tick(FRAME);
    }
    EXPECT_EQ(hits->enters, 1) << "a size change keeps the contact: no exit and enter again";
}

TEST_F(ColliderSyncTest, BlockMovedEveryFrameCatchesTheBallWhereItIsDrawn) {
    SceneObject* block = SceneObject::Create("Block");
    block->AddBehaviour<BoxCollider>()->SetSize({1.5f, 0.5f});
    block->GetTransform().SetLocalPosition({-6.0f, 2.0f});
    RigidBody* ball = MakeBall({0.0f, 6.0f});
    ball->Object().Get<Collider>()->SetMaterial({0.4f, 0.0f});
    for (int frame = 0; frame < 120; ++frame) {
        Vec3 p = block->GetTransform().LocalPosition();
        // At 0.2 a frame the block needs about 30 frames to come from -6 to 0, while the ball
        // needs about 40 to fall to it. The std::min keeps the last stride from overshooting 0,
        // after which the block is left alone.
        if (p.x < 0.0f) block->GetTransform().SetLocalPosition({std::min(0.0f, p.x + 0.2f), p.y});
        engine.Tick(FRAME);
    }
    // The block's centre at 2.0 plus half its height gives the top at 2.25; the ball's radius adds
    // 0.5.
    EXPECT_NEAR(ball->Position().y, 2.25f + 0.5f, 0.02f) << "resting on the block's drawn top";
}

TEST_F(ColliderSyncTest, KinematicBallOnAPathPushesWhatItMeets) {
    MakeFloor();
    RigidBody* resting = MakeBall({0.0f, 0.5f}, "Resting");
    auto* hits = resting->Object().AddBehaviour<Hits>();
    RigidBody* mover = MakeBall({-4.0f, 0.5f}, "Mover");
    mover->SetType(BodyType::Kinematic);
    // The mover advances 0.1 a frame and meets the resting ball when their centres are 1.0 apart,
    // at about frame 30. The remaining frames push the ball along, until the mover ends at x =
    // 1.9.
    for (int frame = 0; frame < 60; ++frame) {
        float x = -4.0f + 0.1f * frame;
        // The height of 0.52 keeps the mover's underside 0.02 above the floor, so its path does
        // not scrape along it.
        mover->GetTransform().SetPosition({x, 0.52f});
        engine.Tick(FRAME);
        EXPECT_FLOAT_EQ(mover->GetTransform().Position().x, x)
            << "nothing pushes a kinematic body off its path";
    }
    EXPECT_GE(hits->enters, 1);
    // The floor can raise an enter on the resting ball as well, so the count alone would not show
    // that the mover was met; the name does.
    EXPECT_EQ(hits->lastOther, "Mover");
    float moverX = mover->GetTransform().Position().x;
    EXPECT_GT(resting->Position().x, moverX + 0.9f) << "pushed ahead of the mover, a diameter away";
}

TEST_F(ColliderSyncTest, DisabledBodyLeavesTheWorldAndComesBackWhereItWasPut) {
    MakeFloor();
    RigidBody* ball = MakeBall({0.0f, 5.0f});
    PhysicsWorld& world = PhysicsWorld::Current();
    engine.Run(5, FRAME);
    // The floor counts as one body although it has no RigidBody of its own; the ball is the
    // second.
    EXPECT_EQ(world.BodiesInWorld(), 2u);
    float heightWhenPooled = ball->Position().y;

    // Takes effect at once: the body count and the point query below are checked without a tick in
    // between.
    ball->Object().SetActive(false);
    EXPECT_FALSE(ball->InWorld());
    EXPECT_EQ(world.BodiesInWorld(), 1u);
    EXPECT_EQ(world.OverlapPoint({0.0f, heightWhenPooled}), nullptr) << "not found by queries";
    engine.Run(20, FRAME);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, heightWhenPooled) << "no gravity out of the world";

    // The pool places the ball while it is inactive, then shows it.
    ball->GetTransform().SetPosition({3.0f, 2.0f});
    // The ball was falling when it was pooled; setting the velocity to zero makes sure that none
    // of that speed counts in its new place.
    ball->SetVelocity({0.0f, 0.0f});
    ball->Object().SetActive(true);
    EXPECT_TRUE(ball->InWorld());
    engine.Tick(FRAME);
    EXPECT_NEAR(ball->Position().x, 3.0f, 1e-4f);
    // A single step is enough to bring the ball below the 2.0 it was placed at, which shows that
    // gravity acts on it again.
    EXPECT_LT(ball->Position().y, 2.0f);

    // The object stays active here; the flag on the body is enough to take it out.
    ball->SetSimulated(false);
    EXPECT_EQ(world.BodiesInWorld(), 1u) << "not simulated is out of the world too";
}

TEST_F(ColliderSyncTest, BiggerBallRestsHigher) {
    MakeFloor();
    RigidBody* ball = MakeBall({0.0f, 0.5f});
    ball->Object().Get<Collider>()->SetMaterial({0.4f, 0.0f});
    engine.Run(30, FRAME);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
    // The radius grows from 0.5 to 1.0 around a centre at 0.5, so the ball suddenly reaches half a
    // unit into the floor. The 60 frames that follow give the solver time to push it out to a
    // centre height of 1.0.
    ball->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    engine.Run(60, FRAME);
    EXPECT_NEAR(ball->Position().y, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(ball->Mass(), 1.0f) << "the mass stays what was set, whatever the size";
}

TEST_F(ColliderSyncTest, CapsuleShapeAndBounds) {
    // A block's capsule, 1 wide and 3 high, on an object turned by 90 degrees.
    SceneObject* block = SceneObject::Create("Block");
    block->GetTransform().SetLocalPosition({2.0f, 1.0f});
    block->GetTransform().SetLocalRotation(90.0f);
    auto* capsule = block->AddBehaviour<CapsuleCollider>();
    capsule->SetSize({1.0f, 3.0f});
    ColliderShape shape = capsule->Shape();
    EXPECT_EQ(shape.type, ColliderShapeType::Capsule);
    EXPECT_NEAR(shape.bounds.centre.x, 2.0f, 1e-5f);
    EXPECT_NEAR(shape.bounds.centre.y, 1.0f, 1e-5f);
    // Bounds are those of the turned shape, 3 wide and 1 high, while size further down keeps the
    // unturned 1 by 3. A reader of the shape has to combine size with rotation, or use bounds, but
    // not mix the two.
    EXPECT_NEAR(shape.bounds.size.x, 3.0f, 1e-5f) << "turned on its side";
    EXPECT_NEAR(shape.bounds.size.y, 1.0f, 1e-5f);
    EXPECT_EQ(shape.size, Vec2(1.0f, 3.0f)) << "width and height before rotation";
    EXPECT_FLOAT_EQ(shape.rotation, 90.0f);

    struct Probe {
        Vec2 point;
        bool inside;
    };
    // Turned on its side, the capsule is a segment from (1, 1) to (3, 1) with a radius of 0.5. The
    // point (3.45, 1.45) is about 0.64 from the right end of that segment and so outside, though
    // the bounds reach to (3.5, 1.5).
    const Probe probes[] = {
        {{2.0f, 1.0f}, true},     // centre
        {{3.45f, 1.0f}, true},    // the tip of a rounded end
        {{3.45f, 1.45f}, false},  // the corner of the bounds, outside the rounding
        {{2.0f, 1.6f}, false},    // beyond the width
    };
    for (const Probe& p : probes)
        EXPECT_EQ(capsule->OverlapPoint(p.point), p.inside) << p.point.x << "," << p.point.y;
    EXPECT_EQ(PhysicsWorld::Current().OverlapPoint({3.45f, 1.0f}), capsule) << "the world agrees";
    EXPECT_EQ(PhysicsWorld::Current().OverlapPoint({3.45f, 1.45f}), nullptr);

    // A ball landing on it sees the same shape in its contact, as the hoop block reads it.
    auto* seen = block->AddBehaviour<ShapeSeen>();
    // Falls on x = 2.6, which is over the straight part between 1 and 3, so the contact lies on
    // the flat top at y = 1.5 and not on a rounded end.
    RigidBody* ball = MakeBall({2.6f, 4.0f});
    ball->Object().Get<Collider>()->SetMaterial({0.4f, 0.0f});
    engine.Run(60, FRAME);
    // Has to hold before the copy in first is read, which is empty until an enter has been heard.
    ASSERT_EQ(seen->enters, 1) << "one enter, however many of the capsule's pieces it touches";
    const ColliderShape& contactShape = seen->first.selfShape;
    EXPECT_EQ(contactShape.type, ColliderShapeType::Capsule);
    EXPECT_NEAR(contactShape.bounds.centre.x, 2.0f, 1e-4f);
    EXPECT_NEAR(contactShape.bounds.size.x, 3.0f, 1e-4f);
    EXPECT_NEAR(contactShape.rotation, 90.0f, 1e-3f);
    EXPECT_EQ(contactShape.size, Vec2(1.0f, 3.0f));
    ASSERT_TRUE(seen->first.hasPoint);
    EXPECT_NEAR(seen->first.point.y, 1.5f, 0.02f) << "on the capsule's top face";
}
