// The events screen's parts over the game's app-wide objects without a backend: the King's Cup
// and GOAT buttons and menus with windows made to measure on a manual local clock, the daily
// pass buttons over the player's pass records, the Home events button's light, the play area's
// event buttons, and the screen's navigation inside the loaded lobby.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "LeaderboardScreensTestSupport.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "events/application/EventsManager.h"
#include "events/application/data/EventsDataRepository.h"
#include "events/presentation/eventsmenu/EventMenuController.h"
#include "events/presentation/eventsmenu/EventMenuView.h"
#include "events/presentation/eventsmenu/EventsMenuButtonControllers.h"
#include "events/presentation/eventsmenu/EventsMenuButtonViews.h"
#include "events/presentation/eventsmenu/EventsMenuController.h"
#include "events/presentation/eventsmenu/EventsMenuView.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "lobby/presentation/home/HomeMenuController.h"
#include "lobby/presentation/playarea/PlayAreaMenuController.h"
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonController.h"
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonView.h"
#include "passes/application/data/DailyPassDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/random/Random.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Data::EventState;
using Events::EventMenuView;

// 2026-03-10 15:00 local (14:00Z, UTC+01:00).
constexpr std::int64_t NOW_MS = 1'773'151'200'000;
constexpr int DAY_SECONDS = 86400;
constexpr int HOUR_SECONDS = 3600;

// Makes a window whose end lies secondsLeft from the manual clock's now, negative for one already
// over. The state is given by hand and not worked out from the dates, so a test can pair Active
// with an end in the past. The position counts from zero: 11 is twelfth place.
std::shared_ptr<const Data::EventUserData> Window(EventState state, double secondsLeft, int position = 0,
                                                  int rows = 0) {
    auto window = std::make_shared<Data::EventUserData>();
    window->State = state;
    window->EndDate = Platform::DateTime::Now().AddSeconds(secondsLeft);
    window->StartDate = window->EndDate.AddSeconds(-DAY_SECONDS);
    window->LeaderboardEntryDataList = Entries(0, rows - 1);
    window->PlayerLeaderboardEntryData = Entry(position, PLAYER, 3);
    return window;
}

// The results period runs from the window's end for this many seconds. With the default hour, a
// window that ended 60 seconds ago has 3540 left, and one that ended 3601 seconds ago is one
// second past it.
Application::Modules::EventWindowConfig WindowConfig(int extra = HOUR_SECONDS) {
    Application::Modules::EventWindowConfig config;
    config.ExtraDuration = extra;
    return config;
}

// The colour is read from the child called "Face", not from the component itself. A missing
// component, child or label gives Clear, so a broken view ends in a failed comparison and not a
// crash.
Platform::Color FaceColor(const Components::UI::BorderedTextUIComponent* text) {
    const Platform::SceneObject* face = text != nullptr ? text->Object().FindChild("Face") : nullptr;
    const Platform::Text* label = face != nullptr ? face->Get<Platform::Text>() : nullptr;
    return label != nullptr ? label->GetColor() : Platform::Color::Clear();
}

// A button that is missing at either level counts as not interactable, so a check for true also
// proves that the reference is wired.
bool Interactable(const UI::Controls::KButton* button) {
    return button != nullptr && button->Button() != nullptr && button->Button()->Interactable();
}

// The common base of the tests below. It fixes the time and wires a model and controller to a
// placed view; a test then fills the model, calls Show and reads the view. Time moves when a test
// advances the clock or ticks the engine, and a controller is taken down with DeInit before it is
// dropped.
class EventsMenuTest : public LeaderboardScreensFixture {
protected:
    // The clock is set in the constructor, which runs before any SetUp. The derived fixtures can
    // therefore override SetUp without calling this class, and their own constructors already see
    // the fixed time.
    EventsMenuTest() {
        Platform::Clock::SetManual(NOW_MS);
        Platform::Clock::SetLocalOffsetMinutes(60);
    }

    // Joins a new TModel and TController to a view that is already placed. The view stays with the
    // scene, while the caller owns the returned controller and has to call DeInit on it.
    template <typename TController, typename TModel, typename TView>
    std::unique_ptr<TController> Triplet(TView* view) {
        using Shared = std::remove_cvref_t<decltype(*view->Model())>;
        // The pointer's type is taken from what the view's Model() returns, stripped of const and
        // reference. That is why callers cast a concrete view to its shared base first: the King's
        // Cup model then travels as the event button model that Init is given.
        std::shared_ptr<Shared> model = std::make_shared<TModel>();
        auto controller = std::make_unique<TController>();
        controller->Init(std::move(model), view);
        return controller;
    }
};

