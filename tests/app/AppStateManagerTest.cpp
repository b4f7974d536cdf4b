#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AppTestFakes.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppScenes.h"
#include "app/AppStateDataRepository.h"
#include "app/AppStateManager.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "tutorial/application/data/TutorialDataRepository.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::App;
using Tessaly::Swishvale::App::Testing::FakeAppController;
using Tessaly::Swishvale::Common::MatchType;
using Tessaly::Swishvale::Common::TutorialPartId;

namespace {

constexpr float FRAME = 0.02f;

// The other subsystems as the manager sees them: calls are recorded, answers are set by
// the test, and a pack load waits until the test finishes it.
class FakeNeighbours : public AppStateNeighbours {
public:
    struct Pack {
        std::string scene;
        std::string courtId;
        std::function<void(bool)> done;
    };
    struct Quit {
        MatchType matchType;
        std::string courtId;
    };

    std::vector<Quit> quits;
    int deckClears = 0;
    std::optional<LobbyMenu> lobbyMenu;
    std::optional<HomeMenu> homeMenu;
    std::optional<PlayAreaMenu> playAreaMenu;
    bool boxTutorialComplete = true;
    std::optional<GameState> matchState;
    bool adShowing = false;
    PlayerFigures figures;
    std::vector<FirebaseAnalyticEventData_GameplayStart> sent;
    std::vector<Pack> packs;

    void QuitGameProcess(MatchType matchType, const std::string& courtId) override {
        quits.push_back({matchType, courtId});
    }
    void ClearDecks() override { ++deckClears; }
    void SetInitialLobbyMenu(LobbyMenu menu) override { lobbyMenu = menu; }
    void SetInitialHomeMenu(HomeMenu menu) override { homeMenu = menu; }
    void SetInitialPlayAreaMenu(PlayAreaMenu menu) override { playAreaMenu = menu; }
    bool IsTutorialPartCompleted(TutorialPartId part) override {
        return part == TutorialPartId::Box && boxTutorialComplete;
    }
    std::optional<GameState> MatchState() override { return matchState; }
    bool IsAdShowing() override { return adShowing; }
    PlayerFigures ReadPlayerFigures() override { return figures; }
    void SendGameplayStart(const FirebaseAnalyticEventData_GameplayStart& record) override {
        sent.push_back(record);
    }
    void LoadResourcePack(const std::string& scene, const std::string& courtId,
                          std::function<void(bool)> done) override {
        packs.push_back({scene, courtId, std::move(done)});
    }

    void FinishPack(bool loaded = true) {
        ASSERT_FALSE(packs.empty());
        auto done = std::move(packs.back().done);
        ASSERT_TRUE(done);
        done(loaded);
    }
};

GameplayModeConfigData Match(std::string court, MatchType type = MatchType::NormalMode) {
    GameplayModeConfigData config;
    config.CourtId = std::move(court);
    config.MatchType = type;
    return config;
}

class AppStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::DataFolder::Set(_folder.Path());
        Platform::Clock::SetManual(1'767'268'800'000);  // 2026-01-01T12:00:00Z
        Platform::Random::SetSeed(7);

