// A ball of diameter 1 shot at a two-circle rim with a backboard: it goes in or bounces out the
// same way at the match's normal physics step, at the buzzer beater's slow-motion step, and
// while the step slides between the two, and a per-step basket check sees the crossing once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsTestCourt.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::PhysicsTest;

namespace {

constexpr float NORMAL_STEP = 0.0166f;
constexpr float SLOW_STEP = 0.00664f;

// The play field's check, once per physics step: the ball's height against the rim's between
// two consecutive steps, while it is between the rim's ends.
struct BasketCheck : Behaviour {
    Weak<RigidBody> ball;
    Hoop hoop;
    bool hasLast = false;
    Vec2 last{};
    int crossings = 0;
    void OnFixedUpdate() override {
        Vec2 now = ball->GetTransform().Position().XY();
        Vec3 left = hoop.leftRim->GetTransform().Position();
        Vec3 right = hoop.rightRim->GetTransform().Position();
        bool wentUnder = last.y >= left.y && now.y <= left.y;
        bool between = now.x > left.x && now.x < right.x;
        if (hasLast && wentUnder && between) ++crossings;
        last = now;
        hasLast = true;
    }
};

struct HoopTouches : Behaviour, ICollisionReceiver {
    Hoop hoop;
    int rim = 0;
    int backboard = 0;
    void OnCollisionEnter(const Collision& c) override {
        if (c.other == hoop.leftRim || c.other == hoop.rightRim) ++rim;
        if (c.other == hoop.backboard) ++backboard;
    }
};

enum class Steps { Normal, Slow, Sliding };

struct ShotResult {
    int crossings = 0;
    int rimTouches = 0;
    int backboardTouches = 0;
    Vec2 finalPosition{};
};

float OutQuart(float t) {
    return 1.0f - std::pow(1.0f - t, 4.0f);
}

ShotResult Shoot(Vec2 velocity, Steps steps) {
    Engine engine;
    MakeFloor();
    Hoop hoop = MakeHoop({6.0f, 3.05f});
    RigidBody* ball = MakeBall({0.0f, 1.5f});
    ball->SetVelocity(velocity);
    auto* touches = ball->Object().AddBehaviour<HoopTouches>();
    touches->hoop = hoop;
    auto* check = SceneObject::Create("PlayField")->AddBehaviour<BasketCheck>();
    check->ball = ball;
    check->hoop = hoop;

    engine.SetFixedDeltaTime(steps == Steps::Slow ? SLOW_STEP : NORMAL_STEP);
    // Four seconds of game time; in the sliding case the time scale and the step ease down
    // together over 1.5 s of unscaled time, as the buzzer beater's slow motion does.
    while (engine.Time() < 4.0) {
        if (steps == Steps::Sliding) {
            float t = OutQuart(std::min(1.0f, static_cast<float>(engine.UnscaledTime() / 1.5)));
            engine.SetTimeScale(1.0f + (0.4f - 1.0f) * t);
            engine.SetFixedDeltaTime(NORMAL_STEP + (SLOW_STEP - NORMAL_STEP) * t);
        }
        engine.Tick(1.0f / 60.0f);
    }
    return {check->crossings, touches->rim, touches->backboard, ball->GetTransform().Position().XY()};
}

struct ShotCase {
    const char* name;
    Vec2 velocity;
    bool basket;
};

const ShotCase SHOTS[] = {
    {"Swish", {4.0f, 8.5f}, true},
    {"FrontRimOut", {5.5f, 6.0f}, false},
};

const Steps STEPS[] = {Steps::Normal, Steps::Slow, Steps::Sliding};

std::string StepsName(Steps s) {
    return s == Steps::Normal ? "0.0166" : s == Steps::Slow ? "0.00664" : "sliding";
}

}  // namespace

TEST(ShotTest, GoesInOrBouncesOutAtEveryStep) {
    for (const ShotCase& shot : SHOTS) {
        for (Steps steps : STEPS) {
            SCOPED_TRACE(std::string(shot.name) + " at step " + StepsName(steps));
            ShotResult result = Shoot(shot.velocity, steps);
            if (shot.basket) {
                EXPECT_EQ(result.crossings, 1);
                EXPECT_EQ(result.rimTouches, 0) << "the swish passes the ring cleanly";
                EXPECT_EQ(result.backboardTouches, 0);
                EXPECT_GT(result.finalPosition.x, 6.0f - RIM_HALF_WIDTH) << "dropped through, not back out";
            } else {
                EXPECT_EQ(result.crossings, 0);
                EXPECT_GE(result.rimTouches, 1) << "the miss bounces off the front rim";
                EXPECT_LT(result.finalPosition.x, 6.0f - RIM_HALF_WIDTH) << "and goes back out";
            }
        }
    }
}

TEST(ShotTest, SameWayOnEveryRun) {
    for (const ShotCase& shot : SHOTS) {
        for (Steps steps : STEPS) {
            SCOPED_TRACE(std::string(shot.name) + " at step " + StepsName(steps));
            ShotResult first = Shoot(shot.velocity, steps);
            ShotResult second = Shoot(shot.velocity, steps);
            EXPECT_EQ(first.finalPosition, second.finalPosition) << "bit for bit";
            EXPECT_EQ(first.rimTouches, second.rimTouches);
            EXPECT_EQ(first.crossings, second.crossings);
        }
    }
}
