// The Blacktop menu's entry panel and court info panel in the lobby: the fee check before the
// activation, the rewards block, the court leaderboard asked on every opening, Play, the two
// popups the panel opens, and the clock's texts and layouts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Config.h"
#include "app/timing/DurationManager.h"
#include "events/presentation/BlacktopPanelsTestSupport.h"
#include "events/presentation/blacktop/BlacktopCourtInfoController.h"
#include "events/presentation/blacktop/BlacktopCourtInfoView.h"
#include "events/presentation/blacktop/BlacktopEntryController.h"
#include "events/presentation/blacktop/BlacktopEntryView.h"
#include "events/presentation/blacktop/BlacktopPopupData.h"
#include "events/presentation/blacktop/BlacktopRewardsController.h"
#include "events/presentation/blacktop/BlacktopRewardsView.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/popups/IKPopup.h"
#include "ui/popups/KPopupConfigData.h"
#include "ui/popups/NotEnoughCoinPopupData.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Events::BlacktopCourtInfoController;
using Events::BlacktopCourtInfoView;
using Events::BlacktopEntryController;
using Events::BlacktopEntryView;

// With no backend to receive anything, an activation request is recognised by this text in the
// log, and the tests count its occurrences.
constexpr const char* ACTIVATE_LINE = "BlacktopManager.RequestCommand_Blacktop_Activate";

// Both panels are built once in SetUp and stay hidden. ShowEntry and ShowInfo then give the
// existing controller a new model and show it, so one test can open the same panel several times
// with different data.
class BlacktopPanelsTest : public BlacktopPanelsFixture {
protected:
    void SetUp() override {
        BlacktopPanelsFixture::SetUp();
        entryView = Mvc::MvcFactory::Instance().PlaceView<BlacktopEntryView>(Area("EntryArea", {1920, 1080}));
        infoView =
            Mvc::MvcFactory::Instance().PlaceView<BlacktopCourtInfoView>(Area("InfoArea", {1920, 1080}));
        ASSERT_NE(entryView, nullptr);
        ASSERT_NE(infoView, nullptr);
        // The views start inactive, so a panel found active later was made so by its controller's
        // Show.
        entryView->Object().SetActive(false);
        infoView->Object().SetActive(false);
        // These empty models are placeholders: ShowEntry and ShowInfo replace them before the
        // first Show.
        entry = Mvc::MvcFactory::Instance().CreateController<BlacktopEntryController>(
            Mvc::MvcFactory::Instance().CreateModel<Events::BlacktopEntryModel>(), entryView);
        info = Mvc::MvcFactory::Instance().CreateController<BlacktopCourtInfoController>(
            Mvc::MvcFactory::Instance().CreateModel<Events::BlacktopCourtInfoModel>(), infoView);
    }
    void TearDown() override {
        // The checks are needed because a failed ASSERT in SetUp leaves the controllers unset
        // while TearDown still runs, and because one test de-initialises and resets the entry
        // controller itself.
        if (entry) entry->DeInit();
        if (info) info->DeInit();
    }

    void ShowEntry(const std::string& courtId) {
        auto model = Mvc::MvcFactory::Instance().CreateModel<Events::BlacktopEntryModel>();
        model->CourtConfigData = blacktop->GetCourtConfigData(courtId);
        // The model is exchanged before Show, since showing fills the panel from it. Coins and
        // period must be in place by then too, as they decide how the Enter button looks.
        entry->SetModel(model);
        entry->Show();
        engine.Tick(FRAME);
    }
    // The court info as the menu opens it: the court, the period, the court's entry and the
    // stored record of its leaderboard.
    void ShowInfo(const std::string& courtId) {
        auto model = Mvc::MvcFactory::Instance().CreateModel<Events::BlacktopCourtInfoModel>();
        model->CourtConfigData = blacktop->GetCourtConfigData(courtId);
        // Dereferences the stored period, so SetPeriod has to run before ShowInfo.
        model->UserData = *blacktop->BlacktopData()->UserData;
        // A court the player has not entered has no record. The model then keeps its default court
        // data.
        if (const auto* court = blacktop->GetTournamentCourtData(courtId)) model->CourtUserData = *court;
        // The board's name is the prefix followed by the court id; for court "1" it is the board
        // the tests address as Crown_Blacktop_1.
        model->LeaderboardData =
            boards->GetLeaderboardData(App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + courtId);
        info->SetModel(model);
        info->Show();
        engine.Tick(FRAME);
    }
    // A press as the pointer gives it, and the button's 0.1 s until its callback.
    void Click(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        button->Object().Get<Platform::Button>()->Click();
        // The 0.15 s reach past the button's 0.1 s delay, so the callback has run when Click
        // returns and the test can check its effects at once.
        engine.RunFor(0.15, FRAME);
    }
    // Tells about the look alone. A button with this look still takes presses: with 299 coins
    // Enter looks disabled, yet pressing it opens the popup for the missing coins.
    static bool DisabledLook(UI::Controls::KButton* button) {
        return Active(button->Object().FindChild("Disable"));
    }
    void Tick() {
        // Raises the duration manager's tick by hand, so a test decides when the panel reads the
        // clock again. After Clock::Jump nothing on the panel is expected to change until this is
        // called.
        if (auto* clock = managers->Get<App::AppManagerSlot::Duration>())
            clock->OnDurationManagerTimerTickedEvent.Raise(nullptr, Core::KEventArgs::Empty());
    }