        AppScenes::Register(engine.Scenes());
        for (const std::string* name : {&AppSceneName::Lobby, &AppSceneName::Game, &AppSceneName::Training})
            engine.Scenes().Register(*name, [name](Platform::Scene& s) { s.CreateObject("Root " + *name); });
        engine.Scenes().LoadImmediately(AppSceneName::Lobby);
        scenes = Platform::SceneObject::Create("AppSceneController")->AddBehaviour<AppSceneController>();
        scenes->SetCurrentAppScene(AppSceneName::Lobby);
        LaunchManager();
    }
    // A launch as far as the manager sees it: the app-state data loaded from its files, the
    // manager built, begun and registered.
    void LaunchManager() {
        RepositoryContainer& repositories = RepositoryContainer::Instance();
        repositories.Init();
        repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<RepositorySlot::AppState>()));
        auto neighbours = std::make_unique<FakeNeighbours>();
        fake = neighbours.get();
        // In the game it sits with the app manager container, which survives scene loads.
        Platform::SceneObject* object = Platform::SceneObject::Create("AppStateManager");
        engine.Scenes().KeepAcrossLoads(object);
        manager = object->AddBehaviour<AppStateManager>();
        manager->SetNeighbours(std::move(neighbours));
        manager->Build();
        manager->Begin();
        manager->Register();
    }

    std::optional<Tessaly::Swishvale::Data::GameQuitInfoData>& QuitRecord() {
        return RepositoryContainer::Instance().Get<RepositorySlot::AppState>()->DataCollection()->AppStateData.QuitInfoData;
    }
    // The quit record as the saved file has it (a fresh repository reads the file).
    bool SavedFileHasQuitRecord() {
        return _folder.Read("Data/Common/AppState.json").find("\"QuitInfoData\":{") != std::string::npos;
    }

    std::string Shown() { return engine.Scenes().ActiveScene()->Name(); }

    // Matchmaking found a match on `court` and the match scene is up, its match playing.
    void EnterMatch(const std::string& court = "3", MatchType type = MatchType::NormalMode) {
        manager->OnStartMatchmaking(Match(court, type));
        manager->StartGame();
        fake->FinishPack();
        engine.Run(8, FRAME);
        ASSERT_EQ(Shown(), AppSceneName::Game);
        fake->matchState = GameState::Playing;
    }

    void LeaveAndComeBack(double seconds, bool adStateActive = false) {
        app.exit.Raise(&dummySender, AppExitEventArgs(false));
        Platform::Clock::Jump(seconds);
        app.enter.Raise(&dummySender, AppEnterEventArgs(adStateActive));
    }

    Platform::Engine engine;
    FakeAppController app;
    Platform::Trackable dummySender;
    AppSceneController* scenes = nullptr;
    AppStateManager* manager = nullptr;
    FakeNeighbours* fake = nullptr;

private:
    Platform::Testing::TempFolder _folder;
};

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
    EXPECT_TRUE(fake->quits.empty());
}

TEST_F(AppStateManagerTest, ComingBackAfterThirtySecondsOrMoreRestartsAndTheNextLaunchCountsALostMatch) {
    EnterMatch("5", MatchType::Blacktop);
    LeaveAndComeBack(30.0);
    EXPECT_EQ(app.resets, 1);
    EXPECT_TRUE(SavedFileHasQuitRecord()) << "the record stays for the next launch";
    EXPECT_TRUE(fake->quits.empty());

    // The next launch: a new set of repositories reads the file; the manager begins.
    Platform::SceneObject::Destroy(&manager->Object());
    engine.Tick(FRAME);
    LaunchManager();
    ASSERT_EQ(fake->quits.size(), 1u);
    EXPECT_EQ(fake->quits[0].matchType, MatchType::Blacktop);
    EXPECT_EQ(fake->quits[0].courtId, "5");
    EXPECT_FALSE(QuitRecord().has_value());
    EXPECT_FALSE(SavedFileHasQuitRecord());

    // Counted once: a further launch finds nothing.
    Platform::SceneObject::Destroy(&manager->Object());
    engine.Tick(FRAME);
    LaunchManager();
    EXPECT_TRUE(fake->quits.empty());
}

TEST_F(AppStateManagerTest, AnAdvertNeverRestartsTheMatch) {
    EnterMatch();
    LeaveAndComeBack(45.0, /*adStateActive=*/true);
    EXPECT_EQ(app.resets, 0);
    EXPECT_FALSE(QuitRecord().has_value());

    fake->adShowing = true;
    LeaveAndComeBack(45.0);
    EXPECT_EQ(app.resets, 0);
    EXPECT_FALSE(QuitRecord().has_value());
}

