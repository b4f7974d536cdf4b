// The tutorial's ball: the player's velocity from a touch and a drag, the snap onto the
// scoring velocity, the launch angle, a missed shot's new ball, the scripted auto-shot and the
// score module's combo bonus.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TutorialSceneTestSupport.h"
#include "app/Config.h"
#include "platform/device/Device.h"
#include "platform/physics/PhysicsWorld.h"
#include "tutorial/application/scene/TutorialConfig.h"
#include "tutorial/application/scene/TutorialGameScoreModule.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

using Data::TutorialBallPoint;
using Platform::Vec2;

constexpr float TOLERANCE = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what, float tolerance = TOLERANCE) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// The scoring velocity worked out by hand for an angle in degrees: the arc through the
// clean-shot point from `ball` under gravity `g`.
Vec2 ArcVelocity(Vec2 ball, float degrees, float g) {
    const float dx = CLEAN_SHOT_POINT.x - ball.x, dy = CLEAN_SHOT_POINT.y - ball.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    const float a = degrees * Platform::DEG_TO_RAD;
    const float speed = std::sqrt((dist + dy / std::tan(a)) * g / std::sin(2 * a));
    const Vec2 direction = Vec2{dx, dist * std::tan(a)}.Normalized();
    return direction * speed;
}

class TutorialBallModuleTest : public TutorialSceneFixture {
protected:
    TutorialBallModuleTest() {
        Launch();
        Ball().OnSnapStateChangedEvent.Add(
            [this](Core::KEventSender, const TutorialGameBallSnapStateChangedEventArgs& e) {
                snaps.push_back(e.IsSnapped);
            });
        Ball().OnBallSpawnRequestedEvent.Add(
            [this](Core::KEventSender, const TutorialGameBallSpawnRequestedEventArgs& e) {
                spawns.push_back(e);
            });
        Ball().OnBallShotRequestedEvent.Add(
            [this](Core::KEventSender, const TutorialGameBallShotRequestedEventArgs& e) {
                shots.push_back(e.Velocity);
            });
    }

    // To step 12 with the one-point ball held by the touch that ended step 11.
    void HoldInFirstScoreStep() {
        Modules().StartTutorial();
        State().CompleteTutorialStep();
        Seconds(1.0f);
        ASSERT_EQ(Step(), 11);
        Touch();
        ASSERT_EQ(Step(), 12);
    }
    // Sets a held-touch frame whose own velocity is `normal` (direction and drag length worked
    // back from the first-touch push).
    void AimAt(Vec2 normal) {
        const Vec2 pull = normal - Vec2{2.4f, 9.6f};
        const float length = pull.Length();
        Ball().SetVelocity(pull / length, length / App::Config::BALL_FORCE_MULTIPLIER);
    }
    Vec2 OnePtSnap() { return Ball().GetSnapVelocity({0.0f, -2.0f}); }

    std::vector<bool> snaps;
    std::vector<TutorialGameBallSpawnRequestedEventArgs> spawns;
    std::vector<Vec2> shots;
};

TEST_F(TutorialBallModuleTest, ABareTouchPushesTowardTheRightHoopAndDragsScaleToTheReferenceScreen) {
    HoldInFirstScoreStep();
    ExpectNear(Ball().InitialVelocity(), {2.4f, 9.6f}, "bare touch");
    EXPECT_EQ(snaps, std::vector<bool>{false});
    Lift();
    ASSERT_EQ(shots.size(), 1u);
    ExpectNear(shots[0], {2.4f, 9.6f}, "shot");

    // A pull of (-50, -50) screen pixels, each axis scaled by 1920 / width and 1080 / height.
    struct Case {
        int width, height;
        float dragLength;
    };
    const Vec2 direction = Vec2{-1.0f, -1.0f}.Normalized();
    for (const Case& c : std::vector<Case>{{1920, 1080, std::sqrt(5000.0f)},
                                           {960, 540, std::sqrt(20000.0f)},
                                           {1920, 540, std::sqrt(2500.0f + 10000.0f)}}) {
        Platform::Device::SetScreenSize(c.width, c.height);
        EXPECT_NEAR(TutorialGameBallModule::CalculateDragLength({-50.0f, -50.0f}), c.dragLength, TOLERANCE);
        Ball().RefreshVelocity(direction, {-50.0f, -50.0f});
        // No angular limit bends the velocity back, though it points down and away.
        ExpectNear(Ball().InitialVelocity(), direction * (c.dragLength * 0.07f) + Vec2{2.4f, 9.6f},
                   std::to_string(c.width) + " x " + std::to_string(c.height));
    }
}

