// The lobby root and the Home tab on a loaded lobby scene: one tab at a time, Home's screens,
// the store overlay and the menu bar, the layers' canvases, the bars on the screen's edges and
// the Home handlers of the season pass and the no-ads end popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LobbySceneTestSupport.h"
#include "app/StoreTestSupport.h"
#include "cards/presentation/CardsMenuView.h"
#include "lobby/presentation/home/HomeMenuController.h"
#include "lobby/presentation/home/HomeMenuView.h"
#include "lobby/presentation/menubar/MenuBarUI.h"
#include "lobby/presentation/profile/ProfileMenuScreens.h"
#include "lobby/presentation/profile/ProfileMenuView.h"
#include "lobby/presentation/profilebar/ProfileBarUI.h"
#include "lobby/presentation/settings/SettingsMenuView.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "platform/device/Device.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/Analytics.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "services/analytics/AnalyticService.h"
#include "services/application/ads/NoAdsManager.h"
#include "ui/controls/KScrollRect.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

// The toast hangs under the lobby manager container and not under "LobbyView", so it is checked by
// its full scene path.
constexpr const char* TOAST = "LobbyManagerContainer/NoConnectionCanvas/NoConnectionView/View";
// These two texts must stay equal to what the controller logs. Which of them appears tells the
// tests at which of its successive checks the click stopped.
constexpr const char* STORE_NOT_INITIALIZED =
    "HomeMenuController: OnSeasonPassBtnActivateClicked: Return: Store is not Initialized!!";
constexpr const char* OFFERS_NOT_INITIALIZED =
    "HomeMenuController: OnSeasonPassBtnActivateClicked: Return: Offers are not Initialized!!";

