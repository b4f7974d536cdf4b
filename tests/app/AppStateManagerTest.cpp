/*
 * Drives the manager that moves the app between lobby, match and training, and decides what
 * happens when the player leaves the app during a match. The fixture sets up the scene controller,
 * the kept containers, player files in a temporary folder and a fake app controller whose exit and
 * enter events the tests raise. Most scene operations first load a resource pack and then change
 * the scene asynchronously, so tests finish the pack and run some frames before they look at the
 * shown scene. Relaunch renews the manager over the saved files and acts as the next start of the
 * app.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AppTestFakes.h"
#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppScenes.h"
#include "app/AppStateDataRepository.h"
#include "app/AppStateManager.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "cards/application/DeckManager.h"
#include "characters/application/CharacterManager.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameStateManager.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "services/analytics/AnalyticService.h"
#include "services/application/ads/AdManager.h"
#include "app/TutorialHelper.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/assets/ResourceServiceFixture.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::App;
using Tessaly::Swishvale::App::Testing::FakeAppController;
using Tessaly::Swishvale::Common::MatchType;
using Tessaly::Swishvale::Common::TutorialPartId;
using Tessaly::Swishvale::Common::UserType;
using Tessaly::Swishvale::Data::GameplayModeConfigData;
using Tessaly::Swishvale::Game::GameState;
using Tessaly::Swishvale::Infrastructure::Services::Analytics::PlayStartStateId;
using Tessaly::Swishvale::Lobby::HomeMenu;
using Tessaly::Swishvale::Lobby::LobbyMenu;
using Tessaly::Swishvale::Lobby::LobbySceneDataStore;
using Tessaly::Swishvale::Lobby::PlayAreaMenu;
using Tessaly::Swishvale::Testing::HeldResourceService;

namespace {

constexpr float FRAME = 0.02f;

// The matchmaking manager with the matches counted as lost recorded, not counted.
class QuitRecordingMatchmaking : public Swishvale::Application::Managers::MatchmakingManager {
public:
    struct Quit {
        MatchType matchType;
        std::string courtId;
    };
    // Entries stay until a test clears them. They outlast Relaunch too, since that renews the app
    // state manager and not this one.
    std::vector<Quit> quits;

    void QuitGameProcess(MatchType matchType, const std::string& courtId) override {
        quits.push_back({matchType, courtId});
    }
};

// The match scene's container with its state manager only, as the app sees a match.
class StateOnlyGameContainer : public Swishvale::Game::GameManagerContainer {
protected:
    // With neither this manager nor the end menu's made, the state manager is what PlaceMatch has
    // to work with after Init.
    std::unique_ptr<Swishvale::Game::GameManager> CreateGameManager() override { return nullptr; }
    std::unique_ptr<Swishvale::Application::Managers::GameEndMenuManager> CreateGameEndMenuManager()
        override {
        return nullptr;
    }
};

// The default type lets most tests give a court alone: Match("3") is a normal mode match on court
// 3.
GameplayModeConfigData Match(std::string court, MatchType type = MatchType::NormalMode) {
    GameplayModeConfigData config;
    config.CourtId = std::move(court);
    config.MatchType = type;
    return config;
}

// The named parameter of a logged event; none when the event has no such parameter.
std::optional<Platform::AnalyticsParameter::Value> Parameter(const Platform::AnalyticsEvent& event,
                                                             const std::string& name) {
    // The first parameter of that name wins. An absent one gives an empty optional, which equals
    // no expected value, so it fails an equality check and does not pass as zero.
    for (const Platform::AnalyticsParameter& parameter : event.parameters)
        if (parameter.name == name) return parameter.value;
    return std::nullopt;
}

// The manager in the app manager container, over the player files of a temporary folder: the
// resource service holds every pack load until the test finishes it, the matchmaking manager
// records the matches counted as lost, and the deck, level, statistics, currency, character
// and advert managers and the analytics service are the game's own.
class AppStateManagerTest : public ::testing::Test {
protected:
    using Slot = AppManagerSlot;

    void SetUp() override {
        // Set before LaunchManager, whose repositories read their files from this folder.
        Platform::DataFolder::Set(_folder.Path());
        // With the clock set by hand, the time spent away from the app is a Clock::Jump and no
        // test has to wait for it.
        Platform::Clock::SetManual(1'767'268'800'000);  // 2026-01-01T12:00:00Z
        Platform::Random::SetSeed(7);

        // The app's own registration comes first; the three play scenes are then registered again
        // with a builder that makes a single root object, so no real lobby or match is built.
        AppScenes::Register(engine.Scenes());
        for (const std::string* name : {&AppSceneName::Lobby, &AppSceneName::Game, &AppSceneName::Training})
            engine.Scenes().Register(*name, [name](Platform::Scene& s) { s.CreateObject("Root " + *name); });
        engine.Scenes().LoadImmediately(AppSceneName::Lobby);
        scenes = Platform::SceneObject::Create("AppSceneController")->AddBehaviour<AppSceneController>();
        // The lobby was loaded past the controller, whose name for the current scene has to be
        // brought into line by hand.
        scenes->SetCurrentAppScene(AppSceneName::Lobby);

        // The init scene's containers, which survive scene loads.
        Platform::SceneObject* servicesObject = Platform::SceneObject::Create("ServiceContainer");
        engine.Scenes().KeepAcrossLoads(servicesObject);
        services = servicesObject->AddBehaviour<ServiceContainer>();
        resources = HeldResourceService::Place(*services);
        services->Set<ServiceSlot::Analytic>(
            std::make_unique<Swishvale::Infrastructure::Services::Analytics::AnalyticService>());
        services->Get<ServiceSlot::Analytic>()->Build();
        services->Get<ServiceSlot::Analytic>()->Begin();
        engine.Tick(FRAME);  // the analytics modules are ready from the next frame on
        // Drops whatever the analytics start has logged, so that tests find the events of their
        // own steps.
        Platform::Analytics::ClearLoggedEvents();

        Platform::SceneObject* managersObject = Platform::SceneObject::Create("AppManagerContainer");
        engine.Scenes().KeepAcrossLoads(managersObject);
        managers = managersObject->AddBehaviour<AppManagerContainer>();
        ad = managersObject->CreateChild("AdManager")
                 ->AddBehaviour<Swishvale::Application::Managers::AdManager>();
        auto recording = std::make_unique<QuitRecordingMatchmaking>();
        // The plain pointer is taken before the container becomes the owner; after the move
        // `recording` is empty.
        matchmaking = recording.get();
        managers->Set<Slot::Matchmaking>(std::move(recording));
        decks = Place<Slot::Deck>();
        level = Place<Slot::Level>();
        stats = Place<Slot::Stats>();
        currency = Place<Slot::Currency>();
        characters = Place<Slot::Character>();
        // Comes last because the manager's Begin looks at the saved quit record and may report a
        // lost match to the matchmaking manager, which must be in its slot by then.
        LaunchManager();
    }
    // Makes a manager of the slot's own type, hands it to the container and returns the
    // container's pointer. The fixture calls neither Build nor Begin on it.
    template <Slot S>
    SlotType<S>* Place() {
        managers->Set<S>(std::make_unique<SlotType<S>>());
        return managers->Get<S>();
    }

    // A launch as far as the manager sees it: the player files loaded, the manager built,
    // begun and registered in its scene slot.
    void LaunchManager() {
        RepositoryContainer& repositories = RepositoryContainer::Instance();
        repositories.Init();
        // These five repositories are loaded one by one, in place of the container's Launch. A
        // test that needs the saved data of another repository has to add it here.
        for (auto* repository : {repositories.GetRepositoryInfo(repositories.Get<RepositorySlot::AppState>()),
                                 repositories.GetRepositoryInfo(repositories.Get<RepositorySlot::Tutorial>()),
                                 repositories.GetRepositoryInfo(repositories.Get<RepositorySlot::Level>()),
                                 repositories.GetRepositoryInfo(repositories.Get<RepositorySlot::Stats>()),
                                 repositories.GetRepositoryInfo(repositories.Get<RepositorySlot::Currency>())})
            repositories.LoadRepository(*repository);
        // Follows the load, which would overwrite it, and is repeated at each launch. A test that
        // wants the box tutorial unfinished sets it after the launch.
        SetBoxTutorialComplete(true);
        manager = managers->Object().CreateChild("AppStateManager")->AddBehaviour<AppStateManager>();
        // Both scene managers are handed over together: across relaunches the advert manager stays
        // the same object, while the state manager is a new one.
        managers->SetSceneManagers(ad, manager);
        manager->Build();
        manager->Begin();
        manager->Register();
    }
    // Renews the state manager and the repositories; scene, containers and the other managers stay
    // as they are. The frame in between lets the destruction of the old manager finish before the
    // next one is made.
    void Relaunch() {
        Platform::SceneObject::Destroy(&manager->Object());
        engine.Tick(FRAME);
        LaunchManager();
    }

    // Changes the loaded record in memory and saves nothing.
    static void SetBoxTutorialComplete(bool complete) {
        RepositoryContainer::Instance().Get<RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData->State =
            complete ? Swishvale::Data::TutorialPartState::Complete
                     : Swishvale::Data::TutorialPartState::InProgress;
    }

    // Refers into the data of the repository in use at the time of the call, so it is to be called
    // again after a Relaunch and not kept.
    std::optional<Tessaly::Swishvale::Data::GameQuitInfoData>& QuitRecord() {
        return RepositoryContainer::Instance().Get<RepositorySlot::AppState>()->DataCollection()->AppStateData.QuitInfoData;
    }
    // The quit record as the saved file has it (a fresh repository reads the file).
    bool SavedFileHasQuitRecord() {
        // Looks for the key with an opening brace after it, because an absent record is still
        // written, as "QuitInfoData":null, and the key alone would match that as well.
        return _folder.Read("Data/Common/AppState.json").find("\"QuitInfoData\":{") != std::string::npos;
    }

    std::string Shown() { return engine.Scenes().ActiveScene()->Name(); }

    // The groups asked of the resource service since `from`, in order.
    std::vector<std::string> GroupsAsked(std::size_t from = 0) const {
        // `from` is a position in the list of loads: a test notes loads.size() before an operation
        // and then gets just the groups asked for from that point on.
        std::vector<std::string> keys;
        for (std::size_t i = from; i < resources->loads.size(); ++i) keys.push_back(resources->loads[i].key);
        return keys;
    }
    // Ends the waiting pack group by group, as its loads are asked for.
    void FinishPack() {
        // A failed ASSERT leaves this helper and not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(resources->IsWaiting()) << "no pack is loading";
        // The groups of a pack are asked for one after another: once "Game" is finished, "Court_4"
        // is requested on the next frame, hence the loop. The limit of 20 frames turns a pack that
        // does not end into a failed check and not an endless loop.
        for (int frame = 0; frame < 20 && manager->IsWaitingForPack(); ++frame) {
            resources->FinishLoads();
            engine.Tick(FRAME);
        }
        EXPECT_FALSE(manager->IsWaitingForPack());
    }

    // A match of the current scene in `state`, on the match's own container.
    void PlaceMatch(GameState state) {
        // Made in the active scene and not kept across loads, so the container goes with that
        // scene.
        auto* container =
            Platform::SceneObject::Create("GameManagerContainer")->AddBehaviour<StateOnlyGameContainer>();
        // Has to precede ChangeState, since Init makes the state manager that State() returns.
        container->Init();
        container->State()->ChangeState(state);
    }

    // Matchmaking found a match on `court` and the match scene is up, its match playing.
    void EnterMatch(const std::string& court = "3", MatchType type = MatchType::NormalMode) {
        // The order is fixed: OnStartMatchmaking stores the match, StartGame takes the court for
        // the pack from it, and the eight frames let the asynchronous change finish. The match
        // container is placed last; made any earlier, it would belong to the scene being left.
        manager->OnStartMatchmaking(Match(court, type));
        manager->StartGame();
        FinishPack();
        engine.Run(8, FRAME);
        ASSERT_EQ(Shown(), AppSceneName::Game);
        PlaceMatch(GameState::Playing);
    }

    void LeaveAndComeBack(double seconds, bool adStateActive = false) {
        // Exit, jump and return follow one another without a frame in between, so the time away is
        // what the clock says.
        app.exit.Raise(&dummySender, AppExitEventArgs(false));
        Platform::Clock::Jump(seconds);
        app.enter.Raise(&dummySender, AppEnterEventArgs(adStateActive));
    }

    Platform::Engine engine;
    FakeAppController app;
    Platform::Trackable dummySender;
    // None of these is owned here; the objects belong to the scene or to their containers.
    // Relaunch gives `manager` a new value, so a copy taken before it would point to a destroyed
    // object.
    AppSceneController* scenes = nullptr;
    ServiceContainer* services = nullptr;
    HeldResourceService* resources = nullptr;
    AppManagerContainer* managers = nullptr;
    AppStateManager* manager = nullptr;
    Swishvale::Application::Managers::AdManager* ad = nullptr;
    QuitRecordingMatchmaking* matchmaking = nullptr;
    Swishvale::Application::Managers::DeckManager* decks = nullptr;
    Swishvale::Application::Managers::LevelManager* level = nullptr;
    Swishvale::Application::Managers::StatsManager* stats = nullptr;
    Swishvale::Application::Managers::CurrencyManager* currency = nullptr;
    Swishvale::Application::Managers::CharacterManager* characters = nullptr;

private:
    Platform::Testing::TempFolder _folder;
};

// Leaving the app writes the quit record in advance, as if the match were lost, and a quick return
// takes it back. Memory and file are both checked, since the next launch goes by the file.
TEST_F(AppStateManagerTest, ComingBackWithinThirtySecondsClearsTheQuitRecordAndTheMatchGoesOn) {
    EnterMatch();
    app.exit.Raise(&dummySender, AppExitEventArgs(false));
    ASSERT_TRUE(QuitRecord().has_value());
    EXPECT_EQ(QuitRecord()->MatchType, MatchType::NormalMode);
    EXPECT_EQ(QuitRecord()->CourtId, "3");
    EXPECT_TRUE(SavedFileHasQuitRecord()) << "saved at once, so a killed app still counts it";

    Platform::Clock::Jump(10.0);
    app.enter.Raise(&dummySender, AppEnterEventArgs(false));
    EXPECT_FALSE(QuitRecord().has_value());
    EXPECT_FALSE(SavedFileHasQuitRecord());
    EXPECT_EQ(app.resets, 0);
    EXPECT_TRUE(matchmaking->quits.empty());
}

TEST_F(AppStateManagerTest, ComingBackAfterThirtySecondsOrMoreRestartsAndTheNextLaunchCountsALostMatch) {
    // Court and type differ from those EnterMatch uses by default, so a record filled with
    // defaults would be noticed.
    EnterMatch("5", MatchType::Blacktop);
    // Exactly 30 s: the limit itself already counts as too long, so the manager has to compare
    // with "at least" and not "more than".
    LeaveAndComeBack(30.0);
    // The fake controller counts the request and does not carry it out, which is why the test
    // calls Relaunch itself.
    EXPECT_EQ(app.resets, 1);
    EXPECT_TRUE(SavedFileHasQuitRecord()) << "the record stays for the next launch";
    EXPECT_TRUE(matchmaking->quits.empty());

    // The next launch: a new set of repositories reads the file; the manager begins.
    Relaunch();
    // The test has raised no event since the relaunch, so the report comes from the launch steps
    // themselves. The manager then clears the record and saves, or the same match would be counted
    // again at the further launch below.
    ASSERT_EQ(matchmaking->quits.size(), 1u);
    EXPECT_EQ(matchmaking->quits[0].matchType, MatchType::Blacktop);
    EXPECT_EQ(matchmaking->quits[0].courtId, "5");
    EXPECT_FALSE(QuitRecord().has_value());
    EXPECT_FALSE(SavedFileHasQuitRecord());

    // Counted once: a further launch finds nothing.
    matchmaking->quits.clear();
    Relaunch();
    EXPECT_TRUE(matchmaking->quits.empty());
}

TEST_F(AppStateManagerTest, AnAdvertNeverRestartsTheMatch) {
    EnterMatch();
    // First sign of an advert: the flag in the enter event. 45 s is past the limit, so without the
    // flag this return would restart the app.
    LeaveAndComeBack(45.0, /*adStateActive=*/true);
    EXPECT_EQ(app.resets, 0);
    EXPECT_FALSE(QuitRecord().has_value());

    // Second sign: the event says nothing of an advert, but the advert manager reports one on
    // screen. Either sign is enough by itself.
    ad->OnFullScreenAdShowing();
    ASSERT_TRUE(ad->OnAdShowing());
    LeaveAndComeBack(45.0);
    EXPECT_EQ(app.resets, 0);
    EXPECT_FALSE(QuitRecord().has_value());
}