// --- the King's Cup and GOAT buttons ---

TEST_F(EventsMenuTest, AnEventButtonShowsItsWindowsStateAndCountdown) {
    // Usable and open are separate answers. An inactive window leaves the button usable over the
    // closed state, and a finished results period leaves the open state on a button that can no
    // longer be pressed.
    struct Case {
        const char* name;
        bool window;
        EventState state;
        double left;
        bool usable;
        bool open;
        std::string text;
        const char* color;  // nullptr: left as it was
    };
    // The times sit on both sides of each change of format. 86400 seconds reads "1d 0h" and 86399
    // reads "23h 59m "; 3600 reads "1h ", its zero minutes left out, and 3599 reads "59m 59s". The
    // trailing space after hours is part of the expected text. The last two rows straddle the end
    // of the hour-long results period.
    const Case cases[] = {
        {"no window", false, EventState::Active, 0, false, false, "Closed!", nullptr},
        {"inactive", true, EventState::Inactive, 500, true, false, "Closed!", nullptr},
        {"one day", true, EventState::Active, DAY_SECONDS, true, true, "1d 0h", "#F4C618"},
        {"just under a day", true, EventState::Active, DAY_SECONDS - 1, true, true, "23h 59m ", "#F4C618"},
        {"one hour", true, EventState::Active, HOUR_SECONDS, true, true, "1h ", "#F4C618"},
        {"just under an hour", true, EventState::Active, HOUR_SECONDS - 1, true, true, "59m 59s", "#F4C618"},
        {"results period", true, EventState::ExtraDuration, -60, true, true, "Finished!", "#4EF418"},
        {"results period over", true, EventState::ExtraDuration, -HOUR_SECONDS - 1, false, true, "Finished!",
         "#4EF418"},
    };
    // Each case places its own view and controller, so a colour or state left by one case cannot
    // pass for the result of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = Mvc::MvcFactory::Instance().PlaceView<Events::EventsMenuKingsCupButtonView>(
            Area("Slot", {600.0f, 280.0f}));
        ASSERT_NE(view, nullptr);
        auto controller =
            Triplet<Events::EventsMenuKingsCupButtonController, Events::EventsMenuKingsCupButtonModel>(
                static_cast<Events::EventsMenuEventButtonView*>(view));
        controller->Model()->ActiveEventUserData = c.window ? Window(c.state, c.left) : nullptr;
        controller->Model()->EventConfigData = WindowConfig();
        // The colour is taken before Show because the two closed cases expect it to be left alone,
        // and there is no fixed value to compare with.
        const Platform::Color before = FaceColor(view->References().TxtTimeLeft);
        controller->Show();
        const auto& r = view->References();
        EXPECT_EQ(Interactable(r.Button), c.usable);
        EXPECT_EQ(Active(r.GoOpenState), c.open);
        EXPECT_EQ(Active(r.GoClosedState), !c.open);
        EXPECT_FALSE(Active(r.GoLockedState));
        EXPECT_EQ(TextOf(r.TxtTimeLeft), c.text);
        const Platform::Color after = FaceColor(r.TxtTimeLeft);
        if (c.color != nullptr)
            EXPECT_EQ(Hex(after), c.color);
        else
            EXPECT_EQ(Hex(after), Hex(before)) << "the colour stays as it was";
        // The controller lets go of the view before the view's slot is destroyed. A frame then
        // runs before the next case places another slot.
        controller->DeInit();
        Platform::SceneObject::Destroy(view->Object().Parent());
        engine.Tick(FRAME);
    }
}

