/*
 * Each test puts pass records in a known state, plays a match, opens the popup through the popup
 * manager and steps the frame clock to see what has appeared by when. The order matters: states
 * and tier values set before PlayMatch become the snapshot the popup animates from, while the
 * record itself then holds the progress after the match. An item getter gives null until that
 * pass's turn comes, so tests run past the 0.5 s mark before reading an item. Claims are checked
 * from both ends: the popup's own buttons and texts, and the grants and balances on the local
 * backend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "framework/core/KMissing.h"
#include "passes/presentation/DailyPassPopupTestSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"

// The post-match daily pass popup, driven by the frame clock: its items come 0.5 s after the
// show and then 2.5 s apart in the order of the pass list, each animating the progress the
// match brought; one claim per showing.
namespace Tessaly::Swishvale::Testing {
namespace {

using Passes::DailyPassPopupItem;

// Finer frames, for the animations' lengths.
constexpr float FINE = 0.02f;

// The checks bracket both moments: nothing at 0.4 s and the first item at 0.6 s, around 0.5 s;
// then nothing at 2.9 s and the second item at 3.1 s, around 0.5 + 2.5 = 3.0 s.
TEST_F(DailyPassPopupTest, ItemsComeHalfASecondAfterTheShowThenTwoAndAHalfApartInPassListOrder) {
    struct Case {
        const char* name;
        bool casinoRoyaleActive;
        bool casinoRoyaleFirst;
    };
    for (const Case& c : {Case{"only World Tour", false, false}, Case{"World Tour first", true, false},
                          Case{"Casino Royale first", true, true}}) {
        SCOPED_TRACE(c.name);
        // Set before PlayMatch, because the snapshot taken there covers the passes active at that
        // moment.
        SetState(DailyPassType::CasinoRoyale,
                 c.casinoRoyaleActive ? DailyPassState::Active : DailyPassState::Inactive);
        // The fixture, and so this list, is shared by all three cases. Swapping only on a mismatch
        // keeps the order right whatever the case before left: the first two cases find World Tour
        // in front, the third swaps.
        auto& list = passes->DailyPassData()->UserDataList;
        const bool casinoRoyaleFirstNow = list.front().DailyPassType == DailyPassType::CasinoRoyale;
        if (casinoRoyaleFirstNow != c.casinoRoyaleFirst) std::swap(list.front(), list.back());
        PlayMatch(1);
        Open();
        ASSERT_TRUE(popup->Visible());
        // Getters are kept rather than item pointers, because the items do not exist yet; each
        // check below asks the popup again.
        Passes::DailyPassPopupItem* (Passes::DailyPassPopup::*first)() const =
            c.casinoRoyaleFirst ? &Passes::DailyPassPopup::CasinoRoyaleItem
                                : &Passes::DailyPassPopup::WorldTourItem;
        Passes::DailyPassPopupItem* (Passes::DailyPassPopup::*second)() const =
            c.casinoRoyaleFirst ? &Passes::DailyPassPopup::WorldTourItem
                                : &Passes::DailyPassPopup::CasinoRoyaleItem;
        Run(0.4);
        EXPECT_EQ((popup->*first)(), nullptr);
        Run(0.2);
        ASSERT_NE((popup->*first)(), nullptr);
        EXPECT_TRUE((popup->*first)()->Visible());
        EXPECT_EQ((popup->*second)(), nullptr);
        Run(2.3);  // 2.9 s
        EXPECT_EQ((popup->*second)(), nullptr);
        Run(0.2);  // 3.1 s
        if (c.casinoRoyaleActive) {
            ASSERT_NE((popup->*second)(), nullptr);
            EXPECT_TRUE((popup->*second)()->Visible());
        } else {
            // Runs on to about 6.1 s, so an item that was merely late, even by another 2.5 s step,
            // would be caught.
            Run(3.0);
            EXPECT_EQ((popup->*second)(), nullptr) << "an inactive pass gets no item";
        }
        Press(popup->References().BtnHide);
        EXPECT_FALSE(popup->Visible());
        // Drops this case's snapshot, so that the next case's PlayMatch takes its own from the
        // values then current.
        passes->ClearCacheTierUserDataBeforeTheMatch();
        passes->ClearCacheTierConfigDataBeforeTheMatch();
    }
}

TEST_F(DailyPassPopupTest, ALevelUpFillsTheOldTierPulsesTheBadgeFillsTheNewTierAndShowsSparks) {
    // Casino Royale at 2 of 5; the match used 4 cards: tier 1 full, 1 of 10 in tier 2.
    SetState(DailyPassType::WorldTour, DailyPassState::Inactive);
    SetTierValues(*passes, DailyPassType::CasinoRoyale, {2, 0});
    // Casino Royale counts the cards used: 2 + 4 = 6, of which 5 complete tier 1 and 1 carries
    // over.
    PlayMatch(4);
    Open();
    // Late enough for the item to exist at 0.5 s, early enough that its bar still stands at the
    // old value.
    Run(0.6);
    DailyPassPopupItem* item = popup->CasinoRoyaleItem();
    ASSERT_NE(item, nullptr);
    const DailyPassPopupItem::SceneReferences& parts = item->References();
    EXPECT_EQ(TextOf(parts.TxtProgressAmount), "+4");
    // Before the bar moves: the cumulative values from before the match.
    EXPECT_EQ(TextOf(parts.TxtCurrentValue), "2");
    EXPECT_EQ(TextOf(parts.TxtRequiredValue), "5");
    EXPECT_FLOAT_EQ(parts.Slider->MaxValue(), 5.0f);
    EXPECT_FLOAT_EQ(parts.Slider->Value(), 2.0f);

    // Frame by frame: when the bar starts, when the new tier's bar takes over (its range
    // changes) and when the sparks show at the end.
    double now = 0.0, started = -1.0, full = -1.0, ended = -1.0, peakAt = -1.0;
    float peak = 1.0f;
    // The 5 s limit ends the loop when the sparks never show, so the test fails instead of
    // hanging.
    while (now < 5.0 && ended < 0.0) {
        // Times are read at 0.02 s steps, so a measured moment can lag the real one by a frame;
        // the 0.05 s tolerances below allow for that.
        engine.RunFor(FINE, FINE);
        now += FINE;
        const float value = parts.Slider->Value();
        if (started < 0.0 && value > 2.0f) started = now;
        if (full < 0.0 && parts.Slider->MaxValue() == 10.0f) {
            full = now;
            // The bar may already have moved a little within the frame that changed its range,
            // hence up to 0.5 and not exactly 0.
            EXPECT_LE(value, 0.5f) << "the new tier fills from 0";
        }
        const float scale = parts.GoRequiredValue->GetTransform().LocalScale().x;
        // The strict comparison keeps the first frame at the greatest scale; starting from the
        // resting scale 1, it ignores a badge that never grows.
        if (scale > peak) peak = scale, peakAt = now;
        if (parts.GoLevelUpSparkAnimationContainer->ActiveSelf()) ended = now;
    }
    ASSERT_GT(started, 0.0);
    ASSERT_GT(full, 0.0);
    ASSERT_GT(ended, 0.0) << "the sparks show";
    // The timeline after the bar starts: 1.5 s to fill the old tier, the badge at its largest 0.2
    // s after the new tier takes over, and the sparks 1.0 s after that takeover.
    EXPECT_NEAR(full - started, 1.5, 0.05);
    EXPECT_NEAR(peak, 1.4f, 0.01f);
    EXPECT_NEAR(peakAt - full, 0.2, 0.05);
    EXPECT_NEAR(ended - full, 1.0, 0.05);
    // The slider counts inside the current tier, 1 of 10, unlike the texts below, which add up the
    // tiers.
    EXPECT_FLOAT_EQ(parts.Slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(parts.GoRequiredValue->GetTransform().LocalScale().x, 1.0f);
    // The cumulative values now: 5 + 1 of 5 + 10.
    EXPECT_EQ(TextOf(parts.TxtCurrentValue), "6");
    EXPECT_EQ(TextOf(parts.TxtRequiredValue), "15");
    EXPECT_EQ(TextOf(parts.TxtCoinAmount), "+50");
    EXPECT_EQ(TextOf(parts.TxtGemAmount), "+0");
}

TEST_F(DailyPassPopupTest, WithoutALevelUpTheBarMovesInsideTheTierThenTheTextsTakeTheNewTotals) {
    // World Tour at 1 of 3 in its second tier: 4 of 6 in all, 5 of 6 after the match.
    SetState(DailyPassType::CasinoRoyale, DailyPassState::Inactive);
    SetTierValues(*passes, DailyPassType::WorldTour, {3, 1, 0});
    // Has to follow SetTierValues, which clears the claimed flags; otherwise the full first tier
    // would still be waiting for its reward.
    passes->GetDailyPassUserData(DailyPassType::WorldTour)->TierUserDataList[0].IsRewardClaimed = true;
    // World Tour gains 1 for the match itself, even with no cards used.
    PlayMatch(0);
    Open();
    Run(0.6);
    DailyPassPopupItem* item = popup->WorldTourItem();
    ASSERT_NE(item, nullptr);
    const DailyPassPopupItem::SceneReferences& parts = item->References();
    EXPECT_EQ(TextOf(parts.TxtProgressAmount), "+1");
    EXPECT_EQ(TextOf(parts.TxtCurrentValue), "4");
    EXPECT_EQ(TextOf(parts.TxtRequiredValue), "6");
    EXPECT_EQ(TextOf(parts.TxtCoinAmount), "+0") << "nothing completed to claim";

    double now = 0.0, started = -1.0, ended = -1.0;
    while (now < 4.0 && ended < 0.0) {
        engine.RunFor(FINE, FINE);
        now += FINE;
        // The bar starts at 1 of 3, the value inside the second tier, while the text starts at 4,
        // the first tier's 3 plus that 1.
        if (started < 0.0 && parts.Slider->Value() > 1.0f) started = now;
        // The current value text keeps its old total while the bar moves, so its first change
        // marks the end of the animation.
        if (TextOf(parts.TxtCurrentValue) != "4") ended = now;
    }
    ASSERT_GT(started, 0.0);
    ASSERT_GT(ended, 0.0) << "the texts take the new totals";
    EXPECT_NEAR(ended - started, 0.8, 0.05);
    EXPECT_FLOAT_EQ(parts.Slider->Value(), 2.0f);
    EXPECT_FLOAT_EQ(parts.Slider->MaxValue(), 3.0f);
    EXPECT_EQ(TextOf(parts.TxtCurrentValue), "5");
    EXPECT_EQ(TextOf(parts.TxtRequiredValue), "6");
    Run(2.0);
    EXPECT_FALSE(parts.GoLevelUpSparkAnimationContainer->ActiveSelf()) << "no sparks without a level-up";
}

TEST_F(DailyPassPopupTest, OneClaimPerShowingPlaysTheShownItemsRewardsAndLaterItemsReadNothing) {
    // World Tour completes tier 1 (20 gems), Casino Royale tier 1 (50 coins).
    SetTierValues(*passes, DailyPassType::WorldTour, {2, 0, 0});
    SetTierValues(*passes, DailyPassType::CasinoRoyale, {4, 0});
    PlayMatch(1);
    int raised = 0;
    passes->OnDailyPassPopupClaimButtonClickedEvent.Add(
        [&raised](Core::KEventSender, const Core::KEventArgs&) { ++raised; });
    // "GM" and "GO" are the reward types RewardingPass writes for gems and coins. The balances are
    // compared as differences, so the starting amounts do not matter.
    const int gemsBefore = ServerBalance("GM");
    const int coinsBefore = ServerBalance("GO");
    Open();
    EXPECT_TRUE(Shown(popup->References().BtnClaim));
    EXPECT_FALSE(Shown(popup->References().BtnTapToContinue));
    Run(0.6);
    DailyPassPopupItem* worldTour = popup->WorldTourItem();
    ASSERT_NE(worldTour, nullptr);
    EXPECT_EQ(TextOf(worldTour->References().TxtGemAmount), "+20");

    // The claim before the second item: every completed tier of both passes at once.
    Press(popup->References().BtnClaim);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(errorPopup->shown, nullptr);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(popup->IsDailyPassRewardReceived());
    EXPECT_FALSE(Shown(popup->References().BtnClaim));
    EXPECT_TRUE(Shown(popup->References().BtnTapToContinue));
    Platform::AnimationPlayer* reward = worldTour->References().RewardAnimator;
    EXPECT_TRUE(reward->GetBool(DailyPassPopupItem::GEM_REWARD_FLAG));
    EXPECT_FALSE(reward->GetBool(DailyPassPopupItem::GOLD_REWARD_FLAG)) << "World Tour brings no coins";
    // Calls the handler directly, because the claim button is hidden by now and Press would fail
    // on a hidden button.
    popup->OnBtnClaimClicked();
    EXPECT_EQ(raised, 1) << "one claim per showing";

    // Passes the 3.0 s mark, so the Casino Royale item is made after the claim. It finds its tier
    // already claimed and therefore shows +0 and plays no reward.
    Run(2.6);
    DailyPassPopupItem* casinoRoyale = popup->CasinoRoyaleItem();
    ASSERT_NE(casinoRoyale, nullptr);
    EXPECT_EQ(TextOf(casinoRoyale->References().TxtGemAmount), "+0");
    EXPECT_EQ(TextOf(casinoRoyale->References().TxtCoinAmount), "+0");
    EXPECT_FALSE(casinoRoyale->References().RewardAnimator->GetBool(DailyPassPopupItem::GOLD_REWARD_FLAG));
    EXPECT_FALSE(reward->GetBool(DailyPassPopupItem::GEM_REWARD_FLAG))
        << "cleared at the gem animation's end";
    // One grant carries the rewards of both passes: 20 gems and 50 coins.
    EXPECT_EQ(GrantsSent().size(), 1u);
    EXPECT_EQ(ServerBalance("GM"), gemsBefore + 20);
    EXPECT_EQ(ServerBalance("GO"), coinsBefore + 50);
    EXPECT_EQ(Claimed(DailyPassType::WorldTour), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Claimed(DailyPassType::CasinoRoyale), (std::vector<bool>{true, false}));

    Press(popup->References().BtnTapToContinue);
    EXPECT_FALSE(popup->Visible());
    // The items are still read after the popup has closed, so hiding must leave them alive.
    EXPECT_FALSE(worldTour->Visible());
    EXPECT_FALSE(casinoRoyale->Visible());
}

TEST_F(DailyPassPopupTest, HidingWithoutAClaimGrantsNothingAndTheNextShowingStartsAnew) {
    SetTierValues(*passes, DailyPassType::WorldTour, {2, 0, 0});
    PlayMatch(0);
    Open();
    Run(0.6);
    Passes::DailyPassPopupItem* first = popup->WorldTourItem();
    ASSERT_NE(first, nullptr);
    Press(popup->References().BtnHide);
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(first->Visible());
    // Goes beyond the second item's time, so a grant or step left running by the hidden popup
    // would show up.
    Run(3.0);
    EXPECT_TRUE(GrantsSent().empty());
    EXPECT_EQ(Claimed(DailyPassType::WorldTour), (std::vector<bool>{false, false, false}));

    // No match is played in between: the second showing works from the same snapshot and, with
    // nothing claimed, offers the same 20 gems.
    Open();
    EXPECT_TRUE(Shown(popup->References().BtnClaim));
    EXPECT_FALSE(Shown(popup->References().BtnTapToContinue));
    EXPECT_EQ(popup->WorldTourItem(), nullptr) << "the last showing's items are not reused";
    Run(0.6);
    ASSERT_NE(popup->WorldTourItem(), nullptr);
    EXPECT_NE(popup->WorldTourItem(), first);
    EXPECT_EQ(TextOf(popup->WorldTourItem()->References().TxtGemAmount), "+20");
}

TEST_F(DailyPassPopupTest, APassActiveSinceTheMatchStartedGetsNoItemAndThePopupGoesOn) {
    SetTierValues(*passes, DailyPassType::WorldTour, {2, 0, 0});
    // Inactive while PlayMatch takes the snapshot, which leaves World Tour without an entry in it.
    SetState(DailyPassType::WorldTour, DailyPassState::Inactive);
    PlayMatch(0);
    // World Tour's window opened during the match: no snapshot entry.
    SetState(DailyPassType::WorldTour, DailyPassState::Active);
    // Set after the match, so the record holds a completed, unclaimed first tier, 5 of 5, for the
    // claim below.
    SetTierValues(*passes, DailyPassType::CasinoRoyale, {5, 0});
    // The capture has to exist before the popup opens, since the message is logged while the items
    // are being made.
    Platform::LogCapture log;
    Open();
    Run(0.6);
    // By 0.6 s the skipped pass has used up no time: Casino Royale takes the first place at 0.5 s
    // instead of waiting until 3.0 s.
    EXPECT_EQ(popup->WorldTourItem(), nullptr);
    EXPECT_TRUE(log.Contains("WorldTour has no tier from before the match"));
    ASSERT_NE(popup->CasinoRoyaleItem(), nullptr) << "the next pass follows at once";
    Press(popup->References().BtnClaim);
    Run(1.0);
    EXPECT_EQ(Claimed(DailyPassType::CasinoRoyale), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
