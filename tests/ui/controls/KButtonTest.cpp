/*
 * Drives a KButton with simulated presses and engine ticks, and checks when its callback runs,
 * when a press is ignored and how the pending state ends. The fixture builds the button and ticks
 * once, so its tests begin with a started control; they then press, advance time in small steps
 * and compare. Two records carry the evidence: a count of click animation starts and the engine
 * time of each callback. A separate test without the fixture covers a button that lacks its
 * animation player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "UiTestSupport.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/KButton.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::Vec2;
using Tessaly::UI::Controls::KButton;

namespace {

// A tenth of the expected click delay, so checks can land clearly before and clearly after the
// callback.
constexpr float STEP = 0.01f;
constexpr Vec2 AT{500, 500};

// A button as its template builds it: an image to press, the platform button, an animation
// player whose "Button_Click" state counts its starts, and the KButton.
class KButtonTest : public UI::Testing::UiTest {
protected:
    KButtonTest() {
        object = &Place(Root(), "BtnPlay", AT, {200, 100})->Object();
        object->AddBehaviour<Platform::Image>();
        button = object->AddBehaviour<Platform::Button>();
        auto* animator = object->AddBehaviour<Platform::AnimationPlayer>();
        animator->AddState("Idle", std::make_shared<Platform::AnimationClip>("Idle", 0.0f));
        auto click = std::make_shared<Platform::AnimationClip>(KButton::ANIMATION_CLICK, 0.2f);
        // The event sits at time zero of the clip, so the hook below counts starts of the
        // animation, not ends.
        click->AddEvent(0.0f, "OnClickAnimationStart");
        animator->AddState(KButton::ANIMATION_CLICK, click);
        animator->AddHook(animator, "OnClickAnimationStart", [this] { ++animationStarts; });
        kbutton = object->AddBehaviour<KButton>();
        kbutton->SetButton(button);
        // Stores the engine time of each call, so a test can check the delay as well as the number
        // of calls. This listener also puts the first press handler on the button, which the
        // handler counts further down include.
        kbutton->AddOnClickListener([this] { calls.push_back(Platform::Time::SinceStart()); });
        // The control starts on this tick; the first test reads the result without ticking again.
        engine.Tick(STEP);
    }

    // Presses and releases over the button in the next frame; answers that frame's time.
    double Press(Vec2 at = AT) {
        Tap(at);
        engine.Tick(STEP);
        return Platform::Time::SinceStart();
    }

    SceneObject* object = nullptr;
    Platform::Button* button = nullptr;
    KButton* kbutton = nullptr;
    int animationStarts = 0;
    std::vector<double> calls;
};

}  // namespace

TEST_F(KButtonTest, StartTurnsThePlatformTransitionOffAndFindsTheAnimator) {
    EXPECT_EQ(button->GetTransition(), Platform::Selectable::Transition::None);
}

TEST_F(KButtonTest, APressAnimatesAtOnceAndCallsBackATenthOfASecondLater) {
    const double pressed = Press();
    engine.Tick(STEP);
    EXPECT_EQ(animationStarts, 1);
    EXPECT_TRUE(kbutton->IsClickPending());
    // Brings the time since the press to about 0.08 s, short of the 0.1 s delay; the next advance
    // takes it to about 0.13 s.
    Advance(0.07, STEP);
    EXPECT_TRUE(calls.empty());
    Advance(0.05, STEP);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0] - pressed, KButton::CLICK_DELAY, 1e-4);
    EXPECT_FALSE(kbutton->IsClickPending());
}

TEST_F(KButtonTest, ASecondPressWhilePendingIsSwallowedUnlessMultiClick) {
    // Both modes run on the same button, so the records are reset in each pass, and the closing
    // 0.3 s outlasts the last pending call.
    for (bool multiClick : {false, true}) {
        SCOPED_TRACE(multiClick ? "multi-click" : "single click");
        kbutton->SetMultiClick(multiClick);
        calls.clear();
        animationStarts = 0;
        const double first = Press();
        // Four frames here and the one inside Press put the second press 0.05 s after the first,
        // halfway through the delay.
        Advance(0.04, STEP);
        const double second = Press();
        EXPECT_NEAR(second - first, 0.05, 1e-4);
        Advance(0.3, STEP);
        ASSERT_EQ(calls.size(), multiClick ? 2u : 1u);
        EXPECT_NEAR(calls[0] - first, 0.1, 1e-4);
        if (multiClick) {
            // With multi-click each press keeps its own delay: the second call comes about 0.15 s
            // after the first press, not together with the first call.
            EXPECT_NEAR(calls[1] - second, 0.1, 1e-4);
        }
        EXPECT_EQ(animationStarts, multiClick ? 2 : 1);
    }
}

TEST_F(KButtonTest, ANonInteractableButtonDoesNothingAtAll) {
    kbutton->SetInteractable(false);
    Press();
    Advance(0.3, STEP);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(animationStarts, 0);
    EXPECT_FALSE(kbutton->IsClickPending());
}

TEST_F(KButtonTest, ADeactivatedButtonStillCallsBackAndTakesTheNextPress) {
    // A popup's close button: the popup is hidden within the tenth of a second.
    Press();
    Advance(0.05, STEP);
    object->SetActive(false);
    // Takes the time since the press to about 0.15 s, so the delay runs out while the object is
    // inactive.
    Advance(0.1, STEP);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(kbutton->IsClickPending());

    object->SetActive(true);
    engine.Tick(STEP);
    Press();
    Advance(0.2, STEP);
    EXPECT_EQ(calls.size(), 2u) << "a reused button is not left swallowing presses";
}

TEST_F(KButtonTest, ADestroyedButtonIsNotCalledBack) {
    Press();
    // From here the test reads only its own record; the object and its behaviours must not be used
    // after destruction.
    SceneObject::Destroy(object);
    Advance(0.3, STEP);
    EXPECT_TRUE(calls.empty());
}

TEST_F(KButtonTest, RemovingTheCallbackWhilePendingGetsNoCallAndEndsThePress) {
    Press();
    kbutton->RemoveOnClickListener();
    Advance(0.2, STEP);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(kbutton->IsClickPending());
    Press();
    EXPECT_EQ(animationStarts, 1) << "the press handler was removed as well";
}

TEST_F(KButtonTest, EachAddOnClickListenerAddsThePressHandlerOnceMore) {
    int latest = 0;
    kbutton->AddOnClickListener([&] { ++latest; });  // replaces the callback, handler twice
    EXPECT_EQ(button->Clicked.Count(), 2u);
    Press();
    Advance(0.2, STEP);
    EXPECT_EQ(latest, 1) << "the second handler's press is swallowed while the first is pending";
    EXPECT_TRUE(calls.empty());
    // Takes off one handler, not both, so adds and removes have to be paired.
    kbutton->RemoveOnClickListener();
    EXPECT_EQ(button->Clicked.Count(), 1u);
}

TEST_F(KButtonTest, ACallbackMayDetachItselfWhileItRuns) {
    int heard = 0;
    // Drops the fixture's listener first, which leaves a single press handler for the callback to
    // remove.
    kbutton->RemoveOnClickListener();
    kbutton->AddOnClickListener([&] {
        ++heard;
        kbutton->RemoveOnClickListener();
    });
    Press();
    Advance(0.2, STEP);
    EXPECT_EQ(heard, 1);
}

TEST_F(KButtonTest, SetDisableSwitchesTheLooksOnlyWhenTheButtonHasThem) {
    SceneObject* normal = object->CreateChild("Normal");
    SceneObject* disabled = object->CreateChild("Disable");
    kbutton->SetContainers(normal, disabled);
    kbutton->SetDisable(true);
    EXPECT_TRUE(normal->ActiveSelf());
    EXPECT_TRUE(disabled->ActiveSelf()) << "no disabled look: nothing changes";

    kbutton->SetHasDisable(true);
    kbutton->SetDisable(true);
    EXPECT_FALSE(normal->ActiveSelf());
    EXPECT_TRUE(disabled->ActiveSelf());
    // SetDisable changes the looks alone; the platform button still accepts presses.
    EXPECT_TRUE(button->Interactable());
    kbutton->SetDisable(false);
    EXPECT_TRUE(normal->ActiveSelf());
    EXPECT_FALSE(disabled->ActiveSelf());
}

// Runs its own engine, since the fixture would add the very animation player whose absence is
// tested. The start happens inside Tick, so the exception leaves through it; FAIL covers a tick
// that returns normally.
TEST(KButtonSetUpTest, AButtonWithoutAnAnimatorThrowsWhenItStarts) {
    Platform::Engine engine;
    SceneObject* object = SceneObject::Create("Broken");
    object->AddBehaviour<KButton>();
    try {
        engine.Tick(0.01f);
        FAIL() << "expected the set-up error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Animator is NULL!");
    }
}
