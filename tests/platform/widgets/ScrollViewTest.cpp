/*
 * Drives a scroll view with pointer presses, moves and releases, and reads the outcome from the
 * anchored y of its content. The fixture is a template over the view's type, so the same layout
 * and pointer helpers serve the plain view and a subclass that alters the drag data. Each pointer
 * change is followed by a tick, so that the frame handles it before the next change arrives. Time
 * after a release is run in frames too, which is how spring and inertia are observed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WidgetTestSupport.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/ScrollView.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

// A vertical list: a 600 x 400 view at the screen's centre over content 1200 tall, so the
// content's anchored y runs from 0 (top) to 800 (bottom).
template <typename View = ScrollView>
class ScrollFixture : public WidgetTest {
protected:
    ScrollFixture() {
        RectTransform* rect = Place(Root(), "List", {960, 540}, {600, 400});
        rect->Object().AddBehaviour<Image>();
        rect->Object().AddBehaviour<RectMask>();
        view = rect->Object().template AddBehaviour<View>();
        view->SetHorizontal(false);
        content = RectTransform::Create(rect->Object(), "Content");
        // Anchors along the view's top edge and a pivot at the content's own top make y 0 mean
        // that the two tops meet. The width delta of 0 keeps the content as wide as the view.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        view->SetContent(content);
        engine.Tick(FRAME);
    }
    float Y() const { return content->AnchoredPosition().y; }
    // Presses at `from`, begins the drag 20 px along, then moves to `to` and holds there.
    void PullTo(Vec2 from, Vec2 to) {
        PointerInput& pointer = PointerInput::Current();
        pointer.Press(from);
        engine.Tick(FRAME);
        Vec2 direction = (to - from).Normalized();
        // These 20 pixels start the drag without moving the content. A pull from 540 to 320
        // therefore counts as 200, not 220.
        pointer.Move(from + direction * 20.0f);
        engine.Tick(FRAME);
        pointer.Move(to);
        engine.Tick(FRAME);
    }
    void ReleaseAt(Vec2 at) {
        PointerInput::Current().Release(at);
        engine.Tick(FRAME);
    }
    View* view = nullptr;
    RectTransform* content = nullptr;
};

using ScrollViewTest = ScrollFixture<>;

TEST_F(ScrollViewTest, ElasticPullResistsThenSpringsBack) {
    // Pulling the top of the content 200 down: the resistance halves it at this distance.
    PullTo({960, 540}, {960, 320});
    EXPECT_NEAR(Y(), -100, 0.01f);
    ReleaseAt({960, 320});
    EXPECT_LT(Y(), -50) << "it springs back over time, not at once";
    engine.RunFor(1.0, FRAME);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
    // The comparison is exact: the velocity has to end at zero, not merely fade towards it.
    EXPECT_EQ(view->Velocity(), Vec2{});
}

TEST_F(ScrollViewTest, ClampedMovementStopsAtTheEdges) {
    view->SetMovementType(ScrollView::Movement::Clamped);
    PullTo({960, 540}, {960, 320});
    EXPECT_EQ(Y(), 0.0f);
    ReleaseAt({960, 320});
    // The pointer travels 980, of which 960 counts, more than the 800 the content can move. The
    // end point lies above the screen's top edge.
    PullTo({960, 360}, {960, 1340});
    EXPECT_NEAR(Y(), 800, 0.01f);
    ReleaseAt({960, 1340});
    engine.RunFor(1.0, FRAME);
    EXPECT_NEAR(Y(), 800, 0.01f);
}

TEST_F(ScrollViewTest, InertiaCarriesAFlickAndSlowsDown) {
    for (bool inertia : {false, true}) {
        SCOPED_TRACE(inertia ? "inertia" : "no inertia");
        view->SetInertia(inertia);
        // Both passes share one view, so the content returns to the top before the second flick.
        content->SetAnchoredPosition({0, 0});
        PointerInput& pointer = PointerInput::Current();
        pointer.Press({960, 360});
        engine.Tick(FRAME);
        // The first move of 20 starts the drag and the other three add 40 each, which gives the
        // 120 expected below.
        for (float y : {380.0f, 420.0f, 460.0f, 500.0f}) {
            pointer.Move({960, y});
            engine.Tick(FRAME);
        }
        float released = Y();
        EXPECT_NEAR(released, 120, 0.01f);
        ReleaseAt({960, 500});
        if (!inertia) {
            engine.RunFor(1.0, FRAME);
            EXPECT_NEAR(Y(), released, 0.01f);
            continue;
        }
        float afterOne = Y();
        EXPECT_GT(afterOne, released);
        engine.Tick(FRAME);
        float step = Y() - afterOne;
        engine.Tick(FRAME);
        // With step as the second frame's movement, the left side is the third frame's movement
        // alone.
        EXPECT_LT(Y() - afterOne - step, step) << "each frame moves less";
        engine.RunFor(8.0, FRAME);
        EXPECT_EQ(view->Velocity(), Vec2{});
        EXPECT_GE(Y(), 0.0f);
        EXPECT_LE(Y(), 800.0f + 0.01f);
    }
}

TEST_F(ScrollViewTest, NormalizedPositionReadsAndMovesTheContent) {
    std::vector<Vec2> reported;
    view->ValueChanged.Add([&](Vec2 n) { reported.push_back(n); });
    ExpectNear(view->NormalizedPosition(), {0, 1}, 1e-4f, "top of the list");
    // The vertical value is 1 at the top and 0 at the bottom, so y is (1 - n) x 800: 0 gives 800
    // and 0.25 gives 600.
    view->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 800, 0.01f);
    view->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 600, 0.01f);
    engine.Tick(FRAME);
    // Two changes before one tick make a single report, which carries the last value.
    ASSERT_EQ(reported.size(), 1u);
    ExpectNear(reported[0], {0, 0.25f}, 1e-4f);
    engine.Tick(FRAME);
    EXPECT_EQ(reported.size(), 1u) << "raised only when the content moved";
}

// A subclass holds the pointer at a line: the drag data it changes is what the view and
// the event system then use.
class HeldScroll : public ScrollView {
public:
    float limit = 400.0f;
    // The data is passed by reference, so the limit must be applied before the base call, which
    // moves the content from it. The event system sees the same changed values afterwards.
    void OnDrag(PointerEventData& data) override {
        if (data.position.y > limit) {
            data.position.y = limit;
            data.delta.y = 0.0f;
        }
        ScrollView::OnDrag(data);
    }
};

using HeldScrollTest = ScrollFixture<HeldScroll>;

TEST_F(HeldScrollTest, SubclassChangesTheDragData) {
    PullTo({960, 360}, {960, 600});
    EXPECT_NEAR(Y(), 20, 0.01f) << "from 380, where the drag began, to the 400 line";
    EXPECT_FLOAT_EQ(events->Data().position.y, 400.0f);
    EXPECT_FLOAT_EQ(events->Data().delta.y, 0.0f);
    // The content follows the held position, 390 - 380 = 10. The stretch the pointer spent beyond
    // the line, up to 600, is not owed back.
    PointerInput::Current().Move({960, 390});
    engine.Tick(FRAME);
    EXPECT_NEAR(Y(), 10, 0.01f) << "moving back releases it at once";
    ReleaseAt({960, 390});
}

}  // namespace
