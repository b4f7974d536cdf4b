// The play field's basket check, fade-out, removal zone, pool and lines, with balls flown on
// the shipped geometry at the scene's physics step.

#include <gtest/gtest.h>

#include "TutorialGameplayTestSupport.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "game/presentation/trajectory/TrajectoryPointUI.h"
#include "platform/animation/NetCloth.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallPoolBehaviour.h"
#include "tutorial/presentation/scene/gameplay/TutorialShootLineContainer.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryView.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

using Data::TutorialBallPoint;
using Platform::Vec2;

// Flies pooled balls over the fixture's field and reads the outcome from what a shot leaves
// behind: the `baskets` counter, the list of active balls, the audio history and the pool. One
// group of tests places a ball with ReadyBall and releases it with LaunchBall; another first calls
// StartAtFirstShot, so that a miss can spawn the next ball. StepUntil runs physics up to a time
// limit, while Physics runs a set number of steps, which lets a test look at the exact step where
// a state changes. The last tests leave flight aside and check the pool, the shoot lines and the
// guide dots.
class TutorialGameplayViewTest : public TutorialFieldFixture {
protected:
    // Takes the middle of the two rim markers across and the left marker's height alone, so it
    // holds only while both markers are level. With markers at x 1 and x 2 it answers x 1.5.
    Vec2 RingCentre() const {
        const Platform::Vec3 left = Hoop().LeftColliderTransform()->GetTransform().Position();
        const Platform::Vec3 right = Hoop().RightColliderTransform()->GetTransform().Position();
        return {(left.x + right.x) * 0.5f, left.y};
    }
    // A list entry may be null, so that is checked before the dot's own active flag is read.
    int ActiveGuideDots() const {
        int active = 0;
        for (const auto& dot : view->SnapView()->Line().PointUIList())
            if (dot.Get() != nullptr && dot.Get()->Object().ActiveSelf()) ++active;
        return active;
    }
};

