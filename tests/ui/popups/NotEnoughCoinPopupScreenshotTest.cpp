// The not-enough-coins popup drawn off-screen over a court-coloured screen: the header, the
// 1000-coin pack with its price, a coin offer with its box, and the advert card.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "NotEnoughCurrencyPopupTestSupport.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"

namespace Tessaly::Swishvale::Common::Presentation::Testing {
namespace {

using Application::Helpers::PopupHelper;
using Platform::DrawCommand;
using Platform::DrawRect;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Half a unit of slack on each edge absorbs layout rounding. With an outer rect from x 100 and
// width 200, an inner rect may end at 300.5 but not at 301.
bool Inside(const DrawRect& inner, const DrawRect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

class NotEnoughCoinPopupScreenshotTest : public NotEnoughCurrencyPopupTest {
protected:
    // The check sits in SetUp because a GoogleTest skip raised there keeps the test body from
    // running. The base constructor has already built the popups by then.
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
};

TEST_F(NotEnoughCoinPopupScreenshotTest, ThePackTheOfferAndTheAdvertCardStandOnThePanel) {
    using Screen = Tessaly::UI::Controls::ScreenBuilder;
    Platform::SceneObject& backdrop =
        Screen::Cover(
            *view,
            {.name = "Backdrop", .color = Tessaly::UI::Controls::ScreenPalette::ORANGE, .blocking = false})
            ->Object();
    // The backdrop is made after the fixture's own layers, so it has to be moved to the front of
    // the sibling list to lie behind the popup instead of covering it.
    backdrop.SetAsFirstSibling();
    AddOffer("offer_coins", "Coin Rush", {{"StoreEpicBox", 1}}, {{"GO", 3000}, {"GM", 50}});
    // A balance of 700 against the price of 1000 leaves 300 missing. Of the packs 250, 1000 and
    // 5000, the 1000 one is the first to cover that, hence the texts "1,000" and "USD 9.99" below.
    SetBalances(700, 0);
    PopupHelper::ShowNotEnoughCoinPopup(1000, true);
    // One second outlasts the show animation, so the recorded rectangles are the final ones.
    Run(1.0);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* panel = Drawn(list, "NotEnoughCoinPopup/Panel", DrawCommand::Kind::Rect);
    const DrawCommand* header = Drawn(list, "Panel/TxtHeader/Face");
    const DrawCommand* amount = Drawn(list, "StoreMenuProductPackGoldUI/Amount/TxtValue/Face");
    const DrawCommand* price = Drawn(list, "TxtProductPriceGold/Face");
    const DrawCommand* offerName = Drawn(list, "TxtOfferName/Face");
    const DrawCommand* offerCoins = Drawn(list, "IconTxtOfferGold/TxtValue/Face");
    const DrawCommand* box = Drawn(list, "OfferBox/ImgOfferBox", DrawCommand::Kind::Rect);
    const DrawCommand* watch = Drawn(list, "BtnWatchAd", DrawCommand::Kind::Rect);
    const DrawCommand* boxName = Drawn(list, "TxtOfferBoxName/Face");
    // This must be an assertion that stops the test, since the pointers are dereferenced from here
    // on.
    for (const DrawCommand* part : {panel, header, amount, price, offerName, offerCoins, box, watch, boxName})
        ASSERT_NE(part, nullptr);
    EXPECT_EQ(header->text, "NOT ENOUGH COINS");
    EXPECT_EQ(amount->text, "1,000");
    EXPECT_EQ(price->text, "USD 9.99");
    EXPECT_EQ(offerName->text, "COIN RUSH");
    EXPECT_EQ(offerCoins->text, "3000");
    const DrawRect frame = Area(*panel);
    // The name of the box is left out here, so its position against the panel is not checked; only
    // its colour is, further down.
    for (const DrawCommand* part : {header, amount, price, offerName, offerCoins, box, watch})
        EXPECT_TRUE(Inside(Area(*part), frame)) << part->source;

    // The size equals the screen size set by the fixture's constructor, so the recorded rectangles
    // can be used as pixel areas of the image without scaling.
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-not-enough-coin-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "not enough coin popup: " << path << "\n";

    // The texts and the box are drawn where they are laid out, in their colours.
    for (const DrawCommand* text : {header, amount, price, offerName, offerCoins})
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 30) << text->text;
    const DrawRect boxArea = Area(*box);
    // At least half of the box's area must carry its colour: a box of 200 by 100 needs more than
    // 10000 matching pixels.
    EXPECT_GT(CountNear(shot, boxArea, box->color), static_cast<int>(boxArea.w * boxArea.h * 0.5f));
    // The box's name in its rarity's tint, readable on its plate.
    EXPECT_GT(CountNear(shot, Area(*boxName),
                        Utilities::KRarityColor::GetBoxRarityColor(BoxRarity::Epic, false), 0.1f),
              30);
    // The popup's dimming darkens the orange screen around the panel.
    EXPECT_EQ(CountNear(shot, {10.0f, 10.0f, 50.0f, 50.0f}, Tessaly::UI::Controls::ScreenPalette::ORANGE), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Common::Presentation::Testing