    BlacktopEntryView* entryView = nullptr;
    BlacktopCourtInfoView* infoView = nullptr;
    std::unique_ptr<BlacktopEntryController> entry;
    std::unique_ptr<BlacktopCourtInfoController> info;
};

TEST_F(BlacktopPanelsTest, EnterChecksTheCoinsFirstAndAsksTheBackendOnlyWhenTheCourtMayBeEntered) {
    // The fee is 300. With 299 coins Enter looks disabled and the press opens the popup; with
    // exactly 300 one request goes out, so the limit itself is enough. With 1000 coins and court 2
    // running, Enter looks normal, but the press leads neither to the popup nor to a request.
    const struct {
        const char* name;
        int coins;
        bool anotherCourtRuns;
        bool disabledLook;
        bool notEnoughCoinPopup;
        int activateRequests;
    } cases[] = {
        {"one coin short", 299, false, true, true, 0},
        {"exactly the fee", 300, false, false, false, 1},
        {"enough, but another court runs", 1000, true, false, false, 0},
    };
    for (const auto& c : cases) {
        // Writes the whole period anew for each case, so no running court carries over from the
        // case before. The empty branch names its type because both branches must yield the same
        // vector type.
        SetPeriod(6 * 86400, c.anotherCourtRuns ? std::vector{Court("2", true, 3600)}
                                                : std::vector<Contracts::BlacktopCourtData>{});
        currency->UpdateCoin(c.coins);
        // Cleared per case, so that the count below covers this case's press alone.
        log.Clear();
        ShowEntry("1");
        const auto& r = entryView->References();
        EXPECT_EQ(TextOf(r.TxtEntryFee), "300") << c.name;
        EXPECT_EQ(TextOf(r.TxtDisableEntryFee), "300") << c.name;
        EXPECT_EQ(DisabledLook(r.BtnEnter), c.disabledLook) << c.name;
        Click(r.BtnEnter);
        // Expected in all three cases, including the two where no request is sent. The flag is
        // taken back at the end of the loop, so the next case has to set it again.
        EXPECT_TRUE(entryView->AllowPlayAnimation()) << c.name;
        EXPECT_EQ(PopupOpen("NotEnoughCoinPopup"), c.notEnoughCoinPopup) << c.name;
        EXPECT_EQ(log.Count(ACTIVATE_LINE), c.activateRequests) << c.name;
        // Offline the activation fails at once, which also takes the marker away.
        EXPECT_FALSE(Active(r.GoWaitingResponse)) << c.name;
        if (c.notEnoughCoinPopup) {
            const UI::IKPopup* open = popups->CurrentPopup();
            ASSERT_NE(open, nullptr);
            const auto data =
                open->PopupConfigData()->Data.As<Common::Presentation::NotEnoughCoinPopupData>();
            ASSERT_NE(data, nullptr);
            // 300 for the fee less the 299 coins held leaves 1.
            EXPECT_EQ(data->MissingGoldAmount, 1);
            EXPECT_FALSE(data->AllowShowWatchAdPlayNormalMode);
            // Closes the popup before the next case, which expects PopupOpen to be false after its
            // own press.
            popups->HideAll();
        }
        entry->Hide();
        entryView->SetAllowPlayAnimation(false);
    }
}

