// Training's play field: the basket rules on the rim's exact height and markers, a basket's
// feedback (clean or not), the hoop's touches and rim swing, the ground's second touch, and
// the aim and snap lines over a ball's cycle.

#include <gtest/gtest.h>

#include "TrainingTestSupport.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "game/presentation/gameplay/BasketCheck.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Transform.h"
#include "tutorial/presentation/training/gameplay/TrainingBallAnimationControllers.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

using Components::EventDispatcher::KCollisionEnter2DEventDispatcher;
using Preset = Platform::Haptics::Preset;

// These tests set up single moments of play by hand and check what the training field does with
// them. The first test gives the basket rules bare numbers. The fixture's tests start with a ball
// waiting to be shot, and most of them place that ball through Flying, then run one score check or
// deliver one contact through Touch. Outcomes are read from the ball's data, the active ball list
// and the recorded sounds and haptics. Those records are shared, so they are cleared before each
// counted case.
TEST(TrainingBasketCheckTest, DownToTheRimCountsAndAMarkersXDoesNotPass) {
    using Game::BasketCheck;
    EXPECT_TRUE(BasketCheck::WentUnder(3.1f, 3.0f, 3.0f)) << "down to exactly the rim";
    EXPECT_TRUE(BasketCheck::WentUnder(3.0f, 2.9f, 3.0f)) << "from exactly the rim";
    EXPECT_FALSE(BasketCheck::WentUnder(3.2f, 3.1f, 3.0f));
    EXPECT_TRUE(BasketCheck::WentAbove(2.9f, 3.0f, 3.0f));
    // Both markers are exclusive bounds: with the ring from -8 to -7, an x of -8 or -7 misses and
    // -7.5 passes. The rim's height differs, since reaching exactly 3.0 from above already counts.
    EXPECT_FALSE(BasketCheck::PassesThrough(-8.0f, -8.0f, -7.0f)) << "at the left marker";
    EXPECT_FALSE(BasketCheck::PassesThrough(-7.0f, -8.0f, -7.0f)) << "at the right marker";
    EXPECT_TRUE(BasketCheck::PassesThrough(-7.5f, -8.0f, -7.0f));
    // A count of 1 still allows a score but no longer a clean one, as line by line below; a count
    // of 2 allows no score at all.
    EXPECT_TRUE(BasketCheck::AllowScore(false, 1));
    EXPECT_FALSE(BasketCheck::AllowScore(false, 2));
    // The first two values are the ones that pass as a clean shot, so the refusal can come only
    // from the last flag.
    EXPECT_FALSE(BasketCheck::AllowKeep(false, 0, true));
    EXPECT_TRUE(BasketCheck::IsCleanShot(false, 0));
    EXPECT_FALSE(BasketCheck::IsCleanShot(false, 1));
}

class TrainingFieldTest : public TrainingSceneTest {
protected:
    // Every test of the fixture needs a ball that is ready to shoot, because Flying dereferences
    // the last spawned ball without a null check.
    TrainingFieldTest() { ToFirstShot(); }

    // The waiting ball shot at rest and set on `at` (world), with the previous step at `last`.
    TrainingBallController& Flying(Platform::Vec2 last, Platform::Vec2 at) {
        // The reference is taken before the shot because a shot ball is no longer the last spawned
        // one. A test that calls this again must first spawn and prepare another ball.
        TrainingBallController& ball = *Balls().LastSpawnedBall();
        Balls().ShootBall({0.0f, 0.0f});
        // A kinematic body is not pulled by gravity, so the ball stays on the position set next.
        ball.BallRigidBody2D()->SetType(Platform::BodyType::Kinematic);
        ball.BallTransform()->SetPosition({at.x, at.y, 0.0f});
        // The score check compares this position with the current one, so the pair stands for one
        // physics step without the engine having to run it.
        ball.BallLastPosition = last;
        return ball;
    }
    // Hands the contact straight to the part's dispatcher, so the ball need not be anywhere near
    // the part. The part must carry a collider and a dispatcher. Only the two colliders are filled
    // in; a test that depends on impact speed has to supply it another way, as the rim swing test
    // does.
    void Touch(Platform::SceneObject& part, TrainingBallController& ball) {
        Platform::Collision collision;
        collision.self = part.Get<Platform::Collider>();
        collision.other = ball.BallTransform()->Owner().Get<Platform::CircleCollider>();
        part.Get<KCollisionEnter2DEventDispatcher>()->OnCollisionEnter(collision);
    }
    Platform::SceneObject& HoopPart(const char* path) { return *Hoop().Object().FindChild(path); }
    float RimY() { return Hoop().LeftColliderTransform()->GetTransform().Position().y; }
    // The midpoint lies strictly between the markers, which the exclusive bounds require: markers
    // at -8 and -7 give -7.5.
    float RingX() {
        return (Hoop().LeftColliderTransform()->GetTransform().Position().x +
                Hoop().RightColliderTransform()->GetTransform().Position().x) *
               0.5f;
    }
    float RimAngle() { return Hoop().RimContainer()->GetTransform().Rotation(); }
    // Counts direct children only. Searching for the prefix at position 0 alone makes rfind a
    // "starts with" test, and each dot's own active flag decides whether it counts.
    static int ShownDots(const Game::GameplayTrajectoryView* view) {
        int shown = 0;
        for (const auto& child : view->Object().Children())
            if (child->Name().rfind("Point_", 0) == 0 && child->ActiveSelf()) ++shown;
        return shown;
    }
};

