// Training's ball objects: the slingshot's pull and stretch, the launch's spin, the shadow,
// the fade-out that ends a ball, and the pool that parks and hands them out.

#include <gtest/gtest.h>

#include <cmath>

#include "TrainingTestSupport.h"
#include "app/Config.h"
#include "app/RepositoryContainer.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/LineRenderer.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Transform.h"
#include "tutorial/presentation/training/gameplay/TrainingBallAnimationControllers.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerComponents.h"
#include "tutorial/presentation/training/gameplay/TrainingBallPoolBehaviour.h"
#include "tutorial/presentation/training/gameplay/TrainingPoolContainer.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

using Platform::Vec3;

class TrainingBallTest : public TrainingSceneTest {
protected:
    // Brings the scene to the first shot before a test's body runs, so each test starts with a
    // ball waiting on its spot.
    TrainingBallTest() { ToFirstShot(); }
    // Looks up the last spawned ball on each call. A reference taken earlier keeps pointing at the
    // older ball after another spawn.
    static TrainingBallController& Waiting() { return *Balls().LastSpawnedBall(); }
    static TrainingBallPoolBehaviour& Pool() {
        return *TrainingPoolContainer::Instance()->TrainingBallPool();
    }
    // Reads the second key of the width curve, so the curve needs at least two keys.
    static float Middle(const Platform::LineRenderer& line) { return line.WidthCurve().Keys()[1].value; }
};

TEST_F(TrainingBallTest, TheSlingshotPullsBackAgainstTheShotAndStretchesTheBallUpToItsLimit) {
    const struct {
        float speed;
        float pull;
        float inside;
        float outside;
    } cases[] = {
        // Halfway: each band's middle halfway between its rest (1) and its minimum.
        {9.25f, 0.6f, 0.57f, 0.595f},
        // At about 18.5 and above the pull stops at 1.2, the bands at their minimums.
        {18.5f, 1.2f, 0.14f, 0.19f},
        {30.0f, 1.2f, 0.14f, 0.19f},
    };
    TrainingBallController& ball = Waiting();
    TrainingBallControllerSlingshotComponent& slingshot = *ball.SlingshotComponent();
    // All cases run on the same ball without a reset, so each update must work from the spawn
    // spot. If pulls added up, the third case would not stay at 1.2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        slingshot.UpdateSlingshot({1.0f, 0.0f, 0.0f}, c.speed);
        const Vec3 at = ball.BallTransform()->Position();
        // The shot points right, so the ball is drawn to the left of its spot and the difference
        // is positive.
        EXPECT_NEAR(ball.BallSpawnPosition.x - at.x, c.pull, 2e-3f) << "pulled against the shot";
        EXPECT_NEAR(at.y, ball.BallSpawnPosition.y, 1e-4f);
        const Vec3 scale = ball.BallTransform()->LocalScale();
        // A tenth of the pull goes onto x and comes off y: the full pull of 1.2 gives 1.12 and
        // 0.88.
        EXPECT_NEAR(scale.x, 1.0f + c.pull / 10.0f, 2e-4f);
        EXPECT_NEAR(scale.y, 1.0f - c.pull / 10.0f, 2e-4f);
        EXPECT_EQ(scale.z, 1.0f);
        EXPECT_NEAR(Middle(*slingshot.LineRendererInside()), c.inside, 2e-3f);
        EXPECT_NEAR(Middle(*slingshot.LineRendererOutside()), c.outside, 2e-3f);
        EXPECT_EQ(slingshot.LineRendererInside()->PositionCount(), 7);
    }
}

