// The customise popup drawn off-screen: Ray with the four balls, the gold-priced ball "1"
// selected with 1000 coins against its 1500, so Purchase shows the price in red; the free ball
// "0" carries the in-use tag.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "characters/presentation/CharacterCustomizePopupTestSupport.h"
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

class CharacterCustomizePopupScreenshotTest : public CharacterCustomizePopupTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        CharacterCustomizePopupTest::SetUp();
        // The popup layer's canvas, as the lobby's popup canvas draws it.
        Tessaly::UI::Controls::ScreenBuilder::Canvas(*errorPopup->Object().Parent(), "Default", 0);
    }
};

TEST_F(CharacterCustomizePopupScreenshotTest, AGoldBallTooDearForTheCoins) {
    OpenCustomize();
    Select("1");
    Run(1.0);  // the grid laid out and the press animations over

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* price = Drawn(list, "BtnPurchase/ScalableIconTxtPrice/TxtPrice/Face");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, "1500");
    EXPECT_NE(Drawn(list, "CharacterCustomizeItemBallUI_0/GoEquippedContainer/TxtInUse/Face"), nullptr);
    EXPECT_EQ(Drawn(list, "CharacterCustomizeItemBallUI_1/GoEquippedContainer/TxtInUse/Face"), nullptr);
    EXPECT_NE(
        Drawn(list, "CharacterCustomizeItemBallUI_1/GoSelectedContainer/ImgRing", DrawCommand::Kind::Rect),
        nullptr);
    EXPECT_EQ(Drawn(list, "BtnEquip/Label"), nullptr);
    EXPECT_NE(Drawn(list, "BtnBallMenu/Label"), nullptr);

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-character-customize-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "character customize popup: " << path << "\n";
    EXPECT_GT(CountNear(shot, Area(*price), Platform::Color::FromBytes(0xFF, 0x3A, 0x25), 0.1f), 20);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
