// The card selection as it opens, drawn off-screen: the countdown at 20", the empty deck row,
// the grid and the opponent's panel.

#include <gtest/gtest.h>

#include <string>

#include "CardSelectionTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"

namespace Tessaly::Swishvale::Cards::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Builds on the base fixture alone, without the stock of cards the menu tests use, so the test
// writes its configs, level and stacks before Show.
class CardSelectionScreenshotTest : public CardSelectionFixture {
protected:
    // The check sits in SetUp because gtest does not run the body of a test that was skipped
    // there.
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
};

TEST_F(CardSelectionScreenshotTest, TheScreenOpensAtTwentySecondsWithTheGridAndTheOpponent) {
    // At level 3 these rows give each kind of cell: Magnet and SlowMo owned, CleanShot open
    // without copies, XLarge locked until 4.
    SetConfigs({{CardId::CleanShot, 1}, {CardId::SlowMo, 1}, {CardId::Magnet, 1}, {CardId::XLarge, 4}});
    SetLevel(3);
    Own({{CardId::Magnet, 4}, {CardId::SlowMo, 1}});
    Show();
    // One frame runs between Show and the recording, and the countdown must still read 20 after
    // it.
    engine.Tick(FRAME);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* timer = Drawn(list, "CardSelectionMenuView/TxtTimer/Face");
    const DrawCommand* name = Drawn(list, "TxtOpponentName/Face");
    // Asking for a Rect picks the cell's box, whose area and colour are used below.
    const DrawCommand* magnet =
        Drawn(list, "CardSelectionMenuInventoryItemSlot_Magnet/BtnCard", DrawCommand::Kind::Rect);
    const DrawCommand* locked =
        Drawn(list, "CardSelectionMenuInventoryItemSlot_XLarge/LockContainer", DrawCommand::Kind::Rect);
    const DrawCommand* done = Drawn(list, "CardSelectionMenuView/BtnDone", DrawCommand::Kind::Rect);
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(magnet, nullptr) << "the grid's cells are drawn under their card names";
    ASSERT_NE(locked, nullptr) << "a locked card shows its lock";
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(timer->text, "20\"");
    EXPECT_EQ(name->text, "Mika");
    EXPECT_EQ(Drawn(list, "CardSelectionMenuInventoryItemSlot_Magnet/InfoContainer/TxtCount/Face")->text,
              "4");
    EXPECT_EQ(Drawn(list, "WaitingForOpponent/Label"), nullptr) << "the waiting button starts hidden";

    // The grid lies under the deck row and left of the buttons, all inside the screen.
    const Platform::DrawRect cell = Area(*magnet);
    EXPECT_GE(cell.x, 0.0f);
    EXPECT_LT(cell.x + cell.w, Area(*done).x);
    EXPECT_LT(cell.y + cell.h, Area(*timer).y);

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("card-selection.png"), 1920, 1080));
    // Glyphs cover little of their box, so the text is checked by a fixed number of pixels in its
    // colour.
    EXPECT_GT(CountNear(shot, Area(*timer), timer->color), 150) << "the countdown is drawn";
    // A filled button is measured against its own size: a box of 200 by 100 would need more than
    // 6000 matching pixels. Asking for 30 percent leaves room for whatever is drawn over the fill.
    EXPECT_GT(CountNear(shot, Area(*done), done->color, 0.02f),
              static_cast<int>(Area(*done).w * Area(*done).h * 0.3f))
        << "Done is drawn";
    EXPECT_GT(CountNear(shot, cell, magnet->color, 0.02f), 100) << "the Magnet cell is drawn";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Cards::Testing
