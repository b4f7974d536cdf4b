/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rect and a local
 * position, and how these values hold up when something else changes. The tests resize or swap
 * parents, move the Transform directly, build from a template, or rotate and scale, then compare
 * local and screen coordinates. Most work inside a 400 x 200 parent at the centre of the canvas,
 * so the expected numbers can be derived by hand. Some results are read straight after a setter,
 * others after a tick that runs the frame's refresh.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/widgets/RectTransform.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

class RectTransformTest : public WidgetTest {
protected:
    RectTransformTest() {
        parent = RectTransform::Create(Root(), "Parent");
        parent->SetSizeDelta({400, 200});
    }
    RectTransform* parent;
};

// One row of the table: the inputs, then the expected results. The rect is measured from the
// child's own pivot, while the local position is that pivot measured from the parent's pivot.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    DrawRect rect;
    Vec2 local;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndLocalPosition) {
    // The parent is 400 x 200 with its pivot at its centre: its rect runs -200..200, -100..100.
    const AnchorCase cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20}},
        {"lower-left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}, {0, 0, 100, 50}, {-195, -95}},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         {-190, -95, 380, 190},
         {0, 0}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, -10}, {-200, -40, 400, 40}, {0, 90}},
        {"right edge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {50, 50}, {-10, 0}, {-50, -25, 50, 50}, {190, 0}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 200, 200}, {-200, -100}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = RectTransform::Create(parent->Object(), c.name);
        // The size is the anchor span times the parent's size, plus the size delta. The pivot
        // lands on its fraction of the anchor span, plus the anchored position. For the top bar
        // that is 400 * 1 + 0 by 200 * 0 + 40, with the pivot at y 100 - 10 = 90.
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        DrawRect r = child->Rect();
        EXPECT_FLOAT_EQ(r.x, c.rect.x);
        EXPECT_FLOAT_EQ(r.y, c.rect.y);
        EXPECT_FLOAT_EQ(r.w, c.rect.w);
        EXPECT_FLOAT_EQ(r.h, c.rect.h);
        ExpectNear(child->GetTransform().LocalPosition().XY(), c.local, 1e-4f);
        // Reading the value back shows that placing the Transform did not alter the anchored
        // position it came from.
        ExpectNear(child->AnchoredPosition(), c.anchored, 1e-4f);
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndReportsNewSizes) {
    RectTransform* bar = RectTransform::Create(parent->Object(), "Bar");
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 40});
    bar->SetAnchoredPosition({0, -10});
    RectTransform* icon = RectTransform::Create(bar->Object(), "Icon");
    icon->SetAnchors({0, 0.5f}, {0, 0.5f});
    icon->SetAnchoredPosition({30, 0});
    int barChanges = 0, iconChanges = 0;
    // The listeners are added after the setup, so the counts cover just the resizes below.
    bar->DimensionsChanged.Add([&] { ++barChanges; });
    icon->DimensionsChanged.Add([&] { ++iconChanges; });

    parent->SetSizeDelta({600, 300});
    // No tick has run since the resize, so the parent must pass its new size on within the setter
    // itself.
    EXPECT_EQ(barChanges, 1);
    EXPECT_EQ(iconChanges, 0) << "a fixed-size child keeps its size";
    ExpectNear(bar->Size(), {600, 40});
    ExpectNear(bar->AnchoredPosition(), {0, -10});
    // The parent's top edge is now 150 above its pivot, and the bar hangs 10 below it.
    ExpectNear(bar->GetTransform().LocalPosition().XY(), {0, 140});
    // The bar's rect runs from x -300 and y -40 to 0 around its pivot at the top centre. The
    // middle of its left edge is (-300, -20), and the icon sits 30 to the right of that.
    ExpectNear(icon->GetTransform().LocalPosition().XY(), {-270, -20}, 1e-4f,
               "icon follows the bar's left edge");
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(barChanges, 1) << "no change, no event";
}

TEST_F(RectTransformTest, OutsideMovesOfTheTransformBecomeTheAnchoredPosition) {
    RectTransform* child = RectTransform::Create(parent->Object(), "Child");
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({50, 50});
    // A tween moves the Transform.
    child->GetTransform().SetLocalPosition({-100, -40, 0});
    // The anchor is the parent's lower-left corner at (-200, -100), so a local position of (-100,
    // -40) lies (100, 60) away from it.
    ExpectNear(child->AnchoredPosition(), {100, 60});
    // Re-sizing the parent afterwards keeps the adopted anchored position.
    parent->SetSizeDelta({200, 100});
    // The corner is now at (-100, -50), and adding the adopted (100, 60) gives (0, 10).
    ExpectNear(child->GetTransform().LocalPosition().XY(), {0, 10});

    // A re-parent that keeps the world position keeps the screen position.
    RectTransform* other = RectTransform::Create(Root(), "Other");
    other->SetAnchors({1, 1}, {1, 1});
    // The tick settles the new parent before the position is noted, so the comparison covers the
    // re-parent alone.
    engine.Tick(FRAME);
    Vec2 before = child->LocalToScreen({0, 0});
    child->Object().SetParent(&other->Object(), true);
    engine.Tick(FRAME);
    ExpectNear(child->LocalToScreen({0, 0}), before, 0.01f);

    // Changing the pivot keeps the anchored position, so the rect moves around it.
    Vec2 anchored = child->AnchoredPosition();
    child->SetPivot({0, 0});
    ExpectNear(child->AnchoredPosition(), anchored);
}

