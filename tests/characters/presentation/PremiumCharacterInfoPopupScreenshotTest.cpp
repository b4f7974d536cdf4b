// The character info popups drawn off-screen. The premium one: Kai, a Rare character in All Star at level
// 13 holding 3 of the 10 cards its next level needs: two stars, the four period cards (Rookie
// owned, All Star current with its glow, Prime and Hall Of Fame locked), the four synergies and
// the progress "3/10" with Get Cards.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "characters/presentation/CharacterInfoTestSupport.h"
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

// Opens an info popup for a prepared character, records one frame as draw commands and checks
// texts, stars and buttons by their paths. It then captures an image, writes it to a PNG file and
// looks for the text colours inside the areas the commands give. The commands are pointers into
// the recorded list, so that list must stay alive and unchanged until the pixel check is done.
// Card counts and balances are set before the popup opens, so its first drawing already shows
// them.
class PremiumCharacterInfoPopupScreenshotTest : public CharacterInfoTest {
protected:
    void SetUp() override {
        // Comes first, so a machine without the fonts skips before anything is built.
        SWISHVALE_SKIP_WITHOUT_FONTS();
        CharacterInfoTest::SetUp();
        PlaceInfoPopups();
        // The popup layer's canvas, as the lobby's popup canvas draws it.
        Tessaly::UI::Controls::ScreenBuilder::Canvas(*errorPopup->Object().Parent(), "Default", 0);
    }
};

TEST_F(PremiumCharacterInfoPopupScreenshotTest, AnAllStarWithThreeOfTenCards) {
    Place(Premium("kai"), Common::CharacterPeriod::AllStar, 3);
    Premium("kai").TotalLevel = 13;
    Premium("kai").CardCount = 3;
    // Set before OpenInfo because the synergy values expected below are read from the popup as it
    // opens.
    cards->SetPlayerCardDataList({{Common::CardId::SlowMo, 6}, {Common::CardId::Multiplier2x, 2}});
    OpenInfo(Premium("kai"));
    ASSERT_TRUE(IsOpen(Characters::PremiumCharacterInfoPopup::POPUP_NAME));

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    struct Expected {
        const char* path;
        std::string text;
    };
    // Paths are given only as far as needed to tell similar texts apart: "TxtLevel/Face" alone
    // would fit the header and the period cards. The current level 13 and the next level 14 flank
    // the progress.
    const Expected expected[] = {
        {"PremiumCharacterInfoView/ImgNameBg/TxtName/Face", "KAI"},
        {"GoActivePeriodInfoContainer/TxtPeriod/Face", "ALL STAR"},
        {"GoLevelContainer/TxtLevel/Face", "13"},
        {"SliderProgress/TxtProgress/Face", "3/10"},
        {"ImgCurrentLevel/TxtCurrentLevel/Face", "13"},
        {"ImgNextLevel/TxtNextLevel/Face", "14"},
        {"FullBody_Rookie/TxtLevel/Face", "Lvl 1 - 10"},
        {"FullBody_AllStar/GoNotOwnedContainer/TxtNotOwnedPeriod/Face", "ALL STAR"},
        {"Synergy_Rookie/TxtValue/Face", "9.30"},
        {"Synergy_AllStar/TxtValue/Face", "8.75"},
    };
    // Collects the commands in the table for the pixel check at the end.
    std::vector<const DrawCommand*> drawn;
    for (const Expected& e : expected) {
        const DrawCommand* command = Drawn(list, e.path);
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(command, nullptr) << e.path;
        EXPECT_EQ(command->text, e.text) << e.path;
        drawn.push_back(command);
    }
    // Under the lock's dim cover.
    const DrawCommand* prime = Drawn(list, "FullBody_Prime/TxtLevel/Face");
    // Kept out of the table and so out of the pixel check: the cover dims what is on screen, while
    // the recorded text can still be compared.
    ASSERT_NE(prime, nullptr);
    EXPECT_EQ(prime->text, "Lvl 21 - 35");
    int stars = 0;
    // Looks at all four positions, so a third star would be noticed; All Star is worth two.
    for (int star = 0; star < 4; ++star)
        stars += Drawn(list, "GoActivePeriodInfoContainer/ImgStar" + std::to_string(star),
                       DrawCommand::Kind::Rect) != nullptr
                     ? 1
                     : 0;
    EXPECT_EQ(stars, 2);
    // Checked on the current card and on an owned one, since a glow on every card would pass the
    // first line alone.
    EXPECT_NE(Drawn(list, "FullBody_AllStar/GoGlow", DrawCommand::Kind::Rect), nullptr);
    EXPECT_EQ(Drawn(list, "FullBody_Rookie/GoGlow", DrawCommand::Kind::Rect), nullptr);
    // The same pairing for the lock: present on a later period, absent on the current one.
    EXPECT_NE(Drawn(list, "FullBody_Prime/GoLockedContainer/ImgBody", DrawCommand::Kind::Rect), nullptr);
    EXPECT_EQ(Drawn(list, "FullBody_AllStar/GoLockedContainer/ImgBody", DrawCommand::Kind::Rect), nullptr);
    EXPECT_NE(Drawn(list, "FullBody_Rookie/GoOwnedContainer/TxtOwnedPeriod/TxtValue/Face"), nullptr);
    EXPECT_NE(Drawn(list, "BtnGetCards/Label"), nullptr);
    // With 3 of 10 cards, Get Cards stands where Upgrade would otherwise be offered.
    EXPECT_EQ(Drawn(list, "BtnUpgrade/Label"), nullptr);

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-premium-character-info-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "premium character info popup: " << path << "\n";
    // Each text needs more than 20 pixels near its own colour, so one that was recorded but hidden
    // in the image fails.
    for (const DrawCommand* text : drawn)
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
}

// The default character info popup of "coin_cal", priced 200 coins against 150: its name and
// synergy, "BUY IT TO UPGRADE", the price in red and Buy.
TEST_F(PremiumCharacterInfoPopupScreenshotTest, ADefaultCharacterForSaleWithTooFewCoins) {
    // 50 short of the price of 200, set before opening so that the price is drawn as unaffordable
    // from the start.
    currency->UpdateCoin(150);
    OpenInfo(Default("coin_cal"));
    ASSERT_TRUE(IsOpen(Characters::DefaultCharacterInfoPopup::POPUP_NAME));

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* price = Drawn(list, "GoPurchaseInfoContainer/TxtPurchasePrice/Face");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, "200");
    EXPECT_NE(Drawn(list, "GoUnlockToUpgradeContainer/TxtInfo/Face"), nullptr);
    EXPECT_NE(Drawn(list, "BtnPurchase/Label"), nullptr);
    // The character is not bought yet, so Buy is offered and Upgrade is not.
    EXPECT_EQ(Drawn(list, "BtnUpgrade/Label"), nullptr);
    EXPECT_NE(Drawn(list, "Synergy/TxtValue/Face"), nullptr);

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    const std::string path = Platform::Testing::ShotPath("swishvale-default-character-info-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "default character info popup: " << path << "\n";
    // Compares with a fixed red and not with the command's own colour, which would pass for a
    // price drawn in any colour.
    EXPECT_GT(CountNear(shot, Area(*price), Platform::Color::FromBytes(0xFF, 0x3A, 0x25), 0.1f), 20);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
