/*
 * Tests the timing of the "no connection" toast, which hides 3 seconds after a show. Engine time
 * is advanced by hand in small frames, so the hides that are still pending can be followed
 * exactly.
 */
#include <gtest/gtest.h>

#include "app/NoConnectionView.h"
#include "ui/mvc/MvcFactory.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Canvas.h"

using namespace Tessaly;
using Tessaly::Swishvale::App::NoConnectionView;

namespace {

constexpr float FRAME = 0.05f;

class NoConnectionViewTest : public ::testing::Test {
protected:
    NoConnectionViewTest() {
        Platform::SceneObject* canvas = Platform::SceneObject::Create("Canvas");
        canvas->AddBehaviour<Platform::Canvas>();
        view = Swishvale::Mvc::MvcFactory::Instance().PlaceView<NoConnectionView>(*canvas);
        toast = view->Object().FindChild("View");
    }

    Platform::Engine engine;
    NoConnectionView* view = nullptr;
    Platform::SceneObject* toast = nullptr;
};

TEST_F(NoConnectionViewTest, EachShowSchedulesItsOwnHideAndNoneIsCancelled) {
    EXPECT_FALSE(toast->ActiveSelf());
    view->ShowView();
    EXPECT_TRUE(toast->ActiveSelf());
    // The second show comes at 2.0 s, so its hide is due at 5.0 s. The checks at 2.9 s and 3.1 s
    // enclose the first hide, which the second show did not postpone.
    engine.RunFor(2.0, FRAME);
    view->ShowView();
    engine.RunFor(0.9, FRAME);
    EXPECT_TRUE(toast->ActiveSelf());
    engine.RunFor(0.2, FRAME);
    EXPECT_FALSE(toast->ActiveSelf()) << "3 s after the first call";

    // Shown again before the second call's hide comes: that hide still ends it early.
    engine.RunFor(0.5, FRAME);
    // This show comes at 3.6 s and its own hide would be due at 6.6 s, yet the toast is gone by
    // 5.1 s.
    view->ShowView();
    engine.RunFor(1.5, FRAME);
    EXPECT_FALSE(toast->ActiveSelf()) << "5 s after the first call, by the second call's hide";
}

TEST_F(NoConnectionViewTest, AHideScheduledForADestroyedToastDoesNothing) {
    view->ShowView();
    Platform::SceneObject::Destroy(&view->Object());
    // Four seconds run past the moment the hide was due, so the scheduled call meets a view that
    // no longer exists.
    engine.RunFor(4.0, FRAME);
    SUCCEED();
}

}  // namespace