TEST_F(BlacktopPanelsTest, TheEntryPanelNamesTheCourtFillsTheRewardsAndFollowsTheCoins) {
    SetPeriod(6 * 86400);
    // Only the rows of exactly these ranges count: [4, 9] is not [4, 10].
    Data::LeaderboardConfigData config;
    config.LeaderboardName = "Crown_Blacktop_1";
    // The row for 4 to 9 stands before the one for 4 to 10 on purpose of the check: a lookup that
    // took the first row starting at 4 would show 77 and not 250.
    config.RewardTableData.RewardDataList =
        Rewards({{1, 1, 900}, {2, 2, 600}, {3, 3, 400}, {4, 9, 77}, {4, 10, 250}, {11, 100, 50}});
    Data::LeaderboardData* board = boards->GetLeaderboardData("Crown_Blacktop_1");
    ASSERT_NE(board, nullptr);
    // The board belongs to the shared leaderboard data while config is a local of this test. The
    // pointer is kept here and put back at the end, or the board would point at a destroyed object
    // afterwards.
    const Data::LeaderboardConfigData* shipped = board->LeaderboardConfigData;
    // Exchanged before ShowEntry, because the rewards block is filled at the showing.
    board->LeaderboardConfigData = &config;
    ShowEntry("1");
    const auto& rewards = entryView->RewardsView()->References();
    EXPECT_EQ(TextOf(rewards.TxtFirstPlaceRewardGemAmount), "900");
    EXPECT_EQ(TextOf(rewards.TxtSecondPlaceRewardGemAmount), "600");
    EXPECT_EQ(TextOf(rewards.TxtThirdPlaceRewardGemAmount), "400");
    EXPECT_EQ(TextOf(rewards.Txt4_10PlaceRewardGemAmount), "250");
    EXPECT_EQ(TextOf(rewards.Txt11_100PlaceRewardGemAmount), "50");
    const auto& r = entryView->References();
    const auto* court = blacktop->GetCourtConfigData("1");
    ASSERT_TRUE(court->CourtEnvironmentConfigData);
    // The configuration keeps the name in its own spelling and the panel writes it in capitals, so
    // the expected text is converted the same way.
    EXPECT_EQ(TextOf(r.TxtCourtName),
              Tessaly::Extensions::KExtensions::ToUpperInvariant(court->CourtEnvironmentConfigData->Name));
    EXPECT_TRUE(blacktop->IsBlacktopViewsVisible());
    // The fixture's 1000 coins cover the fee of 300; the 10 coins set below do not. The look must
    // change with the coin update itself, without a new showing or another frame.
    EXPECT_FALSE(DisabledLook(r.BtnEnter));
    // The Enter state is set at the showing and again on every coin change.
    currency->UpdateCoin(10);
    EXPECT_TRUE(DisabledLook(r.BtnEnter));
    entry->Hide();
    EXPECT_FALSE(blacktop->IsBlacktopViewsVisible());
    // The controller is gone before the shipped configuration returns, so the panel is no longer
    // at work when config is destroyed. The reset also makes TearDown pass over it.
    entry->DeInit();
    entry.reset();
    board->LeaderboardConfigData = shipped;
}

// The comma after the name is part of the match. Without it a request for a board such as
// Crown_Blacktop_10 would be counted as well.
constexpr const char* COURT_1_REQUEST = "RequestTotalLeaderboard: (Name: Crown_Blacktop_1,";

TEST_F(BlacktopPanelsTest, EveryOpeningAsksForTheCourtBoardAndOnlyThatBoardsAnswerDrawsIt) {
    SetPeriod(6 * 86400, {Court("1", true, 3600)});
    // Even a record updated this instant is not fresh enough.
    boards->GetLeaderboardData("Crown_Blacktop_1")->LastUpdateDate = Now();
    // The second round repeats the opening after a complete answer has been drawn. The request,
    // the marker and the hidden list must come back just as in the first round.
    for (int opening = 1; opening <= 2; ++opening) {
        log.Clear();
        ShowInfo("1");
        EXPECT_EQ(log.Count(COURT_1_REQUEST), 1) << opening;
        EXPECT_TRUE(Active(infoView->GoLeaderboardWaitingResponse())) << opening;
        EXPECT_FALSE(Active(&infoView->LeaderboardEntityPanelView()->Object())) << opening;

        // "Crown" is the beginning of "Crown_Blacktop_1", so this answer also catches a comparison
        // that looks at the start of the name alone.
        AnswerBoth("Crown", {Entry(0, "A", 9)}, {Entry(0, "A", 9)});
        EXPECT_TRUE(Active(infoView->GoLeaderboardWaitingResponse())) << "another board's answer " << opening;

        AnswerBoth("Crown_Blacktop_1", {Entry(0, "A", 9), Entry(1, PLAYER, 4), Entry(2, "B", 1)},
                   {Entry(1, PLAYER, 4)});
        EXPECT_FALSE(Active(infoView->GoLeaderboardWaitingResponse())) << opening;
        ASSERT_TRUE(Active(&infoView->LeaderboardEntityPanelView()->Object())) << opening;
        // Three rows were answered and three must be listed. The player's own row, sent a second
        // time in the separate list, must not add a fourth.
        EXPECT_EQ(infoView->LeaderboardEntityPanelView()->EntityModelList().size(), 3u) << opening;
        EXPECT_EQ(info->EntityPanelController()->Model()->MatchType, Common::MatchType::Blacktop);
        info->Hide();
        EXPECT_FALSE(blacktop->IsBlacktopViewsVisible());
    }
}

