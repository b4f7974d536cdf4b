// The DezaZevor board drawn off-screen after a won pick in a run of 12 rounds (the strip's
// slots 4 and 8 marked in view, slot 1 holding round 1's card), and the foul popup with its
// price.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "cards/presentation/DezaZevorScreensTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

class DezaZevorScreenshotTest : public DezaZevorScreensTest {
protected:
    void SetUp() override {
        // The font check stands before the base set-up, so a machine without fonts skips the test
        // before any scene is built.
        SWISHVALE_SKIP_WITHOUT_FONTS();
        DezaZevorScreensTest::SetUp();
        using Screen = Tessaly::UI::Controls::ScreenBuilder;
        Screen::Canvas(menuView->Object(), "Lobby", 40);
        // The popup layer as the lobby's popup canvas holds it: a rect over the screen.
        Platform::RectTransform::Of(*popupContainer);
        Screen::Canvas(*popupContainer, "Popup", 100);
        // Set after the base set-up, which asks for a guarantee every 3 rounds, so these values
        // win: 12 rounds with one every 4 mark slots 4, 8 and 12.
        Config().TotalRoundCount = 12;
        Config().EveryGuaranteeRoundCount = 4;
    }
    // Takes a capture of its own and prints where it went. A failed write is recorded without
    // ending the test, and the path is returned either way.
    static std::string Save(const char* name) {
        const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
        const std::string path = Platform::Testing::ShotPath(name);
        EXPECT_TRUE(Platform::PngFile::Write(path, shot));
        std::cout << name << ": " << path << "\n";
        return path;
    }
};

TEST_F(DezaZevorScreenshotTest, TheBoardAfterAWonPickWithTwelveSlots) {
    StartRunToLayout();
    // Round 1 is picked at slot 2 and played out to the next layout; round 2 is picked at slot 3
    // and stopped 1 s in, while its faces are turned up.
    Tap(2);
    Run(3.0 + FRAME);
    RunToLayout();
    Tap(3);
    Run(1.0);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    // Slot 12 lies past the strip's right edge.
    for (int n : {4, 8}) {
        const std::string slot = "DezaZevorSlot_" + std::to_string(n);
        EXPECT_NE(Drawn(list, slot + "/GuaranteeContainer", DrawCommand::Kind::Rect), nullptr) << slot;
    }
    const DrawCommand* first = Drawn(list, "DezaZevorSlot_1/TxtSlotNumber/Text");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "1");
    EXPECT_NE(Drawn(list, "DezaZevorSlot_1/CardContainer/ImgCardFrame", DrawCommand::Kind::Rect), nullptr)
        << "round 1's card in its slot";
    // Round 2's pick is only 1 s old, so its card has not reached the strip yet.
    EXPECT_EQ(Drawn(list, "DezaZevorSlot_2/CardContainer/ImgCardFrame", DrawCommand::Kind::Rect), nullptr);
    const DrawCommand* foulFace = nullptr;
    // Slot 3 was picked, which leaves 1, 2 and 4 of the four cards to search. The loop keeps the
    // last face found; one is enough.
    for (int slot : {1, 2, 4})
        if (const DrawCommand* face =
                Drawn(list, "DezaZevorHiddenCard_" + std::to_string(slot) + "/RevealedCard/FoulCardContainer",
                      DrawCommand::Kind::Rect))
            foulFace = face;
    ASSERT_NE(foulFace, nullptr) << "one of the others shows the foul avoided";
    const DrawCommand* collect = Drawn(list, "Btn_DezaZevor_Collect", DrawCommand::Kind::Rect);
    EXPECT_EQ(collect, nullptr) << "hidden from the pick to the round's end";

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    Save("dezazevor-board.png");
    // A recorded command tells only what was asked for. Counting pixels of its colour inside its
    // area proves that the face really ends up in the image, not covered by something else.
    EXPECT_GT(CountNear(shot, Area(*foulFace), foulFace->color, 0.05f), 2000) << "the foul face is drawn";
}

TEST_F(DezaZevorScreenshotTest, TheFoulPopupWithItsPriceAndTheAdvert) {
    FoulRound(1);
    StartRunToLayout();
    Tap(1);
    Run(2.0);
    ASSERT_TRUE(IsOpen(Cards::DezaZevorFoulPopup::POPUP_NAME));

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* price = Drawn(list, "Btn_ContinueWithGem/Normal/TxtGemAmount/Face");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, "10");
    const DrawCommand* title = Drawn(list, "DezaZevorFoulPopup/Panel/TxtTitle/Face");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "FOUL!");
    EXPECT_NE(Drawn(list, "Btn_WatchAd/Label"), nullptr);
    EXPECT_NE(Drawn(list, "Btn_Lose/Label"), nullptr);

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    Save("dezazevor-foul-popup.png");
    // Thin glyphs cover few pixels and blend at their edges, hence a wider colour tolerance than
    // for the flat foul face and a low count, lower for two digits than for the title.
    EXPECT_GT(CountNear(shot, Area(*price), price->color, 0.1f), 20) << "the price is drawn";
    EXPECT_GT(CountNear(shot, Area(*title), title->color, 0.1f), 100) << "the title is drawn";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