TEST_F(AppStateManagerTest, TheEndScreenRecordsNoQuitButALateReturnStillRestarts) {
    EnterMatch();
    Swishvale::Game::GameManagerContainer::Find<Swishvale::Game::MatchManagerSlot::State>()->ChangeState(
        GameState::Ended);
    // Writing the record depends on the state of the match, the restart on the time away. With the
    // match ended there is no loss to count, yet 31 s still asks for a restart.
    LeaveAndComeBack(31.0);
    EXPECT_FALSE(SavedFileHasQuitRecord());
    EXPECT_EQ(app.resets, 1);
}

TEST_F(AppStateManagerTest, TrainingIsNeverRecordedAndNeverRestarted) {
    manager->StartTraining();
    // Training needs a single group and no court group, unlike a match.
    EXPECT_EQ(GroupsAsked(), (std::vector<std::string>{"Training"}));
    FinishPack();
    engine.Run(8, FRAME);
    ASSERT_EQ(Shown(), AppSceneName::Training);
    PlaceMatch(GameState::Playing);  // even were a match container about

    // Four times the limit, and with a playing match container in the scene, so what holds the
    // record and the restart back is that this is training.
    LeaveAndComeBack(120.0);
    EXPECT_FALSE(QuitRecord().has_value());
    EXPECT_EQ(app.resets, 0);
}

