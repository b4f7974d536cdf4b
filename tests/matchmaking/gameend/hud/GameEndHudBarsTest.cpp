// The match-end bars: the experience fill and its level-up, the coin start text and count-up,
// the layouts of the end screen's sub-menus, and the bars' buttons while the store is absent.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameEndHudTestSupport.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Common::UserType;

// Adds readings of the experience bar to the shared fixture. A typical test sets the state after
// the match and the winner, calls ShowRow, then starts an animation and steps the engine by hand,
// comparing texts with engine time. The state comes first because the start texts are checked
// straight after ShowRow, with no other call in between.
class GameEndHudBarsTest : public GameEndHudFixture {
protected:
    // When the experience clip was last started; none when it never was.
    std::optional<double> ExperienceClipAt() const {
        // Later plays overwrite earlier ones, so the result is the time of the last start. An
        // empty optional tells "never played" apart from a start at time 0.
        std::optional<double> at;
        for (const auto& [clip, time] : PlayedClips())
            if (clip == GameEndHudXpBarUI::SFX_EXPERIENCE) at = time;
        return at;
    }
    // The cast drops the fraction, so a fill that stopped a hair short of 30 would read 29. The
    // checks on the final value therefore also demand that the fill really reached it.
    int SliderValue() const { return static_cast<int>(Xp().References().XpSlider->Value()); }
    int SliderMax() const { return static_cast<int>(Xp().References().XpSlider->MaxValue()); }
};

// The two phases add up to 0.8 s. With 100 gained and 30 left over, 70 went into the old level:
// 0.8 x 70 / 100 = 0.56 s, and the remaining 0.24 s go to the new level. Without a level-up the
// first phase takes the whole time.
TEST(GameEndHudFillPhasesTest, TheTwoPhasesShareTheFillByTheExperienceThatFinishedTheOldLevel) {
    struct Case {
        int gained, xp;
        bool levelUp;
        float first, second;
    } cases[] = {
        {100, 30, true, 0.56f, 0.24f},  // 70 of 100 finished the old level
        {100, 0, true, 0.8f, 0.0f},     // exactly to the next level
        {100, 130, false, 0.8f, 0.0f},  // within the level
        {0, 0, false, 0.8f, 0.0f},      // nothing gained: no division by zero
    };
    for (const Case& c : cases) {
        const auto phases = GameEndHudXpBarUI::ComputeFillPhases(c.gained, c.xp);
        EXPECT_EQ(phases.LevelUp, c.levelUp) << c.gained << " gained, " << c.xp << " left";
        EXPECT_NEAR(phases.First, c.first, 1e-5f) << c.gained << " gained, " << c.xp << " left";
        EXPECT_NEAR(phases.Second, c.second, 1e-5f) << c.gained << " gained, " << c.xp << " left";
    }
}

// The share of the old tier is what it still needed, divided by the win. With 100 required and 40
// held, 60 of the win's 100 close the tier: 0.48 s, then 0.32 s. In the second row the ratio would
// be 300 / 100 = 3, so the first phase has to be capped at 0.8 s or the second would become
// negative.
TEST(GameEndHudFillPhasesTest, TheSeasonPassTierUpPhaseNeverRunsBackwards) {
    struct Case {
        bool tierUp;
        int required, xpBefore, win;
        float first, second;
    } cases[] = {
        {true, 100, 40, 100, 0.48f, 0.32f},
        {true, 300, 0, 100, 0.8f, 0.0f},  // the old tier needed more than the win gave
        {true, 100, 40, 0, 0.8f, 0.0f},   // no win experience: no division by zero
        {false, 100, 40, 100, 0.8f, 0.0f},
    };
    for (const Case& c : cases) {
        const auto phases =
            GameEndHudSeasonPassBarUI::ComputeFillPhases(c.tierUp, c.required, c.xpBefore, c.win);
        EXPECT_NEAR(phases.First, c.first, 1e-5f) << c.required << "/" << c.xpBefore << " win " << c.win;
        EXPECT_NEAR(phases.Second, c.second, 1e-5f) << c.required << "/" << c.xpBefore << " win " << c.win;
        // The comparison above tolerates a result such as -0.000005; this one does not, as a
        // duration below zero is wrong however small.
        EXPECT_GE(phases.Second, 0.0f);
    }
}

