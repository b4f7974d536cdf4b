// The court's ground and removal zone acting on balls flown by the physics world: the floor
// and the stands count ground touches, the second one fades the ball out; a ball leaving the
// removal zone is gone at once, and a stale end of a zone contact removes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HoopTestSupport.h"
#include "framework/core/KMissing.h"
#include "game/presentation/ball/animations/BallFadeOutAnimationController.h"
#include "game/presentation/ball/animations/GravityAnimationController.h"
#include "game/presentation/gameplay/BallDestroyController.h"
#include "game/presentation/gameplay/GroundController.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"

using namespace Tessaly;
using Platform::Vec2;
using Swishvale::Common::UserType;
using Swishvale::Game::BallController;
using Swishvale::Game::BallDestroyedEventArgs;
using Swishvale::Game::BallEffectState;
using Swishvale::Game::BallObjectFactory;
using Swishvale::Game::BallState;
using Swishvale::Game::GroundController;

namespace {

// Counts the ends of the removal zone's contacts, to show a case did reach the zone.
class ExitCounter : public Platform::Behaviour, public Platform::ICollisionReceiver {
public:
    int exits = 0;
    void OnTriggerExit(const Platform::Collision&) override { ++exits; }
};

class GroundAndRemovalTest : public Swishvale::Game::Testing::HoopCourtTest {
protected:
    GroundAndRemovalTest() {
        ground = Part(*court, "Ground").Get<GroundController>();
        EXPECT_NE(ground, nullptr);
        if (ground != nullptr) ground->Show();
        zone = &Part(*court, "BallRemovalZone");
        exits = zone->AddBehaviour<ExitCounter>();
    }

    // Counts the ball's destruction events; the pool's part is to park the ball.
    void Watch(BallController* ball) {
        ball->OnBallDestroyedEvent.Add([this](Core::KEventSender, const BallDestroyedEventArgs& e) {
            ++destroyed;
            BallObjectFactory::Park(*e.BallController);
        });
    }