TEST_F(TrainingFieldTest, AnUntouchedBasketIsCleanAndOneFloorTouchMakesItNormal) {
    const struct {
        int groundTouches;
        const char* clip;
        bool effect;
    } cases[] = {{0, TrainingGameplayView::CLEAN_SHOT_CLIP, true},
                 {1, TrainingGameplayView::NORMAL_SHOT_CLIP, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groundTouches);
        Platform::AudioSystem::Current().ClearHistory();
        // The step begins 0.05 above the rim and ends exactly on it, the smallest descent that
        // still counts as a basket.
        TrainingBallController& ball = Flying({RingX(), RimY() + 0.05f}, {RingX(), RimY()});
        // The count is written directly, so the floor's own touch handling plays no part in this
        // case.
        ball.Data()->GroundTouchCount = c.groundTouches;
        Field().CheckActiveBallsPositionForScore();
        EXPECT_TRUE(ball.Data()->DidBallScored);
        EXPECT_EQ(PlayedCount(c.clip), 1);
        EXPECT_EQ(Hoop().CleanShotAnimationController()->Object().ActiveSelf(), c.effect);
        EXPECT_TRUE(Field().ActiveBallList().empty()) << "a scored ball leaves the list in its step";
        EXPECT_TRUE(ball.FadeOutAnimationController()->HasPlayed());
        // The remaining lines reset the field for the next case. The effect is switched off by
        // hand, or the second case, which expects none, would find the first one's still active. A
        // new ball is prepared for Flying to pick up.
        ball.Destroy();
        Hoop().CleanShotAnimationController()->Object().SetActive(false);
        Balls().SpawnBall({-3.0f, 0.0f, 0.0f}, Common::BallPoint::OnePt, 0.0f, {});
        Balls().PrepareBall();
    }
}

TEST_F(TrainingFieldTest, ABallRisingThroughTheRingOrTouchingTheGroundTwiceIsDropped) {
    // The x is within the ring and the step crosses the rim upwards, from 0.05 below to 0.05
    // above, so only the direction differs from a basket.
    TrainingBallController& rising = Flying({RingX(), RimY() - 0.05f}, {RingX(), RimY() + 0.05f});
    Field().CheckActiveBallsPositionForScore();
    EXPECT_TRUE(rising.Data()->DidBallWentThroughHoopFromBottom);
    EXPECT_TRUE(Field().ActiveBallList().empty());

    Balls().SpawnBall({-3.0f, 0.0f, 0.0f}, Common::BallPoint::OnePt, 0.0f, {});
    Balls().PrepareBall();
    // Last and current positions are equal, so no rim crossing can take this ball off the list;
    // the ground touches decide.
    TrainingBallController& bouncing = Flying({-3.0f, 0.0f}, {-3.0f, 0.0f});
    Platform::SceneObject& floor = *Field().Object().FindChild("Ground/Floor");
    Touch(floor, bouncing);
    EXPECT_FALSE(bouncing.FadeOutAnimationController()->HasPlayed()) << "the first touch starts no fade";
    // This check between the touches shows that one touch keeps the ball in play. Without it, a
    // drop on the first touch would go unnoticed.
    Field().CheckActiveBallsPositionForScore();
    EXPECT_EQ(Field().ActiveBallList().size(), 1u);
    Touch(floor, bouncing);
    EXPECT_TRUE(bouncing.FadeOutAnimationController()->HasPlayed());
    Field().CheckActiveBallsPositionForScore();
    EXPECT_TRUE(Field().ActiveBallList().empty());
}