TEST_F(TutorialGameplayViewTest, ABasketIsCleanOnlyUntouchedAndNoneAfterTwoGroundTouches) {
    struct Case {
        const char* name;
        bool touchedHoop;
        int groundTouches;
        bool basket;
        const char* clip;
    };
    // The null clip of the last row means that neither sound may be heard.
    const Case cases[] = {
        {"only the net", false, 0, true, TutorialGameplayView::CLEAN_SHOT_CLIP},
        {"after the rim or board", true, 0, true, TutorialGameplayView::NORMAL_SHOT_CLIP},
        {"after one ground touch", false, 1, true, TutorialGameplayView::NORMAL_SHOT_CLIP},
        {"after two ground touches", false, 2, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one field, so the sounds of the row before would otherwise count for this
        // one.
        Platform::AudioSystem::Current().ClearHistory();
        // The counter runs on through all rows; each row judges only the difference it made.
        const int before = baskets;
        TutorialBall* ball = ReadyBall({RingCentre().x, RingCentre().y + 2.0f});
        // The touches are written into the ball's data before the launch. The ball then falls as
        // if it had them behind it, with no need for a real bounce.
        ball->Data()->DidBallTouchedTheHoop = c.touchedHoop;
        ball->Data()->GroundTouchCount = c.groundTouches;
        // With no velocity the ball just drops, from 2 above the ring straight through its middle.
        LaunchBall({});
        // Well below the ring.
        ASSERT_TRUE(
            StepUntil([&] { return ball->BallTransform()->Position().y < RingCentre().y - 2.0f; }, 3.0f));
        EXPECT_EQ(baskets - before, c.basket ? 1 : 0);
        EXPECT_EQ(Played(TutorialGameplayView::CLEAN_SHOT_CLIP),
                  c.clip == TutorialGameplayView::CLEAN_SHOT_CLIP);
        EXPECT_EQ(Played(TutorialGameplayView::NORMAL_SHOT_CLIP),
                  c.clip == TutorialGameplayView::NORMAL_SHOT_CLIP);
        // A basket takes the ball off the active list; the refused ball is still on it here, below
        // the ring.
        EXPECT_EQ(Listed(ball), !c.basket);
        ball->Destroy();
    }
}

// The ball starts under the ring and has to fall back through it, so this covers a downward
// crossing that must not count because of the upward one before it.
TEST_F(TutorialGameplayViewTest, ABallUpThroughTheRingNeverScoresAndIsMissedAtItsSecondGroundTouch) {
    TutorialBall* ball = ReadyBall({RingCentre().x, RingCentre().y - 2.0f});
    LaunchBall({0.0f, 9.0f});
    ASSERT_TRUE(StepUntil([&] { return ball->Data()->DidBallWentThroughHoopFromBottom; }, 2.0f));
    // The null check keeps the condition from reading a ball that has already been ended; the
    // assertion after it then tells that case from a real second touch.
    ASSERT_TRUE(
        StepUntil([&] { return ball->Data() == nullptr || ball->Data()->GroundTouchCount >= 2; }, 6.0f));
    ASSERT_NE(ball->Data(), nullptr);
    EXPECT_TRUE(Listed(ball));
    // The touch is counted in one step and the miss is taken in the next, so the ball is still
    // listed before this step and gone after it.
    Physics();
    // Missed at once, long before its fade-out ends: the ball still flies and is off the list.
    EXPECT_FALSE(Listed(ball));
    // The play field already moves on to the next ball while this one is still in sight.
    EXPECT_EQ(Ball().BallState(), TutorialBallState::Spawning);
    EXPECT_TRUE(ball->Visible());
    EXPECT_EQ(baskets, 0);
}

// Last and present position both lie exactly at rim height, so each comparison has to include
// equality. If one were strict, a ball that stops a step exactly on the line could slip through
// uncounted.
TEST_F(TutorialGameplayViewTest, TheRimHeightCountsAsCrossingBothWays) {
    TutorialBall* ball = ReadyBall({RingCentre().x, RingCentre().y});
    ball->BallLastPosition = {RingCentre().x, RingCentre().y};
    EXPECT_TRUE(TutorialGameplayView::DidBallWentUnderHoop(Hoop(), *ball));
    EXPECT_TRUE(TutorialGameplayView::DidBallWentAboveHoop(Hoop(), *ball));
    EXPECT_TRUE(TutorialGameplayView::DidBallPassThroughHoop(Hoop(), *ball));
    // The markers themselves are outside the ring.
    ball->BallTransform()->SetPosition(Hoop().LeftColliderTransform()->GetTransform().Position());
    // The height still matches here, so only the horizontal bound can refuse: it leaves out the
    // marker's own x.
    EXPECT_FALSE(TutorialGameplayView::DidBallPassThroughHoop(Hoop(), *ball));
}

TEST_F(TutorialGameplayViewTest, TheSecondGroundTouchFadesTheBallOutAndItsEndIsAMiss) {
    StartAtFirstShot();
    TutorialBall* ball = LaunchBall({});
    ASSERT_TRUE(StepUntil([&] { return ball->Data()->GroundTouchCount == 2; }, 4.0f));
    EXPECT_TRUE(ball->IsFadingOut());
    // The delay keeps the ball whole for a second, then it fades for one.
    Physics(static_cast<int>(0.9f / STEP));
    EXPECT_FLOAT_EQ(ball->ImgBall()->GetColor().a, 1.0f);
    // 0.9 s and 0.6 s make 1.5 s since the touch, about the middle of the fade, so alpha has to
    // lie strictly between 0 and 1.
    Physics(static_cast<int>(0.6f / STEP));
    EXPECT_GT(ball->ImgBall()->GetColor().a, 0.0f);
    EXPECT_LT(ball->ImgBall()->GetColor().a, 1.0f);
    // The next ball waits for the end of the fade, not for the touch that began it.
    EXPECT_EQ(Balls().LastSpawnedBall(), nullptr);
    // Now 2.1 s have passed against 2 s of delay and fade. The spare 0.1 s makes up for the part
    // steps that the casts to int cut off.
    Physics(static_cast<int>(0.6f / STEP));
    EXPECT_EQ(ball->State, Game::BallState::Hidden);
    EXPECT_FALSE(ball->Object().ActiveSelf());
    // The object is parented to the pool again, which shows that it was handed back and not just
    // hidden.
    EXPECT_EQ(ball->Object().Parent(), &TutorialPoolContainer::Instance()->TutorialBallPool()->Object());
    // The miss spawned the next ball, another object of the pool.
    ASSERT_NE(Balls().LastSpawnedBall(), nullptr);
    EXPECT_NE(Balls().LastSpawnedBall(), ball);
    EXPECT_TRUE(view->ActiveBallList().empty());
}

TEST_F(TutorialGameplayViewTest, LeavingTheRemovalZoneEndsTheBallAtOnce) {
    StartAtFirstShot();
    TutorialBall* ball = LaunchBall({-25.0f, 4.0f});
    // The limit of 1.5 s is shorter than the 2 s a ground fade takes, so only the zone can have
    // hidden the ball in time.
    ASSERT_TRUE(StepUntil([&] { return ball->State == Game::BallState::Hidden; }, 1.5f));
    EXPECT_EQ(ball->Data(), nullptr);
    EXPECT_NE(Balls().LastSpawnedBall(), nullptr);
}

TEST_F(TutorialGameplayViewTest, AScoredBallGoesBackToThePoolWithoutAMiss) {
    StartAtFirstShot();
    TutorialBall* ball = LaunchBall(Ball().GetSnapVelocity(Area(TutorialBallPoint::OnePt)));
    ASSERT_TRUE(StepUntil([&] { return baskets == 1; }, 4.0f));
    ASSERT_TRUE(StepUntil([&] { return ball->State == Game::BallState::Hidden; }, 10.0f));
    // A miss would have spawned another ball, so an empty slot after the ball is hidden shows that
    // its return was not counted as one.
    EXPECT_EQ(Balls().LastSpawnedBall(), nullptr);
    EXPECT_EQ(Step(), 11);
}

TEST_F(TutorialGameplayViewTest, APooledBallIsParkedOutOfReachAndHandedOutSolidAtTheOrigin) {
    TutorialBallPoolBehaviour& pool = *TutorialPoolContainer::Instance()->TutorialBallPool();
    // Kept as a copy, because GetBall below takes a ball out of the pool.
    const std::vector<Platform::SceneObject*> balls = pool.PooledObjects();
    ASSERT_EQ(balls.size(), static_cast<std::size_t>(TutorialPoolContainer::BALL_POOL_SIZE));
    // Each sphere went into a pair of the net once, the rest stay free.
    const auto& pairs = Hoop().NetCloth()->SphereColliders();
    // Pair i holds the sphere of ball i in its first half; pairs past the number of balls must be
    // unset.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i < balls.size())
            EXPECT_EQ(pairs[i].first.Address(),
                      static_cast<const void*>(balls[i]->GetInChildren<Platform::SphereCollider>(true)));
        else
            EXPECT_FALSE(pairs[i].first.IsSet());
    }
    for (Platform::SceneObject* parked : balls) {
        auto* sphere = parked->GetInChildren<Platform::SphereCollider>(true);
        // Parking moves the sphere 100 along z, away from the net, and makes it a trigger as well.
        EXPECT_EQ(sphere->Object().GetTransform().LocalPosition(), (Platform::Vec3{0.0f, 0.0f, 100.0f}));
        EXPECT_TRUE(sphere->IsTrigger());
        EXPECT_TRUE(parked->GetInChildren<Platform::CircleCollider>(true)->IsTrigger());
    }
    Platform::SceneObject* handed = TutorialPoolContainer::Instance()->GetBall();
    ASSERT_NE(handed, nullptr);
    auto* sphere = handed->GetInChildren<Platform::SphereCollider>(true);
    EXPECT_EQ(handed->Get<TutorialBall>()->BallTransform()->Position(), (Platform::Vec3{}));
    EXPECT_EQ(sphere->Object().GetTransform().LocalPosition(), (Platform::Vec3{0.0f, 0.0f, -0.1f}));
    EXPECT_FALSE(sphere->IsTrigger());
    // Only the sphere turns solid on hand-out. The circle stays a trigger and the body kinematic,
    // so gravity can't pull the ball down before its shot.
    EXPECT_TRUE(handed->GetInChildren<Platform::CircleCollider>(true)->IsTrigger());
    EXPECT_EQ(handed->GetInChildren<Platform::RigidBody>(true)->Type(), Platform::BodyType::Kinematic);
}

