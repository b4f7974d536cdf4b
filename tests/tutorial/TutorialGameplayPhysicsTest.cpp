// Balls flown on the tutorial's play field at the scene's physics step: the scoring velocity
// of each spawn point drops in, and every shot that misses ends in a miss and the next ball,
// so the scene never waits on a ball that rests somewhere for good.

#include <gtest/gtest.h>

#include "TutorialGameplayTestSupport.h"
#include "app/Config.h"
#include "game/application/modules/ShotVelocity.h"
#include "platform/device/Device.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

using Data::TutorialBallPoint;
using Platform::Vec2;

class TutorialGameplayPhysicsTest : public TutorialFieldFixture {
protected:
    // The ball module's ball at `point`, prepared.
    TutorialBall* ReadyAt(TutorialBallPoint point) {
        Ball().SpawnBall(point);
        TutorialBall* ball = Balls().LastSpawnedBall();
        EXPECT_TRUE(
            StepUntil([&] { return ball != nullptr && ball->State == Game::BallState::Shooting; }, 2.0f));
        return ball;
    }
};

TEST_F(TutorialGameplayPhysicsTest, TheScoringVelocityDropsInCleanFromEverySpawnPoint) {
    StartAtFirstShot();
    for (TutorialBallPoint point :
         {TutorialBallPoint::OnePt, TutorialBallPoint::TwoPts, TutorialBallPoint::ThreePts}) {
        SCOPED_TRACE(Platform::EnumName(point));
        TutorialBall* ball = ReadyAt(point);
        ASSERT_NE(ball, nullptr);
        const Vec2 snap = Ball().GetSnapVelocity(Area(point));
        ASSERT_GT(snap.Length(), 1.0f);
        Platform::AudioSystem::Current().ClearHistory();
        const int before = baskets;
        LaunchBall(snap);
        EXPECT_TRUE(StepUntil([&] { return baskets > before; }, 4.0f));
        EXPECT_TRUE(Played(TutorialGameplayView::CLEAN_SHOT_CLIP));
        EXPECT_FALSE(Listed(ball));
    }
}

TEST_F(TutorialGameplayPhysicsTest, EveryOffTargetShotEndsInAMissAndTheNextBall) {
    StartAtFirstShot();
    const Vec2 snap = Ball().GetSnapVelocity(Area(TutorialBallPoint::OnePt));
    struct Case {
        const char* name;
        Vec2 velocity;
    };
    const Case cases[] = {
        {"dropped at rest", {}},
        {"released without a drag", Game::ShotVelocity::BaseVelocity(Common::HoopSide::Right)},
        {"short", snap * 0.75f},
        {"long", snap * 1.3f},
        {"flat", {snap.x + 3.0f, snap.y - 3.0f}},
        {"steep", {snap.x - 2.5f, snap.y + 2.5f}},
        {"straight up", {0.0f, 14.0f}},
        {"away from the hoop", {-8.0f, 8.0f}},
        {"over the board", {14.0f, 16.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialBall* ball = Balls().LastSpawnedBall();
        ASSERT_TRUE(
            StepUntil([&] { return ball != nullptr && ball->State == Game::BallState::Shooting; }, 2.0f));
        const int before = baskets;
        LaunchBall(c.velocity);
        EXPECT_EQ(Balls().LastSpawnedBall(), nullptr);
        // The miss spawns the step's next ball: within the fade-out of a second ground touch.
        EXPECT_TRUE(StepUntil([&] { return Balls().LastSpawnedBall() != nullptr; }, 12.0f));
        EXPECT_EQ(baskets, before);
        EXPECT_TRUE(view->ActiveBallList().empty());
    }
}

// The drags a headless input script makes (screen pixels of a 1920 x 1080 window, from the
// press to the release) land within the aim assist's reach of each point's scoring velocity.
TEST_F(TutorialGameplayPhysicsTest, TheScriptedDragOfEachSpawnPointSnaps) {
    Platform::Device::SetScreenSize(1920, 1080);
    struct Case {
        TutorialBallPoint point;
        Vec2 press;
        Vec2 release;
    };
    const Case cases[] = {
        {TutorialBallPoint::OnePt, {960.0f, 540.0f}, {947.0f, 464.0f}},
        {TutorialBallPoint::TwoPts, {960.0f, 540.0f}, {933.0f, 463.0f}},
        {TutorialBallPoint::ThreePts, {960.0f, 540.0f}, {921.0f, 461.0f}},
    };
    StartAtFirstShot();
    for (const Case& c : cases) {
        SCOPED_TRACE(Platform::EnumName(c.point));
        ASSERT_NE(ReadyAt(c.point), nullptr);
        const Vec2 difference = c.press - c.release;
        Ball().RefreshVelocity(difference * (1.0f / difference.Length()), difference);
        EXPECT_EQ(Ball().InitialVelocity(), Ball().GetSnapVelocity(Area(c.point)));
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