TEST_F(GameEndHudBarsTest, AWinLeavingXp30FillsTheOldLevelIn056sThenTheNewOneIn024s) {
    SetAfterTheMatch(3, 30, 1000);
    SetWinner(UserType::Player);
    ShowRow();
    // Before the fill: level 2 with 200 - 70 = 130 of its 200.
    EXPECT_EQ(LevelText(), "2");
    EXPECT_EQ(XpText(), "130/200");
    EXPECT_EQ(SliderMax(), 200);
    EXPECT_EQ(SliderValue(), 130);
    int completed = 0;
    // The handler is added after the row is shown and before the fill starts, so the count covers
    // just this fill. It must end at one: still zero while the new level fills, then raised once
    // at its end.
    Xp().SliderAnimationCompletedEvent.Add([&](Core::KEventSender sender, const Core::KEventArgs&) {
        EXPECT_EQ(sender, static_cast<Platform::Trackable*>(&Xp()));
        ++completed;
    });

    const double start = engine.Time();
    view->PlayBarUIProgressAnimations();
    ASSERT_TRUE(ExperienceClipAt());
    RunFor(0.3);
    EXPECT_NE(XpText(), "200/200") << "still filling the old level";
    // Brings the clock to 0.55 s, one frame before the old level is due to be full at 0.56 s, so a
    // level text that switched early is caught here.
    RunFor(0.25);
    EXPECT_EQ(LevelText(), "2");
    // RunUntil returns quietly when its time runs out. The time check that follows is what fails
    // then: the wait would end near 0.65 s, well outside 0.56 +- 0.015, a margin of one and a half
    // frames.
    RunUntil([&] { return LevelText() == "3"; }, 0.1);
    EXPECT_NEAR(engine.Time() - start, 0.56, 0.015) << "the old level is full after 0.8 x 70 / 100 s";
    EXPECT_EQ(SliderMax(), 300) << "the new level's target";
    // About 0.76 s in, so the second phase is still running and its end event must not have been
    // raised.
    RunFor(0.2);
    EXPECT_FALSE(Xp().IsAnimationsFinished()) << "the new level fills for 0.24 s";
    EXPECT_EQ(completed, 0);
    RunUntil([&] { return Xp().IsAnimationsFinished(); }, 0.1);
    EXPECT_NEAR(engine.Time() - start, 0.8, 0.015);
    EXPECT_EQ(XpText(), "30/300");
    EXPECT_EQ(SliderValue(), 30);
    EXPECT_EQ(completed, 1);
}

TEST_F(GameEndHudBarsTest, LandingExactlyOnANewLevelFillsFor08sThenShowsZeroOfTheNewTarget) {
    // With nothing left over, all 100 gained belong to level 2, so the bar starts at 200 - 100 =
    // 100. The second phase has no length, and the level text must hold at 2 for nearly the whole
    // 0.8 s.
    SetAfterTheMatch(3, 0, 1000);
    SetWinner(UserType::Player);
    ShowRow();
    EXPECT_EQ(XpText(), "100/200");
    const double start = engine.Time();
    view->PlayBarUIProgressAnimations();
    RunFor(0.78);
    EXPECT_EQ(LevelText(), "2");
    RunUntil([&] { return Xp().IsAnimationsFinished(); }, 0.1);
    EXPECT_NEAR(engine.Time() - start, 0.8, 0.02);
    EXPECT_EQ(LevelText(), "3");
    EXPECT_EQ(XpText(), "0/300");
}

TEST_F(GameEndHudBarsTest, ALostMatchOrATieFillsByTheLoseValueWithinTheLevel) {
    // The loss is worth 20, so the bar starts at 50 - 20 = 30 and stays in level 3. The win value
    // would have given a level-up instead, as 100 is more than the 50 held.
    SetAfterTheMatch(3, 50, 1000);
    SetWinner(UserType::Enemy);  // a tie is written as the opponent's win
    ShowRow();
    EXPECT_EQ(LevelText(), "3");
    EXPECT_EQ(XpText(), "30/300");
    int completed = 0;
    Xp().SliderAnimationCompletedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) { ++completed; });
    const double start = engine.Time();
    view->PlayBarUIProgressAnimations();
    RunFor(0.4);
    EXPECT_FALSE(Xp().IsAnimationsFinished());
    RunUntil([&] { return Xp().IsAnimationsFinished(); }, 0.5);
    EXPECT_NEAR(engine.Time() - start, 0.8, 0.015);
    EXPECT_EQ(XpText(), "50/300");
    EXPECT_EQ(completed, 0) << "only the new level's fill raises its end";
}