TEST_F(AppStateManagerTest, TheEndScreenRecordsNoQuitButALateReturnStillRestarts) {
    EnterMatch();
    fake->matchState = GameState::Ended;
    LeaveAndComeBack(31.0);
    EXPECT_FALSE(SavedFileHasQuitRecord());
    EXPECT_EQ(app.resets, 1);
}

TEST_F(AppStateManagerTest, TrainingIsNeverRecordedAndNeverRestarted) {
    manager->StartTraining();
    ASSERT_EQ(fake->packs.size(), 1u);
    EXPECT_EQ(fake->packs[0].scene, "05-Training");
    EXPECT_EQ(fake->packs[0].courtId, "-1");
    fake->FinishPack();
    engine.Run(8, FRAME);
    ASSERT_EQ(Shown(), AppSceneName::Training);
    fake->matchState = GameState::Playing;  // even were a match container about

    LeaveAndComeBack(120.0);
    EXPECT_FALSE(QuitRecord().has_value());
    EXPECT_EQ(app.resets, 0);
}

TEST_F(AppStateManagerTest, NoMatchContainerMeansNoQuitRecord) {
    EnterMatch();
    fake->matchState.reset();
    app.exit.Raise(&dummySender, AppExitEventArgs(true));
    EXPECT_FALSE(QuitRecord().has_value());
}

TEST_F(AppStateManagerTest, EachMatchAndTrainingRunGetsANewUuidAndTheRematchCarriesTheFirst) {
    const std::regex uuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    EnterMatch("1");
    const std::string first = manager->GameId();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_TRUE(std::regex_match(first, uuid)) << first;

    fake->figures = PlayerFigures{1200, 7, 40, 25, 15, 3, 4, 38, 12, 5400, "Blaze"};
    manager->RestartGame();
    ASSERT_EQ(fake->sent.size(), 1u);
    const auto& rematch = fake->sent[0];
    EXPECT_EQ(rematch.EventName, "Game_Play_Start");
    EXPECT_EQ(rematch.GameId, first);
    EXPECT_EQ(rematch.GameMode, "NormalMode");
    EXPECT_EQ(rematch.Court_Id, "1");
    EXPECT_EQ(rematch.PlayStartState, PlayStartStateId::Rematch);
    EXPECT_DOUBLE_EQ(rematch.TotalXp, 1200.0);
    EXPECT_EQ(rematch.Level, 7);
    EXPECT_EQ(rematch.MatchCount, 40);
    EXPECT_EQ(rematch.WinCount, 25);
    EXPECT_EQ(rematch.LoseCount, 15);
    EXPECT_EQ(rematch.WinStreak, 3);
    EXPECT_EQ(rematch.TotalUniqueWinStreakCount, 4);
    EXPECT_EQ(rematch.BestScore, 38);
    EXPECT_DOUBLE_EQ(rematch.RegistrationDay, 12.0);
    EXPECT_DOUBLE_EQ(rematch.SoftCurrency, 5400.0);
    EXPECT_EQ(rematch.CharacterName, "Blaze");
    EXPECT_TRUE(manager->CurrentGameplayModeConfigData().has_value()) << "the matchmaking menu opens on it";
    fake->FinishPack();
    engine.Run(8, FRAME);

    manager->OnStartMatchmaking(Match("1"));
    const std::string second = manager->GameId();
    EXPECT_TRUE(std::regex_match(second, uuid));
    EXPECT_NE(second, first);

    manager->StartTraining();
    ASSERT_EQ(fake->sent.size(), 2u);
    const auto& training = fake->sent[1];
    EXPECT_NE(training.GameId, second);
    EXPECT_EQ(training.GameId, manager->GameId());
    EXPECT_EQ(training.GameMode, "Training");
    EXPECT_EQ(training.Court_Id, "1");
    EXPECT_EQ(training.PlayStartState, PlayStartStateId::CourtPlay);
}

