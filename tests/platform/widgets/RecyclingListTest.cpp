/*
 * Checks that a list keeps a small pool of row objects and moves and refills them as its content
 * scrolls. The fixture registers a row template, places the list and records every index handed to
 * the fill callback, so a test can compare the rows that were filled, in order, with the rows the
 * pool now shows. That record keeps growing, so a test clears it before the action it wants to
 * measure. Scrolling is driven in three ways: by setting the content's offset, by dragging the
 * pointer and by asking for a row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/widgets/RecyclingList.h"
#include "platform/widgets/RecyclingRow.h"
#include "platform/widgets/Text.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

// A leaderboard-like row view: derives from the list's row base.
class EntryRow : public RecyclingRow {
public:
    Text* label = nullptr;
};

// Rows 100 tall with the default gap of 15 (a step of 115) in a 600 x 500 list.
class RecyclingListTest : public WidgetTest {
protected:
    // No row count is set here, so fills is still empty when a test body starts. The first test
    // relies on that and compares it without clearing.
    RecyclingListTest() {
        ObjectTemplates::Register("EntryRow", [](SceneObject& root) {
            RectTransform::Of(root).SetSizeDelta({600, 100});
            root.AddBehaviour<Image>();
            auto* row = root.AddBehaviour<EntryRow>();
            row->label = RectTransform::Create(root, "Label")->Object().AddBehaviour<Text>();
        });
        RectTransform* rect = Place(Root(), "Leaderboard", {960, 540}, {600, 500});
        list = rect->Object().AddBehaviour<RecyclingList>();
        list->SetRowTemplate("EntryRow");
        list->SetFill([this](RecyclingRow& row, int index) {
            fills.push_back(index);
            // The cast is unchecked. It holds because the template's builder adds an EntryRow and
            // sets its label before any fill.
            static_cast<EntryRow&>(row).label->SetText("Player " + std::to_string(index));
        });
        engine.Tick(FRAME);
    }
    // googletest builds a new fixture for each test, so the name has to go before the next
    // constructor registers it again.
    ~RecyclingListTest() override { ObjectTemplates::Unregister("EntryRow"); }

    // Objects with a negative row count as showing nothing. Sorting makes the result independent
    // of the order in which the list keeps its pool.
    std::vector<int> Shown() const {
        std::vector<int> rows;
        for (RecyclingRow* r : list->RowObjects())
            if (r->Row() >= 0) rows.push_back(r->Row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void ScrollTo(float offset) {
        RectTransform* content = list->Content();
        content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
        engine.Tick(FRAME);
    }

    RecyclingList* list = nullptr;
    std::vector<int> fills;
};

TEST_F(RecyclingListTest, MakesOnlyTheRowsTheViewportNeedsAndFillsThemInOrder) {
    // No tick follows, so the rows must be made and filled by the time this call returns.
    list->SetRowCount(100);
    // 500 / 115 rounds up to 5 rows in view, plus one.
    ASSERT_EQ(list->RowObjects().size(), 6u);
    EXPECT_EQ(fills, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(list->RowHeight(), 100);
    // Gaps lie between rows and not after the last one: 10000 + 1485 = 11485.
    EXPECT_FLOAT_EQ(list->Content()->Size().y, 100 * 100 + 99 * 15);
    RecyclingRow* third = list->RowShowing(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->List(), list);
    EXPECT_EQ(static_cast<EntryRow*>(third)->label->GetText(), "Player 2");
    EXPECT_FLOAT_EQ(RectTransform::Of(third->Object()).AnchoredPosition().y, -230);
    EXPECT_EQ(third->Object().SiblingIndex(), 2);
}

TEST_F(RecyclingListTest, ReusesRowObjectsAsItScrolls) {
    list->SetRowCount(100);
    auto objects = list->RowObjects();
    std::set<RecyclingRow*> before(objects.begin(), objects.end());
    fills.clear();

    // An offset of 1200 lies 50 into row 10, which starts at 1150. The view ends at 1700, inside
    // row 14, and row 15 is the spare.
    ScrollTo(115 * 10 + 50);
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(fills, (std::vector<int>{10, 11, 12, 13, 14, 15}));
    auto after = list->RowObjects();
    EXPECT_EQ(std::set<RecyclingRow*>(after.begin(), after.end()), before) << "no new objects";

    // A small scroll refills only the row that came into view.
    fills.clear();
    // At 1275 the first row in view is 11, so the object that showed row 10 is free to take row
    // 16.
    ScrollTo(115 * 11 + 10);
    EXPECT_EQ(fills, (std::vector<int>{16}));
    EXPECT_EQ(Shown(), (std::vector<int>{11, 12, 13, 14, 15, 16}));
    RecyclingRow* row16 = list->RowShowing(16);
    EXPECT_FLOAT_EQ(RectTransform::Of(row16->Object()).AnchoredPosition().y, -115 * 16);
    EXPECT_EQ(row16->Object().SiblingIndex(), 5) << "objects follow row order";

    // Dragging the list by the pointer does the same.
    fills.clear();
    Drag({960, 400}, {960, 700}, 6);
    EXPECT_FALSE(fills.empty());
    EXPECT_EQ(list->RowObjects().size(), 6u);
}

TEST_F(RecyclingListTest, ScrollsARowIntoViewAndClears) {
    list->SetRowCount(100);
    list->ScrollRowIntoView(50);
    // Row 50 ends at 50 x 115 + 100; the view's bottom edge comes to it.
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 50 * 115 + 100 - 500, 0.01f);
    ASSERT_NE(list->RowShowing(50), nullptr);
    // Row 48 spans 5520 to 5620, inside the view's 5350 to 5850, so the offset must not change.
    list->ScrollRowIntoView(48);
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 50 * 115 + 100 - 500, 0.01f) << "already in view";
    list->ScrollRowIntoView(0);
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 0, 0.01f);
    LogCapture log;
    list->ScrollRowIntoView(100);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no such row"));

    list->Clear();
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_TRUE(list->RowObjects().empty());
    // The pool is empty at once, but the content's children are counted only after a frame has
    // run.
    engine.Tick(FRAME);
    EXPECT_EQ(list->Content()->Object().ChildCount(), 0u);

    fills.clear();
    list->SetRowCount(3);
    EXPECT_EQ(list->RowObjects().size(), 3u) << "never more objects than rows";
    EXPECT_EQ(fills, (std::vector<int>{0, 1, 2}));
}

TEST_F(RecyclingListTest, UnknownTemplateIsReportedOnce) {
    // The capture spans the template change, the new count and a frame, so a repeated warning
    // would raise the count above one.
    LogCapture log;
    list->SetRowTemplate("Missing");
    list->Clear();
    list->SetRowCount(10);
    engine.Tick(FRAME);
    EXPECT_TRUE(list->RowObjects().empty());
    EXPECT_EQ(log.Count("unknown row template"), 1);
}

}  // namespace
