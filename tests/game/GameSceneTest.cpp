// The match scene's start-up and take-down: the order the container walks its managers and
// the game manager its modules, when the managers count as ready, and the per-user tables
// rebuilt for every match.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MatchTestSupport.h"
#include "app/AppSceneChangedEventArgs.h"
#include "app/AppSceneController.h"
#include "app/NoConnectionView.h"
#include "framework/core/CameraBehaviour.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameAIModule.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/GameController.h"
#include "game/presentation/GameSceneInitializer.h"
#include "game/presentation/GameView.h"
#include "game/presentation/animations/GameAnimationController.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "services/application/ads/AdManager.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;

// Checks a match's start-up and take-down from two sides. GameSceneTest swaps in managers and
// modules whose lifecycle hooks report through Step to the log that g_steps points at, and
// compares the collected names with the expected order. PlaceMatch launches the managers at once,
// the next tick shows the screen and starts the round, and LeaveMatch raises the scene change
// before it destroys the objects. GameSceneBuildTest instead loads the registered scene with the
// game's own classes and checks what it holds and which missing parts it logs.
constexpr float FRAME = 0.125f;

// Every step any manager or module takes, as "<name>.<step>", with whether the container
// called its managers ready at that moment.
struct StepLog {
    // Emptied by Take, so each part of a test can be compared on its own.
    std::vector<std::string> steps;
    // Gets one entry with each step but is not emptied by Take, so its indexes match those of
    // steps only until the first Take.
    std::vector<bool> readyAt;
    void Add(const std::string& name, const char* step) {
        steps.push_back(name + "." + step);
        GameManagerContainer* container = GameManagerContainer::Instance();
        // A step taken while no container is registered counts as not ready.
        readyAt.push_back(container != nullptr && container->IsAllManagersReady());
    }
    // Hands over the collected steps and leaves an empty list, so the next call returns only what
    // came after this one.
    std::vector<std::string> Take() { return std::exchange(steps, {}); }
};

// Null means that nobody is recording, and Step then does nothing. The hooks go through this
// global because the managers and modules are created by factories that know nothing of the
// fixture.
StepLog* g_steps = nullptr;

// Steps taken after the test (the fixture's own take-down) are not recorded.
void Step(const std::string& name, const char* step) {
    if (g_steps != nullptr) g_steps->Add(name, step);
}

// A slot's own module that only records its steps.
template <typename TModule>
class RecordingModule : public TModule {
public:
    // The module derives from the slot's real type, so a lookup that casts to that type still
    // finds it. The name is stored because the template cannot tell its slot's name by itself.
    explicit RecordingModule(std::string name) : _name(std::move(name)) {}

protected:
    // None of these hooks calls the one in TModule, so the module's own work in them does not run
    // and the log shows the bare order of the walk.
    void OnBuild() override { Step(_name, "Build"); }
    void OnBegin() override { Step(_name, "Begin"); }
    void OnReBegin() override { Step(_name, "ReBegin"); }
    void OnRegister() override { Step(_name, "Register"); }
    void OnUnRegister() override { Step(_name, "UnRegister"); }
    void OnEnd() override { Step(_name, "End"); }

private:
    std::string _name;
};

class RecordingGameManager : public GameManager {
public:
    RecordingGameManager() {
        // Expands to one SetRecording call for each slot: the indexes 0 to MODULE_COUNT - 1 are
        // cast to GameModuleSlot, so with seven slots they run from 0 to 6. Doing it in the
        // constructor has the makers in place before any lifecycle hook runs.
        [this]<std::size_t... I>(std::index_sequence<I...>) {
            (SetRecording<static_cast<GameModuleSlot>(I)>(), ...);
        }
        (std::make_index_sequence<MODULE_COUNT>());
    }

protected:
    void OnBuild() override {
        Step("Game", "Build");
        // The step is logged before the base runs, here and in the other hooks that pass on, so
        // whatever the base sets off comes after it in the list.
        GameManager::OnBuild();
    }
    void OnBegin() override {
        Step("Game", "Begin");
        // The base begins the modules from here, which is why all their Build, Begin and Register
        // steps stand between Game.Begin and GameEndMenu.Begin. Without this call the modules
        // would leave no steps at launch.
        GameManager::OnBegin();
    }
    void OnRegister() override { Step("Game", "Register"); }
    void OnUnRegister() override { Step("Game", "UnRegister"); }
    void OnEnd() override {
        Step("Game", "End");
        // The modules' UnRegister and End steps come out of this call.
        GameManager::OnEnd();
    }

private:
    template <GameModuleSlot S>
    void SetRecording() {
        // The maker replaces the slot's usual one and returns the recording class built over that
        // slot's own type. The name comes from ModuleName, so the strings in the fixture's MODULES
        // list must agree with it.
        SetMaker<S>(
            [] { return std::make_unique<RecordingModule<App::SlotType<S>>>(std::string(ModuleName(S))); });
    }
};

