// The purchase success popup for "gem_pack_2" drawn off-screen: the pack's name in capitals
// over the store's gem card (200 gems, "USD 4.99"); the gold card stays hidden, and both cards
// are hidden again when the popup closes.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "platform/animation/AnimationPlayer.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "store/StoreTestSupport.h"
#include "store/presentation/currency/StoreMenuProductPackGemUI.h"
#include "store/presentation/currency/StoreMenuProductPackGoldUI.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/popups/PopupFrame.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Drives one purchase success popup from the popup manager to the screen and checks it at three
// depths: the scene objects, the recorded draw commands and the pixels of a captured image. The
// set-up launches the game and gives the popup's parent a canvas, which has to be there before the
// popup is drawn. The reward passed in holds no price, so the price on the card has to come from
// the product behind the reward's id. A press on the OK button then closes the popup and must take
// the cards with it.
class PurchaseSuccessPopupScreenshotTest : public PurchaseTest {
protected:
    void SetUp() override {
        // The font check stands before the base set-up and the launch, so a run skipped here does
        // not start the game first.
        SWISHVALE_SKIP_WITHOUT_FONTS();
        PurchaseTest::SetUp();
        Launch();
        // The popup layer's canvas, as the lobby's popup canvas draws it.
        Tessaly::UI::Controls::ScreenBuilder::Canvas(*successPopup->Object().Parent(), "Default", 0);
    }
};

TEST_F(PurchaseSuccessPopupScreenshotTest, TheGemPackShowsOnTheGemCardAlone) {
    Data::RewardData reward{"gem_pack_2", "Currency", "Gem", 200};
    Popups().Show(Application::Managers::PopupManager::CreatePopupConfigData(
        PurchaseManager::PURCHASE_SUCCESS_POPUP, std::make_shared<Data::PurchaseSuccessPopupData>(reward),
        true));
    // Runs half a second past the show animation, so that the areas and colours read below belong
    // to a popup at rest.
    Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + 0.5);
    auto* gem = successPopup->References().GemProductUI;
    auto* gold = successPopup->References().GoldProductUI;
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gem->Visible());
    EXPECT_FALSE(gold->Object().ActiveSelf());

    Platform::DrawList list;
    // The commands found below are pointers that are still read in the pixel check, so the list
    // has to stay alive and unchanged until then.
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* name = Drawn(list, "Panel/TxtProductName/Text");
    const DrawCommand* price = Drawn(list, "StoreMenuProductPackGemUI/BtnPurchase/TxtPrice/Face");
    const DrawCommand* amount = Drawn(list, "StoreMenuProductPackGemUI/Amount/TxtValue/Face");
    for (const DrawCommand* part : {name, price, amount}) ASSERT_NE(part, nullptr);
    // Underscores appear as spaces and letters as capitals: gem_pack_2 becomes GEM PACK 2.
    EXPECT_EQ(name->text, "GEM PACK 2");
    EXPECT_EQ(price->text, "USD 4.99");
    EXPECT_EQ(amount->text, "200");
    EXPECT_EQ(Drawn(list, "StoreMenuProductPackGoldUI/Amount/TxtValue/Face"), nullptr);

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-purchase-success-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "purchase success popup: " << path << "\n";
    // A recorded command shows that the text was submitted, not that it was painted. More than 30
    // pixels near the text's own colour inside its area show that it reached the image.
    for (const DrawCommand* text : {name, price, amount})
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 30) << text->text;

    successPopup->References().BtnOk->Object().Get<Platform::Button>()->Click();
    Run(0.3);
    EXPECT_FALSE(gem->Visible());
    EXPECT_FALSE(gold->Visible());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
