/*
 * Checks the sizes and positions that layout groups, the grid and the size fitter give to child
 * rects. Each test builds a small tree under the canvas root, sets layout properties, then lets a
 * frame's layout pass or an explicit rebuild apply them. Results are read back as screen bounds
 * and turned into offsets from the group's top-left corner, so expected values can be worked out
 * from padding, spacing and cell sizes by hand.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/VerticalLayoutGroup.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

class LayoutTest : public WidgetTest {
protected:
    // A group rect of `size` at the canvas centre.
    RectTransform* Group(Vec2 size) {
        RectTransform* rect = RectTransform::Create(Root(), "Group");
        rect->SetSizeDelta(size);
        return rect;
    }
    // The default flexible size of -1 on both axes leaves an element without a claim on spare
    // width: in the flexible test, Fixed keeps its 100 while One and Three grow.
    RectTransform* Element(RectTransform& parent, const std::string& name, Vec2 min, Vec2 preferred,
                           Vec2 flexible = {-1, -1}) {
        RectTransform* rect = RectTransform::Create(parent.Object(), name);
        auto* element = rect->Object().AddBehaviour<LayoutElement>();
        element->SetMinSize(min);
        element->SetPreferredSize(preferred);
        element->SetFlexibleSize(flexible);
        return rect;
    }
    // The child's left and top edges measured from the group's left and top, and its size.
    static DrawRect FromTopLeft(RectTransform& group, RectTransform& child) {
        DrawRect g = group.ScreenBounds();
        DrawRect c = child.ScreenBounds();
        // Screen y points up, so a top edge is y + h and the distance down is the group's top
        // minus the child's top. With the group's top at 590 and a child spanning 520 to 560, the
        // result is 590 - 560 = 30.
        return {c.x - g.x, (g.y + g.h) - (c.y + c.h), c.w, c.h};
    }
    static void ExpectPlaced(RectTransform& group, RectTransform& child, DrawRect expected) {
        // The trace names the child, since the four checks below would otherwise fail without
        // telling which one was misplaced.
        SCOPED_TRACE(child.Object().Name());
        DrawRect r = FromTopLeft(group, child);
        EXPECT_NEAR(r.x, expected.x, 0.01f);
        EXPECT_NEAR(r.y, expected.y, 0.01f);
        EXPECT_NEAR(r.w, expected.w, 0.01f);
        EXPECT_NEAR(r.h, expected.h, 0.01f);
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    RectTransform* group = Group({400, 100});
    auto* layout = group->Object().AddBehaviour<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. In the 400 x 100 group this leaves 370 x 90 for the
    // children.
    layout->SetPadding({10, 20, 5, 5});
    layout->SetSpacing(10);
    layout->SetChildAlignment(Alignment::MiddleCenter);
    RectTransform* a = Element(*group, "A", {0, 0}, {100, 40});
    RectTransform* b = Element(*group, "B", {0, 0}, {50, 60});
    RectTransform* c = Element(*group, "C", {0, 0}, {80, 20});
    engine.Tick(FRAME);
    // 250 wide in all, centred in the 370 inside the padding.
    ExpectPlaced(*group, *a, {70, 30, 100, 40});
    // The row starts at 10 + (370 - 250) / 2 = 70, and B follows after A's 100 and a gap of 10.
    // Down the group, B sits at 5 + (90 - 60) / 2 = 20.
    ExpectPlaced(*group, *b, {180, 20, 50, 60});
    ExpectPlaced(*group, *c, {240, 40, 80, 20});

    // Force-expanding shares the spare 120 equally, and fills the height.
    layout->SetForceExpand(true, true);
    engine.Tick(FRAME);
    // Each child gets 120 / 3 = 40 on top of its preferred width, so A grows from 100 to 140 and B
    // starts at 10 + 140 + 10 = 160.
    ExpectPlaced(*group, *a, {10, 5, 140, 90});
    ExpectPlaced(*group, *b, {160, 5, 90, 90});
    ExpectPlaced(*group, *c, {260, 5, 120, 90});

    // Short of room, each child gives up the same share of the way to its minimum.
    layout->SetForceExpand(false, false);
    group->SetSizeDelta({200, 100});
    a->Object().Get<LayoutElement>()->SetMinSize({50, 0});
    engine.Tick(FRAME);
    // 150 left for children wanting 230 with minimums 50: 100/180 of the way up.
    float share = 100.0f / 180.0f;
    // This gives about 77.78 for A, 27.78 for B and 44.44 for C, which together fill the 150
    // exactly.
    EXPECT_NEAR(a->Size().x, 50 + 50 * share, 0.01f);
    EXPECT_NEAR(b->Size().x, 50 * share, 0.01f);
    EXPECT_NEAR(c->Size().x, 80 * share, 0.01f);
}

TEST_F(LayoutTest, FlexibleChildrenTakeTheSpareRoomAndIgnoredOnesStay) {
    RectTransform* group = Group({500, 100});
    auto* layout = group->Object().AddBehaviour<HorizontalLayoutGroup>();
    RectTransform* fixed = Element(*group, "Fixed", {0, 0}, {100, 100});
    RectTransform* one = Element(*group, "One", {0, 0}, {100, 100}, {1, 0});
    RectTransform* three = Element(*group, "Three", {0, 0}, {100, 100}, {3, 0});
    RectTransform* ignored = Element(*group, "Ignored", {0, 0}, {100, 100});
    ignored->Object().Get<LayoutElement>()->SetIgnoreLayout(true);
    ignored->SetAnchoredPosition({7, 7});
    RectTransform* hidden = Element(*group, "Hidden", {0, 0}, {100, 100});
    // An inactive child takes no room, just like the ignored one. If either were counted, the
    // widths below would come out smaller.
    hidden->Object().SetActive(false);
    (void)layout;
    engine.Tick(FRAME);
    ExpectPlaced(*group, *fixed, {0, 0, 100, 100});
    // Three children of 100 leave 200 spare in 500. Weights of 1 and 3 split it into 50 and 150,
    // so One becomes 150 wide and Three 250.
    ExpectPlaced(*group, *one, {100, 0, 150, 100});
    ExpectPlaced(*group, *three, {250, 0, 250, 100});
    ExpectNear(ignored->AnchoredPosition(), {7, 7});
}

TEST_F(LayoutTest, VerticalGroupWithSizeFitterGrowsToItsContent) {
    RectTransform* content = RectTransform::Create(Root(), "Content");
    // The anchors tie the width to the canvas, while the pivot on the top edge makes the fitted
    // height grow downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = content->Object().AddBehaviour<VerticalLayoutGroup>();
    layout->SetPadding({0, 0, 20, 30});
    layout->SetSpacing(15);
    content->Object().AddBehaviour<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(Element(*content, "Row" + std::to_string(i), {0, 0}, {0, 100}, {1, -1}));
    // Laid out at the frame's pass, or at once when asked.
    EXPECT_FLOAT_EQ(content->Size().y, 0);
    content->RebuildLayoutImmediate();
    // Top padding, four rows, three gaps and bottom padding add up to 495.
    EXPECT_FLOAT_EQ(content->Size().y, 20 + 4 * 100 + 3 * 15 + 30);
    // Each row starts 100 + 15 below the one before. Its preferred width is 0, so the full 1920
    // comes from its flexible width of 1.
    for (int i = 0; i < 4; ++i) ExpectPlaced(*content, *rows[i], {0, 20 + i * 115.0f, 1920, 100});
}

TEST_F(LayoutTest, GridFillsRowsOfCells) {
    RectTransform* group = Group({330, 400});
    auto* grid = group->Object().AddBehaviour<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetPadding({5, 5, 5, 5});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(RectTransform::Create(group->Object(), "Cell" + std::to_string(i)));
    engine.Tick(FRAME);
    // 320 inside fits 3 columns of 100 with gaps of 10.
    EXPECT_EQ(grid->Columns(), 3);
    // Five cells in three columns need a second, partly filled row. The cell at index 4 is then in
    // column 1 of row 1.
    EXPECT_EQ(grid->Rows(), 2);
    ExpectPlaced(*group, *cells[4], {5 + 110, 5 + 60, 100, 50});

    // The fixed count replaces the one worked out from the width. That matters here because the
    // fitter now derives the group's width from the columns.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    group->Object().AddBehaviour<ContentSizeFitter>()->SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    group->Object().Get<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    engine.Tick(FRAME);
    EXPECT_EQ(grid->Rows(), 3);
    // Two columns take 100 + 10 + 100 = 210, and three rows take 3 * 50 + 2 * 10 = 170. Padding
    // adds 5 on each side, giving 220 x 180.
    ExpectNear(group->Size(), {5 + 210 + 5, 5 + 170 + 5});
    ExpectPlaced(*group, *cells[3], {115, 65, 100, 50});

    grid->SetStartAxis(GridLayoutGroup::StartAxis::Vertical);
    engine.Tick(FRAME);
    // Filling downwards, indexes 0 to 2 take the first column, so index 3 moves from the second
    // row to the top of the second column.
    ExpectPlaced(*group, *cells[3], {115, 5, 100, 50});
}

TEST_F(LayoutTest, TextReportsItsPreferredSize) {
    RectTransform* label = RectTransform::Create(Root(), "Label");
    auto* text = label->Object().AddBehaviour<Text>();
    text->SetFontSize(20);
    text->SetText("<color=red>0123456789</color>\nab");
    auto* fitter = label->Object().AddBehaviour<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    engine.Tick(FRAME);
    // Ten characters of 0.55 em (tags not counted), two lines of 1.2 em.
    ExpectNear(label->Size(), {110, 48});
}

}  // namespace