TEST_F(BlacktopPanelsTest, AFailedBoardRequestTakesTheMarkerAwayAndLeavesTheListHidden) {
    SetPeriod(6 * 86400, {Court("1", true, 3600)});
    ShowInfo("1");
    // The marker and the list are separate states. A failed answer ends the waiting just as a good
    // one does, but it brings no rows, so the list must not appear.
    Answer(true, "Crown_Blacktop_1", {}, 3, true, false);
    EXPECT_FALSE(Active(infoView->GoLeaderboardWaitingResponse()));
    EXPECT_FALSE(Active(&infoView->LeaderboardEntityPanelView()->Object()));
}

TEST_F(BlacktopPanelsTest, PlayWithoutNetworkShowsTheToastAndLeavesNoMarker) {
    SetPeriod(6 * 86400, {Court("1", true, 3600)});
    ShowInfo("1");
    // The connection is lost after the panel has opened, so it is the press on Play that has to
    // notice.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Click(infoView->References().BtnPlay);
    EXPECT_FALSE(Active(infoView->GoPlayWaitingResponse()));
    EXPECT_TRUE(Shown("NoConnectionView")) << "the lobby's toast";
    // The reachability is set on the device as a whole and not on this fixture, so it is put back
    // for the tests that follow.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(BlacktopPanelsTest, PlayShowsTheMarkerUntilTheBlacktopMatchIsRefused) {
    // Court 2 opens at level 10: the Blacktop matchmaking refuses the level-6 player.
    SetPeriod(6 * 86400, {Court("2", true, 3600)});
    int refusals = 0;
    // Heard before the panel's own handler.
    managers->Get<App::AppManagerSlot::Matchmaking>()
        ->BlacktopMatchmakingModule()
        .OnMatchmakingRequestFailedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) {
            ++refusals;
            EXPECT_TRUE(Active(infoView->GoPlayWaitingResponse())) << "on until the refusal";
        });
    ShowInfo("2");
    Click(infoView->References().BtnPlay);
    // Also proves that the handler ran at all. Had the event never been raised, the check inside
    // it would have been skipped without a failure.
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Active(infoView->GoPlayWaitingResponse()));
    EXPECT_TRUE(Active(&infoView->Object())) << "the panel stays open";
}

TEST_F(BlacktopPanelsTest, TheLastDayButtonOpensTheLastDayPopupOnItsNoDataPageWhileTheRewardsAreNotAllowed) {
    SetPeriod(6 * 86400, {Court("1", true, 3600)});
    ShowInfo("1");
    // A precondition of the test: were the rewards allowed, the button would not have to lead to
    // the page without data.
    ASSERT_FALSE(blacktop->AllowShowBlacktopLastTournamentRewardsPopup());
    Click(infoView->References().BtnLastDayResults);
    ASSERT_TRUE(PopupOpen(BlacktopCourtInfoController::LAST_DAY_POPUP));
    const auto data =
        popups->CurrentPopup()->PopupConfigData()->Data.As<Events::BlacktopLeaderboardLastDayPopupData>();
    ASSERT_NE(data, nullptr);
    // The court id is handed over even without results. The other two values stay empty although
    // court 1 is running, since the popup is about the tournament before.
    EXPECT_EQ(data->CourtId, "1");
    EXPECT_FALSE(data->HasPlayerJoined);
    EXPECT_FALSE(data->LeaderboardData);
}

