// The season pass menu drawn off-screen for a player without the premium pass, a day before
// the season's end: "SEASON 7", both timers, tier 2's "40/100", tier 1's free reward with its
// claim button and the premium tracks of the tiers not reached under their locks.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "passes/presentation/SeasonPassScreensTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

class SeasonPassMenuScreenshotTest : public SeasonPassScreensTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        SeasonPassScreensTest::SetUp();
    }
};

TEST_F(SeasonPassMenuScreenshotTest, AFreePlayerOneDayBeforeTheSeasonsEnd) {
    StartSeason();
    Platform::SceneObject* canvas = Platform::SceneObject::Create("LobbyCanvas");
    Tessaly::UI::Controls::ScreenBuilder::Canvas(*canvas, "Default", 0);
    ShowMenu(canvas);
    Run(1.5);  // the lock opening and the snap

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    struct Expected {
        const char* path;
        std::string text;
    };
    const Expected expected[] = {
        {"TxtSeasonName/Face", "SEASON 7"},
        {"TxtCurrentSeasonTimeLeft/Text", "1d 0h"},
        {"TxtTimeLeftUntilNextSeason/Text", "2d 0h"},
        {"GoProgressContainer/TxtCurrentProgress/Text", "40/100"},
        {"SeasonPassTierEntityView_1/FreePassContainer/SeasonPass_Free_SingleRewardContainer/"
         "GoStateAvailable/BtnClaim/"
         "Label",
         "CLAIM"},
    };
    std::vector<const DrawCommand*> drawn;
    for (const Expected& e : expected) {
        const DrawCommand* command = Drawn(list, e.path);
        ASSERT_NE(command, nullptr) << e.path;
        EXPECT_EQ(command->text, e.text) << e.path;
        drawn.push_back(command);
    }
    // The premium tracks of tiers 3 and 4 are locked (tier 3 has no premium reward: its
    // overlay dims the empty track until the player gets there).
    EXPECT_TRUE(Active(RowPart(4, "GoPremiumPassBgOverlay")));
    EXPECT_TRUE(Active(RowPart(3, "GoPremiumPassBgOverlay")));
    EXPECT_TRUE(Active(RowPart(2, "PremiumPassContainer/SeasonPass_Premium_DoubleRewardContainer")));

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-season-pass-menu.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "season pass menu: " << path << "\n";
    for (const DrawCommand* text : drawn)
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
