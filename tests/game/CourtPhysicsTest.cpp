// Balls flown on the court built from the layout file, at the match's physics step and at the
// buzzer beater's slow-motion step.

#include <gtest/gtest.h>

#include <string>

#include "CourtTestSupport.h"
#include "app/Config.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::Vec2;
using Tessaly::Swishvale::App::Config;
using Tessaly::Swishvale::Common::HoopSide;
using Tessaly::Swishvale::Game::CourtLayout;

namespace {

constexpr float MATCH_STEP = Config::DEFAULT_FIXED_DELTA_TIME;
constexpr float SLOW_MOTION_STEP =
    Config::DEFAULT_FIXED_DELTA_TIME * Config::BUZZER_BEATER_SLOW_DOWN_TIME_MULTIPLIER;
constexpr float MAX_FLIGHT_SECONDS = 8.0f;

class CourtPhysicsTest : public Swishvale::Game::Testing::CourtTest {
protected:
    CourtPhysicsTest() : layout(Swishvale::Game::Testing::ShippedLayout()) { court = &PlaceCourt("1"); }

    // A ball as the pools make it: the layout's size, surface and layer.
    Platform::RigidBody* MakeBall(Vec2 at) {
        SceneObject* ball = SceneObject::Create("Ball");
        ball->SetLayer(Platform::PhysicsWorld::Current().Layers().IndexOf(layout.Ball.Layer));
        ball->GetTransform().SetLocalPosition(at);
        auto* body = ball->AddBehaviour<Platform::RigidBody>();
        body->SetContinuous(layout.Ball.Continuous);
        body->SetLinearDrag(layout.Ball.LinearDrag);
        body->SetGravityScale(Config::PHYSICS_GRAVITY_SCALE_Y);
        auto* circle = ball->AddBehaviour<Platform::CircleCollider>();
        circle->SetRadius(layout.Ball.Diameter * 0.5f);
        circle->SetMaterial({layout.Ball.Friction, layout.Ball.Bounciness});
        return body;
    }

    // Flies a ball from `from` at `velocity` with physics steps of `step` and tells whether it
    // fell through the ring of the hoop on `side`: its centre crossed the ring's height going
    // down, strictly between the two ring ends, while still in the removal zone.
    bool Scores(HoopSide side, Vec2 from, Vec2 velocity, float step) {
        const std::string hoop = Swishvale::Game::GameplayViewTemplate::HoopPath(side);
        const Vec2 leftEnd = WorldOf(*court, hoop + "/ColliderContainer/LeftCollider");
        const Vec2 rightEnd = WorldOf(*court, hoop + "/ColliderContainer/RightCollider");
        Platform::RigidBody* ball = MakeBall(from);
        engine.SetFixedDeltaTime(step);
        engine.Tick(step);  // the ball enters the world
        ball->SetVelocity(velocity);
        bool scored = false;
        Vec2 last = ball->Position();
        for (float t = 0.0f; t < MAX_FLIGHT_SECONDS && !scored; t += step) {
            engine.Tick(step);
            const Vec2 now = ball->Position();
            if (!layout.RemovalZone.Contains(now)) break;
            if (last.y >= leftEnd.y && now.y < leftEnd.y && ball->Velocity().y < 0.0f && now.x > leftEnd.x &&
                now.x < rightEnd.x)
                scored = true;
            last = now;
        }
        SceneObject::Destroy(&ball->Object());
        engine.Tick(step);
        return scored;
    }

    CourtLayout layout;
    SceneObject* court = nullptr;
};

TEST_F(CourtPhysicsTest, ABallDroppedOverTheRingScoresOnBothHoopsAtBothSteps) {
    for (float step : {MATCH_STEP, SLOW_MOTION_STEP})
        for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
            SCOPED_TRACE(testing::Message() << "step " << step << " side " << static_cast<int>(side));
            const Vec2 centre = layout.Hoop(side).RingCentre();
            EXPECT_TRUE(Scores(side, {centre.x, centre.y + 2.0f}, {0.0f, 0.0f}, step));
            // Onto the front rim's top it bounces away rather than in.
            const Vec2 outside{layout.Hoop(side).RingFrontEnd.x + (side == HoopSide::Left ? 1.5f : -1.5f),
                               centre.y + 2.0f};
            EXPECT_FALSE(Scores(side, outside, {0.0f, 0.0f}, step));
        }
}

TEST_F(CourtPhysicsTest, TheReleaseWithoutADragNeverScoresFromAnySpot) {
    // Without a drag the shot is the first-touch push, leaning toward the player's hoop.
    const Vec2 push = Config::BALL_DIRECTION_ON_FIRST_TOUCH * Config::BALL_VELOCITY_ON_FIRST_TOUCH;
    for (float step : {MATCH_STEP, SLOW_MOTION_STEP})
        for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
            const Vec2 velocity{side == HoopSide::Left ? push.x : -push.x, push.y};
            const auto band = layout.SpawnArea(side);
            for (const auto& zone : {band.OnePtSpawnArea, band.TwoPtSpawnArea, band.ThreePtSpawnArea})
                for (float t : {0.0f, 0.5f, 1.0f})
                    for (float y : {layout.VerticalSpawnArea.LowerYPosition,
                                    layout.VerticalSpawnArea.HigherYPosition}) {
                        const Vec2 spot{zone.CloseXPosition + (zone.FarXPosition - zone.CloseXPosition) * t,
                                        y};
                        SCOPED_TRACE(testing::Message()
                                     << "step " << step << " spot " << spot.x << ", " << spot.y);
                        EXPECT_FALSE(Scores(side, spot, velocity, step));
                    }
            EXPECT_FALSE(Scores(side, layout.Locked3PtsSpot(side).SpawnPosition, velocity, step));
        }
}

TEST_F(CourtPhysicsTest, NoBallComesToRestAnywhereButOnTheFloor) {
    // Balls dropped and lobbed over the whole hoop end: on the rim, the board's top, between
    // rim and board. A ball held off the ground would keep a buzzer beater waiting for it.
    const float floorRest = layout.Floor.TopY + layout.Ball.Diameter * 0.5f;
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        const float mirror = side == HoopSide::Left ? 1.0f : -1.0f;
        for (float x = -10.4f; x <= -6.0f; x += 0.1f)
            for (Vec2 velocity : {Vec2{0.0f, 0.0f}, Vec2{-1.0f, 2.0f}, Vec2{1.5f, 1.0f}}) {
                SCOPED_TRACE(testing::Message()
                             << "side " << static_cast<int>(side) << " x " << x << " v " << velocity.x);
                Platform::RigidBody* ball = MakeBall({x * mirror, 6.0f});
                engine.SetFixedDeltaTime(MATCH_STEP);
                engine.Tick(MATCH_STEP);
                ball->SetVelocity({velocity.x * mirror, velocity.y});
                for (int i = 0; i < 600; ++i) engine.Tick(MATCH_STEP);
                const Vec2 at = ball->Position();
                if (layout.RemovalZone.Contains(at)) EXPECT_NEAR(at.y, floorRest, 0.05f) << at.x;
                SceneObject::Destroy(&ball->Object());
                engine.Tick(MATCH_STEP);
            }
    }
}

}  // namespace
