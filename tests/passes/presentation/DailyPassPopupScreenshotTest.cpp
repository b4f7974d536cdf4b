// The daily pass popup drawn off-screen mid-fill: World Tour (first in the list) done at 5 of
// 6, Casino Royale's bar on its way through the first tier after a match that used 4 cards,
// with the coins and gems a claim would bring.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "passes/presentation/DailyPassPopupTestSupport.h"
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

class DailyPassPopupScreenshotTest : public DailyPassPopupTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        DailyPassPopupTest::SetUp();
        // The popup layer's canvas, as the match's popup canvas draws it.
        Tessaly::UI::Controls::ScreenBuilder::Canvas(*popup->Object().Parent(), "Default", 0);
    }
};

TEST_F(DailyPassPopupScreenshotTest, TheSecondItemMidFill) {
    SetTierValues(*passes, DailyPassType::WorldTour, {3, 1, 0});
    SetTierValues(*passes, DailyPassType::CasinoRoyale, {2, 0});
    PlayMatch(4);
    Open();
    // The Casino Royale item comes at 3.0 s, pops in, and its bar is on the way at 3.6 s.
    Run(3.6);
    ASSERT_NE(popup->CasinoRoyaleItem(), nullptr);
    const float value = popup->CasinoRoyaleItem()->References().Slider->Value();
    EXPECT_GT(value, 2.0f);
    EXPECT_LT(value, 4.0f) << "mid-fill";

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    struct Expected {
        const char* path;
        std::string text;
    };
    const Expected expected[] = {
        {"TxtTitle/Face", "DAILY PASSES"},
        {"WorldTourDailyPassPopupItem(Clone)/TxtProgressAmount/Face", "+1"},
        {"WorldTourDailyPassPopupItem(Clone)/TxtCurrentValue/Face", "5"},
        {"WorldTourDailyPassPopupItem(Clone)/GoRequiredValue/TxtRequiredValue/Face", "6"},
        {"WorldTourDailyPassPopupItem(Clone)/RewardAnimation/Gem/TxtGemAmount/Face", "+20"},
        {"CasinoRoyaleDailyPassPopupItem(Clone)/TxtProgressAmount/Face", "+4"},
        {"CasinoRoyaleDailyPassPopupItem(Clone)/TxtCurrentValue/Face", "2"},
        {"CasinoRoyaleDailyPassPopupItem(Clone)/RewardAnimation/Coin/TxtCoinAmount/Face", "+50"},
        {"BtnClaim/Label", "CLAIM"},
    };
    std::vector<const DrawCommand*> drawn;
    for (const Expected& e : expected) {
        const DrawCommand* command = Drawn(list, e.path);
        ASSERT_NE(command, nullptr) << e.path;
        EXPECT_EQ(command->text, e.text) << e.path;
        drawn.push_back(command);
    }
    // World Tour stands above Casino Royale: the first item created is the first in the stack.
    EXPECT_GT(drawn[1]->center.y, drawn[5]->center.y);

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-daily-pass-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "daily pass popup: " << path << "\n";
    for (const DrawCommand* text : drawn)
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
