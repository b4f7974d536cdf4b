/*
 * Shows the World Tour menu over a real daily pass manager and reads the result from the scene's
 * widgets, the manager's record and the lobby's current menu. Begin builds the configs, manager
 * and menu; SetTiers then changes the manager's record, and Show hands that record to the model
 * before opening the menu, so the calls have to come in that order. Press and Run move time on,
 * which lets delayed clicks, claims and animations finish before the checks. Rows and rewards are
 * indexed from 0, while the tier numbers in the data start at 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "passes/presentation/DailyPassMenuTestSupport.h"
#include "passes/presentation/DailyPassTierItemRewardUIs.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

// The World Tour menu over the daily pass manager: cumulative requirements, the current tier's
// marker, the unlock animation's one showing, a claim, the box reward, the countdown and the
// ways back. Casino Royale is the same menu with another pass.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::DailyPassTierUserData;

std::string TextOf(const Platform::Text* text) {
    return text != nullptr ? text->GetText() : "<none>";
}
// Takes the parents into account, so an active widget under a hidden one is not shown. Null counts
// as not shown.
bool Shown(const Platform::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

TEST_F(DailyPassMenuTest, RowsShowTheCumulativeRequirementAndOnlyTheCurrentTierCarriesTheTotal) {
    Begin();
    SetTiers({{1, 10, true, true},
              {2, 20, true, true},
              {3, 5, false, false},
              {4, 0, false, false},
              {5, 0, false, false}});
    Show();
    ASSERT_EQ(Rows().size(), 5u);
    // Running sums of the tiers' own needs: 10, 10 + 20 = 30, 30 + 30 = 60, 60 + 40 = 100 and 100
    // + 50 = 150.
    const std::vector<std::string> required{"10", "30", "60", "100", "150"};
    for (std::size_t i = 0; i < required.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(Row(i).TxtRequiredValue), required[i]);
        EXPECT_EQ(Shown(Row(i).CurrentValueMarker), i == 2);
        EXPECT_EQ(Shown(Row(i).ClaimedDisplay), i < 2);
        // The current tier counts as locked too, because it is not completed yet.
        EXPECT_EQ(Shown(Row(i).LockedDisplay), i >= 2);
        EXPECT_FALSE(Shown(Row(i).AvailableDisplay));
    }
    // The marker carries the total over the tiers, 10 + 20 + 5 = 35, while the slider below it
    // covers this tier alone, 5 of 30.
    EXPECT_EQ(TextOf(Row(2).TxtCurrentValue), "35");
    EXPECT_FLOAT_EQ(Row(2).Slider->Value(), 5.0f);
    EXPECT_FLOAT_EQ(Row(2).Slider->MaxValue(), 30.0f);
    EXPECT_FLOAT_EQ(Reward(0).RewardGroup->Alpha(), Passes::DailyPassTierRewardUI::CLAIMED_ALPHA);
    EXPECT_TRUE(Shown(Reward(3).ImgLock));
    EXPECT_TRUE(Shown(Reward(3).LockedOverlay));
    EXPECT_EQ(Rows()[0]->View()->Object().Name(), "Tier_1");
}

TEST_F(DailyPassMenuTest, ACompletedTierPlaysItsUnlockOnceAndAClaimTurnsItClaimed) {
    Begin();
    SetTiers({{1, 10, true, false},
              {2, 3, false, false},
              {3, 0, false, false},
              {4, 0, false, false},
              {5, 0, false, false}});
    Show();
    EXPECT_TRUE(Shown(Row(0).AvailableDisplay));
    // Show runs only 0.3 s, which leaves the unlock still playing here; the Run(1.0) further down
    // carries it past its end.
    EXPECT_TRUE(Shown(Reward(0).LockAnimation)) << "the first show plays the unlock";
    EXPECT_FALSE(Shown(Reward(0).ImgLock));
    const auto* flag = passes->GetDailyPassTierRewardAnimationData(Data::DailyPassType::WorldTour, 1);
    ASSERT_NE(flag, nullptr);
    // The flag is already set while the animation is on screen, not only once it has ended.
    EXPECT_TRUE(flag->IsRewardAnimationPlayed);
    const nlohmann::json saved = Repositories()
                                     .Get<App::RepositorySlot::DailyPassAnimation>()
                                     ->DataCollection()
                                     ->DailyPassAnimationDataList[0]
                                     .TierAnimationDataList[0]
                                     .IsRewardAnimationPlayed;
    EXPECT_TRUE(saved.get<bool>());
    Run(1.0);
    EXPECT_FALSE(Shown(Reward(0).LockAnimation)) << "the unlock ended";
    EXPECT_FALSE(Shown(Reward(0).LockedOverlay));

    // Hiding and showing again builds the row from the played flag, so the reward comes up
    // unlocked at once.
    menu->Hide();
    Show();
    EXPECT_FALSE(Shown(Reward(0).LockAnimation)) << "plainly available from now on";
    EXPECT_FALSE(Shown(Reward(0).LockedOverlay));
    EXPECT_FLOAT_EQ(Reward(0).RewardGroup->Alpha(), 1.0f);

    Press(Row(0).BtnClaim);
    Run(0.5);
    // The claim is checked in the manager's record and then in the row, which has to change
    // without another Show.
    EXPECT_TRUE(Record().TierUserDataList[0].IsRewardClaimed);
    EXPECT_TRUE(Shown(Row(0).ClaimedDisplay));
    EXPECT_FALSE(Shown(Row(0).AvailableDisplay));
    EXPECT_FLOAT_EQ(Reward(0).RewardGroup->Alpha(), Passes::DailyPassTierRewardUI::CLAIMED_ALPHA);
    EXPECT_FALSE(Shown(view->References().WaitingIndicator));
}

TEST_F(DailyPassMenuTest, AFailedClaimHidesTheWaitingIndicatorAndTheRowStaysAvailable) {
    Begin();
    SetTiers({{1, 10, true, false},
              {2, 3, false, false},
              {3, 0, false, false},
              {4, 0, false, false},
              {5, 0, false, false}});
    Show();
    bool waitingShown = false;
    // The indicator is sampled inside the event because it is hidden again by the time Run
    // returns, when a check could no longer tell whether it had been shown.
    passes->OnDailyPassOverlayRequestedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) {
        waitingShown = Shown(view->References().WaitingIndicator);
    });
    // The failing answer has to be queued before the press that sends the claim.
    AnswerNext("Fail", 400, Json::object());
    Press(Row(0).BtnClaim);
    Run(0.5);
    EXPECT_TRUE(waitingShown) << "the claim was under way";
    EXPECT_FALSE(Shown(view->References().WaitingIndicator));
    EXPECT_TRUE(Shown(Row(0).AvailableDisplay));
    EXPECT_FALSE(Record().TierUserDataList[0].IsRewardClaimed);
}

TEST_F(DailyPassMenuTest, RewardsShowTheirAmountsAndTheBoxItsRarity) {
    Begin("Rare");
    Show();
    // Index 3 is the fourth tier, the one that pays gems. Its widget is made as the only child of
    // the reward group.
    Platform::SceneObject& gems = Reward(3).RewardGroup->Object();
    ASSERT_EQ(gems.Children().size(), 1u);
    const auto* gem = gems.Children()[0]->Get<Passes::DailyPassTierGemRewardUI>();
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(TextOf(gem->TxtAmount()), "25");
    const Passes::DailyPassTierBoxRewardUI* box = BoxWidget();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box->References().TxtName), "<color=#FFFFFF>STORE</color> BOX");
    // The rarity comes from the box config that Begin writes, not from the pass, and "Rare" lights
    // the label at index 1.
    EXPECT_EQ(ActiveLabels(*box), std::vector<int>{1});

    Press(box->References().BtnInfo);
    ASSERT_NE(boxInfo->shown, nullptr);
    EXPECT_EQ(boxInfo->shown->BoxId, "StoreBox");
    // Opened from a pass tier, the popup only informs: the box is a reward, so buying is turned
    // off.
    EXPECT_FALSE(boxInfo->shown->AllowPurchase);
}

TEST_F(DailyPassMenuTest, ASpecialBoxShowsNoRarityLabel) {
    Begin("Special");
    Show();
    const Passes::DailyPassTierBoxRewardUI* box = BoxWidget();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ActiveLabels(*box).empty());
}

TEST_F(DailyPassMenuTest, TheTimeLeftPicksItsStyleByWhatRemains) {
    struct Case {
        double seconds;
        const char* text;
    };
    // The two largest units are shown: 12000 s is 3 h 20 min. The match is exact, so the space
    // after "20m" is part of the expected text. Zero and negative times both read as finished.
    for (const Case& c : {Case{2 * 86400 + 5 * 3600, "2d 5h"}, Case{3 * 3600 + 20 * 60, "3h 20m "},
                          Case{59 * 60, "59m 0s"}, Case{0, "Finished!"}, Case{-5, "Finished!"}})
        EXPECT_EQ(Passes::DailyPassMenuView::TimeLeftText(c.seconds), c.text) << c.seconds;
}

TEST_F(DailyPassMenuTest, PastTheEndAndTheExtraTimeTheMenuGoesBackToThePlayArea) {
    Begin();
    LeaveAfterTheExtraTime(false);
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::PlayArea);
}

TEST_F(DailyPassMenuTest, OpenedFromTheEventsScreenItGoesBackToItsMainScreen) {
    Begin();
    // The lobby starts on the same events page as in the test before, so the flag passed here is
    // the only thing that changes where the menu returns to.
    LeaveAfterTheExtraTime(true);
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::Events);
    EXPECT_EQ(Lobby().EventsMenu(), Lobby::EventsMenu::Main);
}

TEST_F(DailyPassMenuTest, PlayOpensTheNormalModeCourtsAndBackThePlayArea) {
    Begin();
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    Show();
    Press(view->References().BtnPlay);
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::PlayArea);
    EXPECT_EQ(Lobby().PlayAreaMenu(), Lobby::PlayAreaMenu::NormalMode);
    // Play has already moved the lobby to the play area, so it is set back to Events to make the
    // hide button's own effect visible.
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    Press(view->References().BtnHide);
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::PlayArea);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