TEST_F(EventsMenuTest, AnEventButtonsTextCountsDownEverySecondAndItsPressIsTheControllersEvent) {
    auto* view =
        Mvc::MvcFactory::Instance().PlaceView<Events::EventsMenuGOATButtonView>(Area("Slot", {600, 280}));
    auto controller = Triplet<Events::EventsMenuGOATButtonController, Events::EventsMenuGOATButtonModel>(
        static_cast<Events::EventsMenuEventButtonView*>(view));
    // Two seconds allow two steps: "1s" after the first tick and zero left after the second.
    controller->Model()->ActiveEventUserData = Window(EventState::Active, 2.0);
    controller->Show();
    EXPECT_EQ(TextOf(view->References().TxtTimeLeft), "2s");
    auto* clock = managers->Get<App::AppManagerSlot::Duration>();
    ASSERT_NE(clock, nullptr);
    Platform::Clock::Advance(1.0);
    // The duration manager's tick is raised by hand after the clock has moved. The clock alone
    // changes no text; the button rewrites it in answer to this event.
    clock->OnDurationManagerTimerTickedEvent.Raise(nullptr, Core::KEventArgs::Empty());
    EXPECT_EQ(TextOf(view->References().TxtTimeLeft), "1s");
    Platform::Clock::Advance(1.0);
    clock->OnDurationManagerTimerTickedEvent.Raise(nullptr, Core::KEventArgs::Empty());
    // The record still says Active here. The text and its green colour come from the time having
    // run out, not from a change of state.
    EXPECT_EQ(TextOf(view->References().TxtTimeLeft), "Finished!");
    EXPECT_EQ(Hex(FaceColor(view->References().TxtTimeLeft)), "#4EF418");

    int presses = 0;
    controller->OnBtnGOATClickedEvent.Add([&](Core::KEventSender sender, const Core::KEventArgs&) {
        EXPECT_EQ(sender, controller.get());
        ++presses;
    });
    // The press enters through the view, as a real click would, and must come out once as the
    // controller's event with the controller as sender.
    view->OnBtnClicked();
    EXPECT_EQ(presses, 1);
    controller->DeInit();
}

// --- the daily pass buttons ---

class EventsMenuPassButtonTest : public EventsMenuTest {
protected:
    // The repository is loaded but no pass is added, so a test that never calls Pass sees a button
    // without its record.
    EventsMenuPassButtonTest() {
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::DailyPass>()));
        config.UnlockLevel = 8;
    }

    // Replaces the whole list with one World Tour pass and returns a reference to the stored
    // record, so a test can change it in place. The next call clears the list, which ends the life
    // of the record returned before; do not use an older reference after that.
    Data::DailyPassUserData& Pass(Data::DailyPassState state, int claimable) {
        auto& list = App::RepositoryContainer::Instance()
                         .Get<App::RepositorySlot::DailyPass>()
                         ->DataCollection()
                         ->DailyPassData.UserDataList;
        Data::DailyPassUserData pass;
        pass.DailyPassType = Data::DailyPassType::WorldTour;
        pass.State = state;
        pass.EndDate = Platform::DateTime::Now().AddSeconds(5 * HOUR_SECONDS);
        pass.Config = &config;
        for (int tier = 1; tier <= 5; ++tier) {
            Data::DailyPassTierUserData row;
            row.Id = tier;
            row.IsCompleted = tier <= claimable;
            pass.TierUserDataList.push_back(row);
        }
        list.clear();
        list.push_back(pass);
        return list.back();
    }

    Data::DailyPassConfigData config;
};

// One button goes through four states in a row, and the badge carries over between them: shown
// with 3, kept while locked, hidden once the pass is inactive, and still hidden when the pass is
// active with nothing to claim. The order of the steps is therefore part of the test.
TEST_F(EventsMenuPassButtonTest, APassButtonShowsItsStateTheBadgeAndTheTimeLeft) {
    auto* view = Mvc::MvcFactory::Instance().PlaceView<Events::EventsMenuWorldTourButtonView>(
        Area("Slot", {600, 280}));
    auto controller =
        Triplet<Events::EventsMenuWorldTourButtonController, Events::EventsMenuWorldTourButtonModel>(
            static_cast<Events::EventsMenuDailyPassButtonView*>(view));
    const auto& r = view->References();

    Pass(Data::DailyPassState::Claimable, 3);
    // TakePass fetches the record and Show draws it, so the record has to be stored before both.
    controller->TakePass("Test");
    controller->Show();
    EXPECT_TRUE(Interactable(r.Button));
    EXPECT_TRUE(Active(r.GoOpenState));
    EXPECT_TRUE(Active(r.GoNotificationContainer));
    EXPECT_EQ(r.TxtNotificationAmount->GetText(), "3");
    EXPECT_EQ(TextOf(r.TxtTimeLeft), "5h ");
    EXPECT_EQ(Hex(FaceColor(r.TxtTimeLeft)), "#F4C618");

    // An update of the passes while shown: the button reads the record again.
    Data::DailyPassUserData& locked = Pass(Data::DailyPassState::Locked, 0);
    controller->OnDailyPassUpdated();
    EXPECT_FALSE(Interactable(r.Button));
    EXPECT_TRUE(Active(r.GoLockedState));
    EXPECT_FALSE(Active(r.GoOpenState));
    EXPECT_EQ(TextOf(r.TxtRequiredLevel), "8");
    EXPECT_TRUE(Active(r.GoNotificationContainer)) << "a locked pass leaves the badge as it was";
    // The stored record is changed through the reference, then taken again. The tick is what
    // rewrites the text, and as the clock has not moved, exactly 30 seconds are left.
    locked.EndDate = Platform::DateTime::Now().AddSeconds(30);
    controller->TakePass("Test");
    managers->Get<App::AppManagerSlot::Duration>()->OnDurationManagerTimerTickedEvent.Raise(
        nullptr, Core::KEventArgs::Empty());
    EXPECT_EQ(TextOf(r.TxtTimeLeft), "30s") << "a locked pass still counts down";

    Pass(Data::DailyPassState::Inactive, 0);
    controller->OnDailyPassUpdated();
    EXPECT_TRUE(Active(r.GoClosedState));
    EXPECT_FALSE(Interactable(r.Button));
    EXPECT_FALSE(Active(r.GoNotificationContainer)) << "a refresh of a closed pass hides the badge";

    Pass(Data::DailyPassState::Active, 0);
    controller->OnDailyPassUpdated();
    EXPECT_FALSE(Active(r.GoNotificationContainer)) << "nothing to claim";
    controller->DeInit();
}

