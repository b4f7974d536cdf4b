/*
 * Drives one TransitionView through its cycle on a simulated engine: a start shows the content,
 * the callback and then the completion event fire once it is covered, and an end plays the
 * disappear state until the view is idle again. The fixture loads the init scene and borrows
 * pointers to the view, its animation player and its content child. Time moves only when a test
 * ticks the engine, and the callbacks append to a shared order list that the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TransitionView.h"
#include "ui/mvc/MvcFactory.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Tessaly::Swishvale::App::TransitionView;

namespace {

// Seconds per tick, so a run of 0.2 seconds takes about ten frames.
constexpr float FRAME = 0.02f;

class TransitionViewTest : public ::testing::Test {
protected:
    TransitionViewTest() {
        // The builder runs again on a second load, which is how the first test gets its extra
        // copy.
        engine.Scenes().Register("01-Init", [](Platform::Scene& scene) {
            Swishvale::Mvc::MvcFactory::Instance().PlaceView<TransitionView>(scene);
        });
        engine.Scenes().LoadImmediately("01-Init");
        view = TransitionView::Instance();
        animator = view->Object().Get<Platform::AnimationPlayer>();
        content = view->Object().FindChild("Content");
        // One frame has passed before a test body begins, so the frame counts in the tests start
        // after it.
        engine.Tick(FRAME);
    }

    std::string State() const { return std::string(animator->CurrentState()); }

    Platform::Engine engine;
    TransitionView* view = nullptr;
    Platform::AnimationPlayer* animator = nullptr;
    Platform::SceneObject* content = nullptr;
    std::vector<std::string> order;
};

TEST_F(TransitionViewTest, TheViewStartsHiddenAndIdleAndAnotherCopyDestroysItself) {
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(view->IsTransitionActive());
    EXPECT_FALSE(view->AllowEndTransition());

    engine.Scenes().LoadImmediately("01-Init");  // the restart's new init scene
    // The extra copy gets a frame to go away before the root objects are counted.
    engine.Tick(FRAME);
    EXPECT_EQ(TransitionView::Instance(), view);
    int views = 0;
    for (Platform::SceneObject* root : engine.Scenes().AllRootObjects())
        if (root->Name() == "TransitionView") ++views;
    EXPECT_EQ(views, 1);
}

TEST_F(TransitionViewTest, TheCallbackRunsOnceWhenCoveredAndTheEventFollowsIt) {
    view->OnTransitionCompleteEvent.Add([this] { order.push_back("event"); });
    view->StartTransition([this] { order.push_back("callback"); });
    EXPECT_TRUE(view->IsTransitionActive());
    engine.RunFor(0.2, FRAME);
    EXPECT_TRUE(order.empty()) << "still covering";
    EXPECT_TRUE(content->ActiveSelf());

    // This makes 0.7 seconds since the start, so the cover must finish between 0.2 and 0.7
    // seconds.
    engine.RunFor(0.5, FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "event"}));
    EXPECT_TRUE(view->AllowEndTransition());
    engine.RunFor(2.0, FRAME);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(TransitionViewTest, ASecondStartReplacesTheCallbackAndAnEmptyOneOnlyRaisesTheEvent) {
    view->OnTransitionCompleteEvent.Add([this] { order.push_back("event"); });
    view->StartTransition([this] { order.push_back("first"); });
    engine.RunFor(0.1, FRAME);
    // Only 0.1 seconds in, the first cover is still running; the event must come once in total,
    // not once per start.
    view->StartTransition([this] { order.push_back("second"); });
    engine.RunFor(1.0, FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "event"}));

    // The event handler stays subscribed, so a leftover "second" callback would show up here
    // beside the event.
    order.clear();
    view->StartTransition(nullptr);
    engine.RunFor(1.0, FRAME);
    EXPECT_EQ(order, std::vector<std::string>{"event"});
}

TEST_F(TransitionViewTest, EndTransitionPlaysTheDisappearStateOnTheSecondFrameAndTheEndGoesIdle) {
    view->StartTransition(nullptr);
    engine.RunFor(1.0, FRAME);
    ASSERT_TRUE(view->AllowEndTransition());

    view->EndTransition();
    // EndTransition only requests the change: the state is the same right after the call and after
    // one tick, and switches on the second.
    EXPECT_EQ(State(), TransitionView::APPEAR_STATE);
    engine.Tick(FRAME);
    EXPECT_EQ(State(), TransitionView::APPEAR_STATE) << "not on the first frame";
    engine.Tick(FRAME);
    EXPECT_EQ(State(), TransitionView::DISAPPEAR_STATE);
    EXPECT_TRUE(view->IsTransitionActive()) << "uncovering";

    engine.RunFor(1.0, FRAME);
    EXPECT_FALSE(view->AllowEndTransition());
    EXPECT_FALSE(view->IsTransitionActive());
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(content->FindChild("Appear")->ActiveSelf());
    EXPECT_FALSE(content->FindChild("Disappear")->ActiveSelf());
}

TEST_F(TransitionViewTest, EndTransitionWithoutATransitionStillPlaysTheDisappearState) {
    view->EndTransition();
    engine.Run(2, FRAME);
    EXPECT_EQ(State(), TransitionView::DISAPPEAR_STATE);
    engine.RunFor(1.0, FRAME);
    EXPECT_FALSE(view->IsTransitionActive());
}

}  // namespace