class LobbyRootTest : public LobbySceneFixture {
protected:
    LobbyRootTest() {
        // Reachability is device-wide state, and some tests below switch it off. Setting it here
        // gives each test a connection to start with, whatever the one before it left behind.
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // This and the matchmaking check read the object's own switch, whatever its parents do.
    // MainShown reads the whole hierarchy, so it also turns false when the Home tab above it is
    // hidden.
    static bool HomeShown() { return View().HomeMenuView()->Object().ActiveSelf(); }
    static bool MatchmakingShown() { return View().MatchmakingMenuView()->Object().ActiveSelf(); }
    static bool MainShown() { return View().HomeMenuView()->MainContainer()->ActiveInHierarchy(); }
    static bool PlayAreaShown() { return Shown("LobbyView/HomeMenuView/PlayAreaMenuView"); }
    static bool MenuBarShown() { return View().MenuBarUI()->Visible(); }
    static bool StoreBackgroundShown() { return View().StoreBackgroundContainer()->ActiveSelf(); }
    static HomeMenuController& Home() { return *Root()->HomeMenuController(); }
    // The skip lines of `owner` written by `step`.
    int Skipped(const std::string& owner, const std::string& step, const std::string& what) const {
        int count = 0;
        // The whole line has to match: step "ShowStore" and what "StoreController" count only
        // "ShowStore: StoreController". The comparison is evaluated first, and its 1 or 0 is what
        // gets added.
        for (const std::string& line : SkipLines(owner)) count += line == step + ": " + what ? 1 : 0;
        return count;
    }
};

// Every tab value leaves exactly its own tab visible.
TEST_F(LobbyRootTest, EachTabValueShowsOnlyItsOwnTab) {
    LoadLobby();
    struct Case {
        LobbyMenu menu;
        bool home;
        bool matchmaking;
        const char* step;  // the skip line of a tab that is not built
        const char* missing;
    };
    // Home is listed twice, entered once from Matchmaking and once from FreeTv, so coming back to
    // it after other tabs is covered too. For FreeTv none of the five screens checked below may be
    // visible.
    const Case cases[] = {
        {LobbyMenu::Matchmaking, false, true, nullptr, nullptr},
        {LobbyMenu::Home, true, false, nullptr, nullptr},
        {LobbyMenu::Profile, false, false, nullptr, nullptr},
        {LobbyMenu::Settings, false, false, nullptr, nullptr},
        {LobbyMenu::Cards, false, false, nullptr, nullptr},
        {LobbyMenu::FreeTv, false, false, nullptr, nullptr},
        {LobbyMenu::Home, true, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        log.Clear();
        Lobby().ChangeLobbyMenu(c.menu);
        // The loop shares its expectations between the tabs, so a failure prints the tab's number
        // to tell which one it was.
        SCOPED_TRACE(static_cast<int>(c.menu));
        EXPECT_EQ(HomeShown(), c.home);
        EXPECT_EQ(MatchmakingShown(), c.matchmaking);
        EXPECT_EQ(View().ProfileMenuView()->Object().ActiveSelf(), c.menu == LobbyMenu::Profile);
        EXPECT_EQ(View().SettingsMenuView()->Object().ActiveSelf(), c.menu == LobbyMenu::Settings);
        // The cards screen is found through the registry of placed screen parts; the other four
        // come from accessors on the lobby view.
        EXPECT_EQ(
            UI::ScreenPartRegistry::Placed<Cards::CardsMenuView>(View().Object())->Object().ActiveSelf(),
            c.menu == LobbyMenu::Cards);
        if (c.step != nullptr) {
            EXPECT_EQ(Skipped("LobbyController", c.step, c.missing), 1);
        }
    }
}

TEST_F(LobbyRootTest, ReselectingHomeFromASubScreenReturnsToTheMainScreen) {
    LoadLobby();
    EXPECT_TRUE(MainShown());
    // The play area is left on its court page on purpose, so the last check can tell a fresh
    // opening from one that resumes where it was.
    Lobby().ChangeHomeMenu(HomeMenu::PlayArea);
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    EXPECT_FALSE(MainShown());
    EXPECT_TRUE(PlayAreaShown());

    // Home is already the selected tab here, so the request has to take effect even though the tab
    // value does not change.
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Main);
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(PlayAreaShown());
    // Seeing the 1vs1 button, which sits in the play area's main container, shows that the earlier
    // NormalMode choice was dropped.
    Lobby().ChangeHomeMenu(HomeMenu::PlayArea);
    EXPECT_TRUE(Shown("LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/Btn_PlayAreaMenu_1vs1"))
        << "the play area opens on its own main page again";
}

// The home button opens the characters screen alone; its coin bar leads to the store and its
// back button to the main screen again.
TEST_F(LobbyRootTest, TheCharacterButtonOpensTheCharactersMenuWhoseBackButtonReturnsToMain) {
    // The analytics service is in its slot before the lobby loads, so the button's click event can
    // be logged.
    auto analytics = std::make_unique<Infrastructure::Services::Analytics::AnalyticService>();
    analytics->Build();
    analytics->Begin();
    services->Set<App::ServiceSlot::Analytic>(std::move(analytics));
    LoadLobby();
    const std::string menu = "LobbyView/HomeMenuView/CharacterMenuView";
    const std::string button =
        "LobbyView/HomeMenuView/MainContainer/HomeMenuCharacterButtonView/Btn_HomeMenu_Character";
    ASSERT_TRUE(Shown(button));
    EXPECT_FALSE(Shown(menu));
    // Cleared after the load, so the count below holds just what the tap causes.
    Platform::Analytics::ClearLoggedEvents();
    Platform::SceneObject::Find(button)->Get<Platform::Button>()->Click();
    // The click takes effect after a short delay; 0.3 s of frames let it through before the state
    // is read.
    engine.RunFor(0.3, FRAME);
    EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Character);
    EXPECT_TRUE(Shown(menu));
    EXPECT_FALSE(MainShown());
    EXPECT_FALSE(PlayAreaShown());
    int clicks = 0;
    for (const auto& event : Platform::Analytics::LoggedEvents())
        if (event.name == "Menu_Button_Click")
            for (const auto& parameter : event.parameters)
                clicks += parameter == Platform::AnalyticsParameter{"Menu_Button_Name", "Characters"} ? 1 : 0;
    // Exactly one event is expected, so a handler attached twice would fail here as well as one
    // not attached at all.
    EXPECT_EQ(clicks, 1);
    // An empty list means the Home controller skipped no step while it opened the screen.
    EXPECT_TRUE(SkipLines("HomeMenuController").empty());

