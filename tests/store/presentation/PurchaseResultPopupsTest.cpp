// The purchase result popups: the success popup names the bought pack in capitals, and both
// result popups close through their OK button "Btn_Ok".

#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "store/StoreTestSupport.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupFrame.h"

namespace Tessaly::Swishvale::Testing {
namespace {

// Opens the two purchase result popups directly through the popup manager, with no purchase made,
// and closes each by its OK button. The base fixture's Launch has to come first, since the popups
// used here are ready only after it.
class PurchaseResultPopupsTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        Launch();
    }

    void Open(const char* popup, Core::Behaviours::KObject data) {
        Popups().Show(
            Application::Managers::PopupManager::CreatePopupConfigData(popup, std::move(data), true));
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    }
    // A failed assertion leaves only this helper; the caller then fails on its own check that the
    // popup has closed.
    void Tap(UI::Controls::KButton* ok) {
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->Object().Name(), "Btn_Ok");
        ok->Object().Get<Platform::Button>()->Click();
        Run(0.3);
    }
};

TEST_F(PurchaseResultPopupsTest, TheSuccessPopupNamesTheBoughtPackInCapitalsAndOkClosesIt) {
    // The pack id "gem_pack_2" becomes "GEM PACK 2": underscores turn into spaces and letters into
    // capitals.
    Data::RewardData reward{"gem_pack_2", "Currency", "Gem", 200};
    Open(PurchaseManager::PURCHASE_SUCCESS_POPUP, std::make_shared<Data::PurchaseSuccessPopupData>(reward));
    ASSERT_TRUE(IsOpen(PurchaseManager::PURCHASE_SUCCESS_POPUP));
    ASSERT_NE(successPopup->References().TxtProductName, nullptr);
    EXPECT_EQ(successPopup->References().TxtProductName->GetText(), "GEM PACK 2");
    Tap(successPopup->References().BtnOk);
    EXPECT_FALSE(IsOpen(PurchaseManager::PURCHASE_SUCCESS_POPUP));
}

TEST_F(PurchaseResultPopupsTest, TheFailPopupClosesOnlyThroughItsOkButton) {
    Open(PurchaseManager::PURCHASE_FAIL_POPUP, {});
    // Two seconds without a tap show that the popup does not close by itself with time.
    Run(2.0);
    EXPECT_TRUE(IsOpen(PurchaseManager::PURCHASE_FAIL_POPUP));
    Tap(failPopup->BtnOk());
    EXPECT_FALSE(IsOpen(PurchaseManager::PURCHASE_FAIL_POPUP));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
