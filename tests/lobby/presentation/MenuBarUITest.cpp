/*
 * Builds the lobby's menu bar over a running LobbyManager and checks that its visibility, tab
 * highlights, Play slot, badges and taps agree with the navigation state. Each test calls
 * BuildBar, after installing any repository data and managers the bar should find. It then changes
 * the state through Lobby() or presses a button, and reads the outcome from the bar's references,
 * the lobby state, the logged analytics events or the played clips. Analytics and clicks
 * accumulate, so tests clear the events or keep a starting count before the tap they measure.
 * Animations and layout are read after the engine has been run by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LobbyMenuTestSupport.h"
#include "app/NoConnectionView.h"
#include "app/RepositoryContainer.h"
#include "app/StoreTestSupport.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "framework/core/KMissing.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/MenuStateDataRepository.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "lobby/presentation/menubar/MenuBarUI.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Application::Managers::LobbyManager;

// The bar built under its lobby container (a "Lobby" canvas), shown over a running lobby
// manager with the lobby's no-connection toast, the store flag as the test sets it.
class MenuBarUITest : public LobbyMenuFixture {
protected:
    // Returns void because ASSERT_NE leaves the enclosing function with a plain return. Managers
    // set after this call are not there when the bar is first shown, so tests that need them
    // install them earlier.
    void BuildBar() {
        lobbyContainer = Platform::SceneObject::Create(LobbyManagerContainer::OBJECT_NAME)
                             ->AddBehaviour<LobbyManagerContainer>();
        lobbyContainer->Init();
        lobbyContainer->Launch();
        Platform::SceneObject& holder =
            Platform::RectTransform::Create(*Platform::SceneObject::Create("LobbyView"), "MenuBarUIContainer")
                ->Object();
        // The holder gets a definite size, so the bar has a real area to be laid out in when
        // button positions are compared.
        Platform::RectTransform::Of(holder).SetSizeDelta({1920.0f, 1080.0f});
        auto* canvas = holder.AddBehaviour<Platform::Canvas>();
        canvas->SetSortingLayer("Lobby");
        canvas->SetSortingOrder(50);
        // The toast is handed to the lobby container before the bar exists, so a tap made without
        // internet finds it there.
        toast = Mvc::MvcFactory::Instance().PlaceView<App::NoConnectionView>(holder);
        lobbyContainer->SetNoConnectionView(toast);
        bar = MenuBarUI::Build(holder);
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->Object().ActiveSelf()) << "built hidden";
        // One frame runs with the bar still hidden and one after Show, so a test starts from a bar
        // that has already been through a frame in both states.
        engine.Tick(FRAME);
        bar->Show();
        engine.Tick(FRAME);
    }
    const MenuBarUI::SceneReferences& Parts() const { return bar->References(); }
    // Both containers must be on, so a false result needs only one of them off. This is separate
    // from the bar's own object, which Show and Hide switch.
    bool BarShown() const {
        return Parts().ContainerContent->ActiveSelf() && Parts().ContainerBackground->ActiveSelf();
    }
    bool PlayShown() const { return Parts().GoPlayButtonContainer->ActiveSelf(); }
    float Spacing() const { return bar->ContentLayoutGroup()->Spacing(); }
    // Reads the x axis alone as the button's scale; 1.0 is the resting size and PRESSED_SCALE the
    // grown one.
    static float Scale(UI::Controls::KButton* button) {
        return button->Object().GetTransform().LocalScale().x;
    }
    // The names of the labels and glows shown, by their button.
    std::vector<std::string> LabelsShown() const {
        std::vector<std::string> shown;
        const auto& r = Parts();
        // The result follows this table's order, not the order in which labels came on, so it can
        // be compared with a literal list.
        const std::vector<std::pair<const char*, MenuBarUI::BorderedText*>> labels{
            {"Home", r.TxtHomeButton},         {"FreeTv", r.TxtFreeTvButton},
            {"Ranking", r.TxtRankingButton},   {"Cards", r.TxtCardsButton},
            {"Settings", r.TxtSettingsButton}, {"Store", r.TxtStoreButton},
            {"Missions", r.TxtMissionsButton}};
        for (const auto& [name, label] : labels)
            if (label->Object().ActiveSelf()) shown.emplace_back(name);
        return shown;
    }
    std::vector<std::string> GlowsShown() const {
        std::vector<std::string> shown;
        const auto& r = Parts();
        // Missions has a label but no entry here. If its label came on, LabelsShown and GlowsShown
        // would differ.
        const std::vector<std::pair<const char*, Platform::SceneObject*>> glows{
            {"Home", r.GoHomeGlow},   {"FreeTv", r.GoFreeTvGlow},     {"Ranking", r.GoRankingGlow},
            {"Cards", r.GoCardsGlow}, {"Settings", r.GoSettingsGlow}, {"Store", r.GoStoreGlow}};
        for (const auto& [name, glow] : glows)
            if (glow->ActiveSelf()) shown.emplace_back(name);
        return shown;
    }
    // The logged events' names, in order.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : Platform::Analytics::LoggedEvents()) names.push_back(event.name);
        return names;
    }
    // Returns -1 for an absent name, which is smaller than every real position, so an order check
    // must first make sure that both names are there.
    static long IndexOf(const std::vector<std::string>& names, const std::string& name) {
        auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : static_cast<long>(it - names.begin());
    }
    // Counts every click since recording began, so tests compare it with a count taken just before
    // the press.
    int ClicksPlayed() const {
        int count = 0;
        for (const auto& clip : PlayedClips()) count += clip.first == MenuBarUI::CLICK_CLIP ? 1 : 0;
        return count;
    }

    // The store counts as not initialised until a test calls SetInitialized(true).
    App::Testing::StoreSwitch store;
    App::NoConnectionView* toast = nullptr;
    // Null until BuildBar has run; Parts, Spacing and the helpers built on them dereference it
    // without a check.
    MenuBarUI* bar = nullptr;
};

// A navigation state the lobby is driven to through its own change calls.
struct Navigation {
    const char* name;
    LobbyMenu menu;
    // Runs after the change to menu, so it can pick a page inside the lobby menu just opened.
    std::function<void(LobbyManager&)> sub;
    bool barShown;
};

// The table is one continuous walk, not a set of fresh starts. Home/Main makes no sub-change
// although the row before it ends on the World Tour page, so it passes only if choosing Home also
// leaves that page.
TEST_F(MenuBarUITest, TheBarHidesOnFullScreenScreensAndFollowsEveryNavigationChange) {
    BuildBar();
    ASSERT_NE(bar->Object().FindChild("ContainerContent/PlayButtonContainer/Btn_MenuBar_Play"), nullptr);
    EXPECT_TRUE(BarShown()) << "Home/Main";

    const auto none = [](LobbyManager&) {};
    // The inner lambda copies m because it is stored in the table and runs long after the helper's
    // parameter is gone; a reference would dangle.
    const auto cards = [](CardsMenu m) { return [m](LobbyManager& l) { l.ChangeCardsMenu(m); }; };
    const auto home = [](HomeMenu m) { return [m](LobbyManager& l) { l.ChangeHomeMenu(m); }; };
    // An event page is reached in two steps, Events first and then the page. Events alone keeps
    // the bar, as the Home/Events/Main row expects, while the four pages under it hide it.
    const auto event = [](EventsMenu m) {
        return [m](LobbyManager& l) {
            l.ChangeHomeMenu(HomeMenu::Events);
            l.ChangeEventsMenu(m);
        };
    };
    const std::vector<Navigation> table{
        {"Matchmaking", LobbyMenu::Matchmaking, none, false},
        {"Cards/Info", LobbyMenu::Cards, none, true},
        {"Cards/Config", LobbyMenu::Cards, cards(CardsMenu::Config), false},
        {"Cards/CardBurn", LobbyMenu::Cards, cards(CardsMenu::CardBurn), false},
        {"Cards/DezaZevor", LobbyMenu::Cards, cards(CardsMenu::DezaZevor), false},
        {"Home/SeasonPass", LobbyMenu::Home, home(HomeMenu::SeasonPass), false},
        {"Home/Character", LobbyMenu::Home, home(HomeMenu::Character), false},
        {"Home/Events/Main", LobbyMenu::Home, home(HomeMenu::Events), true},
        {"Home/Events/KingsCup", LobbyMenu::Home, event(EventsMenu::KingsCup), false},
        {"Home/Events/GOAT", LobbyMenu::Home, event(EventsMenu::GOAT), false},
        {"Home/Events/CasinoRoyale", LobbyMenu::Home, event(EventsMenu::CasinoRoyale), false},
        {"Home/Events/WorldTour", LobbyMenu::Home, event(EventsMenu::WorldTour), false},
        {"Home/Main", LobbyMenu::Home, none, true},
        {"Settings", LobbyMenu::Settings, none, true},
        {"Profile", LobbyMenu::Profile, none, true},
        {"FreeTv", LobbyMenu::FreeTv, none, true},
    };
    for (const Navigation& row : table) {
        Lobby().ChangeLobbyMenu(row.menu);
        row.sub(Lobby());
        EXPECT_EQ(BarShown(), row.barShown) << row.name;
    }

    // Blacktop's page: the Blacktop views are not built, so they never count as visible.
    Platform::LogCapture log;
    // The capture above starts after the table walk, so the missing line counted below comes from
    // these changes and not from an earlier row.
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    Lobby().ChangeHomeMenu(HomeMenu::PlayArea);
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::Blacktop);
    EXPECT_TRUE(BarShown());
    EXPECT_GE(Core::MissingLine::Count(log, "MenuBarUI", "BlacktopManager"), 1);

    // Hidden, the bar no longer listens; shown again, it reads the state afresh.
    bar->Hide();
    EXPECT_FALSE(bar->Object().ActiveSelf());
    Lobby().ChangeLobbyMenu(LobbyMenu::Matchmaking);
    // ActiveSelf is the container's own flag and ignores its inactive parent. It still holds the
    // value left by Blacktop's page, although Matchmaking would turn it off.
    EXPECT_TRUE(Parts().ContainerContent->ActiveSelf()) << "not re-evaluated while hidden";
    bar->Show();
    EXPECT_FALSE(BarShown());
}

// Labels and glows are each compared with the whole expected list, so a tab left lit from the
// previous row fails as surely as one that did not light up. Profile has no tab on the bar and
// expects an empty list.
TEST_F(MenuBarUITest, OnlyTheSelectedTabShowsItsLabelAndGlow) {
    BuildBar();
    struct Row {
        const char* name;
        LobbyMenu menu;
        bool leaderboard;
        std::vector<std::string> shown;
    };
    const std::vector<Row> table{
        {"Home/Main", LobbyMenu::Home, false, {"Home"}},
        {"Home/Leaderboard", LobbyMenu::Home, true, {"Ranking"}},
        {"Settings", LobbyMenu::Settings, false, {"Settings"}},
        {"Cards", LobbyMenu::Cards, false, {"Cards"}},
        {"FreeTv", LobbyMenu::FreeTv, false, {"FreeTv"}},
        {"Profile", LobbyMenu::Profile, false, {}},
    };
    for (const Row& row : table) {
        Lobby().ChangeLobbyMenu(row.menu);
        // The leaderboard is a page under Home, yet it lights Ranking and not Home, so the lobby
        // menu alone does not decide the selected tab.
        if (row.leaderboard) Lobby().ChangeHomeMenu(HomeMenu::Leaderboard);
        EXPECT_EQ(LabelsShown(), row.shown) << row.name;
        EXPECT_EQ(GlowsShown(), row.shown) << row.name;
    }
}

// Checks the Play slot's own flag and the spacing that goes with it, then measures the laid-out
// buttons to see that the spacing really moves them.
TEST_F(MenuBarUITest, ThePlaySlotIsOffOnTheWayToAMatchAndTheRowClosesUp) {
    BuildBar();
    ASSERT_NE(bar->ContentLayoutGroup(), nullptr);
    struct Row {
        const char* name;
        LobbyMenu menu;
        // Applied even when menu is not Home. The Profile row follows Home/Character, where the
        // slot is off, and its Main replaces that page.
        HomeMenu homeMenu;
        bool playShown;
    };
    const std::vector<Row> table{
        {"Home/PlayArea", LobbyMenu::Home, HomeMenu::PlayArea, false},
        {"Home/Main", LobbyMenu::Home, HomeMenu::Main, true},
        {"Home/Leaderboard", LobbyMenu::Home, HomeMenu::Leaderboard, true},
        {"Home/Events", LobbyMenu::Home, HomeMenu::Events, true},
        {"Home/SeasonPass", LobbyMenu::Home, HomeMenu::SeasonPass, false},
        {"Home/Character", LobbyMenu::Home, HomeMenu::Character, false},
        {"Profile", LobbyMenu::Profile, HomeMenu::Main, true},
        {"Cards", LobbyMenu::Cards, HomeMenu::Main, true},
        {"Matchmaking", LobbyMenu::Matchmaking, HomeMenu::Main, true},
    };
    for (const Row& row : table) {
        Lobby().ChangeLobbyMenu(row.menu);
        Lobby().ChangeHomeMenu(row.homeMenu);
        // PlayShown reads the slot's own flag, not what is visible: Matchmaking expects true here
        // although the whole bar is hidden there.
        EXPECT_EQ(PlayShown(), row.playShown) << row.name;
        // The two values are set outright rather than computed, so an exact comparison works: 0
        // with the slot on, -400 with it off. The negative spacing draws the remaining buttons
        // together.
        EXPECT_EQ(Spacing(), row.playShown ? 0.0f : -400.0f) << row.name;
    }

    // The row is laid out: with the slot off its neighbours come closer, never overlapping.
    // Canvas units from the row's left edge.
    const auto centreX = [](UI::Controls::KButton* button) {
        return Platform::RectTransform::Of(button->Object()).AnchoredPosition().x;
    };
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    // Positions are read only after a frame, once the layout has caught up with the slot's change;
    // without it the two distances could come out the same.
    engine.Tick(FRAME);
    // Ranking and Cards stand on either side of the Play slot, so the distance between their
    // centres shows whether the gap closes.
    const float withPlay = centreX(Parts().BtnCards) - centreX(Parts().BtnRanking);
    Lobby().ChangeHomeMenu(HomeMenu::PlayArea);
    engine.Tick(FRAME);
    const float withoutPlay = centreX(Parts().BtnCards) - centreX(Parts().BtnRanking);
    EXPECT_LT(withoutPlay, withPlay);
    const float buttonWidth = Platform::RectTransform::Of(Parts().BtnCards->Object()).SizeDelta().x;
    // Two buttons of equal width overlap when their centres are nearer than that width. With a
    // width of 200, a distance of 230 would leave a gap of 30.
    EXPECT_GT(withoutPlay, buttonWidth);
}

TEST_F(MenuBarUITest, TheShopIsLockedUntilTheStoreIsInitialisedAndThenOpensTheStore) {
    BuildBar();
    EXPECT_TRUE(Parts().GoShopLock->ActiveSelf());
    EXPECT_TRUE(Parts().GoShopButtonLoadingIcon->ActiveSelf());
    EXPECT_FALSE(Parts().BtnShop->Button()->Interactable());
    Platform::LogCapture log;
    // The handler is called directly, so its own check of the store is tested apart from the
    // button being disabled.
    bar->OnBtnShopClicked();
    EXPECT_TRUE(log.Contains(MenuBarUI::STORE_NOT_INITIALIZED));
    EXPECT_FALSE(Lobby().StoreVisibilityState());

    store.SetInitialized(true);
    // Hiding and showing makes the bar read the store again; the lock, the loading icon and the
    // button's interactable state must all turn together.
    bar->Hide();
    bar->Show();
    EXPECT_FALSE(Parts().GoShopLock->ActiveSelf());
    EXPECT_FALSE(Parts().GoShopButtonLoadingIcon->ActiveSelf());
    EXPECT_TRUE(Parts().BtnShop->Button()->Interactable());
    // No box manager is installed in this test, so the badge stays off even with the store ready.
    EXPECT_FALSE(Parts().GoShopFreeIndicatorContainer->ActiveSelf()) << "no free box yet";
    Platform::Analytics::ClearLoggedEvents();
    Press(Parts().BtnShop);
    EXPECT_TRUE(Lobby().StoreVisibilityState());
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Store"), 1);
    EXPECT_EQ(Logged("Menu_Button_Click", "From", "Store"), 1);
}

// Covers both sides of the same button: on the leaderboard the tap gives only the click and its
// report, while from Home's main page it also navigates and animates.
TEST_F(MenuBarUITest, RankingOnTheLeaderboardOnlyClicksAndReports) {
    BuildBar();
    Lobby().ChangeHomeMenu(HomeMenu::Leaderboard);
    int lobbyEvents = 0;
    // Counts lobby state changes raised by the tap; none may come, because the leaderboard is
    // already open.
    const Platform::EventToken token = Lobby().OnLobbyStateChangedEvent.Add(
        [&lobbyEvents](Core::KEventSender, const LobbyMenuChangedEventArgs&) { ++lobbyEvents; });
    Platform::Analytics::ClearLoggedEvents();
    const int clicks = ClicksPlayed();
    Press(Parts().BtnRanking);
    // Runs longer than the 0.2 seconds in which a press animation finishes elsewhere, so a scale
    // of 1 afterwards means that no growth took place.
    engine.RunFor(0.3, FRAME);
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Ranking"), 1);
    EXPECT_EQ(ClicksPlayed(), clicks + 1);
    EXPECT_EQ(lobbyEvents, 0);
    EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Leaderboard);
    EXPECT_EQ(Logged("Screen_Open", "Screen_Name", "Leaderboard"), 0);
    // The leaderboard was opened through the lobby and not by a tap, and this tap is not recorded
    // as a target either, so Home remains.
    EXPECT_EQ(bar->LastClickedButtonTarget(), "Home");
    EXPECT_FLOAT_EQ(Scale(Parts().BtnRanking), 1.0f);
    // The handler holds a reference to a local counter, so it is removed before the counter goes
    // out of scope.
    Lobby().OnLobbyStateChangedEvent.Remove(token);

    // From elsewhere it opens the leaderboard and grows.
    Lobby().ChangeHomeMenu(HomeMenu::Main);
    Press(Parts().BtnRanking);
    engine.RunFor(0.2, FRAME);
    EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Leaderboard);
    EXPECT_FLOAT_EQ(Scale(Parts().BtnRanking), MenuBarUI::PRESSED_SCALE);
}

// The tutorial is placed in its first step before the bar is built, so the tap on Play is both a
// navigation and the completion of that step.
TEST_F(MenuBarUITest, PlayDuringTheFirstTutorialStepReportsStepSixBeforeOpeningThePlayArea) {
    auto& part = *App::RepositoryContainer::Instance()
                      .Get<App::RepositorySlot::Tutorial>()
                      ->DataCollection()
                      ->TutorialData.PlayNormalModePartData;
    part.State = Data::TutorialPartState::InProgress;
    // Exactly the step with Id 1 is in progress. The others wait, which lets the test see the tap
    // move the tutorial on by one step.
    for (auto& step : part.StepDataList)
        step.State = step.Id == 1 ? Data::TutorialStepState::InProgress : Data::TutorialStepState::Wait;
    // Created after the states are written and before BuildBar, so the manager starts from the
    // prepared data and the bar finds it when shown.
    managers->Set<Slot::Tutorial>(std::make_unique<Application::Managers::TutorialManager>());
    BuildBar();
    Platform::Analytics::ClearLoggedEvents();
    Platform::LogCapture log;
    Press(Parts().BtnPlay);
    EXPECT_EQ(Logged("tutorial_step", "Step_Name", "Ball_says_Let's_Play"), 1);
    EXPECT_EQ(Logged("tutorial_step", "Skip", "False"), 1);
    // Step_Id is a number, so it is matched as a whole parameter across all logged events. The
    // reported 6 is an analytics number; the step it stands for has Id 1 in the tutorial data.
    int stepSix = 0;
    for (const auto& e : Platform::Analytics::LoggedEvents())
        for (const auto& p : e.parameters) stepSix += p == Platform::AnalyticsParameter{"Step_Id", 6} ? 1 : 0;
    EXPECT_EQ(stepSix, 1);
    // The tap completed the step; the play area's menu is the next one.
    EXPECT_EQ(part.StepDataList[0].State, Data::TutorialStepState::Complete);
    EXPECT_EQ(part.StepDataList[1].State, Data::TutorialStepState::InProgress);
    const std::vector<std::string> names = EventNames();
    ASSERT_GE(IndexOf(names, "Screen_Open"), 0);
    // A missing tutorial_step would give -1 and pass this comparison, but its count was checked
    // above; the assertion before this one does the same for Screen_Open.
    EXPECT_LT(IndexOf(names, "tutorial_step"), IndexOf(names, "Screen_Open"));
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Home);
    EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::PlayArea);
    EXPECT_FALSE(PlayShown());
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Play"), 1);
}

TEST_F(MenuBarUITest, HomeAndSettingsSwitchTabsAndReportTheirTap) {
    BuildBar();
    bar->Show();  // a second show must not double the taps
    // Starting from the play area gives the Home tap something to undo: the slot is off and the
    // spacing -400 before it, on and 0 after.
    Lobby().ChangeHomeMenu(HomeMenu::PlayArea);
    Platform::Analytics::ClearLoggedEvents();
    const int clicks = ClicksPlayed();
    Press(Parts().BtnHomeMenu);
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Home);
    EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Main);
    EXPECT_TRUE(PlayShown());
    EXPECT_EQ(Spacing(), 0.0f);
    // Handlers attached twice by the second Show would log two events here and play two clicks
    // instead of one.
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Home"), 1);
    EXPECT_EQ(ClicksPlayed(), clicks + 1);

    Press(Parts().BtnSettings);
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Settings);
    EXPECT_EQ(LabelsShown(), std::vector<std::string>{"Settings"});
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Settings"), 1);

    Press(Parts().BtnFreeTv);
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::FreeTv);
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Free_Tv"), 1);
    Press(Parts().BtnCards);
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Cards);
}

TEST_F(MenuBarUITest, WithoutInternetRankingAndPlayShowOnlyTheToast) {
    BuildBar();
    // The toast's object stays in place and this child is what turns on and off, so the checks
    // look at the child.
    Platform::SceneObject* view = toast->Object().FindChild("View");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->ActiveSelf());
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Platform::Analytics::ClearLoggedEvents();
    // Both buttons must leave the lobby on Home's main page. Names are streamed into the messages
    // so that a failure tells which button it was.
    for (UI::Controls::KButton* button : {Parts().BtnPlay, Parts().BtnRanking}) {
        Press(button);
        EXPECT_TRUE(view->ActiveSelf()) << button->Object().Name();
        EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Home);
        EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Main) << button->Object().Name();
        // Waits a little past the display time, so the toast is gone before the next press and its
        // reappearance is due to that press alone.
        engine.RunFor(App::NoConnectionView::SHOW_SECONDS + 0.1, FRAME);
        EXPECT_FALSE(view->ActiveSelf());
    }
    EXPECT_EQ(Logged("Screen_Open", "Screen_Name", "Play_Area"), 0);
    // A refused tap does not become the remembered target; otherwise the next tap would shrink a
    // button that never grew.
    EXPECT_EQ(bar->LastClickedButtonTarget(), "Home");
}

TEST_F(MenuBarUITest, ThePressAnimationGrowsTheTappedTabAndShrinksThePreviousOne) {
    BuildBar();
    const auto& r = Parts();
    Press(r.BtnSettings);
    // No frame has run since the press, so the scale must still be below its final value.
    EXPECT_LT(Scale(r.BtnSettings), MenuBarUI::PRESSED_SCALE) << "a tween, not a jump";
    engine.RunFor(0.2, FRAME);
    EXPECT_FLOAT_EQ(Scale(r.BtnSettings), MenuBarUI::PRESSED_SCALE);
    EXPECT_FLOAT_EQ(Scale(r.BtnHomeMenu), 1.0f);
    // Home was the remembered target although it never grew. Shrinking it leaves it at 1, and
    // Settings takes its place as the one to shrink next.
    EXPECT_EQ(bar->LastClickedButtonTarget(), "Settings");

    Press(r.BtnCards);
    engine.RunFor(0.2, FRAME);
    EXPECT_FLOAT_EQ(Scale(r.BtnSettings), 1.0f);
    EXPECT_FLOAT_EQ(Scale(r.BtnCards), MenuBarUI::PRESSED_SCALE);

    // Play has no button of its own to grow: Cards shrinks, nothing grows. Its press hides
    // its slot halfway through the squeeze; shown again, it is back at full size.
    Press(r.BtnPlay);
    engine.RunFor(0.2, FRAME);
    EXPECT_FLOAT_EQ(Scale(r.BtnCards), 1.0f);
    EXPECT_EQ(bar->LastClickedButtonTarget(), "PlayArea");
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    engine.Tick(FRAME);
    EXPECT_FLOAT_EQ(Scale(r.BtnPlay), 1.0f);

    // A new show starts from Home without touching the scales; Profile returns all to 1.
    Press(r.BtnFreeTv);
    engine.RunFor(0.2, FRAME);
    // The growth has finished by now, so the enlarged scale read after the new show is a settled
    // value and not a tween caught midway.
    bar->Hide();
    bar->Show();
    EXPECT_EQ(bar->LastClickedButtonTarget(), "Home");
    EXPECT_FLOAT_EQ(Scale(r.BtnFreeTv), MenuBarUI::PRESSED_SCALE);
    Lobby().ChangeLobbyMenu(LobbyMenu::Profile);
    engine.RunFor(0.2, FRAME);
    EXPECT_FLOAT_EQ(Scale(r.BtnFreeTv), 1.0f);
}

TEST_F(MenuBarUITest, TheBadgesOfPartsNotBuiltStayOffAndMissionsAsksForItsPopup) {
    // Starts before BuildBar because the absent managers are reported while the bar is built and
    // shown.
    Platform::LogCapture log;
    BuildBar();
    const auto& r = Parts();
    EXPECT_FALSE(r.GoCardsNewIndicatorContainer->ActiveSelf());
    EXPECT_FALSE(r.GoShopFreeIndicatorContainer->ActiveSelf());
    EXPECT_FALSE(r.GoMissionsClaimIndicatorContainer->ActiveSelf());
    EXPECT_FALSE(r.TxtMissionInfo->Object().ActiveSelf());
    // The amount is filled in even though no task manager supplies one, so the label does not keep
    // a placeholder text.
    EXPECT_EQ(r.TxtNotificationAmount->GetText(), "0");
    for (const char* what : {"MenuStateManager", "BoxManager", "FreeTVRewardManager", "TasksManager"})
        EXPECT_GE(Core::MissingLine::Count(log, "MenuBarUI", what), 1) << what;

    Platform::Analytics::ClearLoggedEvents();
    // A second capture separates what the tap logs from what building the bar logged. The tap is
    // still reported to analytics although no popup opens.
    Platform::LogCapture tap;
    Press(r.BtnMissions);
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Missions"), 1);
    EXPECT_TRUE(tap.Contains("TasksPopup Popup is null")) << "the popup manager holds no tasks popup";
    EXPECT_FALSE(managers->Get<Slot::Popup>()->IsPopupOpen());
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Home);
}

// The Shop's "free" badge: on while the free box is available and the store is ready. The
// store's own ready event is not built; the one-second tick finds the badge off and shows it.
TEST_F(MenuBarUITest, TheShopBadgeFollowsTheFreeBoxAndWaitsForTheStore) {
    App::RepositoryContainer& players = App::RepositoryContainer::Instance();
    // The box repository is loaded first, because the free box data edited below and the manager
    // created after it both depend on it.
    players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Box>()));
    Data::FreeBoxData& freeBox = players.Get<App::RepositorySlot::Box>()->DataCollection()->FreeBoxData;
    // An end date in the past makes the free box available, so an hour ago means ready now and
    // four hours ahead means not yet.
    freeBox.EndDate = Platform::DateTime::UtcNow().AddHours(-1.0);
    managers->Set<Slot::Box>(std::make_unique<Application::Managers::BoxManager>());
    managers->Set<Slot::Duration>(std::make_unique<Application::Managers::DurationManager>());
    auto* boxes = managers->Get<Slot::Box>();
    auto* clock = managers->Get<Slot::Duration>();
    ASSERT_TRUE(boxes->IsFreeBoxAvailable());
    BuildBar();
    Platform::SceneObject* badge = Parts().GoShopFreeIndicatorContainer;
    // Raises the clock's event by hand, so the test need not wait for real seconds to pass.
    const auto tick = [clock] {
        clock->OnDurationManagerTimerTickedEvent.Raise(clock, Core::KEventArgs::Empty());
    };
    EXPECT_FALSE(badge->ActiveSelf()) << "the store is not ready";
    tick();
    EXPECT_FALSE(badge->ActiveSelf());

    store.SetInitialized(true);
    // Setting the store flag does not change the badge by itself; this tick makes the bar look
    // again.
    tick();
    EXPECT_TRUE(badge->ActiveSelf());

    // Renewed: the next free box is hours away, and the ticks leave the badge off.
    freeBox.EndDate = Platform::DateTime::UtcNow().AddHours(4.0);
    boxes->OnFreeBoxRefreshSucceededEvent.Raise(boxes, Core::KEventArgs::Empty());
    EXPECT_FALSE(badge->ActiveSelf());
    tick();
    EXPECT_FALSE(badge->ActiveSelf());

    // A failed renewal reads the dates again too.
    freeBox.EndDate = Platform::DateTime::UtcNow().AddHours(-1.0);
    boxes->OnFreeBoxRefreshFailedEvent.Raise(boxes, Core::KEventArgs::Empty());
    EXPECT_TRUE(badge->ActiveSelf());

    // Hidden, the bar no longer follows them.
    bar->Hide();
    // HasHandlers covers every subscriber, so this also requires that nothing else is left
    // listening on the event.
    EXPECT_FALSE(boxes->OnFreeBoxRefreshSucceededEvent.HasHandlers());
    EXPECT_FALSE(clock->OnDurationManagerTimerTickedEvent.HasHandlers());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

// Unlike the shop's badge this one needs neither a tick nor a new show: each change made through
// the menu state manager must reach it at once, in both directions.
TEST_F(MenuBarUITest, TheCardsBadgeFollowsTheCardsMenuFlag) {
    App::RepositoryContainer& players = App::RepositoryContainer::Instance();
    players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::MenuState>()));
    // Installed before BuildBar so that the bar reads the flag on its first show; without the
    // manager the badge would stay off.
    managers->Set<Slot::MenuState>(std::make_unique<Application::Managers::MenuStateManager>());
    auto* menuState = managers->Get<Slot::MenuState>();
    BuildBar();
    const auto& r = Parts();
    EXPECT_TRUE(r.GoCardsNewIndicatorContainer->ActiveSelf()) << "shipped on";
    menuState->MenuStateNewIndicatorShown(Data::MenuStateId::CardsMenu);
    EXPECT_FALSE(r.GoCardsNewIndicatorContainer->ActiveSelf());
    menuState->MenuStateUpdateNewIndicator(Data::MenuStateId::CardsMenu, true);
    EXPECT_TRUE(r.GoCardsNewIndicatorContainer->ActiveSelf());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