TEST_F(GameEndHudBarsTest, MoreThanOneLevelGainedStartsTheOldLevelEmptyNotBelowZero) {
    // Must be changed before ShowRow, which builds the row from this model. Of the 500 gained, 470
    // came before the new level; 200 - 470 = -270 has to be held at 0, for the text and the slider
    // alike.
    model->GameplayModeConfigData.XpWinValue = 500;
    SetAfterTheMatch(3, 30, 1000);
    SetWinner(UserType::Player);
    ShowRow();
    EXPECT_EQ(XpText(), "0/200");
    EXPECT_EQ(SliderValue(), 0);
}

// The first row is the case where the count-up plays: 1000 - 120 = 880. Each later row changes one
// condition of it, the court, the winner or the match type, and that alone must bring back the
// full balance.
TEST_F(GameEndHudBarsTest, TheCoinStartTextLeavesOutTheGoldOnlyWhereTheCountUpPlays) {
    struct Case {
        const char* name;
        const char* court;
        Common::MatchType type;
        UserType winner;
        int shown;
    } cases[] = {
        {"won on the crown court", "C", Common::MatchType::NormalMode, UserType::Player, 1000 - GOLD},
        {"won on the ring court", "R", Common::MatchType::NormalMode, UserType::Player, 1000},
        {"lost or tied", "C", Common::MatchType::NormalMode, UserType::Enemy, 1000},
        {"won on Blacktop", "C", Common::MatchType::Blacktop, UserType::Player, 1000},
    };
    SetAfterTheMatch(3, 200, 1000);
    ShowRow();
    for (const Case& c : cases) {
        model->GameplayModeConfigData.CourtId = c.court;
        model->GameplayModeConfigData.MatchType = c.type;
        view->InitContent();  // fresh records from the model
        // The winner is passed in directly, so these cases don't depend on the winner kept by the
        // match statistics. InitContent has to run first, or the texts would be worked out from
        // the previous case's court and match type.
        view->InitCoinBarUITexts(c.winner);
        EXPECT_EQ(CoinText(), std::to_string(c.shown)) << c.name;
    }
}

TEST_F(GameEndHudBarsTest, TheCountUpAddsTheGoldOver08sOutQuartThenBouncesAndCallsBack) {
    SetAfterTheMatch(3, 200, 1000);
    SetWinner(UserType::Player);
    ShowRow();
    view->InitCoinBarUITexts(UserType::Player);
    ASSERT_EQ(CoinText(), "880");
    Currency().UpdateCoin(1000);  // a refresh of the balance before the count-up changes nothing
    EXPECT_EQ(CoinText(), "880");

    int called = 0;
    const double start = engine.Time();
    Coin().PlayRewardCoinAnimation([&] { ++called; });
    RunFor(0.4);
    // Out-quart: half the time has passed, 94% of the way.
    const int halfway = std::stoi(CoinText());
    // Out-quart at half time gives 1 - 0.5^4 = 0.9375, so about 112 of the 120 coins are in and
    // the text is near 992. The lower bound is 988; a linear count would show 940 and fail.
    EXPECT_GT(halfway, 880 + GOLD * 90 / 100);
    EXPECT_LT(halfway, 1000);
    EXPECT_EQ(called, 0);
    RunUntil([&] { return called > 0; }, 0.5);
    EXPECT_NEAR(engine.Time() - start, 0.8, 0.015);
    EXPECT_EQ(CoinText(), "1000");
    RunFor(0.1);
    EXPECT_GT(Coin().References().TxtSoftCurrency->Object().GetTransform().LocalScale().x, 1.05f)
        << "the text bounces after the count";

    // Once counted, the text follows purchases in the end screen's store.
    Currency().UpdateCoin(1500);
    EXPECT_EQ(CoinText(), "1500");
}

// The counterpart of the count-up test: after a loss no animation is going to release the text, so
// a balance change must reach it without PlayRewardCoinAnimation ever being called.
TEST_F(GameEndHudBarsTest, WithNoCountUpDueTheCoinTextFollowsTheBalanceAtOnce) {
    SetAfterTheMatch(3, 200, 1000);
    SetWinner(UserType::Enemy);
    ShowRow();
    view->InitCoinBarUITexts(UserType::Enemy);
    EXPECT_EQ(CoinText(), "1000");
    Currency().UpdateCoin(900);
    EXPECT_EQ(CoinText(), "900");
}

