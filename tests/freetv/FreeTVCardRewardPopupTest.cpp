/*
 * Shows the Free TV card popup through the popup manager and checks its slots, texts and buttons
 * against the data it was opened with. Each test fills a data object with a reward type, a card
 * list and two callbacks; the callbacks write into one shared list, so both the calls and their
 * order can be compared. Run lets the one-second ticks pass that the epic reveal counts before it
 * offers another advert.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "freetv/presentation/FreeTVCardRewardPopup.h"
#include "freetv/presentation/FreeTvCardItem.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupManager.h"

// The Free TV card popup over the popup manager and the one-second tick: its card slots and
// count, and the epic reveal that offers one more advert after three ticks.
namespace Tessaly::Swishvale::Testing {
namespace {

using Common::CardId;
using FreeTV::FreeTvCardItem;
using FreeTV::FreeTvCardItemSlotState;
using FreeTV::FreeTVCardRewardPopup;

// Holds the popup, the manager that opens it and the record of the callbacks it makes.
class FreeTVCardRewardPopupTest : public BoxManagerTest {
protected:
    // The view is placed inactive under the error popup's parent before the manager's Init, which
    // takes up the popups of the container it was given.
    void SetUp() override {
        BoxManagerTest::SetUp();
        popup = Mvc::MvcFactory::Instance().PlaceView<FreeTVCardRewardPopup>(*errorPopup->Object().Parent());
        ASSERT_NE(popup, nullptr);
        popup->Object().SetActive(false);
        popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
        popups->SetContainer({&errorPopup->Object().Parent()->GetTransform()});
        popups->Init();
    }

    // Opens the popup with the given cards. Type 2 is the common layout and type 4 the epic one;
    // next says whether a further reward follows, and nextAmount only fills its text.
    void Open(int type, std::vector<Data::CardData> cards, bool next, int nextAmount = 1) {
        auto data = std::make_shared<Data::FreeTVCardRewardPopupData>();
        data->RewardType = type;
        data->RewardedCardList = std::move(cards);
        data->HasNextReward = next;
        data->NextRewardAmount = nextAmount;
        // Both callbacks hold a pointer to the fixture, so the data must not be used after the
        // test ends. ShowAd records the ladder step it is given, HidePopup whether a reset was
        // asked for.
        data->ShowAd = [this](int step) { heard.push_back("show " + std::to_string(step)); };
        data->HidePopup = [this](bool reset) { heard.push_back(reset ? "reset" : "keep"); };
        popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
            FreeTVCardRewardPopup::POPUP_NAME, data, true));
    }
    // Tells whether the player can close the popup yet; the epic reveal keeps this button hidden
    // at first.
    bool HideShown() const { return popup->References().BtnHide->Object().ActiveSelf(); }

    FreeTVCardRewardPopup* popup = nullptr;
    Application::Managers::PopupManager* popups = nullptr;
    // The callbacks in the order they arrived, since closing has to be heard before the advert
    // starts.
    std::vector<std::string> heard;
};

// Plain functions of their arguments, checked without a scene. Zero is red only on an unlocked
// card; on a locked one it stays green like any other count.
TEST(FreeTvCardItemText, TheCountIsRedOnlyForNoneOfAnUnlockedCard) {
    EXPECT_STREQ(FreeTvCardItem::CountColor(0, FreeTvCardItemSlotState::Unlocked), "#E7524C");
    EXPECT_STREQ(FreeTvCardItem::CountColor(0, FreeTvCardItemSlotState::Locked), "#70DE54");
    EXPECT_STREQ(FreeTvCardItem::CountColor(2, FreeTvCardItemSlotState::Unlocked), "#70DE54");
    // One card and two cards differ in the plural, so both wordings are pinned.
    EXPECT_EQ(FreeTVCardRewardPopup::EpicInfoText(1), "Watch one more video\nfor 1 card");
    EXPECT_EQ(FreeTVCardRewardPopup::EpicInfoText(2), "Watch one more video\nfor 2 cards");
}

TEST_F(FreeTVCardRewardPopupTest, ThreeCommonCardsOfTwoKindsShowTheirTotalAndOneSlotEach) {
    // Two entries with counts 2 and 1 make two slots, while the headline adds them up to 3.
    Open(2, {{CardId::SlowMo, 2}, {CardId::Gravity, 1}}, false);
    ASSERT_TRUE(popup->Visible());
    EXPECT_TRUE(popup->References().Common.Container->ActiveSelf());
    EXPECT_FALSE(popup->References().Epic.Container->ActiveSelf());
    const std::string earned = popup->References().Common.TxtEarned->Text();
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // text begins with the colour tag.
    EXPECT_EQ(earned.rfind("<color=#", 0), 0u) << earned;
    EXPECT_NE(earned.find(">3 Common"), std::string::npos) << earned;
    EXPECT_EQ(earned.find("</color>"), std::string::npos) << "no closing tag";
    const std::vector<FreeTvCardItem*> items = popup->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->References().TxtCount->Text(), "2");
    EXPECT_EQ(items[0]->References().TxtInfo->Text(), "YOU\nGOT");
    EXPECT_EQ(items[1]->References().TxtCount->Text(), "1");
    EXPECT_TRUE(HideShown());

    // Reopened: no slot of the first opening is left.
    popup->OnHideBtnClicked();
    // Closing by the hide button passes true, which asks for a reset; the watch-advert button
    // passes false.
    EXPECT_EQ(heard, std::vector<std::string>{"reset"});
    // Lets the closing finish before the popup is opened again.
    Run(0.2);
    Open(2, {{CardId::Pistons, 1}}, false);
    Run(0.2);
    EXPECT_EQ(popup->Items().size(), 1u);
    // Counts active children in the container itself: two leftover slots besides the new one would
    // make 3.
    int live = 0;
    for (const auto& child : popup->References().Common.CardContainer->Children())
        live += child->ActiveSelf();
    EXPECT_EQ(live, 1);
}

TEST_F(FreeTVCardRewardPopupTest, EpicCardsWithANextStepAreRevealedForThreeTicksThenOfferOneMoreAdvert) {
    Open(4, {{CardId::Multiplier2x, 1}}, true, 1);
    ASSERT_TRUE(popup->Visible());
    // With a next step the epic view starts in its bounce state, and the way out is withheld until
    // the reveal is over.
    EXPECT_TRUE(popup->References().EpicAnimator->IsInState(FreeTVCardRewardPopup::BOUNCE_ANIMATION));
    EXPECT_FALSE(HideShown());
    EXPECT_FALSE(popup->References().GoEpicGetMoreContainer->ActiveSelf());
    ASSERT_EQ(popup->Items().size(), 1u);
    // 2.05 seconds covers two one-second ticks with a little to spare; the further second below
    // brings the third, which ends the reveal.
    Run(2.05);
    EXPECT_FALSE(HideShown()) << "two ticks in";
    Run(1.0);
    EXPECT_TRUE(HideShown());
    EXPECT_TRUE(popup->References().GoEpicGetMoreContainer->ActiveSelf());
    EXPECT_EQ(popup->References().TxtEpicCardInfo->Text(), "Watch one more video\nfor 1 card");
    EXPECT_EQ(popup->Items().size(), 1u) << "the cards of the opening stay";

    // Without the Free TV data no ladder step matches: the step is -1.
    popup->OnFreeTVRewardWatchAdBtnClicked();
    // The popup closes without a reset first and only then asks for the advert. The reverse order
    // would fail this comparison.
    EXPECT_EQ(heard, (std::vector<std::string>{"keep", "show -1"}));
    EXPECT_FALSE(popup->Visible());
}

TEST_F(FreeTVCardRewardPopupTest, EpicCardsWithoutANextStepCloseAtOnce) {
    // Without a next step there is no countdown: the animator goes to idle and the hide button is
    // there from the start.
    Open(4, {{CardId::Multiplier2x, 1}}, false);
    EXPECT_TRUE(popup->References().EpicAnimator->IsInState(FreeTVCardRewardPopup::IDLE_ANIMATION));
    EXPECT_TRUE(HideShown());
    // Runs past the third tick to show that no late offer of another advert turns up.
    Run(3.5);
    EXPECT_TRUE(HideShown());
    EXPECT_FALSE(popup->References().GoEpicGetMoreContainer->ActiveSelf());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
