// The daily offer popup drawn off-screen at 23:59:30 UTC: the name "DAILY DEAL" over the last
// 30 seconds of the countdown, the value "x3", the price "USD 1.99" on the purchase button and
// "USD 5.97" struck through beside it, the rare box's name and what it holds, and the bonus
// gold.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "store/presentation/OfferPopupTestSupport.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Fixes the clock, sells one daily offer and opens its popup, then checks the result in two
// stages. A recorded draw list gives the string drawn at each text's path, and an off-screen
// capture, also written to a PNG file, must then show pixels of each text's colour inside the area
// the list gave for it. The fixture puts a canvas on the popup container the base fixture finds,
// so the base set-up has to run first.
class DailyOfferPopupScreenshotTest : public OfferPopupTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        OfferPopupTest::SetUp();
        // The popup layer's canvas, as the lobby's popup canvas draws it.
        Tessaly::UI::Controls::ScreenBuilder::Canvas(*container, "Default", 0);
    }
};

TEST_F(DailyOfferPopupScreenshotTest, TheLastHalfMinuteOfTheDailyDeal) {
    // The clock has to stand still before the popup opens: midnight less 23:59:30 leaves the 30
    // seconds expected below.
    Platform::Clock::SetManual(
        Platform::DateTime::FromParts(2026, 3, 14, 23, 59, 30, 0, Platform::DateTimeKind::Utc)->ToUnixMs());
    SellOffer("offer_daily", "1.99", "USD", {{"StoreRareBox", 1}}, {{"GO", 3000}});
    Open<Data::DailyOfferPopupData>(
        Store::DailyOfferPopup::POPUP_NAME,
        Offer<Data::OneTimeOfferData>("offer_daily", "Daily Deal", 3, Data::OfferAssetType::Daily));
    ASSERT_TRUE(IsOpen(Store::DailyOfferPopup::POPUP_NAME));

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    struct Expected {
        const char* path;
        std::string text;
    };
    // The struck-through price is the multiplier times the sold price, 3 x 1.99 = 5.97, and the
    // bonus 3000 is the offer's "GO" amount.
    const Expected expected[] = {
        {"GoTimer/TxtTimer/Text", "30s"},
        {"TxtOfferName/Text", "DAILY DEAL"},
        {"ImgValue/TxtValue/Text", "x3"},
        {"Btn_Purchase/TxtPrice/Text", "USD 1.99"},
        {"GoNonDiscountPrice/TxtNonDiscountPrice/Text", "USD 5.97"},
        {"GoBoxContents/TxtCardAmount/Text", "x8"},
        {"GoBoxContents/TxtGoldAmount/Text", "300"},
        {"GoBoxContents/TxtGemAmount/Text", "2-4"},
        {"BonusGoldContainer/TxtAmount/Text", "3000"},
    };
    std::vector<const DrawCommand*> drawn;
    for (const Expected& e : expected) {
        const DrawCommand* command = Drawn(list, e.path);
        // Stops the test here, since the pointer is read on the next line and again in the pixel
        // check.
        ASSERT_NE(command, nullptr) << e.path;
        EXPECT_EQ(command->text, e.text) << e.path;
        drawn.push_back(command);
    }
    const DrawCommand* boxName = Drawn(list, "ImgRarityFrame/TxtBoxName/Text");
    ASSERT_NE(boxName, nullptr);
    // Searches for the name rather than comparing the whole text, because the popup wraps it in a
    // colour tag.
    EXPECT_NE(boxName->text.find("RARE BOX"), std::string::npos) << boxName->text;
    // The offer adds no "GM", so the gem bonus must not be drawn at all.
    EXPECT_EQ(Drawn(list, "BonusGemContainer/TxtAmount/Text"), nullptr);

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-daily-offer-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "daily offer popup: " << path << "\n";
    // The commands point into the list, which must therefore outlive this loop. More than 20
    // pixels close to the text's colour are asked for, so a text recorded but covered or left
    // blank fails.
    for (const DrawCommand* text : drawn)
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