// A missing record must be harmless: TakePass finds no World Tour pass, and Show then falls back
// to the closed look with a button that cannot be pressed.
TEST_F(EventsMenuPassButtonTest, APassButtonWithoutItsRecordShowsClosed) {
    auto* view = Mvc::MvcFactory::Instance().PlaceView<Events::EventsMenuWorldTourButtonView>(
        Area("Slot", {600, 280}));
    auto controller =
        Triplet<Events::EventsMenuWorldTourButtonController, Events::EventsMenuWorldTourButtonModel>(
            static_cast<Events::EventsMenuDailyPassButtonView*>(view));
    controller->TakePass("Test");
    controller->Show();
    EXPECT_TRUE(Active(view->References().GoClosedState));
    EXPECT_FALSE(Interactable(view->References().Button));
    EXPECT_EQ(TextOf(view->References().TxtTimeLeft), "Closed!");
    controller->DeInit();
}

// --- the Home events button ---

TEST_F(EventsMenuTest, TheHomeEventsButtonLightsOnceTwoToFiveSecondsAfterEachShow) {
    auto* view = Mvc::MvcFactory::Instance().PlaceView<Events::HomeMenuEventsButtonView>(*canvas);
    ASSERT_NE(view, nullptr);
    auto controller =
        Triplet<Events::HomeMenuEventsButtonController, Events::HomeMenuEventsButtonModel>(view);
    Platform::AnimationPlayer* animator = view->EventsBtnAnimator();
    ASSERT_NE(animator, nullptr);
    const char* light = Events::HomeMenuEventsButtonView::ANIMATION_STATE;
    controller->Show();
    // The first loop stops just short of the earliest moment, 2 seconds. The second adds at least
    // 3.1 seconds, so together they pass 5.05 and even the longest wait has ended.
    for (double t = 0.0; t < 1.95; t += FRAME) engine.Tick(FRAME);
    EXPECT_FALSE(animator->IsInState(light)) << "not before 2 s";
    for (double t = 0.0; t < 3.1; t += FRAME) engine.Tick(FRAME);
    EXPECT_TRUE(animator->IsInState(light)) << "by 5 s";

    // A hide ends a wait still running: the light does not come.
    animator->Play(UI::Controls::ScreenBuilder::BUTTON_IDLE_STATE);
    controller->Hide();
    controller->Show();
    controller->Hide();
    // The object is switched on by hand, so that a wait which survived the hide would still have
    // an active view to light. Six seconds is longer than the longest wait.
    view->Object().SetActive(true);
    for (double t = 0.0; t < 6.0; t += FRAME) engine.Tick(FRAME);
    EXPECT_FALSE(animator->IsInState(light));
    controller->DeInit();
}

// --- the play area's event buttons ---

