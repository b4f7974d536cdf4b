// The Blacktop menu as a level-6 player opens it early in the week: court 1 open to enter,
// courts 2 and 3 locked and darkened with their levels, the header counting down, drawn
// off-screen.

#include <gtest/gtest.h>

#include "BlacktopMenuTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// The font check stands ahead of the base set-up because the picture needs real text. The base
// call must stay, as it builds the lobby and the canvas the menu is drawn on.
class BlacktopMenuScreenshotTest : public BlacktopMenuTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        BlacktopMenuTest::SetUp();
    }
};

TEST_F(BlacktopMenuScreenshotTest, AtLevelSixCourtOneIsOpenAndTheOthersShowTheLevelsTheyOpenAt) {
    Initialize(User(5 * DAY + 3 * 3600, Json::array(),
                    Json::array({{{"CourtId", "1"}, {"OnlinePeopleCount", 1234}}})));
    BuildMenu();
    Open();
    // The list begins its glide a frame after the menu is shown, so time runs on first and the
    // cards stand still when the frame is recorded.
    Run(1.3);

    Platform::DrawList list;
    // One frame's commands are recorded and looked up by object path, which gives each checked
    // part its colour, its text and its place for the pixel counts below.
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* enter = Drawn(list, "Blacktop_Court_1/AvailableUI/BtnEnter", DrawCommand::Kind::Rect);
    const DrawCommand* unlock2 = Drawn(list, "Blacktop_Court_2/LockedUI/BtnLocked/TxtUnlockInfo/Text");
    const DrawCommand* unlock3 = Drawn(list, "Blacktop_Court_3/LockedUI/BtnLocked/TxtUnlockInfo/Text");
    const DrawCommand* trim2 =
        Drawn(list, "Blacktop_Court_2/ContentContainer/ImgTrimTop", DrawCommand::Kind::Rect);
    const DrawCommand* trim1 =
        Drawn(list, "Blacktop_Court_1/ContentContainer/ImgTrimTop", DrawCommand::Kind::Rect);
    const DrawCommand* header = Drawn(list, "BlacktopMenuView/TxtTimeLeft/Text");
    ASSERT_NE(enter, nullptr);
    ASSERT_NE(unlock2, nullptr);
    ASSERT_NE(unlock3, nullptr);
    ASSERT_NE(trim1, nullptr);
    ASSERT_NE(trim2, nullptr);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(unlock2->text, "OPENS AT LVL 10");
    EXPECT_EQ(unlock3->text, "OPENS AT LVL 14");
    // The wording is taken from the countdown itself, so this checks that the header was given the
    // five days and three hours left.
    EXPECT_EQ(header->text, Events::BlacktopCountdown::ForSeconds(5 * DAY + 3 * 3600));
    EXPECT_EQ(RgbHex(trim2->color), "281779");
    EXPECT_EQ(RgbHex(trim1->color), "FFFFFF");

    // The picture has the canvas's size, 1920 by 1080, so a command's area can be used on its
    // pixels.
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("blacktop-menu.png"), 1920, 1080));
    // A minimum count instead of the full area leaves room for whatever is drawn over the
    // rectangle.
    EXPECT_GT(CountNear(shot, Area(*enter), enter->color, 0.02f), 1000) << "court 1's Enter is drawn";
    EXPECT_GT(CountNear(shot, Area(*trim2), trim2->color, 0.02f), 500) << "court 2's trim is dark";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