// Begin and End pass on to the real state manager because the tests also read its round timer. The
// other hooks only record.
class RecordingStateManager : public GameStateManager {
protected:
    void OnBuild() override { Step("State", "Build"); }
    void OnBegin() override {
        Step("State", "Begin");
        GameStateManager::OnBegin();
    }
    void OnRegister() override { Step("State", "Register"); }
    void OnUnRegister() override { Step("State", "UnRegister"); }
    void OnEnd() override {
        Step("State", "End");
        GameStateManager::OnEnd();
    }
};

// Records without passing anything on to the real menu manager.
class RecordingEndMenuManager : public Application::Managers::GameEndMenuManager {
protected:
    void OnBuild() override { Step("GameEndMenu", "Build"); }
    void OnBegin() override { Step("GameEndMenu", "Begin"); }
    // A re-begin is neither recorded nor passed on, so it can't add an entry to the compared
    // lists.
    void OnReBegin() override {}
    void OnRegister() override { Step("GameEndMenu", "Register"); }
    void OnUnRegister() override { Step("GameEndMenu", "UnRegister"); }
    void OnEnd() override { Step("GameEndMenu", "End"); }
};

// This one is added to the scene as a behaviour and handed to the container, unlike the other
// managers, which the container creates itself.
class RecordingInput : public InputManager {
protected:
    void OnBuild() override { Step("Input", "Build"); }
    void OnBegin() override {
        Step("Input", "Begin");
        InputManager::OnBegin();
    }
    void OnRegister() override { Step("Input", "Register"); }
    void OnUnRegister() override { Step("Input", "UnRegister"); }
    void OnEnd() override { Step("Input", "End"); }
};

// Overrides the three factory methods, so the container's own launch and take-down code runs
// unchanged over the recording managers.
class RecordingContainer : public GameManagerContainer {
protected:
    std::unique_ptr<GameStateManager> CreateStateManager() override {
        return std::make_unique<RecordingStateManager>();
    }
    std::unique_ptr<GameManager> CreateGameManager() override {
        return std::make_unique<RecordingGameManager>();
    }
    std::unique_ptr<Application::Managers::GameEndMenuManager> CreateGameEndMenuManager() override {
        return std::make_unique<RecordingEndMenuManager>();
    }
};

// The match scene as the game builds it, with recording managers and modules in place of
// the game's, and the init scene's scene controller, whose scene change takes it down.
class GameSceneTest : public Testing::MatchServicesFixture {
protected:
    // The steps member is already constructed when this body runs, so its address can be handed
    // out here.
    GameSceneTest() { g_steps = &steps; }
    // Runs before steps is destroyed and before the base fixture's take-down. Hooks called from
    // there find a null pointer instead of a log that is gone.
    ~GameSceneTest() override { g_steps = nullptr; }

    // One match scene's objects; the initializer launches the managers as it is created.
    void PlaceMatch() {
        Platform::SceneObject* object = Platform::SceneObject::Create("GameManagerContainer");
        auto* container = object->AddBehaviour<RecordingContainer>();
        // Has to come before the initializer is created, because the launch that follows walks the
        // input manager first.
        container->SetSceneReferences(object->AddBehaviour<RecordingInput>(), nullptr);
        initializer =
            Platform::SceneObject::Create("GameSceneInitializer")->AddBehaviour<GameSceneInitializer>();
        // The container's object, the initializer's and the screen's view: what LeaveMatch
        // destroys. Assigning the whole list drops the pointers of an earlier match.
        matchObjects = {object, &initializer->Object(), &initializer->Controller()->View()->Object()};
    }
    // The app moves to another scene: the match takes itself down; its objects go.
    void LeaveMatch() {
        // Raised while the match's objects still exist, since the take-down works on them.
        // Destroying them first would leave nobody to answer the event.
        sceneController->OnAppSceneChanged.Raise(nullptr, App::AppSceneChangedEventArgs("03-Lobby"));
        for (Platform::SceneObject* object : matchObjects) Platform::SceneObject::Destroy(object);
        // One frame passes after the destruction, before the caller looks for leftovers or places
        // the next match.
        engine.Tick(FRAME);
    }