TEST_F(EventsMenuTest, ThePlayAreasEventButtonReadsThePlayersPlacementAsAnOrdinal) {
    const std::pair<int, const char*> cases[] = {{0, "1st"}, {10, "11th"}, {11, "12th"}, {20, "21st"}};
    auto* view = Mvc::MvcFactory::Instance().PlaceView<Lobby::PlayAreaMenuKingsCupButtonView>(
        Area("Slot", {440, 190}));
    // The test keeps this pointer after Init, because it gives the same model a new window for
    // each case.
    std::shared_ptr<Lobby::PlayAreaMenuEventButtonModel> model =
        std::make_shared<Lobby::PlayAreaMenuKingsCupButtonModel>();
    auto controller = std::make_unique<Lobby::PlayAreaMenuKingsCupButtonController>();
    controller->Init(model, static_cast<Lobby::PlayAreaMenuEventButtonView*>(view));
    // Both states go through the same placements, since the label must read the same while the
    // event runs and while its results are shown.
    for (EventState state : {EventState::Active, EventState::ExtraDuration})
        for (const auto& [position, text] : cases) {
            model->ActiveEventUserData = Window(state, 100, position, 25);
            controller->Show();
            EXPECT_EQ(TextOf(view->TxtRanking()), text) << position;
            controller->Hide();
        }
    controller->DeInit();
}

// The play area's main page over the events repository: an event's button shows while its
// window is Active or in its results period, follows the module's events on the main page, and
// opens the event's menu on the events screen.
class PlayAreaEventButtonsTest : public EventsMenuTest {
protected:
    void SetUp() override {
        LoadLobby();
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Events>()));
        events = managers->Get<App::AppManagerSlot::Events>();
        ASSERT_NE(events, nullptr);
    }
    // Writes the player's King's Cup window straight into the repository, or empties it for
    // nullopt. It raises no event, so a page already on screen does not change until a test raises
    // one or opens the page again.
    static void SetKingsCup(std::optional<EventState> state) {
        auto& stored = App::RepositoryContainer::Instance()
                           .Get<App::RepositorySlot::Events>()
                           ->DataCollection()
                           ->KingsCupUserActiveData;
        stored.reset();
        if (!state) return;
        Data::KingsCupEventUserData window;
        // Window makes the general event record, so just that base part is copied into the King's
        // Cup record; the fields the King's Cup type adds keep their defaults. Position 11 is what
        // the label later shows as "12th".
        static_cast<Data::EventUserData&>(window) = *Window(*state, HOUR_SECONDS, 11, 20);
        stored = window;
    }
    static bool KingsCupShown() {
        return Shown(
            "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/KingsCupButton/"
            "PlayAreaMenuKingsCupButtonView");
    }
    static bool GOATShown() {
        return Shown(
            "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/GOATButton/PlayAreaMenuGOATButtonView");
    }

    // Borrowed from the app's managers in SetUp; the fixture does not own it.
    Application::Managers::EventsManager* events = nullptr;
};

TEST_F(PlayAreaEventButtonsTest, AnEventsButtonShowsWhileItsWindowRunsOrShowsItsResults) {
    const std::pair<std::optional<EventState>, bool> cases[] = {{std::nullopt, false},
                                                                {EventState::Inactive, false},
                                                                {EventState::Active, true},
                                                                {EventState::ExtraDuration, true}};
    for (const auto& [state, shown] : cases) {
        SetKingsCup(state);
        // Going to the main Home page first makes the next change a real one, so the play area is
        // shown afresh and reads the window just stored.
        Lobby().ChangeHomeMenu(Lobby::HomeMenu::Main);
        Lobby().ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
        EXPECT_EQ(KingsCupShown(), shown) << (state ? static_cast<int>(*state) : -1);
        EXPECT_FALSE(GOATShown()) << "no GOAT window";
    }
    auto* controller = Root()->HomeMenuController()->PlayAreaMenuController()->KingsCupButtonController();
    ASSERT_NE(controller, nullptr);
    // The last case left a window in its results period, so the button is up and its label can be
    // read.
    EXPECT_EQ(TextOf(controller->View()->TxtRanking()), "12th");
}