TEST_F(AppStateManagerTest, NoMatchContainerMeansNoQuitRecord) {
    EnterMatch();
    Platform::SceneObject::Destroy(&Swishvale::Game::GameManagerContainer::Instance()->Object());
    // The destruction is carried out with the frame; before it, Instance() could still give the
    // old container.
    engine.Tick(FRAME);
    ASSERT_EQ(Swishvale::Game::GameManagerContainer::Instance(), nullptr);
    app.exit.Raise(&dummySender, AppExitEventArgs(true));
    EXPECT_FALSE(QuitRecord().has_value());
}

TEST_F(AppStateManagerTest, EachMatchAndTrainingRunGetsANewUuidAndTheRematchCarriesTheFirst) {
    // Lower-case hex digits in groups of 8, 4, 4, 4 and 12, which is 32 digits and 4 hyphens, the
    // 36 characters checked below.
    const std::regex uuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    EnterMatch("1");
    const std::string first = manager->GameId();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_TRUE(std::regex_match(first, uuid)) << first;

    // The player's figures, in the managers' own records.
    RepositoryContainer& players = RepositoryContainer::Instance();
    // The figures set here all differ from one another, so a parameter filled from the wrong field
    // shows up in the comparison.
    players.Get<RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = 7;
    players.Get<RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Xp = 1200;
    auto& career = players.Get<RepositorySlot::Stats>()->DataCollection()->StatsData.CareerData;
    career.TotalMatchCount = 40;
    career.WinCount = 25;
    career.LostCount = 15;
    career.TotalUniqueWinStreakCount = 4;
    career.MaxScored = 38;
    // Twelve and a half days ago is expected as 12.0 below: whole days, sent as a floating-point
    // number.
    career.RegisterDay = Platform::DateTime::UtcNow().AddDays(-12.5);
    players.Get<RepositorySlot::Stats>()->DataCollection()->StatsData.RecentData.WinStreak = 3;
    players.Get<RepositorySlot::Currency>()->DataCollection()->CoinData.Value = 5400;
    // Entering the match has sent a start event of its own; with the log emptied, the one found
    // below is the rematch's.
    Platform::Analytics::ClearLoggedEvents();
    Platform::LogCapture log;
    manager->RestartGame();
    EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticService"), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "AppStateManager", "LevelManager"), 0);
    // Reads the log anew at each call, so the same helper serves for the rematch and, later, for
    // the training run.
    const auto sent = [] {
        std::vector<Platform::AnalyticsEvent> starts;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
            if (event.name == "Game_Play_Start") starts.push_back(event);
        return starts;
    };
    ASSERT_EQ(sent().size(), 1u);
    const Platform::AnalyticsEvent rematch = sent()[0];
    using Value = Platform::AnalyticsParameter::Value;
    // The types are part of the check: experience, registration day and currency go out as
    // doubles, the level and the counts as 64-bit integers. The first row asks for the id of the
    // match just left.
    const std::pair<const char*, Value> expected[] = {
        {"Game_Id", first},
        {"Game_Mode", std::string("NormalMode")},
        {"Court_Id", std::string("1")},
        {"Player_Start_State", std::string("Rematch")},
        {"Total_Xp", 1200.0},
        {"Level", std::int64_t{7}},
        {"Match_Count", std::int64_t{40}},
        {"Win_Count", std::int64_t{25}},
        {"Lose_Count", std::int64_t{15}},
        {"Win_Streak", std::int64_t{3}},
        {"Total_Unique_Win_Streak", std::int64_t{4}},
        {"Best_Score", std::int64_t{38}},
        {"Registration_Day", 12.0},
        {"Soft_Currency", 5400.0},
        {"Character", characters->EquippedCharacterName()},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(Parameter(rematch, name), value) << name;
    EXPECT_TRUE(manager->CurrentGameplayModeConfigData().has_value()) << "the matchmaking menu opens on it";
    // The rematch has to be through its pack and its scene change before StartTraining below,
    // which would otherwise be ignored.
    FinishPack();
    engine.Run(8, FRAME);

    manager->OnStartMatchmaking(Match("1"));
    // StartGame has not been called again, so the new id is given by OnStartMatchmaking itself.
    const std::string second = manager->GameId();
    EXPECT_TRUE(std::regex_match(second, uuid));
    EXPECT_NE(second, first);

    manager->StartTraining();
    // The log has not been emptied since the rematch, so the training run's event is the second
    // entry.
    ASSERT_EQ(sent().size(), 2u);
    const Platform::AnalyticsEvent training = sent()[1];
    // This check alone would also hold if the parameter were absent; the next one requires it to
    // be there and to match the manager's new id.
    EXPECT_NE(Parameter(training, "Game_Id"), Value(second));
    EXPECT_EQ(Parameter(training, "Game_Id"), Value(manager->GameId()));
    EXPECT_EQ(Parameter(training, "Game_Mode"), Value(std::string("Training")));
    EXPECT_EQ(Parameter(training, "Court_Id"), Value(std::string("1")));
    EXPECT_EQ(Parameter(training, "Player_Start_State"), Value(std::string("CourtPlay")));
}

TEST_F(AppStateManagerTest, EachWayBackLoadsItsPackAndOpensTheLobbyOnItsMenus) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*operation)(AppStateManager&);
        // Empty in this and the next two fields means that the operation leaves the menu as it
        // finds it.
        std::optional<LobbyMenu> lobby;
        std::optional<HomeMenu> home;
        std::optional<PlayAreaMenu> playArea;
        // False where the scene change begins at once, with no pack loaded first.
        bool waitsForPack;
        // Read as yes or no: above 0, the player's deck must be empty after the operation.
        int decksCleared;
        // Whether the manager still holds the match's configuration after the operation.
        bool keepsMatch;
        int quitsCounted;
    };
    // Each row follows the field order of Case. RestartGame opens the matchmaking menu, leaves the
    // other two menus alone, waits for the pack, clears the decks, keeps the match and counts no
    // quit. QuitGame is the one row that reports a lost match, and StopGame the one that needs no
    // pack.
    const Case cases[] = {
        {"RestartGame",
         [](AppStateManager& m) { m.RestartGame(); },
         LobbyMenu::Matchmaking,
         {},
         {},
         true,
         1,
         true,
         0},
        {"ReturnToHomeMenu", [](AppStateManager& m) { m.ReturnToHomeMenu(); }, LobbyMenu::Home,
         HomeMenu::Main, PlayAreaMenu::Main, true, 1, false, 0},
        {"QuitGame", [](AppStateManager& m) { m.QuitGame(); }, LobbyMenu::Home, HomeMenu::Main,
         PlayAreaMenu::Main, true, 1, false, 1},
        {"StopTraining", [](AppStateManager& m) { m.StopTraining(); }, LobbyMenu::Home, HomeMenu::Main,
         PlayAreaMenu::Main, true, 0, true, 0},
        {"StopGame", [](AppStateManager& m) { m.StopGame(); }, LobbyMenu::Home, HomeMenu::PlayArea,
         PlayAreaMenu::NormalMode, false, 1, false, 0},
        {"StopTutorial", [](AppStateManager& m) { m.StopTutorial(); }, {}, {}, {}, true, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before has ended in the lobby, so each operation starts from a newly entered
        // match.
        EnterMatch("6");
        // Menus no way back opens on, and a dealt card.
        LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Cards;
        LobbySceneDataStore::InitialHomeMenu = HomeMenu::Events;
        LobbySceneDataStore::InitialPlayAreaMenu = PlayAreaMenu::Blacktop;
        decks->GetDeck(UserType::Player).assign(1, {});
        matchmaking->quits.clear();
        const std::size_t asked = resources->loads.size();

        c.operation(*manager);
        // An empty entry falls back to the value planted above and so demands that the menu was
        // not touched: StopTutorial has to leave Cards, Events and Blacktop. No frame has run yet,
        // so menus, decks and quit reports must be settled within the call.
        EXPECT_EQ(LobbySceneDataStore::InitialLobbyMenu, c.lobby.value_or(LobbyMenu::Cards));
        EXPECT_EQ(LobbySceneDataStore::InitialHomeMenu, c.home.value_or(HomeMenu::Events));
        EXPECT_EQ(LobbySceneDataStore::InitialPlayAreaMenu, c.playArea.value_or(PlayAreaMenu::Blacktop));
        EXPECT_EQ(decks->GetDeck(UserType::Player).empty(), c.decksCleared > 0);
        EXPECT_EQ(manager->CurrentGameplayModeConfigData().has_value(), c.keepsMatch);
        EXPECT_EQ(static_cast<int>(matchmaking->quits.size()), c.quitsCounted);
        if (c.quitsCounted > 0) {
            EXPECT_EQ(matchmaking->quits[0].courtId, "6");
        }
        if (c.waitsForPack) {
            EXPECT_EQ(GroupsAsked(asked), (std::vector<std::string>{"Lobby"})) << "no court group";
            // The loads are held during these frames, so the scene is shown to wait for the pack
            // and not just for time to pass.
            engine.Run(5, FRAME);
            EXPECT_EQ(scenes->CurrentAppScene(), "04-Game") << "nothing changes before the pack";
            FinishPack();
        } else {
            EXPECT_EQ(GroupsAsked(asked), std::vector<std::string>{});
        }
        engine.Run(8, FRAME);
        EXPECT_EQ(Shown(), "03-Lobby");
    }
}

