// The Home tab's leaderboard screen in the lobby: what each show and tab asks the leaderboard
// manager for, the lists' arrival and failure, the tab looks and texts, the last-results and
// rewards popups it opens, and the Home screen's ranking button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/presentation/LeaderboardScreensTestSupport.h"
#include "events/presentation/leaderboard/HomeMenuRankingButtonController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "events/presentation/leaderboard/LeaderboardLastResultsPopup.h"
#include "events/presentation/leaderboard/LeaderboardMenuController.h"
#include "events/presentation/leaderboard/LeaderboardMenuView.h"
#include "events/presentation/leaderboard/LeaderboardRewardsTablePopup.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/presentation/LobbyView.h"
#include "lobby/presentation/home/HomeMenuController.h"
#include "lobby/presentation/home/HomeMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Common::LeaderboardType;
using Events::LeaderboardMenuController;
using Events::LeaderboardMenuView;
using Lobby::HomeMenu;

// Runs the leaderboard screen inside a loaded lobby, with its requests counted and the answers
// delivered by hand. A test opens the screen through ChangeHomeMenu, which sends a request and
// leaves the screen waiting, and then calls AnswerBoth or Answer in place of arriving lists. The
// requests and lastRequests counters show whether the screen asked again or reused what it had.
// The clock is set manually, and Advance moves it when a test depends on the age of a list.
constexpr const char* MENU = "LobbyView/HomeMenuView/LeaderboardMenuView";
// 2026-03-10 14:00Z.
constexpr std::int64_t NOW_MS = 1'773'151'200'000;

class LeaderboardMenuTest : public LeaderboardScreensFixture {
protected:
    // The clock and the network state are fixed before the lobby loads, so loading already runs
    // against them. The counters are attached after it, so they start at 0 with whatever loading
    // did left out.
    void SetUp() override {
        Platform::Clock::SetManual(NOW_MS);
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        LoadLobby();
        boards->OnRequestLeaderboardSentEvent.Add(
            [this](Core::KEventSender, const Application::Managers::RequestLeaderboardSentEventArgs&) {
                ++requests;
            });
        boards->OnRequestLastLeaderboardSentEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++lastRequests; });
    }

    // Looked up through the lobby's controllers on each call and dereferenced without a check, so
    // the lobby has to be loaded first, which SetUp sees to.
    LeaderboardMenuController& Menu() { return *Root()->HomeMenuController()->LeaderboardMenuController(); }
    LeaderboardMenuView& MenuView() { return *Menu().View(); }
    const LeaderboardMenuView::SceneReferences& Refs() { return MenuView().References(); }
    void Advance(double seconds) { Platform::Clock::Jump(seconds); }
    // The default of eight frames is enough to get past the 0.5 s after which the tabs' indicators
    // go off.
    void Frames(int count = 8) {
        for (int i = 0; i < count; ++i) engine.Tick(FRAME);
    }
    // True while both indicators are on, so a false result says that at least one is off, not
    // which.
    bool Waiting() {
        return Active(Refs().GoEntityPanelWaitingResponse) && Active(Refs().GoBtnLastResultsWaitingResponse);
    }
    // A result of 0 stands for a table without rows and also for no panel or view yet, so a test
    // can ask before the first arrival.
    std::size_t Rows() {
        const auto* panel = Menu().EntityPanelController();
        return panel != nullptr && panel->View() != nullptr ? panel->View()->EntityModelList().size() : 0;
    }
    bool PopupOpen(const char* name) {
        auto* popups = managers->Get<App::AppManagerSlot::Popup>();
        return popups != nullptr && popups->IsPopupOpen(name);
    }
    std::vector<Data::LeaderboardEntryData> Top() {
        return {Entry(0, "A", 90), Entry(1, PLAYER, 40), Entry(2, "B", 9)};
    }

    int requests = 0;
    int lastRequests = 0;
};