// A stored window reaches the buttons in two ways: through the module's event while the main page
// is up, and through the page's own return from another play area page.
TEST_F(PlayAreaEventButtonsTest, TheModulesEventsRefillTheButtonsOnTheMainPageOnly) {
    SetKingsCup(std::nullopt);
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
    ASSERT_FALSE(KingsCupShown());
    SetKingsCup(EventState::Active);
    events->KingsCup().OnKingsCupActivatedEvent.Raise(nullptr, Core::KEventArgs::Empty());
    EXPECT_TRUE(KingsCupShown()) << "a window opened while the main page is up";

    // With NormalMode up, the window is removed and the end of the results period is announced.
    // The check waits for the return to the main page, where the button has to be gone.
    Lobby().ChangePlayAreaMenu(Lobby::PlayAreaMenu::NormalMode);
    SetKingsCup(std::nullopt);
    events->KingsCup().OnKingsCupExtraDurationFinishedEvent.Raise(nullptr, Core::KEventArgs::Empty());
    Lobby().ChangePlayAreaMenu(Lobby::PlayAreaMenu::Main);
    EXPECT_FALSE(KingsCupShown()) << "the main page's return refills the buttons";
}

// Follows one press the whole way: the logged name, the jump to the events screen with the King's
// Cup menu open, and the way back. The menu is not marked as opened from the events screen, and
// that is why ChangeMenu leads to the play area.
TEST_F(PlayAreaEventButtonsTest, APressReportsItsNameAndOpensTheEventsMenuUnmarked) {
    SetKingsCup(EventState::Active);
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
    auto* controller = Root()->HomeMenuController()->PlayAreaMenuController()->KingsCupButtonController();
    ASSERT_NE(controller, nullptr);
    controller->OnBtnClicked();
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "PlayAreaKingsCup"), 1);
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::Events);
    EXPECT_EQ(Lobby().EventsMenu(), Lobby::EventsMenu::KingsCup);
    EXPECT_TRUE(Shown("LobbyView/HomeMenuView/EventsMenuView/KingsCupMenuView/BtnPlay")) << "the window runs";
    Events::EventsMenuController* screen = Root()->HomeMenuController()->EventsMenuController();
    EXPECT_FALSE(screen->KingsCupMenuController()->Model()->IsOpenedFromEventsMenu);
    ASSERT_NE(screen->KingsCupMenuController()->EntityPanelController(), nullptr) << "the board is built";
    screen->KingsCupMenuController()->ChangeMenu();
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::PlayArea) << "back to the play area";
}

// --- the King's Cup and GOAT menus ---

class EventMenuTest : public EventsMenuTest {
protected:
    // The lobby is loaded because the menu's buttons change its screens. The menu under test is a
    // separate one on its own canvas, so these tests read it through view and not by a path in the
    // lobby.
    void SetUp() override {
        LoadLobby();
        // The lobby's load took the fixture's canvas with the scene before it.
        canvas = Platform::SceneObject::Create("MenuCanvas");
        Platform::RectTransform::Of(*canvas).SetSizeDelta({1920.0f, 1080.0f});
        UI::Controls::ScreenBuilder::Canvas(*canvas, "Default", 0);
        view = Mvc::MvcFactory::Instance().PlaceView<Events::KingsCupMenuView>(Area("Menu", {1920, 1080}));
        ASSERT_NE(view, nullptr);
        controller = Triplet<Events::KingsCupMenuController, Events::KingsCupMenuModel>(
            static_cast<EventMenuView*>(view));
    }
    // The controller is still null when SetUp stopped at its check of the view, so it is tested
    // before use.
    void TearDown() override {
        if (controller) controller->DeInit();
    }
    // Show reads the window, the config and the mark from the model, so the three are set before
    // it. The mark decides where Back leads: the events main view when true, the play area when
    // false.
    void ShowWith(std::shared_ptr<const Data::EventUserData> window, bool fromEvents = true) {
        controller->Model()->ActiveEventUserData = std::move(window);
        controller->Model()->EventConfigData = WindowConfig();
        controller->Model()->IsOpenedFromEventsMenu = fromEvents;
        controller->Show();
    }
    bool PlayShown() const { return Active(&view->References().BtnPlay->Object()); }
    std::string TimeLeft() const { return view->References().TxtTimeLeft->GetText(); }

    Events::KingsCupMenuView* view = nullptr;
    std::unique_ptr<Events::KingsCupMenuController> controller;
};