TEST_F(RectTransformTest, TemplateBuiltDetachedKeepsItsLayoutUnderItsNewParent) {
    ObjectTemplates::Register("Badge", [](SceneObject& root) {
        auto& rect = RectTransform::Of(root);
        rect.SetAnchors({1, 1}, {1, 1});
        rect.SetPivot({1, 1});
        rect.SetSizeDelta({40, 20});
        rect.SetAnchoredPosition({-5, -5});
    });
    SceneObject* badge = ObjectTemplates::Instantiate("Badge", &parent->Object());
    // The registration is dropped at once so that the name does not stay behind for other tests.
    // The badge already built is not affected.
    ObjectTemplates::Unregister("Badge");
    ASSERT_NE(badge, nullptr);
    engine.Tick(FRAME);
    RectTransform& rect = RectTransform::Of(*badge);
    ExpectNear(rect.AnchoredPosition(), {-5, -5});
    auto corners = rect.ScreenCorners();
    // Corner 2 is the top-right one. The badge's pivot is on that corner too, so its anchored
    // position of (-5, -5) is directly the gap to the parent's corner.
    ExpectNear(corners[2], parent->ScreenCorners()[2] - Vec2{5, 5}, 0.01f, "top-right, 5 px in");
}

TEST_F(RectTransformTest, StretchAndSizeWithCurrentAnchors) {
    RectTransform* child = RectTransform::Create(parent->Object(), "Child");
    // The insets are given as left, right, top, bottom. The child becomes 400 - 30 = 370 wide and
    // 200 - 70 = 130 high.
    child->Stretch(10, 20, 30, 40);
    DrawRect bounds = child->ScreenBounds();
    DrawRect outer = parent->ScreenBounds();
    EXPECT_FLOAT_EQ(bounds.x, outer.x + 10);
    EXPECT_FLOAT_EQ(bounds.x + bounds.w, outer.x + outer.w - 20);
    EXPECT_FLOAT_EQ(bounds.y + bounds.h, outer.y + outer.h - 30);
    EXPECT_FLOAT_EQ(bounds.y, outer.y + 40);

    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_FLOAT_EQ(child->Size().y, 50);
    // The anchors still span the parent's full height of 200, so a height of 50 needs a delta of
    // 50 - 200 = -150.
    EXPECT_FLOAT_EQ(child->SizeDelta().y, -150);
    EXPECT_EQ(child->AnchorMax(), Vec2(1, 1));
}

TEST_F(RectTransformTest, ScreenMappingFollowsRotationAndScale) {
    RectTransform* child = RectTransform::Create(parent->Object(), "Child");
    child->SetSizeDelta({100, 50});
    child->GetTransform().SetLocalRotation(90.0f);
    child->GetTransform().SetLocalScale({2, 1, 1});
    engine.Tick(FRAME);
    auto c = child->ScreenCorners();
    // Centre on the screen's centre; local x now points up and is doubled.
    ExpectNear(c[0], {960 + 25, 540 - 100}, 1e-3f, "bottom-left");
    ExpectNear(c[2], {960 - 25, 540 + 100}, 1e-3f, "top-right");
    // The turned rect reaches 100 up and down but just 25 to each side. A point 90 above the
    // centre is inside, and one 90 to the right is not.
    EXPECT_TRUE(child->ContainsScreenPoint({960, 630}));
    EXPECT_FALSE(child->ContainsScreenPoint({1050, 540}));
    ExpectNear(child->ScreenToLocal(child->LocalToScreen({12, -7})), {12, -7}, 1e-3f);
}

// The frame's refresh passes over subtrees where nothing changed since the last one; a
// change deep inside a tree laid out frames ago must still be found.
TEST_F(RectTransformTest, FrameRefreshFindsChangesDeepInATreeLaidOutBefore) {
    RectTransform* panel = RectTransform::Create(parent->Object(), "Panel");
    panel->Stretch();
    RectTransform* row = RectTransform::Create(panel->Object(), "Row");
    row->Stretch();
    RectTransform* small = RectTransform::Create(Root(), "Small");
    small->SetSizeDelta({100, 50});
    RectTransform* fill = RectTransform::Create(small->Object(), "Fill");
    fill->Stretch();
    RectTransform* corner = RectTransform::Create(fill->Object(), "Corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({10, 10});
    // An object moved by hand, with no rect yet.
    SceneObject* late = row->Object().CreateChild("Late");
    late->GetTransform().SetLocalPosition({7, 7, 0});
    int fillChanges = 0;
    fill->DimensionsChanged.Add([&] { ++fillChanges; });
    // Two quiet frames let the refresh mark the tree as unchanged, which is the state the blocks
    // below start from.
    engine.Run(2, FRAME);
    ExpectNear(corner->GetTransform().LocalPosition().XY(), {50, 25});

    {
        SCOPED_TRACE("a rect added to an object moved by hand is placed by its anchors");
        late->AddBehaviour<RectTransform>();
        engine.Tick(FRAME);
        // The default anchors are at the parent's centre with no offset. The hand-set (7, 7) is
        // dropped here, unlike a move made while the object already has a rect, which is adopted
        // as the anchored position.
        ExpectNear(late->GetTransform().LocalPosition().XY(), {0, 0});
    }
    {
        SCOPED_TRACE("a subtree moved under a larger parent, keeping its local position");
        engine.Run(2, FRAME);
        // Fill goes from a 100 x 50 parent to one of 400 x 200. Its own local position stays as it
        // was, so the refresh cannot rely on a moved Transform to notice the change.
        fill->Object().SetParent(&row->Object(), false);
        engine.Tick(FRAME);
        // The count starts at the listener's registration, so it also shows that the earlier
        // frames raised no event.
        EXPECT_EQ(fillChanges, 1);
        // Corner is one level below the moved object and was not touched itself. Reaching half of
        // 400 x 200 proves that the refresh went down to it.
        ExpectNear(corner->GetTransform().LocalPosition().XY(), {200, 100});
    }
}

}  // namespace
