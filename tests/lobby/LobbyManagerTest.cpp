/*
 * Drives the lobby's menu state through a real container and checks three outputs of every step:
 * the values the manager reports, the events it raises and the screen names it sends to analytics.
 * A typical test writes the static start menus if it needs them, calls Start to make and launch
 * the container, clears what was recorded, makes one change and compares. The start menus must be
 * written before Start, because the manager takes them up while it is started. The last two tests
 * look at the container itself: when its manager exists, which container is the instance, and what
 * a slot lookup answers without a lobby.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/ContainerTestSupport.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/launch/GameHarness.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyManagerSlot.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/time/Engine.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Application::Managers::LobbyManager;
using Infrastructure::Services::Analytics::FirebaseAnalyticHelper;
using Strings = std::vector<std::string>;

// A lobby container over a begun analytics service, its manager made, begun and registered;
// `heard` lists the manager's events in order ("lobby 0", "home 4", "store true") and
// ScreensOpened the "Screen_Name" of every "Screen_Open" sent.
class LobbyManagerTest : public ::testing::Test {
protected:
    // The analytics service must be in its slot, built and begun before a lobby starts, since the
    // screen names the tests compare are sent through it.
    void SetUp() override {
        harness.LoadBare();
        harness.Set<App::ServiceSlot::Analytic>(
            std::make_unique<Infrastructure::Services::Analytics::AnalyticService>());
        auto* analytic = harness.Services().Get<App::ServiceSlot::Analytic>();
        analytic->Build();
        analytic->Begin();
        engine.Tick(0.1f);
    }

    // Init makes the manager and Launch makes the container ready, so Lobby() can be dereferenced
    // only after Init. The handlers are added after Launch, so `heard` holds nothing that was
    // raised during start-up. Each handler writes the enum as its number, which is why the tests
    // compare texts such as "home 4". The handlers capture the fixture, and the returned reference
    // is good only while this container keeps its manager.
    LobbyManager& Start() {
        container = Platform::SceneObject::Create(LobbyManagerContainer::OBJECT_NAME)
                        ->AddBehaviour<LobbyManagerContainer>();
        container->Init();
        container->Launch();
        LobbyManager& lobby = *container->Lobby();
        lobby.OnLobbyStateChangedEvent.Add(
            [this](Core::KEventSender, const LobbyMenuChangedEventArgs& e) { Heard("lobby", int(e.Menu)); });
        lobby.OnHomeMenuChangedEvent.Add(
            [this](Core::KEventSender, const HomeMenuChangedEventArgs& e) { Heard("home", int(e.Menu)); });
        lobby.OnPlayAreaMenuChangedEvent.Add(
            [this](Core::KEventSender, const PlayAreaMenuChangedEventArgs& e) {
                Heard("playArea", int(e.Menu));
            });
        lobby.OnEventsMenuChangedEvent.Add([this](Core::KEventSender, const EventsMenuChangedEventArgs& e) {
            Heard("events", int(e.Menu));
        });
        lobby.OnMatchmakingMenuChangedEvent.Add(
            [this](Core::KEventSender, const MatchmakingMenuChangedEventArgs& e) {
                Heard("matchmaking", int(e.Menu));
            });
        lobby.OnCardsMenuChangedEvent.Add(
            [this](Core::KEventSender, const CardsMenuChangedEventArgs& e) { Heard("cards", int(e.Menu)); });
        lobby.OnStoreStateChangedEvent.Add([this](Core::KEventSender, const StoreStateChangedEventArgs& e) {
            heard.push_back(std::string("store ") + (e.StoreVisibilityState ? "true" : "false"));
        });
        // Drops the events logged so far, so a test sees only the screens opened by its own calls.
        Platform::Analytics::ClearLoggedEvents();
        return lobby;
    }
    void Heard(const char* what, int value) {
        heard.push_back(std::string(what) + " " + std::to_string(value));
    }

    // Checks while it collects: an analytics event with another name, or with another first
    // parameter, fails the test that asked. The value is taken as a string, so a parameter of
    // another type throws instead of being converted.
    static Strings ScreensOpened() {
        Strings names;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents()) {
            EXPECT_EQ(event.name, "Screen_Open");
            EXPECT_EQ(event.parameters.at(0).name, "Screen_Name");
            names.push_back(std::get<std::string>(event.parameters.at(0).value));
        }
        return names;
    }
    // Both records are emptied together, so the next comparison covers the same calls for events
    // and for screens.
    void Clear() {
        heard.clear();
        Platform::Analytics::ClearLoggedEvents();
    }

    // Declared before the harness because members are built in this order and the harness is given
    // the engine.
    Platform::Engine engine;
    Tessaly::Testing::ContainerTestFolders folders;
    Swishvale::Testing::GameHarness harness{engine};
    // Not owned by the fixture: the behaviour goes with its scene object. A test that destroys the
    // object must not use the pointer after the next tick.
    LobbyManagerContainer* container = nullptr;
    Strings heard;
};

// Choosing the Home tab puts all five sub-menus back to their first value and raises "lobby 0"
// alone. The event comes even when Home is already the tab, as the first three cases show. A
// screen is reported only when the tab differs: Home to Home gives no screen, Cards to Home gives
// "Lobby".
TEST_F(LobbyManagerTest, ReturningToHomeZeroesTheSubMenusRaisesOneEventAndReportsOnlyANewTab) {
    struct Case {
        const char* name;
        LobbyMenu from;
        HomeMenu home;
        PlayAreaMenu playArea;
        Strings screens;
    };
    for (const Case& c :
         {Case{"Home", LobbyMenu::Home, HomeMenu::Main, PlayAreaMenu::Main, {}},
          Case{"PlayArea", LobbyMenu::Home, HomeMenu::PlayArea, PlayAreaMenu::Main, {}},
          Case{"NormalMode", LobbyMenu::Home, HomeMenu::PlayArea, PlayAreaMenu::NormalMode, {}},
          Case{"Cards", LobbyMenu::Cards, HomeMenu::Main, PlayAreaMenu::Main, {"Lobby"}}}) {
        SCOPED_TRACE(c.name);
        // All three start values are written in every round, so no case inherits a menu from the
        // one before it.
        LobbySceneDataStore::InitialLobbyMenu = c.from;
        LobbySceneDataStore::InitialHomeMenu = c.home;
        LobbySceneDataStore::InitialPlayAreaMenu = c.playArea;
        LobbyManager& lobby = Start();
        // Moves the sub-menus that have no start value here away from their first entry; otherwise
        // the reset checks below would pass without any reset. Clear then drops the events of
        // these three changes.
        lobby.ChangeEventsMenu(EventsMenu::KingsCup);
        lobby.ChangeCardsMenu(CardsMenu::CardBurn);
        lobby.ChangeMatchmakingMenu(MatchmakingMenu::CardSelection);
        Clear();

        lobby.ChangeLobbyMenu(LobbyMenu::Home);
        EXPECT_EQ(ScreensOpened(), c.screens);
        EXPECT_EQ(heard, (Strings{"lobby 0"})) << "no sub-menu event for the resets";
        EXPECT_EQ(lobby.LobbyMenu(), LobbyMenu::Home);
        EXPECT_EQ(lobby.HomeMenu(), HomeMenu::Main);
        EXPECT_EQ(lobby.PlayAreaMenu(), PlayAreaMenu::Main);
        EXPECT_EQ(lobby.EventsMenu(), EventsMenu::Main);
        EXPECT_EQ(lobby.MatchmakingMenu(), MatchmakingMenu::OpponentSearch);
        EXPECT_EQ(lobby.CardsMenu(), CardsMenu::Info);
        // The old container has to be gone before the next round calls Start, because a second
        // container beside a living one destroys itself. Destroy only marks the object, and the
        // tick removes it.
        container->DeInit();
        Platform::SceneObject::Destroy(&container->Object());
        engine.Tick(0.1f);
        heard.clear();
    }
}

// The screen name for the Matchmaking tab depends on its sub-menu, so the manager must work out
// the name before it resets the sub-menus. With CardSelection set, the report is
// "Matchmaking_Card_Selection_Screen", although the sub-menu reads OpponentSearch once the call
// returns. Reset first, and the name would come from OpponentSearch.
TEST_F(LobbyManagerTest, ANewTabIsNamedFromTheSubMenusAsTheyWereBeforeTheReset) {
    LobbyManager& lobby = Start();
    lobby.ChangeHomeMenu(HomeMenu::PlayArea);
    lobby.ChangeMatchmakingMenu(MatchmakingMenu::CardSelection);
    Clear();
    lobby.ChangeLobbyMenu(LobbyMenu::Matchmaking);
    EXPECT_EQ(ScreensOpened(), (Strings{"Matchmaking_Card_Selection_Screen"}));
    EXPECT_EQ(lobby.MatchmakingMenu(), MatchmakingMenu::OpponentSearch);
    EXPECT_EQ(heard, (Strings{"lobby 2"}));
}

TEST_F(LobbyManagerTest, EachSubMenuChangeSendsItsScreenNameSetsAndRaisesItsOwnEvent) {
    LobbyManager& lobby = Start();
    // One change with all it may cause: an empty `screens` means that no screen event is sent, an
    // empty `events` that nothing is raised.
    struct Case {
        const char* name;
        std::function<void()> change;
        Strings screens;
        Strings events;
    };
    // The rows share one manager and build on each other, so their order matters. "Home Main" is a
    // change only because the row before it left the menu on Character, and the "again" rows
    // expect nothing because an earlier row already set the same value. Going back to Home Main or
    // Cards Info raises an event but opens no screen.
    const std::vector<Case> cases = {
        {"Home PlayArea", [&] { lobby.ChangeHomeMenu(HomeMenu::PlayArea); }, {"Play_Area"}, {"home 1"}},
        {"Home Character", [&] { lobby.ChangeHomeMenu(HomeMenu::Character); }, {""}, {"home 4"}},
        {"Home Main", [&] { lobby.ChangeHomeMenu(HomeMenu::Main); }, {}, {"home 0"}},
        {"PlayArea NormalMode",
         [&] { lobby.ChangePlayAreaMenu(PlayAreaMenu::NormalMode); },
         {"Court"},
         {"playArea 1"}},
        {"Events GOAT", [&] { lobby.ChangeEventsMenu(EventsMenu::GOAT); }, {"Goat"}, {"events 2"}},
        {"Matchmaking CardSelection",
         [&] { lobby.ChangeMatchmakingMenu(MatchmakingMenu::CardSelection); },
         {"Matchmaking_Card_Selection_Screen"},
         {"matchmaking 1"}},
        {"Cards Config", [&] { lobby.ChangeCardsMenu(CardsMenu::Config); }, {""}, {"cards 1"}},
        {"Cards DezaZevor", [&] { lobby.ChangeCardsMenu(CardsMenu::DezaZevor); }, {"DezaZevor"}, {"cards 3"}},
        {"Cards Info", [&] { lobby.ChangeCardsMenu(CardsMenu::Info); }, {}, {"cards 0"}},
        // An equal value does nothing at all.
        {"PlayArea NormalMode again", [&] { lobby.ChangePlayAreaMenu(PlayAreaMenu::NormalMode); }, {}, {}},
        {"Events GOAT again", [&] { lobby.ChangeEventsMenu(EventsMenu::GOAT); }, {}, {}},
        {"Home Main again", [&] { lobby.ChangeHomeMenu(HomeMenu::Main); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        c.change();
        EXPECT_EQ(ScreensOpened(), c.screens);
        EXPECT_EQ(heard, c.events);
    }
    EXPECT_EQ(lobby.PlayAreaMenu(), PlayAreaMenu::NormalMode) << "a home change keeps the play area";
    EXPECT_EQ(lobby.EventsMenu(), EventsMenu::GOAT);
    EXPECT_EQ(lobby.LobbyMenu(), LobbyMenu::Home);
}

// The store differs from the sub-menus in having no check for an equal value: two ShowStore calls
// give "store true" twice. SetStoreVisibilityState changes the value silently, so at the end the
// last event heard says false while the state is true.
TEST_F(LobbyManagerTest, EveryStoreCallRaisesItsStateAndADirectWriteRaisesNothing) {
    LobbyManager& lobby = Start();
    lobby.ShowStore();
    lobby.ShowStore();
    EXPECT_TRUE(lobby.StoreVisibilityState());
    lobby.HideStore();
    lobby.SetStoreVisibilityState(true);
    EXPECT_EQ(heard, (Strings{"store true", "store true", "store false"}));
    EXPECT_TRUE(lobby.StoreVisibilityState());
    EXPECT_TRUE(ScreensOpened().empty());
}

TEST_F(LobbyManagerTest, ARematchLobbyBeginsOnMatchmakingKeepingTheHomeMenusOfTheLastMatch) {
    // Leaving a match wrote Home / PlayArea / NormalMode; the rematch then changes only the tab.
    LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Home;
    LobbySceneDataStore::InitialHomeMenu = HomeMenu::PlayArea;
    LobbySceneDataStore::InitialPlayAreaMenu = PlayAreaMenu::NormalMode;
    LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Matchmaking;
    // Capturing starts before Start, because the two lines counted below are written while the
    // manager starts without the managers it wants to listen to.
    Platform::LogCapture log;
    LobbyManager& lobby = Start();
    EXPECT_EQ(lobby.LobbyMenu(), LobbyMenu::Matchmaking);
    EXPECT_EQ(lobby.HomeMenu(), HomeMenu::PlayArea);
    EXPECT_EQ(lobby.PlayAreaMenu(), PlayAreaMenu::NormalMode);
    EXPECT_EQ(lobby.MatchmakingMenu(), MatchmakingMenu::OpponentSearch);
    EXPECT_FALSE(lobby.StoreVisibilityState());
    EXPECT_TRUE(ScreensOpened().empty()) << "the views read the state when shown";
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Core::MissingLine::Count(log, "LobbyManager", "DezaZevorManager (store listener)"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "LobbyManager", "CharacterManager (store listener)"), 1);
}

// The container becomes the instance as soon as it is added, has a manager from Init on, and
// counts as ready only after Launch. A second Init takes the readiness away again until the next
// Launch.
TEST_F(LobbyManagerTest, TheContainerIsReadyOnlyAfterLaunchAndEachInitMakesANewManager) {
    container = Platform::SceneObject::Create("LobbyManagerContainer")->AddBehaviour<LobbyManagerContainer>();
    EXPECT_EQ(LobbyManagerContainer::Instance(), container);
    EXPECT_EQ(container->Lobby(), nullptr);
    container->Init();
    EXPECT_FALSE(container->IsAllManagersReady());
    LobbyManager* first = container->Lobby();
    ASSERT_NE(first, nullptr);
    container->Launch();
    EXPECT_TRUE(container->IsAllManagersReady());
    // Marks the first manager by its tab. The new manager is then told apart by reading Home,
    // which is surer than comparing addresses, since memory that was freed can be handed out
    // again.
    first->ChangeLobbyMenu(LobbyMenu::Cards);
    container->Init();
    EXPECT_FALSE(container->IsAllManagersReady());
    ASSERT_NE(container->Lobby(), nullptr);
    EXPECT_EQ(container->Lobby()->LobbyMenu(), LobbyMenu::Home) << "a new manager starts at 0";

    // A second container destroys its own object; the first stays the instance.
    Platform::SceneObject* second = Platform::SceneObject::Create("LobbyManagerContainer");
    second->AddBehaviour<LobbyManagerContainer>();
    EXPECT_EQ(LobbyManagerContainer::Instance(), container);
    EXPECT_TRUE(second->IsPendingDestroy());
    // Lets the second object really go: its destruction must not clear the instance that belongs
    // to the first.
    engine.Tick(0.1f);
    EXPECT_EQ(LobbyManagerContainer::Instance(), container);
}

// The log count follows the lookups: one line with no container, a second with a container that
// has no manager yet, none while the manager lives or for Find, and a third once the scene object
// is gone. A missing manager therefore gives null and a line from Need, but only null from Find.
TEST_F(LobbyManagerTest, TheLobbySlotAnswersTheLiveManagerAndNamesItOutsideTheLobby) {
    Platform::LogCapture log;
    auto need = [] { return App::Need<LobbyManagerSlot::Lobby>("Caller", "OnShow"); };
    // Checked at compile time: the slot alone decides the pointer type, so a caller needs no cast.
    static_assert(std::is_same_v<decltype(need()), LobbyManager*>);
    EXPECT_EQ(need(), nullptr) << "no lobby scene";
    EXPECT_TRUE(log.Contains("[Caller] - OnShow: LobbyManager is missing, skipped"));

    container = Platform::SceneObject::Create(LobbyManagerContainer::OBJECT_NAME)
                    ->AddBehaviour<LobbyManagerContainer>();
    EXPECT_EQ(need(), nullptr) << "the scene's container before its Init";
    container->Init();
    container->Launch();
    ASSERT_NE(container->Lobby(), nullptr);
    EXPECT_EQ(need(), container->Lobby());

    EXPECT_EQ(LobbyManagerContainer::Find<LobbyManagerSlot::Lobby>(), container->Lobby());
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "LobbyManager"), 2) << "a find writes no line";

    // Another scene loaded: the container is gone with its object, and so is the manager.
    container->DeInit();
    Platform::SceneObject::Destroy(&container->Object());
    // Cleared before the tick that removes the object, so the fixture keeps no pointer to a
    // destroyed container.
    container = nullptr;
    engine.Tick(0.1f);
    EXPECT_EQ(LobbyManagerContainer::Find<LobbyManagerSlot::Lobby>(), nullptr);
    EXPECT_EQ(need(), nullptr);
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "LobbyManager"), 3);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby
