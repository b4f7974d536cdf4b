// The slingshot pointer: presses on blockers, one-frame taps, the drag vectors and the
// switch that keeps the pointer unread.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/application/input/InputManager.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Platform::Vec2;

constexpr float FRAME = 1.0f / 60.0f;

// A 1920 x 1080 screen at 100 pixels a world unit, a button of the blocker layer at the
// screen's top right, and the input manager with a recorder of its three events.
class InputManagerTest : public ::testing::Test {
protected:
    // The camera stands over the world origin, which therefore falls on the screen's centre, pixel
    // (960, 540). The pixel positions used by the tests rest on this.
    InputManagerTest() {
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        Platform::SceneObject* camera = Platform::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera->AddBehaviour<Platform::Camera>();

        Platform::SceneObject* button = Platform::SceneObject::Create("BtnCards");
        button->SetLayer(Platform::PhysicsWorld::Current().Layers().Define(InputManager::INPUT_BLOCKER_LAYER));
        button->GetTransform().SetLocalPosition({8.0f, 4.0f, 0.0f});
        // Centred on (8, 4), the box spans x 7 to 9 and y 3.5 to 4.5, which is pixels 1660 to 1860
        // by 890 to 990.
        button->AddBehaviour<Platform::BoxCollider>()->SetSize({2.0f, 1.0f});

        input = Platform::SceneObject::Create("GameManagerContainer")->AddBehaviour<InputManager>();
        input->Build();
        input->Begin();
        // Without this switch the pointer is not read and no test would see an event.
        input->SetAllowUpdateShootInputs(true);
        input->OnLeftMouseButtonClickedEvent.Add([this](Core::KEventSender, const LeftMouseButtonClickedEventArgs& e) {
            events.push_back("press");
            pressAt.push_back(e.FirstTouchPosition);
        });
        // The whole argument is kept for each frame, so a test can compare the vectors of
        // successive held frames by index.
        input->OnLeftMouseButtonDownEvent.Add([this](Core::KEventSender, const LeftMouseButtonDownEventArgs& e) {
            events.push_back("held");
            held.push_back(e);
        });
        input->OnLeftMouseButtonReleasedEvent.Add(
            [this](Core::KEventSender, const LeftMouseButtonReleasedEventArgs&) { events.push_back("release"); });
        engine.Tick(FRAME);
    }

    Platform::PointerInput& Pointer() { return Platform::PointerInput::Current(); }

    // The middle of the button: 960 + 8 * 100 and 540 + 4 * 100.
    static constexpr Vec2 ON_BUTTON{1760.0f, 940.0f};
    // World point (-5.6, -2.4), well away from the button.
    static constexpr Vec2 ON_COURT{400.0f, 300.0f};

    Platform::Engine engine;
    InputManager* input = nullptr;
    // One list for the three kinds of event, so tests check their order across kinds and not just
    // their number.
    std::vector<std::string> events;
    std::vector<Vec2> pressAt;
    std::vector<LeftMouseButtonDownEventArgs> held;
};

// Whether a drag counts is settled where the press lands; moving off the button later does not
// start one, and its release is silent too.
TEST_F(InputManagerTest, APressOnABlockerGivesNothingEvenWhenDraggedOntoTheCourt) {
    Pointer().Press(ON_BUTTON);
    engine.Tick(FRAME);
    Pointer().Move(ON_COURT);
    engine.Tick(FRAME);
    Pointer().Release(ON_COURT);
    engine.Tick(FRAME);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(input->State(), TouchState::Idle);
    // Asking directly about both points shows that the silence comes from the button and not from
    // a pointer that was never read.
    EXPECT_TRUE(input->DidTouchCollidedWithBlocker(ON_BUTTON));
    EXPECT_FALSE(input->DidTouchCollidedWithBlocker(ON_COURT));
}

// Both pointer changes arrive before a single tick. Neither may be lost, the press must come
// first, and no held event comes between them.
TEST_F(InputManagerTest, APressAndReleaseInOneFrameGivePressThenRelease) {
    Pointer().Press(ON_COURT);
    Pointer().Release(ON_COURT);
    engine.Tick(FRAME);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));
    EXPECT_EQ(input->State(), TouchState::Idle);
}

TEST_F(InputManagerTest, ThePressFrameHoldsWithZeroVectorsThenTheDragPointsBackToThePress) {
    Pointer().Press(ON_COURT);
    engine.Tick(FRAME);
    // Fatal, because the lines below index the first press and the first held event.
    ASSERT_EQ(events, (std::vector<std::string>{"press", "held"}));
    EXPECT_FLOAT_EQ(pressAt[0].x, ON_COURT.x);
    EXPECT_FLOAT_EQ(pressAt[0].y, ON_COURT.y);
    // A drag of no length has no direction; the expected answer is a plain zero vector, not the
    // result of dividing by zero.
    EXPECT_FLOAT_EQ(held[0].DirectionNormalized.x, 0.0f);
    EXPECT_FLOAT_EQ(held[0].DirectionNormalized.y, 0.0f);
    EXPECT_FLOAT_EQ(held[0].TouchPositionDifference.x, 0.0f);
    EXPECT_FLOAT_EQ(held[0].TouchPositionDifference.y, 0.0f);

    // Pulled down and left: the ball would fly up and right.
    Pointer().Move(ON_COURT - Vec2{30.0f, 40.0f});
    engine.Tick(FRAME);
    ASSERT_EQ(held.size(), 2u);
    // The difference is the press position minus the current one: moving by (-30, -40) gives (30,
    // 40). Its length is 50, so the normalized direction is (0.6, 0.8).
    EXPECT_FLOAT_EQ(held[1].TouchPositionDifference.x, 30.0f);
    EXPECT_FLOAT_EQ(held[1].TouchPositionDifference.y, 40.0f);
    EXPECT_FLOAT_EQ(held[1].DirectionNormalized.x, 0.6f);
    EXPECT_FLOAT_EQ(held[1].DirectionNormalized.y, 0.8f);

    // The pointer also jumps back to the press position here, yet that movement is not reported as
    // a drag.
    Pointer().Release(ON_COURT);
    engine.Tick(FRAME);
    EXPECT_EQ(events.back(), "release");
    EXPECT_EQ(held.size(), 2u) << "no held event on the release frame";
}

TEST_F(InputManagerTest, NothingIsReadWhileShootInputsAreNotAllowed) {
    // The switch stays off for the whole gesture, so press, move and release all pass unseen.
    input->SetAllowUpdateShootInputs(false);
    Pointer().Press(ON_COURT);
    engine.Tick(FRAME);
    Pointer().Move(ON_COURT - Vec2{50.0f, 50.0f});
    engine.Tick(FRAME);
    Pointer().Release(ON_COURT);
    engine.Tick(FRAME);
    EXPECT_TRUE(events.empty());

    // A release missed while switched off leaves the press open; a new press restarts the drag.
    input->SetAllowUpdateShootInputs(true);
    Pointer().Press(ON_COURT);
    engine.Tick(FRAME);
    // Switching off does not end the drag by itself: no release event is raised and the state
    // stays as it was.
    input->SetAllowUpdateShootInputs(false);
    Pointer().Release(ON_COURT);
    engine.Tick(FRAME);
    // The release happened while nothing was read, so the manager still counts the pointer as
    // down.
    EXPECT_EQ(input->State(), TouchState::Touching);
    input->SetAllowUpdateShootInputs(true);
    // Pressing 10 pixels further right tells the new start from the old one: the last recorded
    // press must be at x 410, not 400.
    Pointer().Press(ON_COURT + Vec2{10.0f, 0.0f});
    engine.Tick(FRAME);
    // No release stands between the two presses, so a listener must accept a second press as a
    // fresh start and not rely on pairs.
    EXPECT_EQ(events, (std::vector<std::string>{"press", "held", "press", "held"}));
    EXPECT_FLOAT_EQ(pressAt.back().x, ON_COURT.x + 10.0f);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