TEST_F(AppStateManagerTest, StartGameLoadsTheCourtPackAndAFailedPackChangesNoScene) {
    manager->OnStartMatchmaking(Match("4"));
    manager->StartGame();
    EXPECT_EQ(GroupsAsked(), (std::vector<std::string>{"Game"}));
    // Finishes the first group by hand, in place of FinishPack, to see that the court's group is
    // asked for after it and that the manager goes on waiting.
    resources->FinishLoads();
    engine.Tick(FRAME);
    EXPECT_EQ(GroupsAsked(), (std::vector<std::string>{"Game", "Court_4"}))
        << "the court's after the match's";
    EXPECT_TRUE(manager->IsWaitingForPack());
    engine.Run(5, FRAME);
    EXPECT_EQ(scenes->CurrentAppScene(), "03-Lobby") << "nothing changes before the pack";
    FinishPack();
    engine.Run(8, FRAME);
    EXPECT_EQ(Shown(), "04-Game");

    // Without the resource service no pack loads, so the scene stays.
    services->SetSceneServices(nullptr, nullptr, nullptr);
    Platform::LogCapture log;
    manager->ReturnToHomeMenu();
    engine.Run(8, FRAME);
    EXPECT_EQ(Shown(), "04-Game");
    EXPECT_EQ(scenes->CurrentAppScene(), "04-Game");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "the resource pack did not load"));
    EXPECT_EQ(Core::MissingLine::Count(log, "AppStateManager", "ResourceService"), 1);
    // A failed pack must also end the waiting, or later scene operations would be refused as if
    // one were still under way.
    EXPECT_FALSE(manager->IsWaitingForPack());
}