TEST_F(TrainingBallTest, TheLaunchSpinsAgainstItsDirectionAndDropsThePullAndBands) {
    const struct {
        Platform::Vec2 velocity;
        float spin;
    } cases[] = {{{-3.0f, 4.0f}, -100.0f}, {{0.0f, 5.0f}, 100.0f}, {{3.0f, 4.0f}, 100.0f}};
    // The three velocities all have a length of 5, so only the direction can change the spin. A
    // shot straight up, with x at 0, spins like one to the right.
    for (const auto& c : cases) {
        // Fetched anew for each case, since the previous ball has been destroyed and another one
        // spawned.
        TrainingBallController& ball = Waiting();
        // Pulls and stretches the ball first, so that the launch has something to undo. Otherwise
        // the checks on scale, place and bands would hold by themselves.
        ball.SlingshotComponent()->UpdateSlingshot({1.0f, 0.0f, 0.0f}, 20.0f);
        Balls().ShootBall(c.velocity);
        EXPECT_NEAR(ball.BallRigidBody2D()->AngularVelocity(), c.spin, 1e-3f);
        EXPECT_EQ(ball.BallRigidBody2D()->Type(), Platform::BodyType::Dynamic);
        EXPECT_EQ(ball.State, Game::BallState::InAir);
        EXPECT_EQ(ball.BallTransform()->LocalScale().x, 1.0f);
        EXPECT_NEAR(ball.BallTransform()->Position().x, ball.BallSpawnPosition.x, 1e-5f)
            << "back at the spot";
        EXPECT_FALSE(ball.SlingshotComponent()->LineRendererInside()->Object().ActiveSelf());
        // As a trigger the waiting ball bumps into nothing. The launch has to turn that off for
        // the ball to collide in flight.
        EXPECT_FALSE(ball.Object().GetInChildren<Platform::CircleCollider>(true)->IsTrigger());
        ball.Destroy();
        // The next ball for the next case.
        Balls().SpawnBall({-3.0f, 0.0f, 0.0f}, Common::BallPoint::OnePt, 0.0f, {});
        // A spawned ball has to be prepared before it can be shot.
        Balls().PrepareBall();
    }
}

TEST_F(TrainingBallTest, TheShadowShrinksAndFadesWithHeight) {
    TrainingBallControllerShadowComponent& shadow = *Waiting().ShadowComponent();
    // The scale starts at 0.3 and gains 0.1 for each unit of height, so 3 gives 0.6 and 7 gives
    // 1.0, where it stays for anything higher.
    const struct {
        float height;
        float scale;
    } cases[] = {{0.0f, 0.3f}, {3.0f, 0.6f}, {7.0f, 1.0f}, {12.0f, 1.0f}};
    for (const auto& c : cases) {
        shadow.UpdateScale(c.height);
        EXPECT_NEAR(shadow.Object().GetTransform().LocalScale().x, c.scale, 1e-5f) << c.height;
    }
    // Alpha runs the other way, from 1 at the ground to 0 at a height of 10.
    shadow.UpdateAlpha(0.0f);
    EXPECT_EQ(shadow.ImgBallShadow()->GetColor().a, 1.0f);
    shadow.UpdateAlpha(10.0f);
    EXPECT_EQ(shadow.ImgBallShadow()->GetColor().a, 0.0f);
}

TEST_F(TrainingBallTest, AFadeEndsTheBallTwoSecondsLaterAndParksItBeforeItHides) {
    TrainingBallController& ball = Waiting();
    Balls().ShootBall({0.0f, 0.0f});
    bool parkedWhenHeard = false;
    // Records the state at the moment the event is heard. After the fade it could no longer be
    // told whether parking or hiding came first.
    ball.OnBallDestroyedEvent.Add([&](Core::KEventSender, const TrainingBallDestroyedEventArgs&) {
        parkedWhenHeard = ball.Visible() && ball.Object().Parent() == &Pool().Object();
    });
    ball.DestroyBall();
    // Cleared as soon as the fade begins, not when it ends.
    EXPECT_FALSE(ball.AllowDestroyBall()) << "a fade that has started is not started again";
    // The two waits, 1.9 s and then 0.2 s more, bracket the two seconds of the fade from both
    // sides.
    Seconds(1.9f);
    EXPECT_TRUE(ball.Visible());
    Seconds(0.2f);
    EXPECT_FALSE(ball.Visible());
    EXPECT_EQ(ball.State, Game::BallState::Hidden);
    EXPECT_EQ(ball.Data(), nullptr);
    EXPECT_TRUE(parkedWhenHeard) << "parked before it hides";
    const Platform::SphereCollider* sphere = ball.Object().GetInChildren<Platform::SphereCollider>(true);
    // The sphere collider is moved far off along z and made a trigger while the ball is parked.
    // The pool has to put both back, to -0.1 and solid, before it hands the ball out again.
    EXPECT_EQ(sphere->Object().GetTransform().LocalPosition().z, 100.0f);
    EXPECT_TRUE(sphere->IsTrigger());
}

