// The tutorial hoop's answers to touches and finished steps: haptics and sounds, the rim's
// swing and the points text over the ring.

#include <gtest/gtest.h>

#include "TutorialGameplayTestSupport.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "platform/physics/CircleCollider.h"
#include "platform/tween/Tweens.h"
#include "ui/controls/BorderedTextMeshComponent.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

using Preset = Platform::Haptics::Preset;
using Components::EventDispatcher::KCollisionEnter2DEventDispatcher;

class TutorialHoopTest : public TutorialFieldFixture {
protected:
    // A contact of `ball`'s circle with the hoop part at `path`, as the physics world reports it.
    void Touch(const char* path, TutorialBall& ball) {
        Platform::SceneObject* part = Hoop().Object().FindChild(path);
        ASSERT_NE(part, nullptr);
        Platform::Collision collision;
        collision.self = part->Get<Platform::Collider>();
        collision.other = ball.BallTransform()->Owner().Get<Platform::CircleCollider>();
        part->Get<KCollisionEnter2DEventDispatcher>()->OnCollisionEnter(collision);
    }
    float RimAngle() const { return Hoop().RimContainer()->GetTransform().LocalRotation(); }
};

TEST_F(TutorialHoopTest, EveryTouchTakesTheCleanChanceWithItsOwnFeedback) {
    struct Case {
        const char* path;
        Preset haptic;
        bool bankShotClip;
    };
    const Case cases[] = {
        {"Backboard", Preset::MediumImpact, true},
        {"ColliderContainer/LeftCollider", Preset::HeavyImpact, false},
        {"ColliderContainer/RightCollider", Preset::HeavyImpact, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Platform::Haptics::ClearHistory();
        Platform::AudioSystem::Current().ClearHistory();
        TutorialBall* ball = ReadyBall({0.0f, 0.0f});
        Touch(c.path, *ball);
        EXPECT_TRUE(ball->Data()->DidBallTouchedTheHoop);
        ASSERT_FALSE(HapticsPlayed().empty());
        EXPECT_EQ(HapticsPlayed().back(), c.haptic);
        EXPECT_EQ(Played(TutorialHoop::BANK_SHOT_CLIP), c.bankShotClip);
        ball->Destroy();
    }
}

TEST_F(TutorialHoopTest, AnOutsideRimHitSwingsTheRimAsHardAsItCameAtMostFiveDegrees) {
    struct Case {
        float yVelocity;
        float swing;  // the first step's angle
        bool heard;
    };
    const Case cases[] = {{-3.0f, 3.0f, false}, {-12.0f, 5.0f, true}, {12.0f, -5.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yVelocity);
        Platform::AudioSystem::Current().ClearHistory();
        Hoop().PlayShakeAnimation(c.yVelocity);
        // 0.1 s to the first swing, 0.1 s to the other side.
        Physics(5);
        EXPECT_NEAR(RimAngle(), c.swing, 1e-3f);
        Physics(5);
        EXPECT_NEAR(RimAngle(), -c.swing, 1e-3f);
        EXPECT_EQ(Played(TutorialHoop::HOOP_COLLISION_CLIP), c.heard);
        // Four settling steps of 0.05 s; the last ends at rest.
        Physics(10);
        EXPECT_NEAR(RimAngle(), 0.0f, 1e-3f);
    }
}

TEST_F(TutorialHoopTest, OnlyAFinishedScoreStepFloatsItsPoints) {
    Components::UI::BorderedTextMeshComponent& text = *Hoop().TxtScore();
    TutorialScenePartStepFinishedEventArgs step;
    step.Data.ScenePartActionType = Data::TutorialScenePartActionType::Input;
    step.Data.ScenePartBallData.Point = Data::TutorialBallPoint::ThreePts;
    Hoop().OnTutorialStepFinished(nullptr, step);
    EXPECT_FALSE(text.Object().ActiveSelf());

    step.Data.ScenePartActionType = Data::TutorialScenePartActionType::Score;
    Hoop().OnTutorialStepFinished(nullptr, step);
    EXPECT_TRUE(text.Object().ActiveSelf());
    EXPECT_EQ(text.Text(), "+3");
    // It grows and rises, then shrinks away and hides by itself.
    Physics(25);
    EXPECT_GT(text.Object().GetTransform().LocalScale().x, 0.9f);
    Physics(70);
    EXPECT_FALSE(text.Object().ActiveSelf());
    EXPECT_EQ(text.Object().GetTransform().LocalScale().x, 0.0f);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