// Play follows the window's state and the text follows the clock. The case that ended a second ago
// is still Active, so it shows Play beside "Finished!"; the results period shows the same text
// without Play.
TEST_F(EventMenuTest, TheMenuShowsPlayAndTheCountdownOnlyWhileTheWindowRuns) {
    struct Case {
        const char* name;
        bool window;
        EventState state;
        double left;
        bool play;
        std::string text;
        bool panel;
    };
    // In the second case 3540 seconds read "59m 0s": below an hour the zero seconds are written
    // out, unlike the zero minutes after an hour. The panel column is false just for the missing
    // window, which has no table to show.
    const Case cases[] = {
        {"two days five hours", true, EventState::Active, 2 * DAY_SECONDS + 5 * HOUR_SECONDS, true, "2d 5h",
         true},
        {"fifty-nine minutes", true, EventState::Active, 59 * 60, true, "59m 0s", true},
        {"just ended", true, EventState::Active, -1, true, "Finished!", true},
        {"results period", true, EventState::ExtraDuration, -60, false, "Finished!", true},
        {"no window", false, EventState::Active, 0, false, "Finished!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Place 4 of 20 rows gives the entity panel a table to build.
        ShowWith(c.window ? Window(c.state, c.left, 4, 20) : nullptr);
        EXPECT_EQ(PlayShown(), c.play);
        EXPECT_EQ(TimeLeft(), c.text);
        EXPECT_FALSE(Active(view->References().GoEntityPanelWaitingResponse));
        EXPECT_EQ(Active(&view->EntityPanelView()->Object()), c.panel);
        controller->Hide();
    }
}

// Three visits to the same menu, each with the lobby put in its starting place first, so that the
// checks see the press move it and not a state that was already there.
TEST_F(EventMenuTest, BackGoesWhereTheMenuWasOpenedFromAndPlayOpensTheCourtList) {
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    Lobby().ChangeEventsMenu(Lobby::EventsMenu::KingsCup);
    ShowWith(Window(EventState::Active, HOUR_SECONDS), true);
    view->OnBtnHideClicked();
    EXPECT_EQ(Lobby().EventsMenu(), Lobby::EventsMenu::Main);
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::Events);
    controller->Hide();

    Lobby().ChangeEventsMenu(Lobby::EventsMenu::KingsCup);
    // The window is the same as before and the mark alone differs, so the other destination can
    // come from nothing else.
    ShowWith(Window(EventState::Active, HOUR_SECONDS), false);
    view->OnBtnHideClicked();
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::PlayArea);
    controller->Hide();

    // The second visit ended in the play area, which is also where Play leads. Without this step
    // the Home check below would pass before the press.
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    ShowWith(Window(EventState::Active, HOUR_SECONDS), true);
    view->OnBtnPlayClicked();
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::PlayArea);
    EXPECT_EQ(Lobby().PlayAreaMenu(), Lobby::PlayAreaMenu::NormalMode);
}

TEST_F(EventMenuTest, TheResultsPeriodsEndReturnsToTheEventsMainViewWhicheverWayTheMenuWasOpened) {
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    Lobby().ChangeEventsMenu(Lobby::EventsMenu::KingsCup);
    // The menu is shown unmarked, the case in which Back would go to the play area. The end of the
    // results period must ignore that and stay on the events screen.
    ShowWith(Window(EventState::ExtraDuration, -60), false);
    controller->OnEventExtraDurationFinished();
    EXPECT_EQ(Lobby().EventsMenu(), Lobby::EventsMenu::Main);
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::Events);
}

// --- the events screen in the lobby ---

class EventsScreenTest : public EventsMenuTest {
protected:
    void SetUp() override { LoadLobby(); }
    // Gives null while there is no Home controller, so a test checks the result once before it
    // relies on the screen.
    static Events::EventsMenuController* Screen() {
        auto* home = Root()->HomeMenuController();
        return home != nullptr ? home->EventsMenuController() : nullptr;
    }
    static constexpr const char* MAIN = "LobbyView/HomeMenuView/EventsMenuView/MainContainer";
    static constexpr const char* KINGS_CUP_MENU = "LobbyView/HomeMenuView/EventsMenuView/KingsCupMenuView";
};

