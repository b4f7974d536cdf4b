// The card-pack popup drawn off-screen as it reveals a Rare card: the picked card large in the
// middle in its rarity's frame, the character's name, rarity and level around it, and the count
// slider at 8 of 10.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "CharacterCardPackPopupTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/widgets/Image.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Characters::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Puts a canvas around the popup that the base fixture builds, so a frame can be recorded and
// captured as pixels.
class CharacterCardPackPopupScreenshotTest : public CharacterCardPackPopupTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        CharacterCardPackPopupTest::SetUp();
        // The base SetUp creates holder, so the canvas can be put on it only after that call.
        Tessaly::UI::Controls::ScreenBuilder::Canvas(*holder, "Default", 0);
    }
};

TEST_F(CharacterCardPackPopupScreenshotTest, ThePackRevealsARareCard) {
    // The fixture's zed is Epic. The rarity is changed in the configuration before Open, so the
    // name plate and the frame colour checked below both follow Rare.
    SetRarity("zed", Common::CharacterRarity::Rare);
    Place(Premium("zed"), Common::CharacterPeriod::HallOfFame, 1);
    // This is the count after the pack: with 5 cards in it, the slider runs from 3 to 8, against
    // the 10 needed at this level.
    Premium("zed").CardCount = 8;
    Premium("zed").TotalLevel = 21;
    Open({{"zed", 5}}, Common::CharacterCardPackRarity::Rare);
    RevealFirstCard();
    // A fatal check inside RevealFirstCard ends just that helper, so this one stops the test if
    // the reveal did not reach its end.
    ASSERT_EQ(SliderText(), "8/10");
    EXPECT_LT(popup->References().ImgGlow->GetColor().a, 0.5f) << "the glow stays see-through";

    // No time runs between this recording and the capture below, so the recorded areas match the
    // captured pixels.
    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    struct Expected {
        const char* path;
        std::string text;
    };
    const Expected expected[] = {
        {"SelectedCardContainer/Info/TxtCharacterName/Face", "Zed"},
        {"SelectedCardContainer/Info/TxtCharacterRarity/Face", "Rare"},
        {"SelectedCardContainer/Info/TxtCharacterLevel/Face", "Level 21"},
        {"SelectedCardContainer/Info/Slider/TxtSliderCardCount/Face", "8/10"},
        {"CharacterCardPackItemUI_1/BtnCard/ImgRarityFrame/AmountStrip/TxtAmount/Face", "x5"},
    };
    std::vector<const DrawCommand*> drawn;
    for (const Expected& e : expected) {
        const DrawCommand* command = Drawn(list, e.path);
        // Fatal, as the command is dereferenced on the next line and again in the pixel check.
        ASSERT_NE(command, nullptr) << e.path;
        EXPECT_EQ(command->text, e.text) << e.path;
        drawn.push_back(command);
    }
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-character-card-pack-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "character card pack popup: " << path << "\n";
    // A recorded command proves just that the text was submitted. More than 20 pixels near its own
    // colour show that it reached the image.
    for (const DrawCommand* text : drawn)
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
    // The rare frame's purple around the large card.
    const DrawCommand* frame =
        Drawn(list, "CharacterCardPackItemUI_1/BtnCard/ImgRarityFrame", DrawCommand::Kind::Rect);
    ASSERT_NE(frame, nullptr);
    // Tighter on colour than the text check and with a far higher count, so a few stray purple
    // pixels cannot pass for the frame.
    EXPECT_GT(CountNear(shot, Area(*frame), Platform::Color::FromBytes(0x98, 0x6C, 0xE7), 0.05f), 500);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Characters::Testing