    Platform::SceneObject::Find(menu + "/" + "BtnHide")->Get<Platform::Button>()->Click();
    engine.RunFor(0.3, FRAME);
    EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Main);
    EXPECT_FALSE(Shown(menu));
    EXPECT_TRUE(MainShown());

    // The store has to count as initialised before the tap, and the characters menu is opened
    // through the lobby state this time because the button was covered above.
    App::Testing::StoreSwitch().SetInitialized(true);
    Lobby().ChangeHomeMenu(HomeMenu::Character);
    Platform::SceneObject::Find(menu + "/CoinBarView/BtnStore")->Get<Platform::Button>()->Click();
    engine.RunFor(0.3, FRAME);
    EXPECT_TRUE(Lobby().StoreVisibilityState());
}

// The events sub-menu shows the events screen alone, on its main view; Main hides it again.
TEST_F(LobbyRootTest, TheEventsSubMenuShowsTheEventsScreen) {
    LoadLobby();
    const char* screen = "LobbyView/HomeMenuView/EventsMenuView";
    EXPECT_FALSE(Shown(screen));
    Lobby().ChangeHomeMenu(HomeMenu::Events);
    EXPECT_TRUE(Shown(screen));
    EXPECT_TRUE(Shown(std::string(screen) + "/MainContainer"));
    EXPECT_FALSE(MainShown());
    // Zero lines means the Home controller did not report the events controller as missing, so the
    // screen is really driven and not merely switched on.
    EXPECT_EQ(Core::MissingLine::Count(log, "HomeMenuController", "EventsMenuController"), 0);
    Lobby().ChangeHomeMenu(HomeMenu::Main);
    EXPECT_FALSE(Shown(screen));
    EXPECT_TRUE(MainShown());
}

// The season pass sub-menu shows the season pass menu alone; Main hides it again.
TEST_F(LobbyRootTest, TheSeasonPassSubMenuShowsTheSeasonPassMenu) {
    LoadLobby();
    const char* menu = "LobbyView/HomeMenuView/SeasonPassMenuView";
    EXPECT_FALSE(Shown(menu));
    Lobby().ChangeHomeMenu(HomeMenu::SeasonPass);
    EXPECT_TRUE(Shown(menu));
    EXPECT_FALSE(MainShown());
    // As with the events screen, no line may report this controller as missing.
    EXPECT_EQ(Core::MissingLine::Count(log, "HomeMenuController", "SeasonPassMenuController"), 0);
    Lobby().ChangeHomeMenu(HomeMenu::Main);
    EXPECT_FALSE(Shown(menu));
    EXPECT_TRUE(MainShown());
}

TEST_F(LobbyRootTest, TheStoreHidesTheMenuBarUntilItClosesOrATabIsChosen) {
    LoadLobby();
    ASSERT_TRUE(MenuBarShown());
    ASSERT_FALSE(StoreBackgroundShown());

    Lobby().ShowStore();
    EXPECT_FALSE(MenuBarShown());
    EXPECT_TRUE(StoreBackgroundShown());
    EXPECT_TRUE(HomeShown()) << "the tab stays beneath the overlay";
    EXPECT_EQ(Skipped("LobbyController", "ShowStore", "StoreController"), 0) << "the store menu is built";

    // A second open finds the store up: only the bar is hidden again.
    View().SetMenuBarUIContainerState(true);
    Lobby().ShowStore();
    EXPECT_FALSE(MenuBarShown());
    EXPECT_TRUE(StoreBackgroundShown());
    EXPECT_EQ(Skipped("LobbyController", "ShowStore", "StoreController"), 0) << "the store menu is built";

    // Home is chosen while it is already the current tab, and that alone must bring the menu bar
    // back.
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    EXPECT_TRUE(MenuBarShown());
    EXPECT_FALSE(StoreBackgroundShown());
    EXPECT_TRUE(Lobby().StoreVisibilityState()) << "a tab switch closes the view, not the state";

    // The visibility state is still true from before although the view is closed, so this also
    // covers opening the store from that mixed state. HideStore must then restore the bar.
    Lobby().ShowStore();
    Lobby().HideStore();
    EXPECT_TRUE(MenuBarShown());
    EXPECT_FALSE(StoreBackgroundShown());
    EXPECT_EQ(Skipped("LobbyController", "HideStore", "StoreController"), 0) << "the store menu is built";
}