    // Keeps the order of the names: Each(MODULES, "Build") starts with GameplayModule.Build, then
    // GameBallModule.Build.
    static std::vector<std::string> Each(const std::vector<std::string>& names, const char* step) {
        std::vector<std::string> steps;
        for (const std::string& name : names) steps.push_back(name + "." + step);
        return steps;
    }
    // Joins the lists in the order given and keeps duplicates, so a step that is taken twice still
    // makes the comparison fail.
    static std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // The order in which the modules are walked, the same for every phase and not reversed on the
    // way down. A new module slot needs its name here at the matching place.
    const std::vector<std::string> MODULES{"GameplayModule",     "GameBallModule",  "GameScoreModule",
                                           "GameAIModule",       "GameStatsModule", "CardModule",
                                           "GameHoopBlockModule"};

    StepLog steps;
    GameSceneInitializer* initializer = nullptr;
    std::vector<Platform::SceneObject*> matchObjects;
};

TEST_F(GameSceneTest, InitLaunchAndDeInitWalkTheManagersAndModulesInTheirOrder) {
    PlaceMatch();
    // Taken before the first frame, so the list holds the launch alone.
    const std::vector<std::string> launched = steps.Take();
    // In all 33 steps: four manager builds, three begins, seven modules times three phases, the
    // end menu's begin and four registrations. Each phase covers all modules before the next one
    // starts, and the managers register last, after every module has.
    const std::vector<std::string> expected = Concat({
        {"Input.Build", "State.Build", "Game.Build", "GameEndMenu.Build"},
        {"Input.Begin", "State.Begin", "Game.Begin"},
        Each(MODULES, "Build"),
        Each(MODULES, "Begin"),
        Each(MODULES, "Register"),
        {"GameEndMenu.Begin"},
        {"Input.Register", "State.Register", "Game.Register", "GameEndMenu.Register"},
    });
    EXPECT_EQ(launched, expected);
    // The flags so far belong to the launch alone, as the match has not been left yet.
    for (bool ready : steps.readyAt) EXPECT_FALSE(ready) << "ready before Launch has ended";
    EXPECT_TRUE(GameManagerContainer::Instance()->IsAllManagersReady());

    engine.Tick(FRAME);
    LeaveMatch();
    // The list must open with Input.UnRegister, so this also shows that the frame in between
    // recorded nothing. It holds 22 steps: four, three, twice seven and one. Every module has
    // unregistered before the first one ends.
    EXPECT_EQ(steps.Take(),
              Concat({
                  {"Input.UnRegister", "State.UnRegister", "Game.UnRegister", "GameEndMenu.UnRegister"},
                  {"Input.End", "State.End", "Game.End"},
                  Each(MODULES, "UnRegister"),
                  Each(MODULES, "End"),
                  {"GameEndMenu.End"},
              }))
        << "each manager and module ends exactly once";
}