TEST_F(GameEndHudBarsTest, EachSubMenuShowsItsBarsAndTheSeasonPassStaysHiddenWithoutItsManager) {
    // Taken away before the row is placed, so the season-pass bar never finds its manager, neither
    // at the first showing nor at a later menu change.
    managers->Set<Slot::SeasonPass>(nullptr);
    SetAfterTheMatch(3, 200, 1000, 35);
    ShowRow();
    struct Case {
        GameEndMenu menu;
        bool xp, coin, gem;
    } cases[] = {
        {GameEndMenu::Store, true, true, true},
        {GameEndMenu::SeasonPass, false, false, false},
        {GameEndMenu::Main, true, true, true},
    };
    EXPECT_TRUE(Xp().Visible() && Coin().Visible() && Gem().Visible()) << "shown on the main screen";
    for (const Case& c : cases) {
        // Counted anew before each change, so the comparison below sees just the lines this change
        // added. Main comes last, after the season-pass menu has hidden the row, so it also proves
        // that the bars come back.
        const int missing = Core::MissingLine::Count(log, "SeasonPassManager");
        Menu().ChangeGameEndMenu(c.menu);
        const std::string name(Platform::EnumName(c.menu));
        EXPECT_EQ(Xp().Visible(), c.xp) << name;
        EXPECT_EQ(Coin().Visible(), c.coin) << name;
        EXPECT_EQ(Gem().Visible(), c.gem) << name;
        EXPECT_EQ(Xp().Object().ActiveSelf(), c.xp) << name;
        EXPECT_FALSE(SeasonPass().Visible()) << name;
        EXPECT_FALSE(SeasonPass().Object().ActiveSelf()) << name;
        if (c.menu == GameEndMenu::Main) {
            EXPECT_GT(Core::MissingLine::Count(log, "SeasonPassManager"), missing)
                << "the season pass was asked for";
        }
    }
    EXPECT_EQ(Gem().References().TxtGem->Text(), "35");
    Currency().UpdateGem(40);
    EXPECT_EQ(Gem().References().TxtGem->Text(), "40") << "the gem text follows the balance";
}

TEST_F(GameEndHudBarsTest, ABarWhoseFillEndedWhileHiddenComesBackWithTheValuesAfterTheMatch) {
    SetAfterTheMatch(3, 30, 1000);
    SetWinner(UserType::Player);
    ShowRow();
    view->PlayBarUIProgressAnimations();
    // The old level is full at 0.56 s, so the bar is hidden in the middle of its second phase. A
    // further 0.4 s passes the end at 0.8 s while the bar has no record to read.
    RunFor(0.6);  // into the new level's phase
    Menu().ChangeGameEndMenu(GameEndMenu::SeasonPass);
    ASSERT_FALSE(Xp().Visible());
    ASSERT_EQ(Xp().Data(), nullptr) << "hiding dropped the record";
    RunFor(0.4);
    EXPECT_TRUE(Xp().IsAnimationsFinished()) << "the fill ran to its end on the hidden bar";
    Menu().ChangeGameEndMenu(GameEndMenu::Main);
    // Showing the bar gives it a new record. Had it gone back to the start of the fill, it would
    // read level 2 and 130/200 here.
    EXPECT_EQ(LevelText(), "3");
    EXPECT_EQ(XpText(), "30/300");
    EXPECT_EQ(SliderValue(), 30);
    Menu().ChangeGameEndMenu(GameEndMenu::Store);
    EXPECT_EQ(XpText(), "30/300") << "ended stays ended in the store too";
}

TEST_F(GameEndHudBarsTest, WhileTheStoreIsNotInitialisedTheBadgesHideAndAClickOnlyLogs) {
    SetAfterTheMatch(3, 200, 1000);
    ShowRow();
    EXPECT_FALSE(Coin().References().ImgPlus->ActiveSelf());
    EXPECT_FALSE(Gem().References().ImgPlus->ActiveSelf());
    EXPECT_FALSE(Coin().References().BtnCoin->Button()->Interactable());
    EXPECT_FALSE(Gem().References().BtnGem->Button()->Interactable());
    // Counts change events as well as checking the menu, because a change from Main to Main would
    // leave CurrentMenu looking untouched.
    int changes = 0;
    Menu().OnGameEndMenuStateChangedEvent.Add(
        [&](Core::KEventSender, const Application::Managers::GameEndMenuChangedEventArgs&) { ++changes; });
    // The handlers are called directly, as the buttons are not interactable. Each logs the same
    // message once, hence the count of 2.
    Coin().OnBtnCoinClicked();
    Gem().OnBtnGemClicked();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Menu().CurrentMenu(), GameEndMenu::Main);
    EXPECT_EQ(log.Count(GameEndHudCoinBarUI::STORE_NOT_INITIALIZED), 2);

    // The season-pass button needs no store.
    SeasonPass().OnBtnSeasonPassClicked();
    EXPECT_EQ(Menu().CurrentMenu(), GameEndMenu::SeasonPass);
    EXPECT_FALSE(Xp().Visible()) << "the row followed the change";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