TEST_F(LeaderboardMenuTest, EachShowRequestsAndAnArrivalBuildsTheTableOfItsTab) {
    Lobby().ChangeHomeMenu(HomeMenu::Leaderboard);
    ASSERT_TRUE(Shown(MENU));
    EXPECT_FALSE(Shown("LobbyView/HomeMenuView/MainContainer"));
    EXPECT_EQ(requests, 1);
    Frames(1);
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(Active(Refs().GoBtnCrownWaitingResponse));
    EXPECT_EQ(Rows(), 0u);

    // This adds up to 93,800 s, that is 1 day, 2 hours, 3 minutes and 20 s. The text drops the
    // seconds, and the extra 20 keep the minutes at 3 if a little time passes before it is read.
    nextReset = Platform::DateTime::UtcNow().AddSeconds(86400 + 2 * 3600 + 3 * 60 + 20);
    AnswerBoth("Crown", Top(), {Entry(1, PLAYER, 40)});
    EXPECT_EQ(Rows(), 3u);
    EXPECT_FALSE(Waiting());
    Frames();
    EXPECT_FALSE(Active(Refs().GoBtnCrownWaitingResponse)) << "the tabs' indicators go off 0.5 s later";
    EXPECT_EQ(Hex(Refs().ImgBackground->GetColor()), "#4A9620");
    EXPECT_EQ(Refs().TxtResetInfo->GetText(), "Crowns will reset when the time is up.");
    EXPECT_EQ(Refs().TxtStatLabel->GetText(), "CROWN");
    EXPECT_EQ(Refs().TxtTimeLeft->GetText(), "1d 2h 3m");
    EXPECT_TRUE(Active(Refs().BtnCrown->Object().FindChild("Normal")));
    EXPECT_TRUE(Active(Refs().BtnRing->Object().FindChild("Disable"))) << "the tab not shown looks disabled";

    // A new show asks again, whatever the time since the last arrival.
    Lobby().ChangeHomeMenu(HomeMenu::Main);
    Lobby().ChangeHomeMenu(HomeMenu::Leaderboard);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(Rows(), 0u) << "the table waits for the answer";

    // The Ring lists arriving switch the screen to the Ring tab.
    AnswerBoth("Ring", {Entry(0, PLAYER, 0)}, {Entry(0, PLAYER, 0)});
    EXPECT_EQ(Menu().ActiveLeaderboardType(), LeaderboardType::Ring);
    EXPECT_EQ(Hex(Refs().ImgBackground->GetColor()), "#338E9D");
    EXPECT_EQ(Refs().TxtStatLabel->GetText(), "RING");
    EXPECT_EQ(Refs().TxtResetInfo->GetText(), "Rings will reset when the time is up.");
    EXPECT_EQ(Rows(), 1u);
}

// Both boards' lists arrive at the same manual time, Ring last and therefore active. After 9 s,
// going back to Crown uses the stored rows; after 10 s in all, Ring is asked for again, so an age
// of exactly 10 s already counts as too old.
TEST_F(LeaderboardMenuTest, ATabWithin10SecondsReusesItsListsAndLaterAsksAgain) {
    Lobby().ChangeHomeMenu(HomeMenu::Leaderboard);
    AnswerBoth("Crown", Top(), {});
    AnswerBoth("Ring", {Entry(0, "R", 5)}, {});
    ASSERT_EQ(requests, 1);
    EXPECT_EQ(Menu().ActiveLeaderboardType(), LeaderboardType::Ring);

    Advance(9.0);
    Menu().RefreshLeaderboard(LeaderboardType::Crown);
    EXPECT_EQ(requests, 1) << "the Crown lists arrived 9 s ago";
    EXPECT_EQ(Rows(), 3u);
    EXPECT_FALSE(Waiting());

    Advance(1.0);
    Menu().RefreshLeaderboard(LeaderboardType::Ring);
    EXPECT_EQ(requests, 2) << "the Ring lists arrived 10 s ago";
    EXPECT_EQ(Rows(), 0u);
    EXPECT_TRUE(Waiting());

    // A failure turns every indicator off and leaves the table empty.
    Answer(false, "Ring", {}, 3, true, false);
    EXPECT_FALSE(Waiting());
    // The table does not fall back to the Ring row that arrived 10 s earlier.
    EXPECT_EQ(Rows(), 0u);
    Frames();
    EXPECT_FALSE(Active(Refs().GoBtnRingWaitingResponse));
    EXPECT_EQ(Refs().TxtTimeLeft->GetText(), "Finished!") << "no reset date is known";
}

