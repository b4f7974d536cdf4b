/*
 * Drives simulated pointer input through the event system against small widget screens and checks
 * which object is hit, pressed, hovered, dragged or clicked. Each fixture builds its tree on the
 * shared canvas in its constructor, and listeners there append to vectors that the tests compare.
 * A test queues presses, moves and releases on PointerInput, then ticks the engine, because the
 * widgets react during the frame and not at the call. Positions are screen pixels with y pointing
 * up, so expected hits follow from the rectangles set up in the constructors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

// A menu screen: a background, a title, a Play button and a scroll view of three item
// buttons, all platform widgets.
class MenuScreenTest : public WidgetTest {
protected:
    MenuScreenTest() {
        RectTransform* background = RectTransform::Create(Root(), "Background");
        background->Stretch();
        background->Object().AddBehaviour<Image>()->SetSprite("bg_lobby");
        auto* title = Place(Root(), "Title", {960, 1000}, {800, 80})->Object().AddBehaviour<Text>();
        title->SetText("<color=#FFD700>SWISHVALE</color>");

        // The button is centred on its position, so it covers x 810 to 1110 and y 140 to 260. The
        // points tapped below rely on that.
        play = PlaceImage(Root(), "Play", {960, 200}, {300, 120})->Object().AddBehaviour<Button>();
        auto* label = RectTransform::Create(play->Object(), "Label")->Object().AddBehaviour<Text>();
        label->SetText("PLAY");
        // The label is a child drawn over the button, so as a ray-cast target it would be the
        // topmost hit and the checks that expect the name Play would fail.
        label->SetRaycastTarget(false);
        // Storing the frame number, not just a count, lets a test prove in which tick the listener
        // ran.
        play->Clicked.Add([this] { clicks.push_back(static_cast<int>(engine.FrameCount())); });
        play->PressedChanged.Add([this](bool pressed) { pressedLog.push_back(pressed); });

        // The viewport covers x 660 to 1260 and y 400 to 800. With content 900 high, the list has
        // 500 to scroll, so the short drags below stay within its range.
        RectTransform* view = Place(Root(), "List", {960, 600}, {600, 400});
        view->Object().AddBehaviour<Image>();
        view->Object().AddBehaviour<RectMask>();
        list = view->Object().AddBehaviour<ScrollView>();
        list->SetHorizontal(false);
        content = RectTransform::Create(view->Object(), "Content");
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 900});
        list->SetContent(content);
        for (int i = 0; i < 3; ++i) {
            RectTransform* row = RectTransform::Create(content->Object(), "Item" + std::to_string(i));
            row->SetAnchors({0, 1}, {1, 1});
            row->SetPivot({0.5f, 1});
            row->SetSizeDelta({-40, 250});
            // Rows start 20 below the content's top and repeat every 300. With the viewport's top
            // at 800, item 0 spans y 780 to 530, item 1 spans 480 to 230 and item 2 spans 180 to
            // -70.
            row->SetAnchoredPosition({0, -20.0f - 300.0f * i});
            row->Object().AddBehaviour<Image>();
            auto* button = row->Object().AddBehaviour<Button>();
            button->Clicked.Add([this, i] { itemClicks.push_back(i); });
        }
        // One frame runs before the test body, so the new tree has been through a full update
        // before any input arrives.
        engine.Tick(FRAME);
    }

    Button* play = nullptr;
    ScrollView* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> clicks;
    std::vector<bool> pressedLog;
    std::vector<int> itemClicks;
};

TEST_F(MenuScreenTest, ClickOnTheButtonCallsItsListenerInThatFrame) {
    PointerInput::Current().Press({960, 200});
    PointerInput::Current().Release({960, 200});
    EXPECT_TRUE(clicks.empty()) << "input waits for the frame";
    engine.Tick(FRAME);
    EXPECT_EQ(clicks, (std::vector<int>{static_cast<int>(engine.FrameCount())}));
    // Press and release arrived in the same frame, yet both changes of the pressed state are
    // reported, in order.
    EXPECT_EQ(pressedLog, (std::vector<bool>{true, false}));

    // Across frames: down in one, up in a later one.
    PointerInput::Current().Press({900, 180});
    engine.Tick(FRAME);
    EXPECT_TRUE(play->IsPressed());
    EXPECT_EQ(events->PressedObject(), &play->Object());
    PointerInput::Current().Release({900, 180});
    engine.Tick(FRAME);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_FALSE(play->IsPressed());
}

TEST_F(MenuScreenTest, PressAndReleaseMustBothBeOverTheButton) {
    // The path goes straight up out of the button, whose top edge is at 260, and ends at 400.
    Drag({960, 200}, {960, 400}, 4);
    EXPECT_TRUE(clicks.empty()) << "released off the button";
    EXPECT_EQ(pressedLog, (std::vector<bool>{true, false})) << "pressed state ends when the pointer leaves";
    Drag({960, 400}, {960, 200}, 4);
    EXPECT_TRUE(clicks.empty()) << "pressed off the button";
    Tap({1500, 200});
    EXPECT_TRUE(clicks.empty());
    play->SetInteractable(false);
    Tap({960, 200});
    EXPECT_TRUE(clicks.empty()) << "not interactable";
}

TEST_F(MenuScreenTest, BlockingCanvasGroupKeepsClicksFromWhatIsBeneath) {
    // A popup layer over the whole screen, in a canvas drawn above the menu.
    Canvas* popups = SceneObject::Create("Popups")->AddBehaviour<Canvas>();
    popups->SetSortingLayer("Popup");
    RectTransform* overlay = RectTransform::Create(popups->Object(), "Overlay");
    overlay->Stretch();
    overlay->Object().AddBehaviour<Image>()->SetColor({0, 0, 0, 0.6f});
    auto* group = overlay->Object().AddBehaviour<CanvasGroup>();

    struct Case {
        bool blocks;
        bool reaches;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.blocks ? "blocking" : "letting through");
        clicks.clear();
        // The overlay has no click handler, so when it blocks, the tap ends there. When it lets
        // rays through, the same tap finds Play, though the overlay is still drawn on top.
        group->SetBlocksRaycasts(c.blocks);
        Tap({960, 200});
        EXPECT_EQ(clicks.size(), c.reaches ? 1u : 0u);
        EXPECT_EQ(EventSystem::Raycast({960, 200}).object->Name(), c.blocks ? "Overlay" : "Play");
    }

    // A group that only stops interaction lets the ray-cast land but not the click.
    overlay->Object().SetActive(false);
    // The group goes on the button's parent, so this also shows that the setting reaches down to
    // children.
    play->Object().Parent()->AddBehaviour<CanvasGroup>()->SetInteractable(false);
    clicks.clear();
    Tap({960, 200});
    EXPECT_EQ(EventSystem::Raycast({960, 200}).object, &play->Object());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(MenuScreenTest, TopmostTargetFollowsCanvasOrderAndSiblings) {
    auto hits = EventSystem::RaycastAll({960, 200});
    // An assertion that stops the test is needed here, since the next lines index into the hits.
    // The title lies elsewhere and the label is no target, which leaves two.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "Play");
    EXPECT_EQ(hits[1].object->Name(), "Background");
    EXPECT_EQ(hits[0].canvas, canvas);

    // Moving the background last among its siblings puts it on top.
    Root().FindChild("Background")->SetAsLastSibling();
    // No tick comes between the reordering and this ray-cast, so sibling order must be read at the
    // time of the call.
    EXPECT_EQ(EventSystem::Raycast({960, 200}).object->Name(), "Background");

    // The mask keeps hidden list items from the pointer: item 2 lies below the viewport.
    Root().FindChild("Background")->SetAsFirstSibling();
    engine.Tick(FRAME);
    // The row's pivot is at its top centre, so 125 down is the middle of its 250 height: 180 - 125
    // puts the point at y 55. That is also below Play's lower edge at 140, which leaves the
    // background as the hit.
    Vec2 item2 = RectTransform::Of(*content->Object().FindChild("Item2")).LocalToScreen({0, -125});
    EXPECT_LT(item2.y, 400.0f);
    EXPECT_EQ(EventSystem::Raycast(item2).object->Name(), "Background");
}

TEST_F(MenuScreenTest, DragPastTheThresholdScrollsInsteadOfClicking) {
    Vec2 item0 = RectTransform::Of(*content->Object().FindChild("Item0")).LocalToScreen({0, -125});
    // Small movements stay a click.
    Drag(item0, item0 + Vec2{0, 6}, 3);
    // The pointer moved 6 up in three steps, which is still under the drag threshold, so item 0
    // gets its click.
    EXPECT_EQ(itemClicks, (std::vector<int>{0}));
    EXPECT_FALSE(list->IsDragging());

    // A longer one becomes a drag of the list: the item gets its release and no click.
    itemClicks.clear();
    PointerInput& pointer = PointerInput::Current();
    pointer.Press(item0);
    engine.Tick(FRAME);
    auto* item = content->Object().FindChild("Item0")->Get<Button>();
    EXPECT_TRUE(item->IsPressed());
    pointer.Move(item0 + Vec2{0, 60});
    engine.Tick(FRAME);
    EXPECT_TRUE(events->IsDragging());
    EXPECT_EQ(events->DragObject(), &list->Object());
    // Once the list takes over the drag, the pressed object is cleared. That is why the later
    // release over the same row produces no click.
    EXPECT_EQ(events->PressedObject(), nullptr);
    EXPECT_FALSE(item->IsPressed());
    EXPECT_TRUE(list->IsDragging());
    // The content follows the finger from where the drag began.
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);
    pointer.Move(item0 + Vec2{0, 100});
    engine.Tick(FRAME);
    // The drag began when the pointer was 60 up, and that point counts as zero. At 100 up the
    // content has therefore moved 100 - 60 = 40.
    EXPECT_NEAR(content->AnchoredPosition().y, 40, 0.01f);
    pointer.Release(item0 + Vec2{0, 100});
    engine.Tick(FRAME);
    EXPECT_TRUE(itemClicks.empty());
    EXPECT_FALSE(list->IsDragging());
}

TEST_F(MenuScreenTest, HoverHighlightsAndOnlyTheCurrentSystemHandlesInput) {
    PointerInput::Current().Move({960, 200});
    engine.Tick(FRAME);
    EXPECT_EQ(play->CurrentState(), Selectable::State::Highlighted);
    EXPECT_EQ(events->HoveredObject(), &play->Object());
    PointerInput::Current().Move({100, 100});
    engine.Tick(FRAME);
    EXPECT_EQ(play->CurrentState(), Selectable::State::Normal);

    auto* second = SceneObject::Create("EventSystem2")->AddBehaviour<EventSystem>();
    // Adding a second system does not take over input; that needs the MakeCurrent call below.
    EXPECT_EQ(EventSystem::Current(), events);
    EXPECT_EQ(EventSystem::All().size(), 2u);
    second->MakeCurrent();
    Tap({960, 200});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(second->HoveredObject(), &play->Object());
    // This is the hover left from the move to {100, 100}, before the second system became current.
    EXPECT_EQ(events->HoveredObject()->Name(), "Background") << "the other system did not look again";
    SceneObject::Destroy(&second->Object());
    // The frame lets the destroyed system go, after which the first one is current again without a
    // call to MakeCurrent.
    engine.Tick(FRAME);
    EXPECT_EQ(EventSystem::Current(), events);
}

// Handlers are found up the parent chain, and a handler that uses the event stops the
// components after it on the same object.
struct PressCounter : Behaviour, PointerPressHandler {
    // The flag decides whether this handler uses the event, so two counters on one object can show
    // both sides of the rule.
    explicit PressCounter(bool use) : use(use) {}
    void OnPointerDown(PointerEventData& data) override {
        ++downs;
        if (use) data.Use();
    }
    bool use;
    int downs = 0;
};

TEST_F(MenuScreenTest, HandlersAreFoundUpTheParentChain) {
    Image* panel = PlaceImage(Root(), "Panel", {300, 300}, {200, 200});
    auto* first = panel->Object().AddBehaviour<PressCounter>(true);
    auto* second = panel->Object().AddBehaviour<PressCounter>(false);
    // Placed at the centre of the 200 x 200 panel, the icon lies under {300, 300}. It has no press
    // handler, so the search has to climb to the panel.
    PlaceImage(panel->Object(), "Icon", {100, 100}, {50, 50});
    Tap({300, 300});
    EXPECT_EQ(events->Data().hitObject.Get()->Name(), "Icon");
    EXPECT_EQ(first->downs, 1);
    EXPECT_EQ(second->downs, 0);
}

// A horizontal strip (a pager) inside a vertical list: cross-axis drags go to the list.
class NestedScrollTest : public WidgetTest {
protected:
    NestedScrollTest() {
        RectTransform* outerView = Place(Root(), "Outer", {960, 540}, {800, 800});
        outerView->Object().AddBehaviour<Image>();
        outer = outerView->Object().AddBehaviour<ScrollView>();
        outer->SetHorizontal(false);
        // Without inertia the content rests where the release left it, so the exact offsets below
        // hold after further frames.
        outer->SetInertia(false);
        outerContent = RectTransform::Create(outerView->Object(), "Content");
        outerContent->SetAnchors({0, 1}, {1, 1});
        outerContent->SetPivot({0.5f, 1});
        outerContent->SetSizeDelta({0, 2000});
        outer->SetContent(outerContent);

        RectTransform* innerView = RectTransform::Create(outerContent->Object(), "Inner");
        innerView->SetAnchors({0, 1}, {1, 1});
        innerView->SetPivot({0.5f, 1});
        innerView->SetSizeDelta({0, 300});
        innerView->SetAnchoredPosition({0, -100});
        innerView->Object().AddBehaviour<Image>();
        inner = innerView->Object().AddBehaviour<ScrollView>();
        inner->SetVertical(false);
        inner->SetInertia(false);
        innerContent = RectTransform::Create(innerView->Object(), "Content");
        innerContent->SetAnchors({0, 0}, {0, 1});
        innerContent->SetPivot({0, 0.5f});
        innerContent->SetSizeDelta({3000, 0});
        inner->SetContent(innerContent);
        engine.Tick(FRAME);
        // The strip's pivot is at its top centre and it is 300 high, so this is its middle. The
        // outer view's top is at 940 and the strip starts 100 lower, which gives the screen point
        // {960, 690}.
        onInner = innerView->LocalToScreen({0, -150});
    }
    ScrollView* outer;
    ScrollView* inner;
    RectTransform* outerContent;
    RectTransform* innerContent;
    Vec2 onInner;
};

TEST_F(NestedScrollTest, CrossAxisDragGoesToTheOuterView) {
    PointerInput& pointer = PointerInput::Current();
    pointer.Press(onInner);
    engine.Tick(FRAME);
    // The innermost scroll view is chosen at the press, before the direction is known. The next
    // move, 10 across and 80 up, is what makes it hand the drag to its parent.
    EXPECT_EQ(events->DragObject(), &inner->Object());
    pointer.Move(onInner + Vec2{10, 80});
    engine.Tick(FRAME);
    EXPECT_TRUE(inner->IsPassingDrag());
    EXPECT_TRUE(outer->IsDragging());
    pointer.Move(onInner + Vec2{20, 200});
    engine.Tick(FRAME);
    pointer.Release(onInner + Vec2{20, 200});
    engine.Tick(FRAME);
    // The list follows from where the drag began (80 up) to the release (200 up).
    EXPECT_NEAR(outerContent->AnchoredPosition().y, 120, 0.01f) << "the list scrolled";
    EXPECT_NEAR(innerContent->AnchoredPosition().x, 0, 0.01f) << "the strip stayed";
    EXPECT_FALSE(outer->IsDragging());
    EXPECT_FALSE(inner->IsPassingDrag());

    // Along the strip's own axis it is the strip that moves (from the first step, 60 in).
    Drag(onInner + Vec2{0, 200}, onInner + Vec2{-300, 210}, 5);
    EXPECT_NEAR(innerContent->AnchoredPosition().x, -240, 0.01f);
    EXPECT_NEAR(outerContent->AnchoredPosition().y, 120, 0.01f);
}

}  // namespace
