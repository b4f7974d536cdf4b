/*
 * Plays a run against scripted replies and a test advert manager, and follows which popup is open
 * after each press. Three tests start from FoulOnFirstRound, which leaves the run failed with the
 * foul popup open; from there a gem payment, an advert or the give-up popup decides what becomes
 * of the run. The last test plays every round without a foul to reach the you-won popup.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/presentation/DezaZevorScreensTestSupport.h"
#include "ui/controls/BorderedTextUIComponent.h"

// The three DezaZevor popups as a run meets them: the foul popup's price, its disabled look and
// the detour through the not-enough-gem popup, a refused continue, the advert (rewarded, closed
// without its reward, none ready), the give-up popup's two forms and the you-won popup's items.
namespace Tessaly::Swishvale::Testing {
namespace {

class DezaZevorPopupsTest : public DezaZevorScreensTest {
protected:
    // A run whose first round fouls, played to its foul popup (shown and listening).
    void FoulOnFirstRound() {
        // The row gives round 1 a 100 % foul chance and goes in before the run starts, so the tap
        // below fouls without depending on luck.
        FoulRound(1);
        StartRunToLayout();
        Tap(1);
        Run(1.5 + 0.5);
        ASSERT_TRUE(IsOpen(Cards::DezaZevorFoulPopup::POPUP_NAME));
    }
    const Cards::DezaZevorFoulPopup::SceneReferences& Foul() const { return foul->References(); }
    static bool DisabledLook(const KButton* button) { return Shown(button->Object().FindChild("Disable")); }
};

TEST_F(DezaZevorPopupsTest, ThePriceShowsOnBothLooksAndShortGemsDetourThroughTheGemPopup) {
    currency->UpdateGem(5);
    FoulOnFirstRound();
    EXPECT_EQ(Foul().TxtGemAmount->Text(), "10");
    EXPECT_EQ(Foul().TxtDisableGemAmount->Text(), "10");
    EXPECT_TRUE(DisabledLook(Foul().BtnContinueWithGem)) << "5 gems do not cover 10";
    EXPECT_TRUE(Shown(&Foul().BtnWatchAd->Object())) << "the run's first foul";
    EXPECT_FALSE(Shown(Foul().ClickBlocker));

    Press(Foul().BtnContinueWithGem);
    EXPECT_TRUE(IsOpen("NotEnoughGemPopup"));
    EXPECT_FALSE(IsOpen(Cards::DezaZevorFoulPopup::POPUP_NAME));
    EXPECT_EQ(SentCount("DezaZevor_ContinueWithGem"), 0);
    notEnoughGemPopup->Hide();
    ASSERT_TRUE(IsOpen(Cards::DezaZevorFoulPopup::POPUP_NAME)) << "back once the gem popup closes";
    Run(0.3);

    // With the gems, a refused continue leaves the popup open and usable.
    currency->UpdateGem(50);
    // Closing the popup and showing it again makes the look checked below the one it takes on
    // opening with 50 gems against a price of 10.
    foul->Hide();
    manager->ShowFoulPopup();
    Run(0.3);
    EXPECT_FALSE(DisabledLook(Foul().BtnContinueWithGem));
    // The call itself succeeds and only IsSuccess is false, so the refusal has to be read from the
    // reply's body; the 50 gems stay as they were.
    AnswerPayment(false, 100, 50);
    Press(Foul().BtnContinueWithGem);
    Run(0.3);
    EXPECT_EQ(SentCount("DezaZevor_ContinueWithGem"), 1);
    EXPECT_TRUE(IsOpen(Cards::DezaZevorFoulPopup::POPUP_NAME));
    EXPECT_FALSE(Shown(Foul().WaitingResponse));
    EXPECT_FALSE(Shown(Foul().ClickBlocker));
    EXPECT_TRUE(manager->ActiveDezaZevorGameplayData()->IsInFailedState);
}

TEST_F(DezaZevorPopupsTest, TheAdvertContinuesOnlyWithItsRewardAndNoneReadyLeavesThePopupUsable) {
    FoulOnFirstRound();
    ads->available = false;
    Press(Foul().BtnWatchAd);
    EXPECT_EQ(EventsNamed("ad_click").size(), 1u) << "reported, advert or not";
    EXPECT_EQ(ads->shows, 0);
    EXPECT_FALSE(Shown(Foul().ClickBlocker)) << "usable again at once";
    EXPECT_FALSE(Shown(Foul().WaitingAdResponse));

    ads->available = true;
    Press(Foul().BtnWatchAd);
    EXPECT_EQ(ads->shows, 1);
    EXPECT_TRUE(Shown(Foul().ClickBlocker));
    // False closes the advert without its reward: the blocker goes, but the run stays failed and
    // the popup stays open for another try.
    ads->Close(false);
    EXPECT_FALSE(Shown(Foul().ClickBlocker));
    EXPECT_TRUE(IsOpen(Cards::DezaZevorFoulPopup::POPUP_NAME));
    EXPECT_TRUE(manager->ActiveDezaZevorGameplayData()->IsInFailedState);

    Press(Foul().BtnWatchAd);
    EXPECT_EQ(ads->shownAt.back(), Common::AdPlacementName::DEZAZEVOR_FOUL);
    ads->Close(true);
    EXPECT_FALSE(IsOpen(Cards::DezaZevorFoulPopup::POPUP_NAME));
    EXPECT_FALSE(manager->ActiveDezaZevorGameplayData()->IsInFailedState);
    // Rounds are indexed from 0 here while FoulRound counts from 1, so this is the round that
    // fouled, open for a pick again.
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Selectable);
    EXPECT_EQ(manager->ActiveDezaZevorGameplayData()->TotalGemSpent, 0);
    // Three presses give three clicks: one with no advert ready, one closed unrewarded and one
    // rewarded.
    EXPECT_EQ(EventsNamed("ad_click").size(), 3u);
    EXPECT_EQ(SentCount("DezaZevor_ContinueWithGem"), 0);
}

TEST_F(DezaZevorPopupsTest, LoseAsksFirstAndGivingUpEndsTheRunWithNothing) {
    FoulOnFirstRound();
    Press(Foul().BtnLose);
    ASSERT_TRUE(IsOpen(Cards::DezaZevorGiveUpPopup::POPUP_NAME));
    EXPECT_FALSE(IsOpen(Cards::DezaZevorFoulPopup::POPUP_NAME));
    Run(0.3);
    // Opened from a foul, the give-up popup carries the failed flag and shows its GiveUpContainer
    // form.
    EXPECT_TRUE(giveUp->Data()->IsUserFailed);
    EXPECT_TRUE(Shown(giveUp->References().GiveUpContainer));
    Press(giveUp->References().BtnNo);
    EXPECT_FALSE(IsOpen(Cards::DezaZevorGiveUpPopup::POPUP_NAME));
    ASSERT_TRUE(IsOpen(Cards::DezaZevorFoulPopup::POPUP_NAME)) << "No brings the foul back";
    Run(0.3);

    Press(Foul().BtnLose);
    Run(0.3);
    Press(giveUp->References().BtnGiveUp);
    Run(0.5);
    EXPECT_FALSE(manager->ActiveDezaZevorGameplayData().has_value());
    EXPECT_FALSE(IsOpen(Cards::DezaZevorYouWonPopup::POPUP_NAME)) << "a run given up wins nothing";
    EXPECT_TRUE(EventsNamed("DezaZevor_Reward").empty());
    EXPECT_TRUE(Entry().Object().ActiveSelf()) << "the screen is back on its entry";
    EXPECT_FALSE(Board().Object().ActiveSelf());
}

TEST_F(DezaZevorPopupsTest, AFullRunListsOneItemPerCardWithItsWinsAndTheBanner) {
    // With one card only, the three picks must all win SlowMo, and the popup has a single item to
    // count up.
    SetCards({{CardId::SlowMo, 1, CardRarity::Rare}});
    StartRunToLayout();
    for (int round = 1; round <= 3; ++round) {
        Tap(round);
        Run(3.0 + FRAME);
        // Round 3 is the last, so no further layout follows it.
        if (round < 3) RunToLayout();
    }
    Run(0.5);
    ASSERT_TRUE(IsOpen(Cards::DezaZevorYouWonPopup::POPUP_NAME));
    Run(0.3);
    ASSERT_EQ(youWon->YouWonItemList().size(), 1u);
    // This refers to an item of the popup's list, which Claim empties, so it is used only before
    // that press.
    const Cards::DezaZevorYouWonItem& item = *youWon->YouWonItemList().front();
    EXPECT_EQ(item.References().TxtCount->Text(), "x3");
    EXPECT_EQ(item.Data()->CardRarity, CardRarity::Rare);
    EXPECT_TRUE(Shown(youWon->References().AllSlotsFilledContainer));
    // The cards are owned before Claim is pressed: the grant does not wait for that press.
    EXPECT_EQ(OwnedCards(), (std::vector<std::pair<CardId, int>>{{CardId::SlowMo, 3}}));
    Press(youWon->References().BtnClaim);
    EXPECT_FALSE(IsOpen(Cards::DezaZevorYouWonPopup::POPUP_NAME));
    EXPECT_TRUE(youWon->YouWonItemList().empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