    GroundController* ground = nullptr;
    Platform::SceneObject* zone = nullptr;
    ExitCounter* exits = nullptr;
    int destroyed = 0;
};

TEST_F(GroundAndRemovalTest, TheFirstTouchOfFloorOrStandKeepsTheBallTheSecondFadesItTheThirdOnlyCounts) {
    struct Case {
        const char* name;
        Vec2 from;
        Vec2 velocity;
    };
    // The left stand rises from the floor under the left backboard, at x = -9.25.
    const Case cases[] = {{"floor", {-5.0f, -2.0f}, {0.0f, 0.0f}}, {"stand", {-7.5f, -3.0f}, {-6.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallController* ball = Launch(UserType::Player, c.from, c.velocity);
        Watch(ball);
        const int before = destroyed;
        ASSERT_TRUE(StepUntil([&] { return ball->Data()->GroundTouchCount == 1; }));
        if (std::string(c.name) == "stand") {
            EXPECT_LT(ball->BallTransform()->Position().x, -8.5f);
        }
        EXPECT_FALSE(ball->FadeOutAnimationController()->IsPlaying) << "one touch may still score";
        EXPECT_FALSE(ball->Data()->DidBallTouchedTheHoop);

        ASSERT_TRUE(StepUntil([&] { return ball->Data()->GroundTouchCount == 2; }));
        EXPECT_TRUE(ball->FadeOutAnimationController()->IsPlaying);
        EXPECT_FALSE(ball->AllowDestroyBall());
        const float fadeStarted = ball->FadeOutAnimationController()->FadeOutSequence()->Elapsed();

        ASSERT_TRUE(StepUntil([&] { return ball->Data()->GroundTouchCount == 3; }, 1.5f));
        // The fade runs on from where it was: the third touch did not start it again.
        EXPECT_GT(ball->FadeOutAnimationController()->FadeOutSequence()->Elapsed(), fadeStarted + 0.1f);
        EXPECT_EQ(destroyed, before);

        ASSERT_TRUE(StepUntil([&] { return destroyed > before; }, 2.5f));
        EXPECT_EQ(destroyed, before + 1);
        EXPECT_EQ(ball->State, BallState::Hidden);
        Platform::SceneObject::Destroy(&ball->Object());
        engine.Tick(STEP);
    }
}

// The stone ball crashes at its first touch: it stops dead, touches nothing more and ends
// when the crash has played, never faded by the ground.
TEST_F(GroundAndRemovalTest, AStoneBallCrashesAtItsFirstTouchAndEndsWithTheCrash) {
    BallController* ball = Launch(UserType::Player, {-5.0f, -2.0f}, {1.0f, 0.0f});
    ball->EffectStateList.push_back(BallEffectState::InEffectOfGravity);
    Watch(ball);
    Swishvale::Game::GravityAnimationController* gravity = ball->GravityAnimationController();
    int started = 0;
    int finished = 0;
    gravity->OnGravityAnimationStartedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++started; });
    gravity->OnGravityAnimationFinishedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++finished; });
    Platform::RigidBody* body = ball->BallRigidBody2D;
    Platform::SceneObject& bodyObject = ball->BallTransform()->Owner();
    EXPECT_FALSE(gravity->AnimContainer()->ActiveSelf());

    ASSERT_TRUE(StepUntil([&] { return ball->Data()->GroundTouchCount == 1; }));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(gravity->IsPlaying);
    EXPECT_TRUE(gravity->AnimContainer()->ActiveSelf());
    EXPECT_EQ(body->Type(), Platform::BodyType::Kinematic);
    EXPECT_EQ(body->Velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_TRUE(bodyObject.Get<Platform::CircleCollider>()->IsTrigger());
    EXPECT_TRUE(BallObjectFactory::SphereColliderOf(ball->Object())->IsTrigger());
    EXPECT_EQ(ball->ImgBall()->GetColor().a, 0.0f);
    EXPECT_EQ(ball->ShadowComponent()->ImgBallShadow()->GetColor().a, 0.0f);
    const Platform::Vec3 crashedAt = ball->BallTransform()->Position();

    ASSERT_TRUE(StepUntil([&] { return destroyed > 0; }, 2.0f));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(ball->Data(), nullptr);
    EXPECT_FALSE(gravity->IsPlaying);
    EXPECT_FALSE(gravity->AnimContainer()->ActiveSelf());
    EXPECT_NEAR(ball->BallTransform()->Position().x, crashedAt.x, 1e-4f) << "it did not move on";
    EXPECT_EQ(Core::MissingLine::Count(log, "GroundController", "GravityAnimationController"), 0);
    for (int i = 0; i < 60; ++i) engine.Tick(STEP);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(destroyed, 1);
}

// A stone ball that already touched the ground is neither crashed nor faded by later touches.
TEST_F(GroundAndRemovalTest, AStoneBallIsNotFadedByTheGround) {
    BallController* ball = Launch(UserType::Player, {-5.0f, -2.0f});
    ball->Data()->GroundTouchCount = 1;
    ball->EffectStateList.push_back(BallEffectState::InEffectOfGravity);
    ASSERT_TRUE(StepUntil([&] { return ball->Data()->GroundTouchCount == 2; }));
    EXPECT_FALSE(ball->FadeOutAnimationController()->IsPlaying);
    EXPECT_FALSE(ball->GravityAnimationController()->IsPlaying);
}

TEST_F(GroundAndRemovalTest, AGroundShownTwiceCountsEachTouchOnce) {
    ground->Show();
    BallController* ball = Launch(UserType::Player, {-5.0f, -2.0f});
    ASSERT_TRUE(StepUntil([&] { return ball->Data()->GroundTouchCount > 0; }));
    EXPECT_EQ(ball->Data()->GroundTouchCount, 1);
    EXPECT_FALSE(ball->FadeOutAnimationController()->IsPlaying);
}