TEST_F(AppStateManagerTest, ASecondSceneOperationWhileOneIsUnderWayIsIgnored) {
    manager->OnStartMatchmaking(Match("2"));
    manager->StartGame();
    Platform::LogCapture log;
    // StopGame would set this to PlayArea, so Events still standing at the end shows that the
    // refused call did nothing.
    LobbySceneDataStore::InitialHomeMenu = HomeMenu::Events;
    Platform::Analytics::ClearLoggedEvents();
    manager->StartTraining();  // while the match's pack loads
    EXPECT_TRUE(Platform::Analytics::LoggedEvents().empty()) << "not even its first steps";
    // Ends the pack but not the scene change that follows it, so the next call falls into the
    // second stretch in which operations are refused.
    FinishPack();
    EXPECT_EQ(GroupsAsked(), (std::vector<std::string>{"Game", "Court_2"}));
    manager->StopGame();  // while the scene change is pending
    engine.Run(8, FRAME);
    // One line for StartTraining during the pack and one for StopGame during the scene change.
    EXPECT_EQ(log.Count("a scene change is under way, ignored"), 2);
    EXPECT_EQ(Shown(), "04-Game");
    EXPECT_EQ(LobbySceneDataStore::InitialHomeMenu, HomeMenu::Events);
}

TEST_F(AppStateManagerTest, TheMatchEndRequestCountsOnlyOnceTheBoxTutorialIsDone) {
    struct Case {
        bool tutorialDone;
        bool responded;
        bool placed;
        const char* boxId;
        const char* instanceId;
        bool expected;
    };
    // With the tutorial unfinished the request counts as done at once. After it, no reply means
    // false even with both ids set, as in the second row. The fourth and fifth rows hold the same
    // ids and differ in `placed`: a placed box is judged by its instance id, one not placed by its
    // box id.
    const Case cases[] = {
        {false, false, false, "", "", true},     {true, false, true, "box", "inst", false},
        {true, true, true, "box", "inst", true}, {true, true, true, "box", "", false},
        {true, true, false, "box", "", true},    {true, true, false, "", "inst", false},
    };
    for (const Case& c : cases) {
        SetBoxTutorialComplete(c.tutorialDone);
        manager->IsGiveBoxRewardResponseSucceeded = c.responded;
        manager->IsGiveBoxRewardSucceeded = c.placed;
        manager->CurrentCourtGameEndDroppedBoxId = c.boxId;
        manager->CurrentCourtGameEndDroppedBoxInstanceId = c.instanceId;
        EXPECT_EQ(manager->IsMatchEndRequestSucceeded(), c.expected)
            << c.tutorialDone << c.responded << c.placed << c.boxId << "/" << c.instanceId;
    }
    // The last row has left the reply flag and an instance id set. A new match has to clear them,
    // or its end would be judged by the reply to the match before.
    manager->OnStartMatchmaking(Match("1"));
    EXPECT_FALSE(manager->IsGiveBoxRewardResponseSucceeded);
    EXPECT_FALSE(manager->IsGiveBoxRewardSucceeded);
    EXPECT_TRUE(manager->CurrentCourtGameEndDroppedBoxId.empty());
    EXPECT_TRUE(manager->CurrentCourtGameEndDroppedBoxInstanceId.empty());
}