TEST_F(AppStateManagerTest, EachWayBackLoadsItsPackAndOpensTheLobbyOnItsMenus) {
    struct Case {
        const char* name;
        void (*operation)(AppStateManager&);
        std::optional<LobbyMenu> lobby;
        std::optional<HomeMenu> home;
        std::optional<PlayAreaMenu> playArea;
        bool waitsForPack;
        int decksCleared;
        bool keepsMatch;
        int quitsCounted;
    };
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
        EnterMatch("6");
        fake->lobbyMenu.reset();
        fake->homeMenu.reset();
        fake->playAreaMenu.reset();
        fake->deckClears = 0;
        fake->quits.clear();
        fake->packs.clear();

        c.operation(*manager);
        EXPECT_EQ(fake->lobbyMenu, c.lobby);
        EXPECT_EQ(fake->homeMenu, c.home);
        EXPECT_EQ(fake->playAreaMenu, c.playArea);
        EXPECT_EQ(fake->deckClears, c.decksCleared);
        EXPECT_EQ(manager->CurrentGameplayModeConfigData().has_value(), c.keepsMatch);
        EXPECT_EQ(static_cast<int>(fake->quits.size()), c.quitsCounted);
        if (c.quitsCounted > 0) {
            EXPECT_EQ(fake->quits[0].courtId, "6");
        }
        if (c.waitsForPack) {
            ASSERT_EQ(fake->packs.size(), 1u);
            EXPECT_EQ(fake->packs[0].scene, "03-Lobby");
            EXPECT_EQ(fake->packs[0].courtId, "-1");
            engine.Run(5, FRAME);
            EXPECT_EQ(scenes->CurrentAppScene(), "04-Game") << "nothing changes before the pack";
            fake->FinishPack();
        } else {
            EXPECT_TRUE(fake->packs.empty());
        }
        engine.Run(8, FRAME);
        EXPECT_EQ(Shown(), "03-Lobby");
    }
}

TEST_F(AppStateManagerTest, StartGameLoadsTheCourtPackAndAFailedPackChangesNoScene) {
    manager->OnStartMatchmaking(Match("4"));
    manager->StartGame();
    ASSERT_EQ(fake->packs.size(), 1u);
    EXPECT_EQ(fake->packs[0].scene, "04-Game");
    EXPECT_EQ(fake->packs[0].courtId, "4");

    Platform::LogCapture log;
    fake->FinishPack(false);
    engine.Run(8, FRAME);
    EXPECT_EQ(Shown(), "03-Lobby");
    EXPECT_EQ(scenes->CurrentAppScene(), "03-Lobby");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "the resource pack did not load"));
    EXPECT_FALSE(manager->IsWaitingForPack());
}

TEST_F(AppStateManagerTest, ASecondSceneOperationWhileOneIsUnderWayIsIgnored) {
    manager->OnStartMatchmaking(Match("2"));
    manager->StartGame();
    Platform::LogCapture log;
    manager->StartTraining();  // while the match's pack loads
    EXPECT_TRUE(fake->sent.empty()) << "not even its first steps";
    EXPECT_EQ(fake->packs.size(), 1u);
    fake->FinishPack();
    manager->StopGame();  // while the scene change is pending
    engine.Run(8, FRAME);
    EXPECT_EQ(log.Count("a scene change is under way, ignored"), 2);
    EXPECT_EQ(Shown(), "04-Game");
    EXPECT_FALSE(fake->homeMenu.has_value());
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
    const Case cases[] = {
        {false, false, false, "", "", true},     {true, false, true, "box", "inst", false},
        {true, true, true, "box", "inst", true}, {true, true, true, "box", "", false},
        {true, true, false, "box", "", true},    {true, true, false, "", "inst", false},
    };
    for (const Case& c : cases) {
        fake->boxTutorialComplete = c.tutorialDone;
        manager->IsGiveBoxRewardResponseSucceeded = c.responded;
        manager->IsGiveBoxRewardSucceeded = c.placed;
        manager->CurrentCourtGameEndDroppedBoxId = c.boxId;
        manager->CurrentCourtGameEndDroppedBoxInstanceId = c.instanceId;
        EXPECT_EQ(manager->IsMatchEndRequestSucceeded(), c.expected)
            << c.tutorialDone << c.responded << c.placed << c.boxId << "/" << c.instanceId;
    }
    manager->OnStartMatchmaking(Match("1"));
    EXPECT_FALSE(manager->IsGiveBoxRewardResponseSucceeded);
    EXPECT_FALSE(manager->IsGiveBoxRewardSucceeded);
    EXPECT_TRUE(manager->CurrentCourtGameEndDroppedBoxId.empty());
    EXPECT_TRUE(manager->CurrentCourtGameEndDroppedBoxInstanceId.empty());
}