TEST_F(TrainingBallTest, ABallUsedTheTenthTimeIsHandedOutAsOnItsFirstUse) {
    // This ball stays in flight throughout the test, so the pool has to serve the ten uses besides
    // it.
    Balls().ShootBall({0.0f, 0.0f});
    for (int use = 0; use < 10; ++use) {
        Platform::SceneObject* object = Pool().GetObject();
        ASSERT_NE(object, nullptr) << "use " << use;
        auto* ball = object->Get<TrainingBallController>();
        EXPECT_EQ(ball->BallTransform()->Position().x, 0.0f);
        EXPECT_EQ(ball->BallTransform()->Position().y, 0.0f);
        EXPECT_EQ(ball->BallTransform()->Rotation(), 0.0f);
        // Either there is no body yet or it is kinematic. A body left dynamic by the last shot
        // would start to fall before the next one.
        EXPECT_EQ(ball->BallRigidBody2D() == nullptr ||
                      ball->BallRigidBody2D()->Type() == Platform::BodyType::Kinematic,
                  true);
        EXPECT_TRUE(object->GetInChildren<Platform::CircleCollider>(true)->IsTrigger());
        const Platform::SphereCollider* sphere = object->GetInChildren<Platform::SphereCollider>(true);
        EXPECT_EQ(sphere->Object().GetTransform().LocalPosition().z, -0.1f);
        EXPECT_FALSE(sphere->IsTrigger());
        // Shown, shot and ended as a spawn would.
        object->SetActive(true);
        ball->SetData(std::make_shared<TrainingBallControllerData>());
        ball->Show();
        ball->PrepareBall();
        ball->ShootBall({2.0f, 3.0f});
        // Ends the ball at once, without the two-second fade, so it is back in the pool when the
        // next round asks for one.
        ball->Destroy();
    }
    // If each use left its subscription behind, the count would reach 11 here: ten from the loop
    // and one for the ball in flight.
    EXPECT_LE(Pool().BallSubscriptionCount(), 1u) << "one subscription per ball out: the first one flies";
}

TEST_F(TrainingBallTest, TheInsideBandTakesThePlayersBallColour) {
    auto* profiles = App::RepositoryContainer::Instance().Get<App::RepositorySlot::PlayerProfile>();
    // Loads the profiles only when none are there, so data that is already loaded is not replaced.
    if (profiles->DataCollection() == nullptr) profiles->Load();
    auto* profile = managers->Get<App::AppManagerSlot::PlayerProfile>();
    ASSERT_NE(profile, nullptr);
    const struct {
        const char* ballId;
        Platform::Color colour;
    } cases[] = {{"2", Platform::Color::FromBytes(0x00, 0x90, 0xFF)},
                 {"0", Platform::Color::FromBytes(0xF5, 0x7F, 0x29)}};
    for (const auto& c : cases) {
        profile->PlayerProfileData().BallId = c.ballId;
        // Changing the id alone is not enough: the pool has to load again for its balls to take
        // the new colour.
        Pool().LoadBallSprites();
        for (Platform::SceneObject* object : Pool().PooledObjects()) {
            const Platform::LineRenderer* inside =
                object->Get<TrainingBallController>()->SlingshotComponent()->LineRendererInside();
            const Platform::Color colour = inside->ColorGradient().Evaluate(0.5f);
            // The tolerance is smaller than one step of a colour byte, 1/255 or about 0.004, so a
            // colour that is off by a single step would fail.
            EXPECT_NEAR(colour.r, c.colour.r, 1e-3f) << c.ballId;
            EXPECT_NEAR(colour.g, c.colour.g, 1e-3f) << c.ballId;
            EXPECT_NEAR(colour.b, c.colour.b, 1e-3f) << c.ballId;
        }
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