TEST_F(AppStateManagerTest, UnregisteringTwiceIsSafeAndStopsTheEvents) {
    EnterMatch();
    // UnRegister and End are each called twice in a row; the second call of each finds its work
    // done and must do no harm.
    manager->UnRegister();
    manager->UnRegister();
    manager->End();
    manager->End();
    EXPECT_FALSE(app.exit.HasHandlers());
    // Twice the limit with a match playing: were the manager still listening, this would write a
    // record and ask for a restart.
    LeaveAndComeBack(60.0);
    EXPECT_FALSE(QuitRecord().has_value());
    EXPECT_EQ(app.resets, 0);
}

TEST_F(AppStateManagerTest, WithoutTheResourceServiceAndTheDecksItLogsWhatIsMissingAndNoSceneChanges) {
    services->SetSceneServices(nullptr, nullptr, nullptr);
    // Taken away after the manager was built and begun. It reports the gap all the same, so it
    // looks the deck manager up when needed and does not hold on to a pointer from its launch.
    managers->Set<Slot::Deck>(nullptr);
    Swishvale::Lobby::LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Cards;
    Swishvale::Lobby::LobbySceneDataStore::InitialHomeMenu = HomeMenu::Events;
    manager->OnStartMatchmaking(Match("3"));
    Platform::LogCapture log;
    manager->StartGame();
    // Accepted in the same frame as StartGame, because the failed pack load has left nothing under
    // way. This gives the second "ResourceService" line.
    manager->ReturnToHomeMenu();
    engine.Run(8, FRAME);
    EXPECT_EQ(Core::MissingLine::Count(log, "AppStateManager", "ResourceService"), 2)
        << "one pack load for each scene change";
    // Comes from ReturnToHomeMenu, the one of the two operations that clears the decks. The
    // missing manager stops neither the setting of the menus nor the attempt to load the pack.
    EXPECT_EQ(Core::MissingLine::Count(log, "AppStateManager", "DeckManager"), 1);
    EXPECT_FALSE(manager->IsWaitingForPack());
    // The menus are set before the outcome of the pack is known, so they have changed although the
    // scene has not.
    EXPECT_EQ(Swishvale::Lobby::LobbySceneDataStore::InitialLobbyMenu, LobbyMenu::Home)
        << "the lobby opens on its home";
    EXPECT_EQ(Swishvale::Lobby::LobbySceneDataStore::InitialHomeMenu, HomeMenu::Main);
    EXPECT_EQ(Shown(), "03-Lobby");
    EXPECT_EQ(scenes->CurrentAppScene(), "03-Lobby");
}