// Walks through the screen in one go: a click that marks the menu, the way back to the main view,
// a menu opened without a click, and leaving the screen. Each part starts from where the one
// before it left the lobby.
TEST_F(EventsScreenTest, TheMainViewShowsTheFourButtonsAndAClickOpensTheMenuMarkedFromHere) {
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Shown(MAIN));
    for (const char* button :
         {"WorldTourButton/EventsMenuWorldTourButtonView",
          "CasinoRoyaleButton/EventsMenuCasinoRoyaleButtonView",
          "KingsCupButton/EventsMenuKingsCupButtonView", "GOATButton/EventsMenuGOATButtonView"})
        EXPECT_TRUE(Shown(std::string(MAIN) + "/" + button)) << button;
    EXPECT_FALSE(Shown(KINGS_CUP_MENU));
    // Without title data no event runs: both event buttons read closed.
    EXPECT_EQ(TextOf(Screen()->KingsCupButtonController()->View()->References().TxtTimeLeft), "Closed!");

    // The controller's click handler is called directly. It has to log the press, open the menu
    // and set the mark, and the mark is what makes ChangeMenu below return to the main view.
    Screen()->OnBtnKingsCupClicked();
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "EventsKingsCup"), 1);
    EXPECT_TRUE(Shown(KINGS_CUP_MENU));
    EXPECT_FALSE(Shown(MAIN));
    EXPECT_TRUE(Screen()->KingsCupMenuController()->Model()->IsOpenedFromEventsMenu);
    EXPECT_EQ(Screen()->KingsCupMenuController()->EntityPanelController(), nullptr) << "no window, no table";
    Screen()->KingsCupMenuController()->ChangeMenu();
    EXPECT_TRUE(Shown(MAIN)) << "back to the main view";
    EXPECT_FALSE(Shown(KINGS_CUP_MENU));

    // From the play area the menu is not marked, and the mark of a click lasts one setting-up.
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    // The menu is opened through the lobby and not by the button's handler, so nothing sets the
    // mark and ChangeMenu goes to the play area.
    Lobby().ChangeEventsMenu(Lobby::EventsMenu::GOAT);
    EXPECT_FALSE(Screen()->GOATMenuController()->Model()->IsOpenedFromEventsMenu);
    Screen()->GOATMenuController()->ChangeMenu();
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::PlayArea);

    // ChangeMenu left for the play area without resetting the events sub-screen, so coming back
    // finds the GOAT menu still open.
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    EXPECT_TRUE(Shown("LobbyView/HomeMenuView/EventsMenuView/GOATMenuView"))
        << "the Home sub-screen's change keeps the events sub-screen";
    Screen()->OnBtnHideClicked();
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::Main);
    EXPECT_FALSE(Shown("LobbyView/HomeMenuView/EventsMenuView"));
}

TEST_F(EventsScreenTest, EachFeatureButtonReportsItsNameAndOpensItsMenu) {
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    ASSERT_NE(Screen(), nullptr);
    struct Case {
        // A pointer to the handler lets one loop press all four buttons, which are separate
        // methods of the same controller.
        void (Events::EventsMenuController::*click)();
        const char* name;
        Lobby::EventsMenu menu;
    };
    const Case cases[] = {
        {&Events::EventsMenuController::OnBtnCasinoRoyaleClicked, "EventsCasinoRoyale",
         Lobby::EventsMenu::CasinoRoyale},
        {&Events::EventsMenuController::OnBtnWorldTourClicked, "EventsWorldTour",
         Lobby::EventsMenu::WorldTour},
        {&Events::EventsMenuController::OnBtnKingsCupClicked, "EventsKingsCup", Lobby::EventsMenu::KingsCup},
        {&Events::EventsMenuController::OnBtnGOATClicked, "EventsGOAT", Lobby::EventsMenu::GOAT},
    };
    for (const Case& c : cases) {
        (Screen()->*c.click)();
        // The log keeps growing through the loop, but each case has its own name, so the count for
        // that name is still one.
        EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", c.name), 1) << c.name;
        EXPECT_EQ(Lobby().EventsMenu(), c.menu) << c.name;
        // Back to the main view, so the next press starts where a player would see the buttons.
        Lobby().ChangeEventsMenu(Lobby::EventsMenu::Main);
    }
}

// The same screen reached from Home: the press is logged under its own name, and the events screen
// opens on its main view because no sub-screen was chosen before.
TEST_F(EventsScreenTest, TheHomeEventsButtonOpensTheEventsScreen) {
    ASSERT_TRUE(Shown("LobbyView/HomeMenuView/MainContainer/HomeMenuEventsButtonView/BtnEvents"));
    Root()->HomeMenuController()->EventsButtonController()->OnBtnEventsClicked();
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Events"), 1);
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::Events);
    EXPECT_TRUE(Shown(MAIN));
    // The log must also hold no missing-line entry from the Home controller for either the events
    // screen's controller or the button's.
    EXPECT_EQ(Core::MissingLine::Count(log, "HomeMenuController", "EventsMenuController"), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "HomeMenuController", "HomeMenuEventsButtonController"), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
