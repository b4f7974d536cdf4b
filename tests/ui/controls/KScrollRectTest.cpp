/*
 * Exercises KScrollRect in two respects: how it treats drags, and how its snap calls move the
 * content. Drag tests build a list, move a simulated pointer one step per frame, and compare the
 * content's position or the drag data left for later handlers. Snap tests start a tween, run the
 * engine past its duration and compare the content's position with a worked value. The fixture
 * takes distances in canvas units and converts them to screen pixels, so the same drag can be
 * repeated at another canvas scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Ease.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/ScrollView.h"
#include "ui/controls/KScrollRect.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::Components::UI;
using Tessaly::Platform::PointerInput;
using Tessaly::Platform::RectTransform;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::ScrollView;
using Tessaly::Platform::Vec2;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Sees the drag data after the scroll view on the same object has handled it.
class DragSpy : public Platform::Behaviour, public Platform::DragHandler {
public:
    std::vector<Vec2> positions;
    std::vector<Vec2> deltas;
    // The data arrives by reference, so a position rewritten by an earlier handler shows up here.
    // This behaviour must therefore be added after the scroll view, as the tests do.
    void OnDrag(Platform::PointerEventData& data) override {
        positions.push_back(data.position);
        deltas.push_back(data.delta);
    }
};

// A 600 x 400 list at the centre of a 1920 x 1080 canvas, drawn `scale` screen pixels per
// canvas unit. Its content hangs from the view's top (vertical) or left edge (horizontal).
class KScrollRectTest : public UI::Testing::UiTest {
protected:
    // The screen grows with the scale while the reference resolution stays, so scale 2 gives 3840
    // x 2160 pixels for the same 1920 x 1080 units. The base class receives the parameter, because
    // the member of the same name is not initialised until the base is built.
    explicit KScrollRectTest(float scale = 1.0f) : UiTest({1920 * scale, 1080 * scale}), scale(scale) {
        canvas->SetReferenceResolution({1920, 1080});
    }

    // Allows scrolling along one axis only. Just that axis of contentSize is used; across it the
    // content is stretched to the view, so callers pass 0 there. The engine is not ticked, which
    // leaves the caller free to set more options before the list starts.
    KScrollRect* MakeList(SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                          Vec2 contentSize, bool vertical) {
        RectTransform* rect = Place(parent, name, centre, size);
        rect->Object().AddBehaviour<Platform::Image>();
        rect->Object().AddBehaviour<Platform::RectMask>();
        auto* list = rect->Object().AddBehaviour<KScrollRect>();
        list->SetHorizontal(!vertical);
        list->SetVertical(vertical);
        RectTransform* content = RectTransform::Create(rect->Object(), name + "Content");
        if (vertical) {
            // Both anchors and the pivot lie on the top edge, so an anchored y of 0 shows the top
            // of the list, and pulling down past it makes y negative.
            content->SetAnchors({0, 1}, {1, 1});
            content->SetPivot({0.5f, 1});
            content->SetSizeDelta({0, contentSize.y});
        } else {
            // The same on the left edge: an anchored x of 0 shows the beginning, and scrolling
            // towards the right end makes x negative.
            content->SetAnchors({0, 0}, {0, 1});
            content->SetPivot({0, 0.5f});
            content->SetSizeDelta({contentSize.x, 0});
        }
        list->SetContent(content);
        return list;
    }
    // Screen pixels of a canvas point.
    Vec2 Px(Vec2 canvasPoint) const { return canvasPoint * scale; }

    // Presses at `from`, then moves `steps` times by `step` (canvas units), one frame each;
    // the pointer stays down. Answers the raw pointer positions of the drag frames.
    std::vector<Vec2> Pull(Vec2 from, Vec2 step, int steps) {
        PointerInput& pointer = PointerInput::Current();
        pointer.Press(Px(from));
        // The press gets a frame of its own before the first move, and its position is not part of
        // the result.
        engine.Tick(FRAME);
        std::vector<Vec2> raw;
        Vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            at = at + step;
            pointer.Move(Px(at));
            engine.Tick(FRAME);
            raw.push_back(Px(at));
        }
        // Remembered so that MoveBy and Release carry on from where the pull ended.
        pointerAt = at;
        return raw;
    }
    void MoveBy(Vec2 step) {
        pointerAt = pointerAt + step;
        PointerInput::Current().Move(Px(pointerAt));
        engine.Tick(FRAME);
    }
    void Release() {
        PointerInput::Current().Release(Px(pointerAt));
        // Handles the release before the caller looks at the list again.
        engine.Tick(FRAME);
    }

    float scale;
    Vec2 pointerAt{};
};

class KScrollRectScaledTest : public KScrollRectTest, public ::testing::WithParamInterface<float> {
protected:
    KScrollRectScaledTest() : KScrollRectTest(GetParam()) {}
};

}  // namespace

TEST_P(KScrollRectScaledTest, PullingPastTheLimitHoldsTheContentAndPullingBackMovesItAtOnce) {
    KScrollRect* list = MakeList(Root(), "List", {960, 540}, {600, 400}, {0, 1200}, true);
    list->SetDragLimitOn(true);
    // The limit that applies when none has been set; the bounds below rest on it.
    EXPECT_EQ(list->DragLimit(), 80.0f);
    engine.Tick(FRAME);
    RectTransform* content = list->Content();

    // Down by 300 canvas units: without the limit the elastic pull would show 120.
    Pull({960, 540}, {0, -10}, 30);
    const float held = -content->AnchoredPosition().y;
    // The pull goes 10 units a frame, so the content can overshoot the limit of 80 by less than
    // one such step before it is held.
    EXPECT_GT(held, 80.0f);
    EXPECT_LT(held, 90.0f) << "held one step past the limit, in canvas units whatever the screen";
    MoveBy({0, -40});
    EXPECT_FLOAT_EQ(-content->AnchoredPosition().y, held) << "pulling further does not move it";

    MoveBy({0, 10});
    const float released = -content->AnchoredPosition().y;
    EXPECT_LT(released, held) << "moving back moves the content back at once, it does not jump out";
    // The elastic pull gives the content only part of the pointer's 10 units, so it moves back by
    // less than that.
    EXPECT_GT(released, held - 10.0f);
    Release();
    // Time for the elastic movement to bring the content back to its top edge.
    engine.RunFor(1.0, FRAME);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.01f);
}

// Repeats the pull with one and with two pixels per canvas unit. A limit compared in pixels would
// hold the content at a different place in the second run.
INSTANTIATE_TEST_SUITE_P(CanvasScales, KScrollRectScaledTest, ::testing::Values(1.0f, 2.0f));

// Each case breaks one condition for the limit: the switch, the elastic movement, or content
// longer than the view (300 against 400). The spy must then see the pointer's positions unchanged.
TEST_F(KScrollRectTest, TheDragDataIsLeftAloneWhereTheLimitDoesNotApply) {
    struct Case {
        const char* name;
        bool limitOn;
        ScrollView::Movement movement;
        float contentHeight;
    };
    const Case cases[] = {
        {"limit off", false, ScrollView::Movement::Elastic, 1200},
        {"clamped movement", true, ScrollView::Movement::Clamped, 1200},
        {"content shorter than the view", true, ScrollView::Movement::Elastic, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KScrollRect* list = MakeList(Root(), c.name, {960, 540}, {600, 400}, {0, c.contentHeight}, true);
        list->SetDragLimitOn(c.limitOn);
        list->SetMovementType(c.movement);
        auto* spy = list->Object().AddBehaviour<DragSpy>();
        engine.Tick(FRAME);
        const std::vector<Vec2> raw = Pull({960, 540}, {0, -10}, 30);
        Release();
        ASSERT_FALSE(spy->positions.empty());
        const std::vector<Vec2> seen(spy->positions.begin(), spy->positions.end());
        // The first moves of a pull may come before the drag begins, so what was seen is compared
        // with the last raw positions. With 28 seen out of 30, for example, the first two raw ones
        // are left out.
        EXPECT_EQ(seen, std::vector<Vec2>(raw.end() - static_cast<long>(seen.size()), raw.end()));
        // The lists share one place on the screen, so the finished one is switched off before the
        // next case presses there.
        list->Object().SetActive(false);
    }
}

TEST_F(KScrollRectTest, AHorizontalListHeldAtItsRightEndKeepsThePointersHeight) {
    KScrollRect* list = MakeList(Root(), "Courts", {960, 540}, {600, 400}, {1200, 0}, false);
    list->SetDragLimitOn(true);
    // The content is 1200 wide in a view of 600, so its right end shows at 600 - 1200 = -600.
    list->Content()->SetAnchoredPosition({-600, 0});  // showing its right end
    auto* spy = list->Object().AddBehaviour<DragSpy>();
    engine.Tick(FRAME);
    // The pull drifts down by one unit a frame, so the y check would notice a height that was
    // frozen or replaced along with x.
    const std::vector<Vec2> raw = Pull({960, 540}, {-10, -1}, 30);
    ASSERT_EQ(spy->positions.size(), raw.size());
    int held = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        EXPECT_EQ(spy->positions[i].y, raw[i].y);
        if (spy->positions[i].x != raw[i].x) ++held;
    }
    // At least one frame must have had its x replaced, otherwise the height check would say
    // nothing about a held drag.
    EXPECT_GT(held, 0);
    // Measures how far the content went past its right end: the limit of 80 plus less than one
    // step of 10.
    EXPECT_LT(-600.0f - list->Content()->AnchoredPosition().x, 90.0f);
    Release();
}

TEST_F(KScrollRectTest, ACrossSwipeOnAVerticalListPagesTheEnclosingPager) {
    // A horizontal pager across the screen with a vertical list on its first page.
    RectTransform* pagerRect = Place(Root(), "Pager", {960, 540}, {1600, 800});
    pagerRect->Object().AddBehaviour<Platform::Image>();
    auto* pager = pagerRect->Object().AddBehaviour<ScrollView>();
    pager->SetVertical(false);
    RectTransform* pages = RectTransform::Create(pagerRect->Object(), "Pages");
    pages->SetAnchors({0, 0}, {0, 1});
    pages->SetPivot({0, 0.5f});
    // Three times the pager's width of 1600, so there is room to move left from the first page.
    pages->SetSizeDelta({4800, 0});
    pager->SetContent(pages);
    KScrollRect* list = MakeList(*pages->Object().Parent(), "List", {960, 540}, {600, 400}, {0, 1200}, true);
    // Puts the list below the moving pages, with the pager still among its ancestors; that is
    // where a cross swipe has to be passed on.
    list->Object().SetParent(&pages->Object());
    engine.Tick(FRAME);

    // Mostly sideways, 200 units in all. The check below asks for only 150, which leaves room for
    // movement used up before the drag begins.
    Pull({960, 540}, {-20, -2}, 10);
    EXPECT_TRUE(list->RouteToParent());
    Release();
    // The route is chosen anew for each drag, so a release must clear it, or the next vertical
    // drag would go to the pager too.
    EXPECT_FALSE(list->RouteToParent());
    EXPECT_LT(pages->AnchoredPosition().x, -150.0f) << "the pager moved";
    EXPECT_EQ(list->Content()->AnchoredPosition().y, 0.0f) << "the list did not";

    // Ends leftover motion and brings the pages within bounds before their position is noted.
    // Otherwise the pager could go on gliding during the next drag and fail the exact comparison.
    pager->StopMovement();
    pager->ClampNow();
    const float pagerX = pages->AnchoredPosition().x;
    Pull({960, 540}, {2, 20}, 10);
    EXPECT_FALSE(list->RouteToParent());
    Release();
    EXPECT_GT(list->Content()->AnchoredPosition().y, 150.0f) << "the list scrolled";
    EXPECT_EQ(pages->AnchoredPosition().x, pagerX) << "the pager stayed";
}

TEST_F(KScrollRectTest, IndexSnapsStepThroughTheChildren) {
    KScrollRect* list = MakeList(Root(), "Courts", {960, 540}, {600, 400}, {2000, 0}, false);
    // Lets the content rest outside its usual bounds, such as at -250 below, without being pulled
    // back or clamped.
    list->SetMovementType(ScrollView::Movement::Unrestricted);
    RectTransform* content = list->Content();
    for (int i = 0; i < 4; ++i) RectTransform::Create(content->Object(), "Court_" + std::to_string(i + 1));
    engine.Tick(FRAME);
    // The step is the content's width over its children, 2000 / 4 = 500, and the target is index *
    // step - step / 2. Index 0 gives -250 and index 2 gives 1000 - 250 = 750.
    for (auto [index, expected] : {std::pair{0, -250.0f}, std::pair{2, 750.0f}}) {
        SCOPED_TRACE(index);
        ASSERT_NE(list->SnapToHorizontalIndex(index, 0.25f), nullptr);
        // Runs a little past the 0.25 s of the tween, so the final position is read and not one on
        // the way.
        engine.RunFor(0.3, FRAME);
        EXPECT_NEAR(content->Object().GetTransform().LocalPosition().x, expected, 0.01f);
    }

    KScrollRect* column = MakeList(Root(), "Tiers", {960, 540}, {600, 400}, {0, 900}, true);
    column->SetMovementType(ScrollView::Movement::Unrestricted);
    for (int i = 0; i < 4; ++i)
        RectTransform::Create(column->Content()->Object(), "Tier_" + std::to_string(i));
    column->Content()->Object().Child(3)->SetActive(false);  // counts only active children: step 300
    engine.Tick(FRAME);
    column->SnapToVerticalIndex(1, 0.25f);
    engine.RunFor(0.3, FRAME);
    // With three active children the step is 900 / 3 = 300, so index 1 lands at 300 - 150 = 150.
    // Counting the hidden child would give 225 - 112.5 = 112.5.
    EXPECT_NEAR(column->Content()->Object().GetTransform().LocalPosition().y, 150.0f, 0.01f);

    KScrollRect* empty = MakeList(Root(), "Empty", {960, 540}, {600, 400}, {2000, 0}, false);
    Platform::LogCapture log;
    // Without children there is no step to compute, so the snap starts no tween and leaves a
    // warning in the log.
    EXPECT_EQ(empty->SnapToHorizontalIndex(1, 0.25f), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "no children"));
}

TEST_F(KScrollRectTest, EdgeSnapsMoveByHalfTheContentAndTellWhenHorizontalOnesEnd) {
    KScrollRect* list = MakeList(Root(), "Store", {960, 540}, {600, 400}, {2000, 0}, false);
    list->SetMovementType(ScrollView::Movement::Unrestricted);
    list->SetVertical(true);
    RectTransform* content = list->Content();
    content->SetSizeDelta({2000, 0});
    engine.Tick(FRAME);
    std::vector<std::string> heard;
    list->OnHorizontalSnapToBeginningFinishedEvent.Add(
        [&](Core::KEventSender sender, const Core::KEventArgs&) {
            // The sender is compared as a Trackable pointer, so the list is converted to that base
            // first.
            EXPECT_EQ(sender, static_cast<Platform::Trackable*>(list));
            heard.push_back("beginning");
        });
    list->OnHorizontalSnapToEndFinishedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { heard.push_back("end"); });
    auto local = [&] { return content->Object().GetTransform().LocalPosition(); };

    struct Case {
        KScrollRectSnapAlignment alignment;
        KScrollRectSnapLocation location;
        Vec2 move;
        const char* event;
    };
    // Read after the tick from the laid-out size: 2000 wide, and 400 high because the content is
    // stretched to the view. The moves are therefore 1000 and 200 units.
    const float halfWidth = content->Size().x * 0.5f;
    const float halfHeight = content->Size().y * 0.5f;
    const Case cases[] = {
        {KScrollRectSnapAlignment::Horizontal,
         KScrollRectSnapLocation::Beginning,
         {halfWidth, 0},
         "beginning"},
        {KScrollRectSnapAlignment::Horizontal, KScrollRectSnapLocation::End, {-halfWidth, 0}, "end"},
        {KScrollRectSnapAlignment::Vertical, KScrollRectSnapLocation::Beginning, {0, halfHeight}, nullptr},
        {KScrollRectSnapAlignment::Vertical, KScrollRectSnapLocation::End, {0, -halfHeight}, nullptr},
    };
    for (const Case& c : cases) {
        heard.clear();
        // Edge snaps are relative to where the content is, so each case notes its own start. The
        // second case, for instance, goes back by the 1000 units the first one moved.
        const Platform::Vec3 start = local();
        Platform::TweenPtr tween = list->Snap(c.alignment, c.location, 0.2f, true);
        ASSERT_NE(tween, nullptr);
        EXPECT_EQ(tween->GetEase(), Platform::Ease::Flash);
        // Half of the 0.2 s tween; the finishing event must still be outstanding.
        engine.RunFor(0.1, FRAME);
        EXPECT_TRUE(heard.empty()) << "not before the snap ends";
        engine.RunFor(0.15, FRAME);
        EXPECT_NEAR(local().x, start.x + c.move.x, 0.01f);
        EXPECT_NEAR(local().y, start.y + c.move.y, 0.01f);
        // Vertical snaps have no event in the table, so for them the list must stay empty, not
        // merely lack one name.
        EXPECT_EQ(heard, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    }
    // The last argument selects the Flash ease; without it the tween must have some other ease.
    EXPECT_NE(list->Snap(KScrollRectSnapAlignment::Horizontal, KScrollRectSnapLocation::End, 0.2f, false)
                  ->GetEase(),
              Platform::Ease::Flash);
    // A value that names no alignment gives no tween, so callers have to be ready for null.
    EXPECT_EQ(list->Snap(static_cast<KScrollRectSnapAlignment>(5), KScrollRectSnapLocation::End, 0.2f, false),
              nullptr);
}

TEST_F(KScrollRectTest, SnapToATargetLinesItUpWithThePadding) {
    RectTransform* rect = Place(Root(), "Blacktop", {960, 540}, {600, 400});
    auto* list = rect->Object().AddBehaviour<KScrollRect>();
    list->SetMovementType(ScrollView::Movement::Unrestricted);
    RectTransform* content = RectTransform::Create(rect->Object(), "Content");
    // Built by hand instead of through MakeList, so the content keeps its default anchors and has
    // a size of its own on both axes.
    content->SetSizeDelta({2000, 400});
    list->SetContent(content);
    RectTransform* target = RectTransform::Create(content->Object(), "Court_3");
    target->SetAnchoredPosition({400, 0});
    content->SetAnchoredPosition({-100, 20});
    engine.Tick(FRAME);

    int completed = 0;
    list->SnapToHorizontalTarget(target, 0.2f, Platform::Ease::OutQuad, 30.0f, [&] { ++completed; });
    engine.RunFor(0.25, FRAME);
    const Platform::Vec3 world = target->Object().GetTransform().Position();
    // Takes the target through world space into the view's own coordinates, where its x must equal
    // the padding of 30 whatever the content had to move.
    EXPECT_NEAR(rect->GetTransform().WorldToLocal({world.x, world.y}).x, 30.0f, 0.01f);
    // A horizontal snap must leave the starting height of 20 alone.
    EXPECT_NEAR(content->AnchoredPosition().y, 20.0f, 0.01f);
    EXPECT_EQ(completed, 1);
}

TEST_F(KScrollRectTest, PositionSnapsAndTheViewSizeShare) {
    KScrollRect* list = MakeList(Root(), "Profile", {960, 540}, {1080, 600}, {0, 2000}, true);
    list->SetMovementType(ScrollView::Movement::Unrestricted);
    engine.Tick(FRAME);
    // The percentage applies to both sides: half of 1080 x 600 is 540 x 300.
    EXPECT_EQ(list->GetViewSizeByPercentage(50.0f), (Vec2{540, 300}));

    const Platform::Transform& transform = list->Content()->Object().GetTransform();
    list->SnapToVerticalPosition(3, 0.1f, 100.0f);
    engine.RunFor(0.15, FRAME);
    // Index times the given size: 3 * 100 = 300, without the half step that the index snaps
    // subtract.
    EXPECT_NEAR(transform.LocalPosition().y, 300.0f, 0.01f);
    list->SnapToGivenVerticalPosition(0.1f, 120.0f);
    engine.RunFor(0.15, FRAME);
    // The given position is absolute: the content goes from 300 to 120, not on to 420.
    EXPECT_NEAR(transform.LocalPosition().y, 120.0f, 0.01f);
    list->SnapToGivenHorizontalPosition(0.1f, 200.0f);
    engine.RunFor(0.15, FRAME);
    // The horizontal call negates its argument while the vertical one does not, so 200 puts the
    // content at -200.
    EXPECT_NEAR(transform.LocalPosition().x, -200.0f, 0.01f);
}