// Last results are right when their period is exactly one behind the current one: 6 fits while 7
// is current, but not once 8 has arrived. The answer for 7 then opens the popup without another
// click.
TEST_F(LeaderboardMenuTest, LastResultsOpenAtOnceForTheRightPeriodOrAfterAskingForIt) {
    // The previous period arrived before the screen opened.
    Answer(true, "Crown", {Entry(0, "OLD", 70), Entry(1, PLAYER, 12)}, 6, false);
    Answer(false, "Crown", {Entry(1, PLAYER, 12)}, 6, false);
    Lobby().ChangeHomeMenu(HomeMenu::Leaderboard);
    AnswerBoth("Crown", Top(), {Entry(1, PLAYER, 40)}, 7);
    // Cleared so that the count below covers this click and nothing logged while the screen was
    // opening.
    Platform::Analytics::ClearLoggedEvents();

    Menu().OnBtnLastResultsClicked();
    engine.Tick(FRAME);
    ASSERT_TRUE(PopupOpen(Events::LeaderboardLastResultsPopup::POPUP_NAME));
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Last_Week_Result"), 1);
    EXPECT_FALSE(Active(Refs().GoBtnLastResultsWaitingResponse));
    auto* popup = Platform::SceneObject::Find(Events::LeaderboardLastResultsPopup::POPUP_NAME)
                      ->Get<Events::LeaderboardLastResultsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(popup->References().GoWithDataContainer));
    ASSERT_NE(popup->EntityPanelController(), nullptr);
    // Two rows identify the list of period 6, as the current list of period 7 has three.
    EXPECT_EQ(popup->EntityPanelController()->View()->EntityModelList().size(), 2u);
    EXPECT_EQ(popup->References().TxtStatLabel->GetText(), "CROWN");
    // Closed so that the next PopupOpen check is about the second click and not about this popup.
    popup->Hide();

    // The stored period is two behind: it is asked for, and the popup opens on its arrival
    // without the analytics record.
    Answer(true, "Crown", Top(), 8);
    Answer(false, "Crown", {Entry(1, PLAYER, 40)}, 8);
    Platform::Analytics::ClearLoggedEvents();
    const int asked = lastRequests;
    Menu().OnBtnLastResultsClicked();
    EXPECT_FALSE(PopupOpen(Events::LeaderboardLastResultsPopup::POPUP_NAME));
    EXPECT_EQ(lastRequests, asked + 1);
    Answer(true, "Crown", {Entry(0, PLAYER, 3)}, 7, false);
    // The popup is open as soon as the answer is delivered, with no frame in between.
    EXPECT_TRUE(PopupOpen(Events::LeaderboardLastResultsPopup::POPUP_NAME));
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Last_Week_Result"), 0);
}

// Period 0 has none before it, so there is nothing to ask for: the popup opens on its no-data
// page, no request goes out and the click is not recorded.
TEST_F(LeaderboardMenuTest, BeforeTheFirstResetLastResultsShowTheNoDataPage) {
    Lobby().ChangeHomeMenu(HomeMenu::Leaderboard);
    AnswerBoth("Crown", Top(), {Entry(1, PLAYER, 40)}, 0);
    Platform::Analytics::ClearLoggedEvents();
    Menu().OnBtnLastResultsClicked();
    engine.Tick(FRAME);
    ASSERT_TRUE(PopupOpen(Events::LeaderboardLastResultsPopup::POPUP_NAME));
    EXPECT_EQ(lastRequests, 0);
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Last_Week_Result"), 0);
    EXPECT_FALSE(Active(Refs().GoBtnLastResultsWaitingResponse));
    auto* popup = Platform::SceneObject::Find(Events::LeaderboardLastResultsPopup::POPUP_NAME)
                      ->Get<Events::LeaderboardLastResultsPopup>();
    EXPECT_TRUE(Active(popup->References().GoNoDataContentContainer));
    EXPECT_FALSE(Active(popup->References().GoWithDataContainer));
}

// The popup opens within the click itself, before another frame runs, and the click is recorded
// once.
TEST_F(LeaderboardMenuTest, TheRewardsButtonOpensTheShownBoardsTable) {
    Lobby().ChangeHomeMenu(HomeMenu::Leaderboard);
    AnswerBoth("Crown", Top(), {});
    Menu().OnBtnRewardTableClicked();
    ASSERT_TRUE(PopupOpen(Events::LeaderboardRewardsTablePopup::POPUP_NAME));
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Rewards_Table"), 1);
}

// Three clicks are made: offline, online, and once more on the open screen. Each is recorded
// whether or not it changes anything, which gives 1 record after the first and 3 at the end, while
// the online click alone sends a request.
TEST_F(LeaderboardMenuTest, TheRankingButtonOpensTheScreenOnceAndOfflineOnlyTheToast) {
    Lobby().ChangeHomeMenu(HomeMenu::Main);
    auto* button = Root()->HomeMenuController()->RankingButtonController();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Shown("LobbyView/HomeMenuView/MainContainer/HomeMenuRankingButtonView/BtnRanking"));

    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    button->OnBtnRankingClicked();
    EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Main) << "offline the lobby stays";
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Ranking"), 1);

    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    button->OnBtnRankingClicked();
    EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Leaderboard);
    EXPECT_TRUE(Shown(MENU));
    EXPECT_EQ(requests, 1);
    button->OnBtnRankingClicked();
    EXPECT_EQ(requests, 1) << "already on the screen: nothing more";
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Ranking"), 3);
    // HomeMenuController must have logged no missing line for either controller, which backs up
    // that the screen and its button were both in place.
    for (const char* missing : {"HomeMenuRankingButtonController", "LeaderboardMenuController"})
        EXPECT_EQ(Core::MissingLine::Count(log, "HomeMenuController", missing), 0) << missing;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
