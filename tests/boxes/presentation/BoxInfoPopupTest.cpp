// The box info popup over the box manager: the mode of each box state, the countdown and its
// price refreshes, the texts of the header and the advert progress, and what each button
// sends (or does not send) to the box manager and the advert manager.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BoxPopupTestSupport.h"
#include "contracts/AllowStartUnlockProcess.h"
#include "contracts/OpenInventoryItemWithHC.h"
#include "contracts/SkipUnlockProcessWithAd.h"
#include "contracts/SkipUnlockProcessWithHC.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "framework/core/KMissing.h"
#include "app/timing/DurationManagerEntityCompletedEventArgs.h"
#include "framework/utilities/KRarityColor.h"
#include "app/TutorialHelper.h"
#include "tutorial/application/TutorialManager.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Data::BoxState;
using Data::DurationEntityState;
using Strings = std::vector<std::string>;

// A box's own InProgress wins over the flag. With the flag set, any other state reads as Locked,
// even Completed: a finished box stays locked while an unlock runs. With the flag clear, Completed
// gives Unlocked, and Paused falls in with Idle.
TEST(BoxInfoPopupStateTest, TheOwnUnlockComesFirstThenAnyUnlockThenCompletedThenIdle) {
    struct Case {
        DurationEntityState box;
        bool anyInProgress;
        BoxState expected;
    };
    const Case cases[] = {
        {DurationEntityState::InProgress, true, BoxState::InProgress},
        {DurationEntityState::Idle, true, BoxState::Locked},
        {DurationEntityState::Completed, true, BoxState::Locked},
        {DurationEntityState::Paused, true, BoxState::Locked},
        {DurationEntityState::Completed, false, BoxState::Unlocked},
        {DurationEntityState::Idle, false, BoxState::Idle},
        {DurationEntityState::Paused, false, BoxState::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Platform::EnumName(c.box)) + (c.anyInProgress ? " with an unlock" : ""));
        EXPECT_EQ(BoxInfoPopup::CalculateState(c.box, c.anyInProgress), c.expected);
    }
}