TEST_F(GameSceneTest, TheFirstFrameShowsTheScreenWhichStartsTheRoundAndEachMatchStartsFromFreshTables) {
    PlaceMatch();
    // Belongs to the first match's container, so it must not be used after LeaveMatch.
    GameStateManager* state = GameManagerContainer::Instance()->State();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->Timer()->IsWorking()) << "the round starts on the scene's first frame";
    EXPECT_FALSE(initializer->Controller()->View()->Visible());
    // The tables are static and not part of the container, which is why values can outlive a match
    // at all.
    EXPECT_TRUE(GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY.empty()) << "no tables before the first match";
    engine.Tick(FRAME);
    EXPECT_TRUE(initializer->Controller()->View()->Visible());
    // The first frame's show starts the round through the match's gameplay module (the recording
    // one is a gameplay module too).
    EXPECT_EQ(Core::MissingLine::Count(log, "GameController", "GameplayModule"), 0);
    EXPECT_TRUE(state->Timer()->IsWorking());
    // The at() call throws for a missing user, so this checks that the entry exists as well as its
    // value.
    EXPECT_EQ(GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY.at(UserType::Player), 1);

    // A card of this match raised the multiplier and the prepare time and never completed.
    GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY[UserType::Player] = 2;
    // Each changed value differs from the fresh one: 2 against 1, 2.5 against 1 and true against
    // false. A table that was not rebuilt would therefore show up below.
    GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY[UserType::Enemy] = 2.5f;
    GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY[UserType::Enemy] = true;
    LeaveMatch();

    PlaceMatch();
    // The launch leaves the old 2 in place; it is the tick below that brings back the 1.
    EXPECT_EQ(GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY.at(UserType::Player), 2)
        << "kept until the first frame";
    engine.Tick(FRAME);
    // Goes through both users in all five tables, including those the test left alone, because a
    // rebuild has to fill every entry.
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        EXPECT_EQ(GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY.at(user), 1);
        EXPECT_FLOAT_EQ(GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY.at(user), 1.0f);
        EXPECT_EQ(GameConfig::EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY.at(user), 1);
        EXPECT_FLOAT_EQ(GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY.at(user), 1.0f);
        EXPECT_FALSE(GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY.at(user));
    }
}

TEST_F(GameSceneTest, ASecondContainerInTheSceneRemovesItselfAndTheFirstStays) {
    PlaceMatch();
    GameManagerContainer* first = GameManagerContainer::Instance();
    // Uses the plain container class under its own object name, so the lookup by name after the
    // frame tells whether the copy has gone.
    Platform::SceneObject::Create("Copy")->AddBehaviour<GameManagerContainer>();
    engine.Tick(FRAME);
    EXPECT_EQ(GameManagerContainer::Instance(), first);
    EXPECT_EQ(Platform::SceneObject::Find("Copy"), nullptr);
}

// The scene "04-Game" as the game registers it, loaded over the init scene's app-wide objects.
class GameSceneBuildTest : public Testing::MatchServicesFixture {
protected:
    GameSceneBuildTest() {
        // No app state: the match has no mode record and its statistics no court.
        auto* ads = Platform::SceneObject::Find("AppManagerContainer/AdManager");
        // Passes null when the ad manager's object is not found. It has to happen before the scene
        // loads, because the match looks for the app state while it starts up.
        managers->SetSceneManagers(ads ? ads->Get<Application::Managers::AdManager>() : nullptr, nullptr);
        engine.Scenes().LoadImmediately("04-Game");
        // This first frame shows the screen and starts the round, so the tests find the state at
        // Starting with the timer running.
        engine.Tick(FRAME);
    }
};

TEST_F(GameSceneBuildTest, ABuzzerBeaterThatTurnsALevelScoreIntoAPlayersLeadIsAWinWithIt) {
    GameManagerContainer* container = GameManagerContainer::Instance();
    ASSERT_NE(container, nullptr);
    auto* score = dynamic_cast<GameScoreModule*>(container->Game()->At(GameModuleSlot::Score));
    ASSERT_NE(score, nullptr);
    // Collects the flag of each raise, so comparing with a single true also checks that the turn
    // finished exactly once.
    std::vector<bool> wonWithIt;
    container->State()->OnTurnFinishedEvent.Add([&](Core::KEventSender, const TurnFinishedEventArgs& e) {
        wonWithIt.push_back(e.DidPlayerWonWithBuzzerBeater);
    });

    // Comes before the basket on purpose: the sequence starts at 0-0, the two points make it 2-0,
    // and the finished turn then finds that the lead has changed to the player. Scoring first
    // would start the sequence with the player already ahead.
    container->State()->ActivateBuzzerBeaterSequence(false);  // 0-0: the opponent counts as leading
    score->IncreaseScore(Common::BallPoint::TwoPts, 0, Common::UserType::Player);
    container->State()->FinishTurn(true);

    EXPECT_EQ(wonWithIt, std::vector<bool>{true});
    // A missing score module would be logged, so a count of zero shows that the state manager read
    // the score from the real module.
    EXPECT_EQ(Core::MissingLine::Count(log, "GameStateManager", "GameScoreModule"), 0);
}