TEST_F(LobbyRootTest, TheLayersDrawOnTheMainCameraWithPopupsAndTutorialAtOrderNinety) {
    LoadLobby();
    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    Platform::Canvas* popups = View().PopupScaleCanvas();
    Platform::Canvas* tutorial = View().TutorialScaleCanvas();
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(popups->SortingLayerName(), "Popup");
    EXPECT_EQ(popups->SortingOrder(), 90);
    EXPECT_EQ(tutorial->SortingLayerName(), "Tutorial");
    EXPECT_EQ(tutorial->SortingOrder(), 90);
    // Each layer needs the main camera as its own world camera. The null check stops the test
    // before a canvas that was not found is used.
    for (Platform::Canvas* canvas : {View().Object().Get<Platform::Canvas>(), popups, tutorial,
                                     View().MenuBarUIContainer()->Get<Platform::Canvas>(),
                                     View().ProfileBarUIContainer()->Get<Platform::Canvas>()}) {
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->WorldCamera(), camera) << canvas->Object().Name();
    }
    // Back to front: the tabs, the bars, the popups, the tutorial.
    const std::vector<Platform::Canvas*> order = Platform::Canvas::DrawingCanvases();
    // Gives the canvas's place in the drawing order, where a smaller number is drawn earlier and
    // so lies further back. A canvas that is not in the list gets the list's size, a place behind
    // all the listed ones.
    auto at = [&](Platform::Canvas* canvas) {
        return std::find(order.begin(), order.end(), canvas) - order.begin();
    };
    EXPECT_LT(at(View().Object().Get<Platform::Canvas>()),
              at(View().MenuBarUIContainer()->Get<Platform::Canvas>()));
    EXPECT_LT(at(View().MenuBarUIContainer()->Get<Platform::Canvas>()), at(popups));
    // Popups and tutorial share order 90, so it is their sorting layers that must put the tutorial
    // in front.
    EXPECT_LT(at(popups), at(tutorial));
}

TEST_F(LobbyRootTest, WithTheSafeAreaSpanningTheScreenHeightTheBarsSitOnTheCamerasEdges) {
    // The area runs from x 60 to 1860 and over the full height from 0 to 1080, so there are side
    // insets but none at the top or bottom. It is set before the load so that the bars are placed
    // with it.
    Platform::Device::SetSafeArea({60.0f, 0.0f, 1800.0f, 1080.0f});
    LoadLobby();
    // The orthographic size is half the visible height: with a size of 5 the top bar is expected
    // at y 5 and the menu bar at y -5.
    const float h = Platform::Camera::Main()->OrthographicSize();
    const Platform::Vec3 top = View().ProfileBarUIContainer()->GetTransform().Position();
    const Platform::Vec3 bottom = View().MenuBarUIContainer()->GetTransform().Position();
    EXPECT_NEAR(top.x, 0.0f, 1e-4f);
    EXPECT_NEAR(top.y, h, 1e-4f);
    EXPECT_NEAR(top.z, 0.0f, 1e-4f);
    EXPECT_NEAR(bottom.x, 0.0f, 1e-4f);
    EXPECT_NEAR(bottom.y, -h, 1e-4f);
    EXPECT_NEAR(bottom.z, 0.0f, 1e-4f);
}

TEST_F(LobbyRootTest, TheTopBarsConnectTapGoesToTheProfileMenu) {
    LoadLobby();
    Lobby::ProfileBarUI* bar = View().ProfileBarUI();
    ASSERT_NE(bar, nullptr);
    // Raising an event without handlers would do nothing, so a missing subscription is reported
    // here and not as a scroll that fails to move.
    ASSERT_TRUE(bar->OnBtnConnectClickedEvent.HasHandlers());
    // The profile tab is opened beforehand, so the test watches the scroll to the login screen and
    // not the change of tab.
    Lobby().ChangeLobbyMenu(LobbyMenu::Profile);
    bar->OnBtnConnectClickedEvent.Raise(bar, Core::KEventArgs::Empty());
    EXPECT_TRUE(SkipLines("LobbyController").empty());
    // A frame later the scroll snaps to the login screen, over 1 s.
    auto* scroll = View().ProfileMenuView()->ScrollRect();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->Content(), nullptr);
    engine.Tick(FRAME);
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().x, 0.0f, 1.0f) << "the snap waits a frame";
    // 1.2 s covers the 1 s snap with some margin.
    engine.RunFor(1.2, FRAME);
    // Past the level, nickname and statistics screens (1560 units each with the spacing).
    EXPECT_LT(scroll->Content()->AnchoredPosition().x, -3.0f * 1500.0f);
}