// The three boxes share one inventory, so the counting box is what locks the other two. Force-open
// is priced 6 x 0.7 = 4.2, shown as 4, for the common and the rare box alike. The counting box
// costs a gem a second, 3600 for its hour.
TEST_F(BoxPopupTest, EachStateShowsItsModeAndTheForceOpenAdvertOnlyForACommonBox) {
    Start({Item("common", "CommonBox"), Item("rare", "RareBox"), Item("counting", "CommonBox", 3600.0)});
    struct Case {
        const char* box;
        BoxState state;
        bool forceAdvert;
        const char* price;
    };
    // Force-open: 70 % of the base price 6.
    const Case cases[] = {{"common", BoxState::Locked, true, "4"},
                          {"rare", BoxState::Locked, false, "4"},
                          {"counting", BoxState::InProgress, false, "3600"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The counting box has lost time while the two locked boxes were shown, so its hour is set
        // again here. Without that the price and the "1h 0s" below would depend on how long the
        // earlier cases ran.
        OpenInfo(c.box, c.state == BoxState::InProgress ? std::optional<double>(3600.0) : std::nullopt);
        ASSERT_TRUE(IsOpen(BoxInfoPopup::POPUP_NAME));
        EXPECT_EQ(info->State(), c.state);
        EXPECT_EQ(Shown(Info().GoModeForceOpen), c.state == BoxState::Locked);
        EXPECT_EQ(Shown(Info().GoModeOpenNow), c.state == BoxState::InProgress);
        EXPECT_FALSE(Shown(Info().GoModeUnlock));
        // `price` is compared with a different label in each branch, since a locked box shows its
        // force-open price and a counting one its open-now price.
        if (c.state == BoxState::Locked) {
            EXPECT_EQ(Shown(Info().GoForceOpenNowWithAdContainer), c.forceAdvert);
            EXPECT_EQ(TextOf(Info().TxtModeForceOpenPrice), c.price);
        } else {
            EXPECT_TRUE(Shown(Info().GoOpenNowWithAdContainer)) << "the Box tutorial is over";
            EXPECT_EQ(TextOf(Info().TxtModeOpenNowPrice), c.price);
            EXPECT_EQ(TextOf(Info().TxtModeOpenNowDuration), "1h 0s");
        }
        EXPECT_FALSE(Waiting());
        Popups().HideAll();
        Run(0.2);
    }

    // Alone, a waiting box offers its unlock with the whole unlock time; an unlocked one no mode.
    Box("counting")->DurationState = DurationEntityState::Completed;
    // The common box was Locked in the loop above. With the counting box set to Completed no
    // unlock is running, so the same box now comes up as Idle.
    OpenInfo("common");
    EXPECT_EQ(info->State(), BoxState::Idle);
    EXPECT_TRUE(Shown(Info().GoModeUnlock));
    EXPECT_EQ(TextOf(Info().TxtModeUnlockDuration), "1h 0s");
    Popups().HideAll();
    Run(0.2);
    OpenInfo("counting");
    EXPECT_EQ(info->State(), BoxState::Unlocked);
    for (Platform::SceneObject* mode : {Info().GoModeUnlock, Info().GoModeOpenNow, Info().GoModeForceOpen})
        EXPECT_FALSE(Shown(mode));
}

TEST_F(BoxPopupTest, TheHeaderNamesTheBoxInItsRarityColourAndCountsTheLastTable) {
    // Neither box counts down, so the popup opens in its Idle state with the open-now and
    // force-open modes hidden. Their advert labels are still checked below: the texts must be
    // filled in whichever mode is up.
    Start({Item("rare", "RareBox"), Item("epic", "EpicBox")});
    OpenInfo("rare");
    const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(Common::BoxRarity::Rare, false);
    EXPECT_EQ(TextOf(Info().TxtBoxName), "<color=" + hex + ">RARE</color> BOX");
    EXPECT_EQ(TextOf(Info().TxtBoxRarity), "<color=" + hex + ">RARE</color>");
    EXPECT_EQ(Info().ImgTitleBorder->GetColor(),
              Utilities::KRarityColor::GetBoxRarityColor(Common::BoxRarity::Rare, false));
    // The last table, whatever the court: 7 gems, no gold line, no cards.
    EXPECT_EQ(TextOf(Info().TxtItemCount), "7");
    EXPECT_EQ(TextOf(Info().TxtModeOpenNowAdInfo), "0/2");
    EXPECT_EQ(TextOf(Info().TxtModeForceOpenNowAdInfo), "0/2");
    EXPECT_EQ(info->RequiredAdCount(), 2);
    Popups().HideAll();
    Run(0.2);

    OpenInfo("epic");
    // A rarity missing from the advert configuration must read as zero adverts needed, and the
    // popup must still open with its other texts.
    EXPECT_EQ(TextOf(Info().TxtModeOpenNowAdInfo), "0/0") << "no advert entry for Epic";
    EXPECT_EQ(TextOf(Info().TxtModeForceOpenNowAdInfo), "0/0");
}

TEST_F(BoxPopupTest, ThePriceShownAt3601SecondsStaysUntil3600ThenChangesEveryInterval) {
    Config().PriceConfigData.PriceUpdateInterval = 60;
    Config().PriceConfigData.BoxPriceDurationValueConfigList = {{7200, 7200}};  // a gem a second
    Start({Item("counting", "CommonBox", 3605.0)});
    OpenInfo("counting", 3605.0);
    // Reads both labels at the moment of the call, so one string shows whether the time and the
    // price moved together or the price stayed behind.
    const auto seen = [this] {
        return TextOf(Info().TxtModeOpenNowDuration) + " " + TextOf(Info().TxtModeOpenNowPrice);
    };
    // Raised to the next minute: 3660 until the countdown is on a whole minute.
    EXPECT_EQ(seen(), "1h 5s 3660");
    Strings prices;
    // The box goes from 3605 s through 3604, 3603, 3602 and 3601 with the price still at 3660. The
    // fifth second lands on 3600, a multiple of 60, and the price drops to 3600. The sixth, at
    // 3599, leaves it there.
    for (int i = 0; i < 6; ++i) {
        Second();
        prices.push_back(TextOf(Info().TxtModeOpenNowPrice));
    }
    EXPECT_EQ(prices, (Strings{"3660", "3660", "3660", "3660", "3600", "3600"}));
    Box("counting")->Duration = 3541.0;
    // The box manager's own box was just set to 3541 s, not the copy the popup was opened with,
    // and the open popup must follow it. One tick makes it 3540 s, which is 59 whole minutes, so
    // time and price both change.
    Second();
    EXPECT_EQ(seen(), "59m 0s 3540");
}

// With no interval there is no rounding up either: 100 s costs 100 gems, where an interval of 60
// would raise it to 120. Each tick then takes one gem off. Zero must therefore be handled apart
// from the multiple-of-interval check.
TEST_F(BoxPopupTest, AnIntervalOfZeroRefreshesThePriceEverySecond) {
    Config().PriceConfigData.PriceUpdateInterval = 0;
    Config().PriceConfigData.BoxPriceDurationValueConfigList = {{7200, 7200}};
    Start({Item("counting", "CommonBox", 100.0)});
    OpenInfo("counting", 100.0);
    Strings prices{TextOf(Info().TxtModeOpenNowPrice)};
    for (int i = 0; i < 3; ++i) {
        Second();
        prices.push_back(TextOf(Info().TxtModeOpenNowPrice));
    }
    EXPECT_EQ(prices, (Strings{"100", "99", "98", "97"}));
}

TEST_F(BoxPopupTest, TheCountdownTakesHalvesToEvenAndHidesThePopupOnceNoWholeSecondIsLeft) {
    Start({Item("counting", "CommonBox", 3600.0), Item("other", "CommonBox")});
    // The two values are needed together. Rounding halves up would show 3s for 2.5, and cutting
    // off the fraction would show 3s for 3.5; only halves to even gives both 2s and 4s.
    for (const auto& [seconds, shown] : {std::pair{2.5, "2s"}, std::pair{3.5, "4s"}}) {
        OpenInfo("counting", seconds);
        EXPECT_EQ(TextOf(Info().TxtModeOpenNowDuration), shown);
        Popups().HideAll();
        Run(0.2);
    }

    // 1.4 s: the tick leaves 0.4 s, which is no whole second, and closes the popup while the
    // box still counts.
    OpenInfo("counting", 1.4);
    Second();
    EXPECT_FALSE(IsOpen(BoxInfoPopup::POPUP_NAME));
    EXPECT_EQ(Box("counting")->DurationState, DurationEntityState::InProgress);

    // The clock's completion of another entity leaves it; of this box closes it.
    Box("counting")->Duration = 600.0;
    // The 600 s are written to the box before this call as well as passed to it. OpenInfo first
    // runs frames until the clock ticks and only then sets the time, and a box with 0.4 s left
    // could run out during that tick.
    OpenInfo("counting", 600.0);
    clock->OnDurationManagerEntityCompletedEvent.Raise(
        clock, Application::Managers::DurationManagerEntityCompletedEventArgs("elsewhere"));
    EXPECT_TRUE(IsOpen(BoxInfoPopup::POPUP_NAME));
    // The box still has about ten minutes left, so the popup can only close because of the event
    // that carries this box's id, not because the countdown ran out.
    clock->OnDurationManagerEntityCompletedEvent.Raise(
        clock, Application::Managers::DurationManagerEntityCompletedEventArgs("counting"));
    EXPECT_FALSE(IsOpen(BoxInfoPopup::POPUP_NAME));
}

TEST_F(BoxPopupTest, OpenNowWithoutTheGemsShowsTheNotEnoughGemPopupAndARefusedSkipRefreshesInstead) {
    Start({Item("counting", "CommonBox", 3600.0)});
    OpenInfo("counting", 3600.0);
    EXPECT_EQ(Info().TxtModeOpenNowPrice->Text(), "3600");
    // The player holds far fewer than 3600 gems. The check is made before anything is sent, which
    // is why no backend call is expected below.
    Tap(Info().BtnModeOpenNow);
    EXPECT_TRUE(IsOpen(Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP));
    EXPECT_FALSE(IsOpen(BoxInfoPopup::POPUP_NAME)) << "every popup hides for it";
    EXPECT_TRUE(FunctionsCalled().empty());

    // Enough gems, but the box has stopped counting (paused): the manager refuses, so the
    // button is refreshed rather than the skip sent.
    Popups().HideAll();
    currency->UpdateGem(10000);
    OpenInfo("counting");
    EXPECT_TRUE(Info().BtnModeOpenNow->Object().Get<Platform::Button>()->Interactable());
    // The pause comes after the show, so the button is still on from when the box was counting.
    // The press therefore reaches the popup with an outdated state, and the refusal has to turn
    // the button off.
    clock->PauseEntity(*Box("counting"));
    Tap(Info().BtnModeOpenNow);
    EXPECT_TRUE(FunctionsCalled().empty());
    EXPECT_FALSE(Info().BtnModeOpenNow->Object().Get<Platform::Button>()->Interactable());
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(IsOpen(BoxInfoPopup::POPUP_NAME));

    // Counting again: the skip goes out; the backend's refusal lets the cover go and leaves
    // the popup, its success closes it for the reward popup.
    clock->ResumeEntity(*Box("counting"));
    Popups().HideAll();
    // The time is put back to 3600 s, so the price is 3600 again. That matches the balance in the
    // successful reply further down: 10000 - 3600 = 6400.
    OpenInfo("counting", 3600.0);
    AnswerData({{"IsSuccess", false},
                {"ItemInstanceId", "counting"},
                {"VirtualCurrency", "GM"},
                {"Balance", 10000}});
    Tap(Info().BtnModeOpenNow);
    EXPECT_EQ(FunctionsCalled(), (Strings{Contracts::SkipUnlockProcessWithHC::NAME}));
    Run(0.5);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(IsOpen(BoxInfoPopup::POPUP_NAME));

    AnswerData(
        {{"IsSuccess", true}, {"ItemInstanceId", "counting"}, {"VirtualCurrency", "GM"}, {"Balance", 6400}});
    // Opening the box takes a second reply, the granted items. An empty list is enough here, since
    // only the reward popup being shown once is checked.
    AnswerGrant(Platform::Json::array());
    Tap(Info().BtnModeOpenNow);
    Run(0.5);
    EXPECT_FALSE(IsOpen(BoxInfoPopup::POPUP_NAME));
    EXPECT_EQ(rewardPopup->shown.size(), 1u);
}

TEST_F(BoxPopupTest, AnAdvertSkipWatchesAtTheSkipPlacementAndTheBoxManagerCountsIt) {
    Config().RequiredAdByRarityConfig[Common::BoxRarity::Common] = 2;
    Start({Item("counting", "CommonBox", 3600.0)});
    // No advert ready: the button is off and a load is asked for, until one is ready.
    ads->available = false;
    OpenInfo("counting");
    EXPECT_EQ(TextOf(Info().TxtModeOpenNowAdInfo), "0/2");
    EXPECT_FALSE(Info().BtnModeOpenNowWithAd->Object().Get<Platform::Button>()->Interactable());
    EXPECT_GE(ads->loads, 1);
    // The popup is already open at this point, so the button must turn on by itself when an advert
    // becomes ready, without another show.
    ads->SetAvailable(true);
    EXPECT_TRUE(Info().BtnModeOpenNowWithAd->Object().Get<Platform::Button>()->Interactable());

    // Closed without the reward: nothing is sent and the cover goes.
    ads->rewarded = false;
    Tap(Info().BtnModeOpenNowWithAd);
    ASSERT_EQ(ads->shownAt, (std::vector<Common::AdPlacementName>{Common::AdPlacementName::SKIP_BOX_UNLOCK}));
    EXPECT_TRUE(Waiting());
    ads->Close();
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(FunctionsCalled().empty());

    ads->rewarded = true;
    Tap(Info().BtnModeOpenNowWithAd);
    // The reply is prepared while the advert is still up, because the skip is sent once the advert
    // closes with its reward. It has to be in place before Close. IsFinished is false, so the box
    // keeps counting and the popup stays.
    AnswerData({{"IsFinished", false}, {"ItemInstanceId", "counting"}, {"WatchedAdCount", 1}});
    ads->Close();
    Run(0.5);
    EXPECT_EQ(FunctionsCalled(), (Strings{Contracts::SkipUnlockProcessWithAd::NAME}));
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(TextOf(Info().TxtModeOpenNowAdInfo), "1/2");
    EXPECT_TRUE(IsOpen(BoxInfoPopup::POPUP_NAME));

    // The last advert opens the box: the popup gives way to the reward popup.
    Tap(Info().BtnModeOpenNowWithAd);
    AnswerData({{"IsFinished", true}, {"ItemInstanceId", "counting"}, {"WatchedAdCount", 2}});
    AnswerGrant(Platform::Json::array());
    ads->Close();
    Run(0.5);
    EXPECT_FALSE(IsOpen(BoxInfoPopup::POPUP_NAME));
    EXPECT_EQ(rewardPopup->shown.size(), 1u);
}

TEST_F(BoxPopupTest, TheUnlockGoesToTheBoxManagerAndTheStartedBoxTurnsToOpenNow) {
    Start({Item("waiting", "CommonBox")});
    OpenInfo("waiting");
    AnswerData({{"ItemInstanceId", "waiting"}, {"AllowUnlock", false}});
    Tap(Info().BtnModeUnlock);
    EXPECT_EQ(FunctionsCalled(), (Strings{Contracts::AllowStartUnlockProcess::NAME}));
    Run(0.5);
    EXPECT_FALSE(Waiting()) << "the refused start lets the cover go";
    EXPECT_FALSE(Info().BtnModeUnlock->Object().Get<Platform::Button>()->Interactable())
        << "until the popup shows again";

    Popups().HideAll();
    OpenInfo("waiting");
    // An allowed start needs two replies, first the permission and then the box with its unlock
    // dates. The dates lie 3,600,000 ms apart, one hour.
    AnswerData(
        {{"ItemInstanceId", "waiting"}, {"AllowUnlock", true}, {"Inventory", Platform::Json::array()}});
    AnswerData({{"ItemId", "CommonBox"},
                {"ItemInstanceId", "waiting"},
                {"UnlockInformation",
                 {{"State", "InProgress"}, {"StartDate", START_MS}, {"EndDate", START_MS + 3'600'000}}}});
    Tap(Info().BtnModeUnlock);
    Run(0.5);
    EXPECT_FALSE(Waiting());
    // The popup was not shown again: it went from Idle to InProgress while open, once the box had
    // started.
    EXPECT_EQ(info->State(), BoxState::InProgress);
    EXPECT_TRUE(Shown(Info().GoModeOpenNow));
}

TEST_F(BoxPopupTest, ForceOpenChecksTheGemsThenOpensTheWaitingBoxUnderTheCover) {
    // The second box is there only to count down. It makes the waiting box Locked, the state in
    // which the force-open mode is offered.
    Start({Item("waiting", "CommonBox"), Item("counting", "CommonBox", 3600.0)});
    currency->UpdateGem(3);
    OpenInfo("waiting");
    EXPECT_EQ(Info().TxtModeForceOpenPrice->Text(), "4");
    Tap(Info().BtnModeForceOpen);
    EXPECT_TRUE(IsOpen(Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP));
    EXPECT_TRUE(FunctionsCalled().empty());

    // A failed open lets the cover go; the pressed button stays off until the next show.
    Popups().HideAll();
    currency->UpdateGem(20);
    OpenInfo("waiting");
    // No reply is prepared for this press, so the open fails after the call has gone out. The
    // later success reports 20 - 4 = 16 gems.
    Tap(Info().BtnModeForceOpen);
    Run(0.5);
    EXPECT_EQ(FunctionsCalled(), (Strings{Contracts::OpenInventoryItemWithHC::NAME}));
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(Info().BtnModeForceOpen->Object().Get<Platform::Button>()->Interactable());

    Popups().HideAll();
    OpenInfo("waiting");
    AnswerData(
        {{"IsSuccess", true}, {"ItemInstanceId", "waiting"}, {"VirtualCurrency", "GM"}, {"Balance", 16}});
    AnswerGrant(Platform::Json::array());
    Tap(Info().BtnModeForceOpen);
    Run(0.5);
    EXPECT_FALSE(IsOpen(BoxInfoPopup::POPUP_NAME));
    EXPECT_EQ(rewardPopup->shown.size(), 1u);
}

TEST_F(BoxPopupTest, WhileTheBoxTutorialRunsTheButtonsCarryTheTutorialNamesAndAdvertsAreHidden) {
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData->State =
        Data::TutorialPartState::InProgress;
    Start({Item("counting", "CommonBox", 3600.0)});
    OpenInfo("counting");
    // Both buttons are renamed although only the open-now mode is up for a counting box. The names
    // are set again at the next show, so a finished tutorial gives the button its own name back.
    EXPECT_EQ(Info().BtnModeUnlock->Object().Name(), BoxInfoPopup::TUTORIAL_UNLOCK_BUTTON);
    EXPECT_EQ(Info().BtnModeOpenNow->Object().Name(), BoxInfoPopup::TUTORIAL_OPEN_NOW_BUTTON);
    EXPECT_FALSE(Shown(Info().GoOpenNowWithAdContainer));
    Popups().HideAll();

    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData->State =
        Data::TutorialPartState::Complete;
    OpenInfo("counting");
    EXPECT_EQ(Info().BtnModeOpenNow->Object().Name(), "BtnModeOpenNow");
    EXPECT_TRUE(Shown(Info().GoOpenNowWithAdContainer));
}

// The tutorial box is no slot's box: the popup follows the tutorial's live box. Its unlock
// (step 4) passes steps 5 and 6 while the popup is open, and open now is usable at once and
// skips and opens the box through the tutorial.
TEST_F(BoxPopupTest, TheTutorialBoxUnlockedInThePopupTurnsToOpenNowAndItsSkipGoesToTheTutorial) {
    Data::TutorialBoxPartData& part =
        *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData;
    App::RepositoryContainer::Instance()
        .Get<App::RepositorySlot::Tutorial>()
        ->DataCollection()
        ->TutorialData.PlayNormalModePartData->State = Data::TutorialPartState::Complete;
    part.State = Data::TutorialPartState::Ready;
    Start();
    auto* tutorial = Add<App::AppManagerSlot::Tutorial>();
    ASSERT_NE(tutorial->TutorialBoxData(), nullptr);
    tutorial->StartBoxPartTutorial();
    tutorial->CompleteBoxPartTutorialStep();  // the box tapped

    // OpenInfo can't be used here: it looks the box up in the box manager, and this one belongs to
    // the tutorial manager. The steps are the same, a clock tick, a copy of the box, then the show
    // animation.
    AfterTick();
    auto data = std::make_shared<Data::BoxInfoPopupData>();
    data->BoxData = *tutorial->TutorialBoxData();
    Popups().Show(PopupManager::CreatePopupConfigData(BoxInfoPopup::POPUP_NAME, data, true));
    Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    ASSERT_TRUE(Application::Helpers::TutorialHelper::IsBoxStepInProgress(4, "test"))
        << "step 3 passed on show";
    EXPECT_EQ(info->State(), BoxState::Idle);

    Tap(Info().BtnModeUnlock);
    EXPECT_TRUE(FunctionsCalled().empty()) << "the tutorial box's unlock asks no backend";
    EXPECT_TRUE(Application::Helpers::TutorialHelper::IsBoxStepInProgress(7, "test"));
    EXPECT_EQ(info->State(), BoxState::InProgress);
    EXPECT_TRUE(Shown(Info().GoModeOpenNow));
    EXPECT_TRUE(Info().BtnModeOpenNow->Object().Get<Platform::Button>()->Interactable());
    // Two seconds bring further ticks. A refresh that looked for this box among the slots would
    // find none and could turn the button off.
    Run(2.0);
    EXPECT_TRUE(Info().BtnModeOpenNow->Object().Get<Platform::Button>()->Interactable())
        << "the price refreshes ask the tutorial, not the slots";

    // Gems and price are read right before the press, because the tutorial box has been counting
    // down since its unlock and a price taken earlier could be too high.
    const int gems = currency->Gem().Value;
    const int price = Application::Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(
        Application::Calculators::PriceCalculator::ToWholeSeconds(tutorial->TutorialBoxData()->Duration));
    Tap(Info().BtnModeOpenNow);
    EXPECT_FALSE(IsOpen(BoxInfoPopup::POPUP_NAME));
    EXPECT_EQ(currency->Gem().Value, gems - price);
    EXPECT_EQ(tutorial->TutorialBoxData(), nullptr);
    EXPECT_EQ(part.State, Data::TutorialPartState::Complete);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