TEST_F(GameSceneBuildTest, TheSceneHoldsItsCameraContainerAndInitializerAndSkipsWhatIsNotBuilt) {
    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->Object().Get<Utils::CameraBehaviour>(), nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);

    GameManagerContainer* container = GameManagerContainer::Instance();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Object().Name(), "GameManagerContainer");
    ASSERT_NE(container->Input(), nullptr);
    // The input manager must sit on the container's own object, hence the comparison of addresses.
    EXPECT_EQ(&container->Input()->Object(), &container->Object());
    ASSERT_NE(container->NoConnectionView(), nullptr);
    EXPECT_TRUE(container->IsAllManagersReady());
    ASSERT_NE(container->GameEndMenu(), nullptr);
    EXPECT_EQ(container->GameEndMenu()->CurrentMenu(), Application::Managers::GameEndMenu::Main);
    EXPECT_NE(Platform::SceneObject::Find("GameView"), nullptr);
    EXPECT_NE(GameAnimationController::Instance(), nullptr);
    EXPECT_NE(GameController::Instance(), nullptr);
    EXPECT_NE(Platform::SceneObject::Find("GameSceneInitializer"), nullptr);

    // The app reads the match state through the container.
    ASSERT_EQ(GameManagerContainer::Find<MatchManagerSlot::State>(), container->State());
    // The lookup gives null without a match, so the assertion above has to pass before the result
    // is used here.
    EXPECT_EQ(GameManagerContainer::Find<MatchManagerSlot::State>()->State(), GameState::Starting);
    EXPECT_TRUE(container->State()->Timer()->IsWorking()) << "the countdown runs";

    // A slot that could not be filled leaves a line in the log, so zero lines for each name means
    // that all seven were made.
    for (const char* module : {"GameplayModule", "GameBallModule", "GameScoreModule", "GameAIModule",
                               "GameStatsModule", "CardModule", "GameHoopBlockModule"})
        EXPECT_EQ(Core::MissingLine::Count(log, "GameManager", module), 0) << module << " is made";
    EXPECT_EQ(Core::MissingLine::Count(log, "GameplayModule", "GameAIModule"), 0)
        << "the opponent's shot-ready event is followed";
    GameManager* game = container->Game();
    ASSERT_NE(game, nullptr);
    // The casts go further than the log does: they show that the slot holds the expected type and
    // not just something.
    EXPECT_NE(dynamic_cast<GameBallModule*>(game->At(GameModuleSlot::Ball)), nullptr);
    EXPECT_NE(dynamic_cast<GameScoreModule*>(game->At(GameModuleSlot::Score)), nullptr);
    EXPECT_NE(dynamic_cast<GameStatsModule*>(game->At(GameModuleSlot::GameStats)), nullptr);
    EXPECT_NE(dynamic_cast<GameplayModule*>(game->At(GameModuleSlot::Gameplay)), nullptr);
    // Follows from the null app state that the fixture passed in, and is expected once, not on
    // every read.
    EXPECT_EQ(Core::MissingLine::Count(log, "GameStatsModule", "AppStateManager"), 1)
        << "no app state, so the statistics have no court";
    EXPECT_NE(dynamic_cast<CardModule*>(game->At(GameModuleSlot::Card)), nullptr);
    EXPECT_EQ(Core::MissingLine::Count(log, "GameController", "GameplayModeConfigData"), 1)
        << "no match was set up, so no court is placed";
    EXPECT_EQ(Core::MissingLine::Count(log, "GameAnimationController"), 0)
        << "the scene holds the animations";

    // Leaves the match by loading another scene. The camera, container and game pointers above
    // belong to the old scene, so the checks from here on go through static lookups.
    engine.Scenes().LoadImmediately("03-Lobby");
    engine.Tick(FRAME);
    EXPECT_EQ(GameManagerContainer::Instance(), nullptr);
    EXPECT_EQ(GameManagerContainer::Find<MatchManagerSlot::State>(), nullptr)
        << "no match state outside the match";
    // Time runs at normal speed again outside the match.
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