TEST_F(LobbyRootTest, TheSeasonPassActivateButtonStopsAtTheMissingConnectionStoreOrSeasonPass) {
    LoadLobby();
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Home().OnSeasonPassBtnActivateClicked();
    EXPECT_TRUE(Shown(TOAST));
    // The store is not initialised here either, so the absence of its line shows that the
    // connection is checked first and ends the click.
    EXPECT_FALSE(log.Contains(STORE_NOT_INITIALIZED));
    // The toast has to be gone before the next clicks; otherwise the final check could not tell an
    // old toast from a new one.
    engine.RunFor(3.5, FRAME);
    ASSERT_FALSE(Shown(TOAST));

    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    Home().OnSeasonPassBtnActivateClicked();
    EXPECT_TRUE(log.Contains(STORE_NOT_INITIALIZED));
    // Only the store's line may appear: the click ends there and does not get as far as the
    // offers.
    EXPECT_FALSE(log.Contains(OFFERS_NOT_INITIALIZED));

    App::Testing::StoreSwitch().SetInitialized(true);
    // The previous click logged the store's line, so without this the next check would find that
    // old line and fail.
    log.Clear();
    Home().OnSeasonPassBtnActivateClicked();
    EXPECT_FALSE(log.Contains(STORE_NOT_INITIALIZED));
    EXPECT_TRUE(log.Contains(OFFERS_NOT_INITIALIZED)) << "the season pass is never initialised yet";
    // The click stopped at the offers, so it must not have opened the store on the way.
    EXPECT_FALSE(Lobby().StoreVisibilityState());
    EXPECT_FALSE(Shown(TOAST));
}

// The claim reaches Home through the no-ads manager's event.
TEST_F(LobbyRootTest, TheClaimedNoAdsEndPopupOpensTheStoreOnceItIsInitialised) {
    LoadLobby();
    auto* noAds = App::AppManagerContainer::Find<App::AppManagerSlot::NoAds>();
    ASSERT_NE(noAds, nullptr);
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    // The claim is made on the manager and not on the Home controller, so this fails too if Home
    // is not subscribed.
    noAds->OnNoAdsRewardEndClaimed();
    EXPECT_TRUE(Shown(TOAST));
    EXPECT_FALSE(Lobby().StoreVisibilityState());

    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    noAds->OnNoAdsRewardEndClaimed();
    // Exactly one line after two claims: the first stopped at the connection and never got to the
    // store check.
    EXPECT_EQ(log.Count(STORE_NOT_INITIALIZED), 1);
    EXPECT_FALSE(Lobby().StoreVisibilityState());

    App::Testing::StoreSwitch().SetInitialized(true);
    noAds->OnNoAdsRewardEndClaimed();
    // The state alone would not show that the overlay came up, so the background and the hidden
    // menu bar are checked as well.
    EXPECT_TRUE(Lobby().StoreVisibilityState());
    EXPECT_TRUE(StoreBackgroundShown());
    EXPECT_FALSE(MenuBarShown());
}

TEST_F(LobbyRootTest, ALockedHomeButtonOnlyReportsItsTap) {
    auto analytics = std::make_unique<Infrastructure::Services::Analytics::AnalyticService>();
    analytics->Build();
    analytics->Begin();
    services->Set<App::ServiceSlot::Analytic>(std::move(analytics));
    LoadLobby();
    // Events logged while the lobby loads are dropped, so the count belongs to the tap alone.
    Platform::Analytics::ClearLoggedEvents();
    // The view's handler is called directly with the button's name, which is also the value
    // expected in the logged event.
    View().HomeMenuView()->OnLockedBtnClicked("Events");
    int clicks = 0;
    for (const auto& event : Platform::Analytics::LoggedEvents())
        if (event.name == "Menu_Button_Click")
            for (const auto& parameter : event.parameters)
                clicks += parameter == Platform::AnalyticsParameter{"Menu_Button_Name", "Events"} ? 1 : 0;
    EXPECT_EQ(clicks, 1);
    // Home is still on its main screen: the tap was logged but opened nothing.
    EXPECT_TRUE(MainShown());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