TEST_F(BlacktopPanelsTest, TheRewardsButtonOpensTheCourtBoardsRewardTable) {
    SetPeriod(6 * 86400, {Court("1", true, 3600)});
    ShowInfo("1");
    Click(infoView->References().BtnRewardsTable);
    ASSERT_TRUE(PopupOpen(BlacktopCourtInfoController::REWARDS_TABLE_POPUP));
    const auto open = popups->CurrentPopup()->PopupConfigData();
    EXPECT_TRUE(open->AllowHistory);
    const auto data = open->Data.As<Events::BlacktopRewardsTablePopupData>();
    ASSERT_NE(data, nullptr);
    const Data::LeaderboardData* board = boards->GetLeaderboardData("Crown_Blacktop_1");
    ASSERT_NE(board->LeaderboardConfigData, nullptr);
    // Compares addresses, not contents: the popup data points at the table inside the board's
    // configuration. That configuration therefore has to stay in place while the popup uses it.
    EXPECT_EQ(data->RewardTableData, &board->LeaderboardConfigData->RewardTableData);
}

TEST_F(BlacktopPanelsTest, TheTimesRoundHalvesToEvenAndTheTournamentsEndTurnsThePanelCompleted) {
    const Platform::DateTime now = Now();
    // 3725.5 s lies halfway between 3725 and 3726 and goes to the even 3726, which is 1h 2m 6s.
    // 3724.5 s goes down to the even 3724, which is 1h 2m 4s; rounding halves up would give 5s
    // there. An end that has passed gives "Finished!".
    EXPECT_EQ(BlacktopCourtInfoView::TimeLeftText(now.AddSeconds(3725.5), now), "1h 2m 6s");
    EXPECT_EQ(BlacktopCourtInfoView::TimeLeftText(now.AddSeconds(3724.5), now), "1h 2m 4s");
    EXPECT_EQ(BlacktopCourtInfoView::TimeLeftText(now.AddSeconds(-1), now), "Finished!");

    // Holds the clock at its present time before the period is written, so that the court has
    // exactly 10 s left when the panel opens.
    Platform::Clock::SetManual(Platform::Clock::UtcNowMs());
    SetPeriod(6 * 86400, {Court("1", true, 10)});
    ShowInfo("1");
    const auto& r = infoView->References();
    EXPECT_TRUE(Active(r.GoActiveState));
    EXPECT_FALSE(Active(r.GoCompletedState));
    EXPECT_EQ(TextOf(r.TxtEntryTimeLeft), "10s");
    // Eleven seconds pass the court's end at ten by one, while the period still has almost six
    // days to run.
    Platform::Clock::Jump(11);
    Tick();
    // Until the manager has marked the court inactive the panel keeps its layout.
    EXPECT_EQ(TextOf(r.TxtEntryTimeLeft), "Finished!");
    EXPECT_TRUE(Active(r.GoActiveState));
    // Changes the manager's data and not the model that ShowInfo filled. The panel has to pick the
    // flag up from there at the next tick.
    blacktop->BlacktopData()->UserData->CurrentBlacktopData.CourtDataList[0].IsActive = false;
    Tick();
    EXPECT_FALSE(Active(r.GoActiveState));
    EXPECT_TRUE(Active(r.GoCompletedState));
    EXPECT_EQ(infoView->State(), Events::BlacktopCourtState::Completed);
    EXPECT_TRUE(Active(&infoView->Object()));

    // The period's end closes the panel.
    Platform::Clock::Jump(6 * 86400);
    Tick();
    EXPECT_FALSE(Active(&infoView->Object()));
    EXPECT_FALSE(blacktop->IsBlacktopViewsVisible());
}

TEST_F(BlacktopPanelsTest, TheEntryAnimationsMomentsHideAndShowTheProfileBar) {
    SetPeriod(6 * 86400, {Court("1", true, 3600)});
    int hides = 0;
    int shows = 0;
    blacktop->OnBlacktopEntryAnimationHideProfileBarEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++hides; });
    blacktop->OnBlacktopEntryAnimationShowProfileBarEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++shows; });
    ShowInfo("1");
    // Opening the panel must raise neither event. The sum is enough here, since both counters can
    // only grow.
    EXPECT_EQ(hides + shows, 0) << "the menu decides whether it plays";
    infoView->PlayEntryAnimation();
    engine.Tick(FRAME);
    // One frame into the animation the bar is hidden and not yet shown again. The second after it
    // has to bring exactly one show event.
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 0);
    engine.RunFor(1.0, FRAME);
    EXPECT_EQ(shows, 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