TEST_F(TutorialBallModuleTest, AnAimWithinTwoOfTheScoringVelocityInBothComponentsSnapsOntoIt) {
    // Exact values first: the tolerance is 2.0, the match's 1.0 does not apply.
    struct Case {
        Vec2 normal;
        bool snapped;
    };
    const Vec2 scoring{4.0f, 10.0f};
    const std::vector<Case> cases = {
        {{6.0f, 10.0f}, true},   {{2.0f, 8.0f}, true},   {{5.5f, 11.5f}, true},
        {{6.01f, 10.0f}, false}, {{4.0f, 7.99f}, false}, {{1.99f, 12.0f}, false},
    };
    for (const Case& c : cases) {
        const Vec2 result = Ball().GetNormalOrSnappedVelocity(c.normal, scoring);
        EXPECT_EQ(result.x, c.snapped ? scoring.x : c.normal.x) << c.normal.x << ", " << c.normal.y;
        EXPECT_EQ(result.y, c.snapped ? scoring.y : c.normal.y) << c.normal.x << ", " << c.normal.y;
    }
    EXPECT_EQ(snaps, (std::vector<bool>{true, true, true, false, false, false}));

    // The held-touch path, against the scene's scoring velocity for the one-point ball.
    HoldInFirstScoreStep();
    const Vec2 snap = OnePtSnap();
    snaps.clear();
    AimAt(snap + Vec2{1.99f, -1.99f});
    EXPECT_EQ(Ball().InitialVelocity().x, snap.x);
    EXPECT_EQ(Ball().InitialVelocity().y, snap.y);
    AimAt(snap + Vec2{1.9f, 1.9f});
    AimAt(snap + Vec2{2.01f, 0.0f});
    ExpectNear(Ball().InitialVelocity(), snap + Vec2{2.01f, 0.0f}, "2.01 in x");
    AimAt(snap + Vec2{0.0f, -2.01f});
    AimAt(snap + Vec2{0.0f, -2.01f});
    // Every update reports, changed or not.
    EXPECT_EQ(snaps, (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(TutorialBallModuleTest, TheLaunchAngleRisesNearerAndBelowTheHoopWithinTwentyToEightyFive) {
    // The hoop's x minus the three-point area's: 14.
    const float far = CLEAN_SHOT_POINT.x - (-6.0f);
    struct Case {
        const char* name;
        Vec2 ball;
        float degrees;
    };
    const std::vector<Case> cases = {
        {"three-point area, below", {-6.0f, -2.0f}, 62.0f},
        {"half as far, below", {1.0f, -2.0f}, 64.0f},
        {"far area, above the point", {-6.0f, 5.0f}, 47.0f},
        {"right under the hoop", {7.9f, -2.0f}, 85.0f},
        {"past the hoop", {8.5f, -2.0f}, 20.0f},
    };
    for (const Case& c : cases) {
        const Vec2 toPoint{CLEAN_SHOT_POINT.x - c.ball.x, CLEAN_SHOT_POINT.y - c.ball.y};
        EXPECT_NEAR(TutorialGameBallModule::CalculateAngle(c.ball.y < CLEAN_SHOT_POINT.y, far, toPoint),
                    c.degrees, TOLERANCE)
            << c.name;
    }
    // The scoring velocity uses that angle, the scene's hoop and the world's gravity.
    ExpectNear(Ball().GetSnapVelocity({-6.0f, -2.0f}), ArcVelocity({-6.0f, -2.0f}, 62.0f, 9.81f),
               "62 degrees");
    ExpectNear(Ball().GetSnapVelocity({1.0f, -2.0f}), ArcVelocity({1.0f, -2.0f}, 64.0f, 9.81f), "64 degrees");
    Platform::PhysicsWorld::Current().SetGravity({0.0f, -20.0f});
    ExpectNear(Ball().GetSnapVelocity({-6.0f, -2.0f}), ArcVelocity({-6.0f, -2.0f}, 62.0f, 20.0f),
               "gravity 20");

    // Without the scene screen there is nothing to aim at.
    controller->DeInit();
    Platform::LogCapture log;
    ExpectNear(Ball().GetSnapVelocity({-6.0f, -2.0f}), {}, "no screen");
    EXPECT_GE(Core::MissingLine::Count(log, "TutorialConfig", "TutorialController"), 1);
}

TEST_F(TutorialBallModuleTest, AMissInTheFirstScoreStepBringsANewOnePointBallShootableASecondLater) {
    HoldInFirstScoreStep();
    Lift();
    ASSERT_EQ(Ball().BallState(), TutorialBallState::InAir);
    spawns.clear();
    Ball().BallMissed();
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].ScoreValue, TutorialBallPoint::OnePt);
    EXPECT_EQ(spawns[0].SpawnPosition.x, 0.0f);
    EXPECT_EQ(spawns[0].SpawnPosition.y, -2.0f);
    EXPECT_EQ(Ball().BallState(), TutorialBallState::Preparing);

    Frames(7);
    EXPECT_FALSE(input->AllowUpdateShootInputs());
    Lift();  // a release while the ball prepares shoots nothing
    EXPECT_EQ(shots.size(), 1u);
    Frames(1);  // 1 s after the miss
    EXPECT_EQ(Ball().BallState(), TutorialBallState::Shooting);
    EXPECT_TRUE(input->AllowUpdateShootInputs());
    EXPECT_EQ(Step(), 12);
    Shot();
    EXPECT_EQ(shots.size(), 2u);
    EXPECT_EQ(Step(), 12) << "only a basket ends the step";

    // A ball at a value the scene has no area for is not placed.
    spawnFields->SetSceneReferences({SpawnAreas()[0]});
    Ball().BallMissed();
    spawns.clear();
    Ball().SpawnBall(TutorialBallPoint::ThreePts);
    EXPECT_TRUE(spawns.empty());
}

TEST_F(TutorialBallModuleTest, TheAutoShotSwingsOntoTheScoringVelocityAndShootsAfterTenPointTwoSeconds) {
    Ball().SpawnBall(TutorialBallPoint::OnePt);
    const Vec2 snap = OnePtSnap();
    double shotAt = -1.0;
    Ball().AutoRefreshVelocity([this, &shotAt] {
        shotAt = engine.Time();
        Modules().ShootBall();
    });
    const double start = engine.Time();
    auto at = [&](double seconds) {
        while (engine.Time() - start < seconds - 1e-4) engine.Tick(0.1f);
        return Ball().InitialVelocity();
    };
    // The frame clock lands within a few milliseconds of each key.
    constexpr float KEY = 0.01f;
    ExpectNear(at(0.2), {}, "0.2 s: not moved yet", KEY);
    ExpectNear(at(1.7), (snap + Vec2{0.0f, 5.0f}) * 0.5f, "1.7 s: half way, linear", KEY);
    ExpectNear(at(3.2), snap + Vec2{0.0f, 5.0f}, "3.2 s", KEY);
    ExpectNear(at(6.2), snap + Vec2{-6.0f, -4.0f}, "6.2 s", KEY);
    ExpectNear(at(7.2), snap, "7.2 s", KEY);
    at(10.1);
    EXPECT_LT(shotAt, 0.0) << "held on the scoring velocity until 10.2 s";
    at(10.2);
    EXPECT_NEAR(shotAt - start, 10.2, 1e-3);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].x, snap.x);
    EXPECT_EQ(shots[0].y, snap.y);
}

TEST(TutorialGameScoreModuleTest, TheSixthBasketInARowOnEarnsTheComboPoint) {
    TutorialGameScoreModule score;
    std::vector<int> points;
    score.OnScoreChangedEvent.Add(
        [&points](Core::KEventSender, const TutorialScoreChangedEventArgs& e) { points.push_back(e.Point); });
    std::vector<int> totals;
    for (int i = 0; i < 7; ++i) {
        score.IncreaseScore(1);
        totals.push_back(score.PlayerScore());
    }
    EXPECT_EQ(totals, (std::vector<int>{1, 2, 3, 4, 5, 7, 9}));
    EXPECT_EQ(points, std::vector<int>(7, 1)) << "the event carries the basket's own points";
    score.ResetCombo();
    score.IncreaseScore(2);
    EXPECT_EQ(score.PlayerScore(), 11);
    EXPECT_EQ(score.ComboCount(), 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