TEST_F(TutorialGameplayViewTest, AShotWithNoBallWaitingIsIgnored) {
    Ball().ShootBall({3.0f, 10.0f});
    EXPECT_TRUE(view->ActiveBallList().empty());
}

TEST_F(TutorialGameplayViewTest, ASpawnLightsOnlyItsShootLineAndTheShotPutsItOut) {
    StartAtFirstShot();
    const std::vector<Platform::SceneObject*>& lines = view->ShootLineContainer()->ShootLineList();
    // Reads the flags of all lines in list order, so one comparison also proves that the other
    // lines are dark.
    auto lit = [&] {
        std::vector<bool> on;
        for (Platform::SceneObject* line : lines) on.push_back(line->ActiveSelf());
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    LaunchBall(Ball().GetSnapVelocity(Area(TutorialBallPoint::OnePt)));
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
    Ball().SpawnBall(TutorialBallPoint::ThreePts);
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
}

TEST_F(TutorialGameplayViewTest, AStepWithoutSnapHidesTheGuideLineAndAZeroVelocityRedrawsNothing) {
    StartAtFirstShot();
    // Step 11 lets the guide line show the scoring path.
    const int drawn = ActiveGuideDots();
    EXPECT_GT(drawn, 0);
    // Only snapping is turned off; the input type stays User, so the hidden dots can be put down
    // to AllowSnap.
    TutorialScenePartStepStartedEventArgs noSnap;
    noSnap.Data.ScenePartInputData.InputType = Data::TutorialScenePartInputType::User;
    noSnap.Data.ScenePartInputData.AllowSnap = false;
    field->OnTutorialStepStarted(nullptr, noSnap);
    EXPECT_EQ(ActiveGuideDots(), 0);
    // A zero velocity leaves the aim line as it was.
    TutorialGameBallVelocityCalculatedEventArgs zero;
    // The comparison is on the number of points alone, not on where they are.
    const auto before = view->TrajectoryView()->Line().PointUIList().size();
    field->OnVelocityCalculated(nullptr, zero);
    EXPECT_EQ(view->TrajectoryView()->Line().PointUIList().size(), before);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