TEST_F(AppStateManagerTest, TheMatchEndRequestReadsTheBoxPartFromTheSavedTutorial) {
    using Swishvale::Application::Helpers::TutorialHelper;
    RepositoryContainer& repositories = RepositoryContainer::Instance();
    auto& tutorial = repositories.Get<RepositorySlot::Tutorial>()->DataCollection()->TutorialData;
    // The box part gets another state than its two neighbours, so a lookup that reads the wrong
    // part gives a wrong answer below.
    tutorial.ScenePartState = Tessaly::Swishvale::Data::TutorialPartState::Complete;
    tutorial.BoxPartData->State = Tessaly::Swishvale::Data::TutorialPartState::InProgress;
    tutorial.PlayNormalModePartData->State = Tessaly::Swishvale::Data::TutorialPartState::Complete;
    EXPECT_TRUE(TutorialHelper::IsPartCompleted(TutorialPartId::Scene, "AppStateManager"));
    EXPECT_FALSE(TutorialHelper::IsPartCompleted(TutorialPartId::Box, "AppStateManager"));
    EXPECT_TRUE(TutorialHelper::IsPartCompleted(TutorialPartId::PlayNormalMode, "AppStateManager"));
    // Before the end-match reply the end screens wait, once the box part is complete.
    manager->OnStartMatchmaking(Match("1"));
    // No reply has come for this match, so the result rests on the box part alone.
    EXPECT_TRUE(manager->IsMatchEndRequestSucceeded()) << "a tutorial match drops no box to wait for";
    // Changed through the reference into the loaded data, without a save or a relaunch; the
    // manager reads the state at each call, so the next answer is already the other one.
    tutorial.BoxPartData->State = Tessaly::Swishvale::Data::TutorialPartState::Complete;
    EXPECT_FALSE(manager->IsMatchEndRequestSucceeded());
}

}  // namespace