TEST_F(GroundAndRemovalTest, AHiddenGroundCountsNothing) {
    ground->Hide();
    ground->Object().SetActive(true);  // the colliders stay in the world
    BallController* ball = Launch(UserType::Player, {-5.0f, -2.0f});
    EXPECT_FALSE(StepUntil([&] { return ball->Data()->GroundTouchCount > 0; }, 1.5f));
}

TEST_F(GroundAndRemovalTest, AFlyingBallLeavingTheZoneIsGoneAtOnce) {
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        SCOPED_TRACE(Platform::EnumName(user));
        BallController* ball = Launch(user, {12.0f, 2.0f}, {25.0f, 0.0f});
        Watch(ball);
        const int before = destroyed;
        ASSERT_TRUE(StepUntil([&] { return destroyed > before; }, 1.0f));
        EXPECT_EQ(destroyed, before + 1);
        EXPECT_FALSE(ball->FadeOutAnimationController()->IsPlaying);
        EXPECT_EQ(ball->State, BallState::Hidden);
        // It went as soon as its centre was out of the zone (x = 13), not later.
        EXPECT_LT(ball->BallTransform()->Position().x, 13.0f + 25.0f * STEP * 2.0f + 0.5f);
        for (int i = 0; i < 10; ++i) engine.Tick(STEP);
        EXPECT_EQ(destroyed, before + 1);
        Platform::SceneObject::Destroy(&ball->Object());
        engine.Tick(STEP);
    }
}

TEST_F(GroundAndRemovalTest, AStaleEndOfAZoneContactRemovesNothing) {
    enum class Then { TurnedKinematicInside, ReusedInsideInAir, ReusedOutsideWaiting };
    struct Case {
        const char* name;
        Then then;
    };
    const Case cases[] = {{"turned kinematic inside", Then::TurnedKinematicInside},
                          {"re-used in the air inside", Then::ReusedInsideInAir},
                          {"re-used outside, waiting", Then::ReusedOutsideWaiting}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallController* ball = Launch(UserType::Player, {0.0f, 8.0f}, {0.0f, 0.0f});
        Watch(ball);
        for (int i = 0; i < 3; ++i) engine.Tick(STEP);
        const int exitsBefore = exits->exits;
        switch (c.then) {
            case Then::TurnedKinematicInside: {
                // A magnet or a crash holds the ball in the air, a trigger touching nothing.
                Platform::RigidBody* body = ball->BallTransform()->Owner().Get<Platform::RigidBody>();
                body->SetType(Platform::BodyType::Kinematic);
                body->SetVelocity({});
                ball->BallTransform()->Owner().Get<Platform::CircleCollider>()->SetTrigger(true);
                break;
            }
            case Then::ReusedInsideInAir:
            case Then::ReusedOutsideWaiting: {
                // Ended some other way and taken from the pool again before the next step.
                ball->Destroy();
                const Vec2 at = c.then == Then::ReusedInsideInAir ? Vec2{-4.0f, -3.0f} : Vec2{20.0f, 2.0f};
                ball->Object().SetActive(true);
                ball->BallTransform()->SetPosition(at);
                auto data = std::make_shared<Swishvale::Game::BallControllerData>();
                data->UserType = UserType::Player;
                ball->SetData(data);
                ball->Show();
                ball->PrepareBall();
                if (c.then == Then::ReusedInsideInAir) {
                    ball->BallTransform()->Owner().Get<Platform::CircleCollider>()->SetTrigger(false);
                    ball->ShootBall({});
                }
                break;
            }
        }
        const int destroyedBefore = destroyed;
        for (int i = 0; i < 3; ++i) engine.Tick(STEP);
        EXPECT_GT(exits->exits, exitsBefore) << "the zone heard the contact end";
        EXPECT_EQ(destroyed, destroyedBefore);
        EXPECT_TRUE(ball->Visible());
        Platform::SceneObject::Destroy(&ball->Object());
        engine.Tick(STEP);
    }
}

}  // namespace