TEST_F(AppStateManagerTest, UnregisteringTwiceIsSafeAndStopsTheEvents) {
    EnterMatch();
    manager->UnRegister();
    manager->UnRegister();
    manager->End();
    manager->End();
    EXPECT_FALSE(app.exit.HasHandlers());
    LeaveAndComeBack(60.0);
    EXPECT_FALSE(QuitRecord().has_value());
    EXPECT_EQ(app.resets, 0);
}

TEST_F(AppStateManagerTest, TheGameNeighboursLogWhatIsMissingAndNoSceneChanges) {
    manager->SetNeighbours(std::make_unique<AppStateNeighbours::Game>());
    Swishvale::Lobby::LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Cards;
    Swishvale::Lobby::LobbySceneDataStore::InitialHomeMenu = HomeMenu::Events;
    manager->OnStartMatchmaking(Match("3"));
    Platform::LogCapture log;
    manager->StartGame();
    manager->ReturnToHomeMenu();
    engine.Run(8, FRAME);
    EXPECT_EQ(Core::MissingLine::Count(log, "ResourceService"), 2) << "one pack load for each scene change";
    EXPECT_EQ(Core::MissingLine::Count(log, "DeckManager"), 1);
    EXPECT_EQ(Swishvale::Lobby::LobbySceneDataStore::InitialLobbyMenu, LobbyMenu::Home)
        << "the lobby opens on its home";
    EXPECT_EQ(Swishvale::Lobby::LobbySceneDataStore::InitialHomeMenu, HomeMenu::Main);
    EXPECT_EQ(Shown(), "03-Lobby");
    EXPECT_EQ(scenes->CurrentAppScene(), "03-Lobby");
}

TEST_F(AppStateManagerTest, TheGameNeighboursReadTheTutorialPartsFromTheSavedTutorial) {
    AppStateNeighbours::Game neighbours;
    RepositoryContainer& repositories = RepositoryContainer::Instance();
    repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<RepositorySlot::Tutorial>()));
    auto& tutorial = repositories.Get<RepositorySlot::Tutorial>()->DataCollection()->TutorialData;
    tutorial.ScenePartState = Tessaly::Swishvale::Data::TutorialPartState::Complete;
    tutorial.BoxPartData->State = Tessaly::Swishvale::Data::TutorialPartState::InProgress;
    tutorial.PlayNormalModePartData->State = Tessaly::Swishvale::Data::TutorialPartState::Complete;
    EXPECT_TRUE(neighbours.IsTutorialPartCompleted(TutorialPartId::Scene));
    EXPECT_FALSE(neighbours.IsTutorialPartCompleted(TutorialPartId::Box));
    EXPECT_TRUE(neighbours.IsTutorialPartCompleted(TutorialPartId::PlayNormalMode));
    // Before the end-match reply the end screens wait, once the box part is complete.
    manager->SetNeighbours(std::make_unique<AppStateNeighbours::Game>());
    manager->OnStartMatchmaking(Match("1"));
    EXPECT_TRUE(manager->IsMatchEndRequestSucceeded()) << "a tutorial match drops no box to wait for";
    tutorial.BoxPartData->State = Tessaly::Swishvale::Data::TutorialPartState::Complete;
    EXPECT_FALSE(manager->IsMatchEndRequestSucceeded());
}

}  // namespace
