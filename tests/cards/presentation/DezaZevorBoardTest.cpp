/*
 * Plays DezaZevor rounds against a stepped clock and checks the board just before and just after
 * each moment of the timeline. A test sets the config, cards or foul round first, then starts a
 * run, advances it to the layout, taps a card and runs on. The manager holds the rounds and their
 * state, while the board shows them through four hidden cards, shuffle cards and a strip with one
 * slot per round. Because the checks depend on elapsed time, changing one Run moves all the later
 * checks in that test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "cards/presentation/DezaZevorScreensTestSupport.h"
#include "framework/core/KExtensions.h"
#include "platform/random/Random.h"
#include "platform/widgets/Text.h"

// The DezaZevor board: a round's timeline from its shuffle to the pick's flight into the strip,
// the fillers and shuffle records, the foul and its continue, the collect button and the strip.
namespace Tessaly::Swishvale::Testing {
namespace {

using Cards::DezaZevorGameplaySelectedCardItem;

class DezaZevorBoardTest : public DezaZevorScreensTest {
protected:
    // The three cards that were not picked, in slot order. Card slots count from 1 to 4.
    std::vector<HiddenCard*> Others(int picked) const {
        std::vector<HiddenCard*> others;
        for (int slot = 1; slot <= 4; ++slot)
            if (slot != picked) others.push_back(&Card(slot));
        return others;
    }
    int FoulFaces(const std::vector<HiddenCard*>& cards) const {
        return static_cast<int>(
            std::ranges::count_if(cards, [](const HiddenCard* c) { return FoulFace(*c); }));
    }
    // Takes the round number from 1, while the strip's list starts at 0. Round(0) and Slot(1)
    // therefore belong to the same first round. A number outside the strip throws through at().
    DezaZevorGameplaySelectedCardItem& Slot(int round) const {
        return *Board().SelectedCardItemList().at(static_cast<std::size_t>(round - 1));
    }
};

TEST_F(DezaZevorBoardTest, ARoundShufflesLaysOutHintsThenFliesThePickIntoItsSlot) {
    OpenMenu();
    manager->StartGame();
    Run(0.5 + FRAME);
    ASSERT_EQ(RoundsPlayed(), 1u);
    // t = 0: the shuffle, no hidden card yet.
    for (auto* shuffle : Board().References().ShuffleCardItemList) EXPECT_TRUE(shuffle->Visible());
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(Card(slot).Visible());
    EXPECT_FALSE(CollectShown()) << "the first round has no collect";
    // The layout is due at 1.25 s, so the checks stand at 1.0 s and, after the next step, at 1.3
    // s.
    Run(1.0);
    EXPECT_FALSE(Card(1).Visible()) << "before 1.25 s";
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Started);
    Run(0.3);
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Selectable);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(Card(slot).Visible()) << slot;
        EXPECT_TRUE(Card(slot).IsTappable()) << slot;
        EXPECT_FALSE(FaceShown(Card(slot))) << slot;
    }
    for (auto* shuffle : Board().References().ShuffleCardItemList) EXPECT_FALSE(shuffle->Visible());

    // The hint: 5 s after the cards became tappable, on the first card only.
    Run(4.7);
    EXPECT_FALSE(Card(1).IsHandAnimationShown());
    // The cards became tappable at 1.25 s, so the hint is due at 6.25 s. The check above stood at
    // about 6.0 s; this step reaches 6.4 s.
    Run(0.4);
    EXPECT_TRUE(Card(1).IsHandAnimationShown());
    for (int slot = 2; slot <= 4; ++slot) EXPECT_FALSE(Card(slot).IsHandAnimationShown()) << slot;

    // p = 0: the pick grows to 1.2 and tilts by its slot; the others shrink.
    Tap(2);
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Revealed);
    EXPECT_FALSE(Card(1).IsHandAnimationShown());
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(Card(slot).IsTappable()) << slot;
    Run(0.4);
    EXPECT_NEAR(ScaleOf(Card(2)), 1.2f, 1e-3f);
    // The tilt depends on the slot: 3 degrees for slot 2 here, -6 for slot 4 in the guarantee
    // test.
    EXPECT_NEAR(Card(2).Object().GetTransform().LocalRotation(), 3.0f, 1e-3f);
    for (HiddenCard* other : Others(2)) EXPECT_NEAR(ScaleOf(*other), 0.8f, 1e-3f);
    EXPECT_TRUE(FaceShown(Card(2)));
    EXPECT_FALSE(FoulFace(Card(2)));
    // p = 0.3 s: the others turn; one shows the foul avoided, two the fillers.
    Run(0.5);
    for (HiddenCard* other : Others(2)) EXPECT_TRUE(FaceShown(*other));
    EXPECT_EQ(FoulFaces(Others(2)), 1);
    // The list is used up as the cards turn, so empty means both fillers have been dealt, not that
    // none were made.
    EXPECT_TRUE(Board().FillerCardIdList().empty()) << "both fillers shown";

    // p = 2.0 s to 2.7 s: the pick flies to slot 1 at scale 0.5 and is gone.
    Run(1.0);
    // About 1.9 s after the pick, just before the flight starts.
    EXPECT_TRUE(Card(2).Object().ActiveSelf());
    EXPECT_NEAR(ScaleOf(Card(2)), 1.2f, 1e-3f) << "not before 2.0 s";
    Run(0.4);
    // About 2.3 s after the pick: in flight, so the scale lies between its two ends, but the round
    // has not yet ended and the strip's slot has no data.
    EXPECT_LT(ScaleOf(Card(2)), 1.2f);
    EXPECT_GT(ScaleOf(Card(2)), 0.5f);
    EXPECT_TRUE(Slot(1).Data()->IsEmpty) << "the round ends at 2.5 s";
    Run(0.5);
    EXPECT_FALSE(Card(2).Object().ActiveSelf()) << "after its flight";
    EXPECT_FALSE(Slot(1).Data()->IsEmpty);
    EXPECT_TRUE(Shown(Slot(1).References().CardContainer));
    EXPECT_LT(Slot(1).References().CardContainerGroup->Alpha(), 1.0f) << "fading in";
    EXPECT_TRUE(CollectShown()) << "shown when the round ends";
    // About 3.6 s after the pick, enough for the fade to finish and for the next round to begin.
    Run(0.8);
    EXPECT_FLOAT_EQ(Slot(1).References().CardContainerGroup->Alpha(), 1.0f);
    EXPECT_EQ(RoundsPlayed(), 2u) << "the next round began";
    EXPECT_FLOAT_EQ(Board().References().HiddenContainerGroup->Alpha(), 0.0f);
}

TEST_F(DezaZevorBoardTest, FillersKeepEveryIdAtMostTwiceAndMakeFourShuffleRecords) {
    // Two cards are the tightest set that can keep the rule. In a guarantee round the won card and
    // three fillers fill four places, which works only as two of each.
    SetCards({{CardId::CleanShot, 1, CardRarity::Common}, {CardId::SlowMo, 1, CardRarity::Rare}});
    struct Case {
        int every;
        std::size_t fillers;
        int fouls;
    };
    // The four places are the won card, the fillers and the foul. With a guarantee every 100
    // rounds, the first round has 1 + 2 + 1; with one every round, it has 1 + 3 + 0.
    for (const Case c : {Case{100, 2, 1}, Case{1, 3, 0}}) {
        Config().EveryGuaranteeRoundCount = c.every;
        if (!menu) OpenMenu();
        manager->StartGame();
        Run(0.5 + FRAME);
        const auto& round = *manager->GetCurrentRoundData();
        // Many seeds, because a single draw could keep the rule by luck. Both random sources are
        // reset for each one, and the seed is printed on failure so that the draw can be repeated.
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            Platform::Random::SetSeed(seed);
            Extensions::KExtensions::ResetRandom();
            Board().RefreshFillerCardIdList();
            const std::vector<CardId>& fillers = Board().FillerCardIdList();
            ASSERT_EQ(fillers.size(), c.fillers) << seed;
            // The round's own card starts at 1, since it takes one of the two allowed places
            // before any filler is counted.
            std::map<CardId, int> tally{{round.CardId, 1}};
            for (CardId id : fillers) ++tally[id];
            for (const auto& [id, count] : tally) EXPECT_LE(count, 2) << seed;
            const auto records = Board().CalculateShuffleItemDataList();
            ASSERT_EQ(records.size(), 4u) << seed;
            EXPECT_EQ(std::ranges::count_if(records, [](const auto& r) { return r.IsFoulCard; }), c.fouls);
            EXPECT_EQ(
                std::ranges::count_if(
                    records, [&](const auto& r) { return !r.IsFoulCard && r.CardId == round.CardId; }) >= 1,
                true);
        }
        // Ends the run so that the next case starts a new one with its own guarantee setting.
        manager->FinishGame();
        Run(1.0);
    }
    // One unlocked card cannot keep the twice rule: the fillers take it anyway.
    SetCards({{CardId::CleanShot, 1, CardRarity::Common}});
    Config().EveryGuaranteeRoundCount = 1;
    manager->StartGame();
    Run(0.5 + FRAME);
    Board().RefreshFillerCardIdList();
    EXPECT_EQ(Board().FillerCardIdList(),
              (std::vector<CardId>{CardId::CleanShot, CardId::CleanShot, CardId::CleanShot}));
}

TEST_F(DezaZevorBoardTest, AGuaranteeRoundTurnsThreeFillersAndNoFoul) {
    // A guarantee on every round makes the first one a guarantee too, so no foul needs to be
    // arranged or avoided.
    Config().EveryGuaranteeRoundCount = 1;
    StartRunToLayout();
    Tap(4);
    Run(0.9);
    EXPECT_NEAR(Card(4).Object().GetTransform().LocalRotation(), -6.0f, 1e-3f);
    for (HiddenCard* other : Others(4)) EXPECT_TRUE(FaceShown(*other));
    EXPECT_EQ(FoulFaces(Others(4)), 0);
}

TEST_F(DezaZevorBoardTest, AFoulTurnsOnlyThePickAndAContinueMakesTheOthersPickableAgain) {
    FoulRound(1);
    StartRunToLayout();
    Tap(1);
    Tap(3);
    heard.clear();
    EXPECT_TRUE(Card(1).IsSelected());
    EXPECT_FALSE(Card(3).IsSelected()) << "two quick taps start one reveal";
    // In a won round the others have turned by this time. Here they must still be face down,
    // because a continue lets the player pick among them again.
    Run(0.9);
    EXPECT_TRUE(FoulFace(Card(1)));
    for (HiddenCard* other : Others(1)) {
        EXPECT_FALSE(FaceShown(*other));
        EXPECT_NEAR(ScaleOf(*other), 0.8f, 1e-3f);
    }
    EXPECT_FALSE(CollectShown());
    EXPECT_FALSE(IsOpen("DezaZevorFoulPopup"));
    Run(0.8);
    ASSERT_TRUE(IsOpen("DezaZevorFoulPopup")) << "1.5 s after the pick";
    EXPECT_TRUE(CollectShown()) << "shown with the foul popup";
    EXPECT_TRUE(Card(1).Visible());

    Run(0.3);
    // The payment's answer is prepared before the button is pressed, so it is ready when the
    // request goes out.
    AnswerPayment(true, 100, 40);
    Press(foul->References().BtnContinueWithGem);
    Run(0.6);
    EXPECT_EQ(SentCount("DezaZevor_ContinueWithGem"), 1);
    EXPECT_FALSE(IsOpen("DezaZevorFoulPopup"));
    EXPECT_FALSE(Card(1).Visible()) << "the foul card leaves the board";
    for (HiddenCard* other : Others(1)) {
        EXPECT_NEAR(ScaleOf(*other), 1.0f, 1e-3f);
        EXPECT_TRUE(other->IsTappable());
    }
    // The hint starts again, on the first card left.
    EXPECT_FALSE(Card(2).IsHandAnimationShown());
    // Together with the 0.6 s already run since the press, this passes the hint's 5 s. Card 1 is
    // gone, so the hint moves to card 2.
    Run(5.2);
    EXPECT_TRUE(Card(2).IsHandAnimationShown());
    EXPECT_FALSE(Card(3).IsHandAnimationShown());

    // The same card whose tap was ignored during the first reveal. The continue stays within the
    // round, whose foul is already spent, so the remaining two cards can only turn to fillers.
    Tap(3);
    Run(0.9);
    EXPECT_TRUE(FaceShown(Card(3)));
    EXPECT_FALSE(FoulFace(Card(3))) << "the next pick wins";
    EXPECT_TRUE(FaceShown(Card(2)));
    EXPECT_TRUE(FaceShown(Card(4)));
    EXPECT_EQ(FoulFaces({&Card(2), &Card(4)}), 0) << "two fillers, no foul";
}

TEST_F(DezaZevorBoardTest, CollectAsksToLeaveAndOnlyAPendingFoulMakesItAGiveUp) {
    // The foul sits in the second round, so one run covers both forms of the popup: first leaving
    // with nothing pending, then giving up.
    FoulRound(2);
    StartRunToLayout();
    Tap(1);
    Run(3.0 + FRAME);
    ASSERT_EQ(RoundsPlayed(), 2u);
    ASSERT_TRUE(CollectShown()) << "from the second round on";
    Press(Board().References().BtnCollect);
    ASSERT_TRUE(IsOpen("DezaZevorGiveUpPopup"));
    Run(0.3);
    EXPECT_FALSE(giveUp->Data()->IsUserFailed);
    EXPECT_TRUE(Shown(giveUp->References().LeaveContainer));
    EXPECT_FALSE(Shown(giveUp->References().GiveUpContainer));
    Press(giveUp->References().BtnNo);
    EXPECT_FALSE(IsOpen("DezaZevorGiveUpPopup"));
    EXPECT_FALSE(IsOpen("DezaZevorFoulPopup")) << "the leave form goes back to the board";

    RunToLayout();
    Tap(2);
    // Past the 1.5 s at which a foul opens its popup, as the foul test above shows.
    Run(1.9);
    ASSERT_TRUE(IsOpen("DezaZevorFoulPopup"));
    Press(Board().References().BtnCollect);
    EXPECT_FALSE(IsOpen("DezaZevorGiveUpPopup")) << "queued behind the foul popup";
    // Hiding the foul popup lets the queued one open at once, with no step in between. The foul is
    // still unanswered, so the popup takes its give-up form.
    foul->Hide();
    ASSERT_TRUE(IsOpen("DezaZevorGiveUpPopup"));
    EXPECT_TRUE(giveUp->Data()->IsUserFailed);
    EXPECT_TRUE(Shown(giveUp->References().GiveUpContainer));
}

// The layout step of a run left during its shuffle must not make the next run's round
// selectable before its own shuffle ends.
TEST_F(DezaZevorBoardTest, AShuffleLeftBehindLaysOutNothingInTheNextRun) {
    OpenMenu();
    manager->StartGame();
    Run(0.5 + FRAME);
    ASSERT_EQ(RoundsPlayed(), 1u);
    // Leaves 0.2 s into the shuffle, so the old layout step would be due 1.05 s later. The new run
    // needs 0.5 s to begin its round, and the 0.6 s after that passes the old moment while its own
    // shuffle still has about 0.65 s to go.
    Run(0.2);
    menu->Hide();
    manager->FinishGame();
    manager->StartGame();
    menu->Show();
    Run(0.5 + FRAME);
    ASSERT_EQ(RoundsPlayed(), 1u) << "the new run's first round";
    Run(0.6);
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Started) << "the old shuffle's end came and went";
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(Card(slot).Visible()) << slot;
    // Brings the new round to about 1.4 s, past its own 1.25 s, to show that the layout was not
    // lost along with the old one.
    Run(0.8);
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Selectable) << "after its own shuffle";
    EXPECT_TRUE(Card(1).IsTappable());
}

TEST_F(DezaZevorBoardTest, TheStripHasASlotPerRoundAndMarksTheGuaranteeRoundsUntilWon) {
    Config().TotalRoundCount = 12;
    Config().EveryGuaranteeRoundCount = 4;
    StartRunToLayout();
    ASSERT_EQ(Board().SelectedCardItemList().size(), 12u);
    for (int n = 1; n <= 12; ++n) {
        const DezaZevorGameplaySelectedCardItem& slot = Slot(n);
        EXPECT_EQ(slot.Object().Name(), "DezaZevorSlot_" + std::to_string(n));
        EXPECT_EQ(slot.References().TxtSlotNumber->GetText(), std::to_string(n));
        // With 12 rounds and a guarantee every 4, the marked slots are 4, 8 and 12.
        const bool guarantee = n % 4 == 0;
        EXPECT_EQ(Shown(slot.References().GuaranteeContainer), guarantee) << n;
        EXPECT_EQ(slot.References().TxtSlotNumber->GetColor() == Platform::Color::Black(), guarantee) << n;
        EXPECT_FALSE(Shown(slot.References().CardContainer)) << n;
    }
    // Three won rounds fill the first three slots; the fourth, a guarantee, is won next.
    for (int round = 1; round <= 4; ++round) {
        // Taps a different card position each round. The strip still fills from 1 to 4, because
        // the round decides the slot, not the position of the pick.
        Tap(round);
        Run(3.0 + FRAME);
        RunToLayout();
    }
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Shown(Slot(n).References().CardContainer)) << n;
    EXPECT_FALSE(Shown(Slot(4).References().GuaranteeContainer)) << "the mark goes once the card is won";
    EXPECT_TRUE(Shown(Slot(8).References().GuaranteeContainer));

    // A hidden card shown again starts face down, upright, at 1 and untappable.
    HiddenCard& last = Card(1);
    // Hidden and shown with no time run between, so the reset must be complete as soon as Show
    // returns.
    last.Hide();
    last.Show();
    EXPECT_FALSE(FaceShown(last));
    EXPECT_TRUE(Shown(last.References().CardBackContainer));
    EXPECT_FLOAT_EQ(last.Object().GetTransform().LocalRotation(), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(last), 1.0f);
    EXPECT_FALSE(last.IsTappable());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