TEST_F(TrainingFieldTest, EachHoopTouchTakesTheCleanChanceWithItsOwnFeedback) {
    const struct {
        const char* path;
        Preset haptic;
        bool bankShotClip;
    } cases[] = {{"Backboard", Preset::MediumImpact, true},
                 {"ColliderContainer/LeftCollider", Preset::HeavyImpact, false},
                 {"ColliderContainer/RightCollider", Preset::HeavyImpact, false}};
    TrainingBallController& ball = Flying({0.0f, 0.0f}, {0.0f, 0.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Platform::Haptics::ClearHistory();
        Platform::AudioSystem::Current().ClearHistory();
        // One ball serves all three parts, so the flag is lowered each time to prove that this
        // very touch raises it.
        ball.Data()->DidBallTouchedTheHoop = false;
        Touch(HoopPart(c.path), ball);
        EXPECT_TRUE(ball.Data()->DidBallTouchedTheHoop);
        // Stops the test here if nothing was played, since calling back() on an empty list is
        // undefined.
        ASSERT_FALSE(HapticsPlayed().empty());
        EXPECT_EQ(HapticsPlayed().back(), c.haptic);
        EXPECT_EQ(PlayedCount(TrainingHoopController::BANK_SHOT_CLIP), c.bankShotClip ? 1 : 0);
    }
}

TEST_F(TrainingFieldTest, AnOutsideRimHitSwingsTheRimAsHardAsItCameAtMostFiveDegrees) {
    // The swing starts against the velocity's sign and fades by thirds. A velocity of 3 gives -3,
    // 3, -2, 2, -1, 0. A velocity of -12 is first limited to -5, giving 5, -5, 10/3, -10/3, 5/3,
    // 0.
    const struct {
        float yVelocity;
        float angles[6];
        bool heard;
    } cases[] = {{3.0f, {-3.0f, 3.0f, -2.0f, 2.0f, -1.0f, 0.0f}, false},
                 {-12.0f, {5.0f, -5.0f, 10.0f / 3.0f, -10.0f / 3.0f, 5.0f / 3.0f, 0.0f}, true}};
    // The step ends, seconds from the hit.
    const float ends[6] = {0.1f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yVelocity);
        Platform::AudioSystem::Current().ClearHistory();
        TrainingHoopShakeAnimationController& shake = *Hoop().ShakeAnimationController();
        // The velocity has to be set before Play, which starts the swing from it.
        shake.SetYVelocity(c.yVelocity);
        shake.Play();
        EXPECT_EQ(PlayedCount(TrainingHoopShakeAnimationController::HOOP_COLLISION_CLIP), c.heard ? 1 : 0);
        float elapsed = 0.0f;
        for (int i = 0; i < 6; ++i) {
            // Tweens run on frame time: frames of exactly the step's remainder.
            engine.Tick(ends[i] - elapsed);
            // The ends are totals, not durations, so the time already spent is kept: the third
            // tick is 0.25 - 0.2 = 0.05 s.
            elapsed = ends[i];
            EXPECT_NEAR(RimAngle(), c.angles[i], 0.05f) << "step " << i + 1;
        }
    }
}

TEST_F(TrainingFieldTest, TheSnapLineShowsAtPrepareStaysThroughASnappedShotAndHidesOnTheRest) {
    const Game::GameplayTrajectoryView* snap = Field().SnapView();
    const Game::GameplayTrajectoryView* aim = Field().TrajectoryView();
    EXPECT_GT(ShownDots(snap), 0) << "drawn when the ball became shootable, assist on";

    // A snapped shot leaves it on screen while the ball flies.
    const Platform::Vec2 assisted = Ball().GetSnapVelocity();
    // Works backwards from the wanted velocity to the drag that yields it. If the assisted
    // velocity were (4, 11), the first-touch velocity (0, 9) and the multiplier 2, the pull would
    // be (4, 2), passed on as its direction and half its length.
    const Platform::Vec2 pull =
        assisted - App::Config::BALL_DIRECTION_ON_FIRST_TOUCH * App::Config::BALL_VELOCITY_ON_FIRST_TOUCH;
    Ball().SetVelocity(pull.Normalized(), pull.Length() / App::Config::BALL_FORCE_MULTIPLIER);
    EXPECT_GT(ShownDots(aim), 0);
    Gameplay().ShootBall();
    EXPECT_GT(ShownDots(snap), 0);

    // The next ball, aimed off the assist: the release hides it.
    ASSERT_TRUE(
        RunUntil([] { return Ball().UserBallState() == TrainingBallModule::BallState::Shooting; }, 5.0f));
    // A flat drag to the right replaces the aim, so this release is not a snapped one.
    Ball().SetVelocity({1.0f, 0.0f}, 10.0f);
    Gameplay().ShootBall();
    EXPECT_EQ(ShownDots(snap), 0);

    // Assist off hides it at once; on again while a ball waits draws it from that ball.
    ASSERT_TRUE(
        RunUntil([] { return Ball().UserBallState() == TrainingBallModule::BallState::Shooting; }, 5.0f));
    EXPECT_GT(ShownDots(snap), 0);
    // The call toggles the assist, so the second one below restores it.
    Ball().ReverseAllowSnap();
    EXPECT_EQ(ShownDots(snap), 0);
    Ball().ReverseAllowSnap();
    EXPECT_GT(ShownDots(snap), 0);

    // Leaving hides both lines.
    Ball().SetVelocity({-1.0f, 0.0f}, 10.0f);
    // The drag just before this puts dots on the aim line, so finding none afterwards shows that
    // leaving removed them.
    State().FinishTraining();
    EXPECT_EQ(ShownDots(snap), 0);
    EXPECT_EQ(ShownDots(aim), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
