// The round and turn flow in a match container with the game's own managers and modules:
// the clock, the two ball cycles on their timers, the player's finger, the horn, extra time
// and the end. The frame loop is the test's; the finger is the input manager's events.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/AITestSupport.h"
#include "game/MatchTestSupport.h"
#include "game/SpawnAreasMatchScene.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameAIModule.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/ball/BallController.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "passes/application/TasksManager.h"
#include "platform/scene/SceneObject.h"
#include "services/application/data/AdConfigDataRepository.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::BallPoint;
using Common::HoopSide;
using Common::UserType;
using Platform::Vec2;
using BallState = GameBallModule::BallState;
using Services::Timer::KTimer;

// Exact in binary, so the timers end on whole frames.
constexpr float FRAME = 0.125f;
// Twelve frames of 0.125 s. It reaches the match through the mode's BallSpawnDuration, so the
// tests and the ball timers share one number.
constexpr float SPAWN_DURATION = 1.5f;
// Eight frames. Unlike the spawn time it is not handed to the match, so it must agree with the
// prepare time the match uses itself: were that longer, StartPeriodWithBallsReady would fail its
// check.
constexpr float PREPARE_DURATION = 1.0f;
// Names the court twice: in the mode the match starts with and in the court config the restart
// test builds. The two must agree for the entry price to be found.
constexpr const char* COURT_ID = "1";

// The two sides mirror each other in x, -4.8 to -1.5 on the left and 4.8 to 1.5 on the right. The
// countdown test compares the two spawn positions for an exact change of sign, so a change on one
// side needs the same change on the other.
Testing::SpawnAreasMatchScene SuggestedCourt() {
    return {{{HoopSide::Left, {-4.8f, -3.7f}, {-3.7f, -2.6f}, {-2.6f, -1.5f}},
             {HoopSide::Right, {4.8f, 3.7f}, {3.7f, 2.6f}, {2.6f, 1.5f}}},
            {-3.6f, -2.2f},
            {{HoopSide::Left, {-2.0f, -2.9f}}, {HoopSide::Right, {2.0f, -2.9f}}}};
}

// Keeps what the finished matches handed on.
class RecordingMatchmaking : public Application::Managers::MatchmakingManager {
public:
    // Grows through a whole test, one entry per finished match in order. A test that ends several
    // matches has to compare with the size it had before.
    std::vector<std::pair<Common::MatchType, Data::GameStatsData>> distributed;

    // The base version is not called, so nothing it does for a finished match happens here; only
    // the type and a copy of the record are kept.
    void DistributeGameData(Common::MatchType matchType, const Data::GameStatsData& data) override {
        distributed.emplace_back(matchType, data);
    }
};

// Only x is kept besides the user, because its sign is enough to tell the side a ball appeared on.
struct Spawn {
    UserType user;
    float x;
};

// A match as the scene starts it: the app's state with a normal match on court "1", the
// player's repositories, the court's spawn areas, and the match container with its input
// manager and the game's own managers and modules, launched.
class GameplayModuleTest : public Testing::MatchServicesFixture {
protected:
    // The order matters: the match launches in the last step and finds the scene, the managers,
    // the chosen mode and the loaded repositories already in place.
    GameplayModuleTest() {
        // A fixed seed makes the random draws, such as the opponent's delay, repeat from run to
        // run.
        Platform::Random::SetSeed(23);
        GameConfig::Init();
        Config::RegisterMatchScene(&scene);

        auto recording = std::make_unique<RecordingMatchmaking>();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        // From then on the managers own the object and the tests only look into it.
        matchmaking = recording.get();
        managers->Set<App::AppManagerSlot::Matchmaking>(std::move(recording));
        Data::GameplayModeConfigData mode;
        mode.CourtId = COURT_ID;
        mode.MatchType = Common::MatchType::NormalMode;
        mode.BallSpawnDuration = SPAWN_DURATION;
        appState->OnStartMatchmaking(mode);

        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        // Must come before the player's level is written below, which goes through this
        // repository's data collection.
        repositories.Get<App::RepositorySlot::Level>()->Load();
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Settings>()));
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Currency>()));
        repositories.Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = 5;

        PlaceMatch();
    }
    // The match is shut down while its scene is still registered. The scene is a member, so it
    // outlives this body and both calls still find it whole.
    ~GameplayModuleTest() override {
        container->DeInit();
        Config::UnregisterMatchScene(&scene);
    }

    // A void function of its own because the ASSERT macros return from where they stand and cannot
    // be used in a constructor. A failure here still counts as fatal, and GoogleTest then skips
    // the test body.
    void PlaceMatch() {
        container = Testing::LaunchMatch();
        input = container->Input();
        state = container->State();
        GameManager* game = container->Game();
        // A slot holding a module of another type gives null from the cast, which the asserts
        // below turn into a clear failure instead of a crash in the first test that uses it.
        gameplay = dynamic_cast<GameplayModule*>(game->At(GameModuleSlot::Gameplay));
        ball = dynamic_cast<GameBallModule*>(game->At(GameModuleSlot::Ball));
        score = dynamic_cast<GameScoreModule*>(game->At(GameModuleSlot::Score));
        stats = dynamic_cast<GameStatsModule*>(game->At(GameModuleSlot::GameStats));
        ASSERT_NE(gameplay, nullptr);
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(score, nullptr);
        ASSERT_NE(stats, nullptr);

        // Listening starts at launch, so the lists hold everything since then. Tests that care
        // about one stretch of time clear spawns first.
        ball->OnBallSpawnRequestedEvent.Add(
            [this](Core::KEventSender, const GameBallSpawnRequestedEventArgs& e) {
                spawns.push_back({e.UserType, e.SpawnPosition.x});
            });
        ball->OnBallShotRequestedEvent.Add(
            [this](Core::KEventSender, const GameBallShotRequestedEventArgs& e) { shots.push_back(e); });
    }

    // Steps the engine in whole frames, so Run(1.5) is twelve of them. The tests stop one frame
    // short of a deadline, check that nothing happened, then tick once to pin the event to its
    // exact frame.
    void Run(double seconds) { engine.RunFor(seconds, FRAME); }
    // Through the countdown into the period, both balls just spawned.
    void StartPeriod() {
        // An ASSERT that fails in a helper leaves only the helper; the calling test goes on, with
        // its failure already recorded.
        gameplay->StartRound();
        Run(Config::ROUND_START_DURATION);
        ASSERT_EQ(state->State(), GameState::Playing);
    }
    // The period runs and both balls may be shot.
    void StartPeriodWithBallsReady() {
        StartPeriod();
        // Both balls spawn in the same frame, so one prepare time serves both, though only the
        // player's state is checked here.
        Run(PREPARE_DURATION);
        ASSERT_EQ(ball->UserBallState(UserType::Player), BallState::Shooting);
    }
    // The event is raised directly on the input manager, so its AllowUpdateShootInputs flag does
    // not hold it back. Whatever ignores an aim or a release at the wrong moment must be the
    // listener.
    void Hold(Vec2 direction, Vec2 difference) {
        LeftMouseButtonDownEventArgs e;
        e.DirectionNormalized = direction;
        e.TouchPositionDifference = difference;
        input->OnLeftMouseButtonDownEvent.Raise(input, e);
    }
    void Release() { input->OnLeftMouseButtonReleasedEvent.Raise(input, LeftMouseButtonReleasedEventArgs{}); }
    // Baskets are scored one call at a time because consecutive ones build a combo: five
    // one-pointers give 6, not 5. Four or fewer in a row give their plain sum.
    void Score(UserType user, int baskets, BallPoint point = BallPoint::OnePt) {
        for (int i = 0; i < baskets; ++i) score->IncreaseScore(point, 0, user);
    }
    int ClipCount(const std::string& clip) const {
        int count = 0;
        // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
        for (const auto& played : PlayedClips()) count += played.first == clip;
        return count;
    }
    // Uses at, which throws for a user without a timer rather than adding an empty one to the map.
    const std::shared_ptr<KTimer>& BallTimer(UserType user) const { return ball->UserTimers().at(user); }

    Testing::SpawnAreasMatchScene scene = SuggestedCourt();
    // This pointer and those below it are borrowed: this object belongs to the managers, the
    // others come from the launched match, and the fixture deletes none of them.
    RecordingMatchmaking* matchmaking = nullptr;
    GameManagerContainer* container = nullptr;
    InputManager* input = nullptr;
    GameStateManager* state = nullptr;
    GameplayModule* gameplay = nullptr;
    GameBallModule* ball = nullptr;
    GameScoreModule* score = nullptr;
    GameStatsModule* stats = nullptr;
    std::vector<Spawn> spawns;
    std::vector<GameBallShotRequestedEventArgs> shots;
};

// Needs no match, so it is a plain TEST with its own log, folders and engine, and builds the
// module bare. Without settings the player falls back to Left and one missing line is logged; with
// settings the saved side is used. The cards stay player left, opponent right whichever hoop side
// is saved.
TEST(GameplayModuleSidesTest, ThePlayerTakesTheSavedSideTheOpponentTheOtherAndCardsStandLeftAndRight) {
    Platform::LogCapture log;
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::Engine engine;
    {
        GameplayModule module;
        module.Build();  // no settings loaded
        EXPECT_EQ(Core::MissingLine::Count(log, "GameplayModule", "SettingsDataRepository"), 1);
        EXPECT_EQ(module.HoopSideOf(UserType::Player), HoopSide::Left);
        EXPECT_EQ(module.HoopSideOf(UserType::Enemy), HoopSide::Right);
    }
    App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
    repositories.Init();
    repositories.LoadRepository(
        *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Settings>()));
    for (HoopSide saved : {HoopSide::Left, HoopSide::Right}) {
        repositories.Get<App::RepositorySlot::Settings>()->SetPlayerHoopSide(saved);
        // A new module for each saved side, built after the save, so the result can only come from
        // the settings as they stand now.
        GameplayModule module;
        module.Build();
        const HoopSide other = saved == HoopSide::Left ? HoopSide::Right : HoopSide::Left;
        EXPECT_EQ(module.UserHoopSideDictionary(),
                  (std::map<UserType, HoopSide>{{UserType::Player, saved}, {UserType::Enemy, other}}));
        EXPECT_EQ(module.UserCardSideDictionary(),
                  (std::map<UserType, CardSide>{{UserType::Player, CardSide::Left},
                                                {UserType::Enemy, CardSide::Right}}));
    }
    // Still the one line from the first block: the two builds with loaded settings added none.
    EXPECT_EQ(Core::MissingLine::Count(log, "GameplayModule", "SettingsDataRepository"), 1);
}

TEST_F(GameplayModuleTest, TheCountdownsEndStartsTheTurnWhichSpawnsThePlayerThenTheOpponent) {
    int ticks = 0;
    state->OnRoundTimerTickedEvent.Add(
        [&](Core::KEventSender, const RoundTimerTickedEventArgs&) { ++ticks; });
    EXPECT_TRUE(gameplay->AllowStartRound());
    gameplay->StartRound();
    // Stops one frame before the countdown ends. Four ticks have come by then, and the fifth falls
    // in the same frame that starts the period and spawns both balls.
    Run(Config::ROUND_START_DURATION - FRAME);
    EXPECT_EQ(state->State(), GameState::Starting);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(ticks, 4);
    engine.Tick(FRAME);

    EXPECT_EQ(state->State(), GameState::Playing);
    EXPECT_EQ(ticks, 5) << "every clock tick refreshes the shown time";
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].user, UserType::Player);
    EXPECT_LT(spawns[0].x, 0.0f) << "the player's default side is Left";
    EXPECT_EQ(spawns[1].user, UserType::Enemy);
    EXPECT_EQ(spawns[1].x, -spawns[0].x) << "the opponent takes the player's spot on its own side";
    EXPECT_FALSE(input->AllowUpdateShootInputs()) << "a preparing ball is not aimed";
    EXPECT_FALSE(gameplay->AllowStartRound());

    // A second start while the period runs does nothing to the clock.
    int roundStarts = 0;
    // Subscribed only after the real start, so the counter sees nothing but the second call.
    state->OnRoundStartedEvent.Add([&](Core::KEventSender, const RoundStartedEventArgs&) { ++roundStarts; });
    gameplay->StartRound();
    EXPECT_EQ(roundStarts, 0);
}

TEST_F(GameplayModuleTest, TheBallCycleSpawnsPreparesShootsOnReleaseAndSpawnsAgainAfterTheSpawnTime) {
    StartPeriod();
    EXPECT_EQ(ball->UserBallState(UserType::Player), BallState::Preparing);
    // The direction has length 1 and the difference is 150 times it the other way: 150 * 0.6 = 90
    // and 150 * 0.8 = 120. The same pull is used again below, where it does aim, so the ball's
    // state is the only thing that differs.
    Hold({0.6f, 0.8f}, {-90.0f, -120.0f});
    Release();
    EXPECT_TRUE(shots.empty()) << "a release while Preparing does not shoot";
    EXPECT_EQ(ball->InitialVelocity(), Vec2{}) << "nor is a preparing ball aimed";

    Run(PREPARE_DURATION);
    for (UserType user : {UserType::Player, UserType::Enemy})
        EXPECT_EQ(ball->UserBallState(user), BallState::Shooting) << Platform::EnumName(user);
    EXPECT_TRUE(input->AllowUpdateShootInputs());
    EXPECT_EQ(Core::MissingLine::Count(log, "GameplayModule", "OpponentInfo"), 1)
        << "no opponent was generated: its shot timer has no pace after its prepare";

    Hold({0.6f, 0.8f}, {-90.0f, -120.0f});
    const Vec2 aimed = ball->InitialVelocity();
    // Guards the comparison that follows: two zero velocities would match even if the aim had been
    // lost.
    ASSERT_NE(aimed, Vec2{});
    Release();  // the release frame brings no held event: the last aim flies
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].UserType, UserType::Player);
    EXPECT_EQ(shots[0].Velocity, aimed);
    EXPECT_EQ(ClipCount(GameplayModule::BALL_SHOT_CLIP), 1);
    // The shot moves the ball to Spawning within the same call, with no frame run, which is why
    // the second release below finds nothing to shoot.
    EXPECT_EQ(ball->UserBallState(UserType::Player), BallState::Spawning);
    EXPECT_FALSE(input->AllowUpdateShootInputs());
    Release();
    EXPECT_EQ(shots.size(), 1u) << "a second release has no ball to shoot";

    spawns.clear();
    // Eleven of the twelve frames of the spawn time pass without a ball; the single tick after
    // them brings it.
    Run(SPAWN_DURATION - FRAME);
    EXPECT_TRUE(spawns.empty());
    engine.Tick(FRAME);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].user, UserType::Player);
    Run(PREPARE_DURATION);
    EXPECT_TRUE(input->AllowUpdateShootInputs());

    // The idle opponent's ball waits ready and never flies.
    Run(10.0);
    for (const GameBallShotRequestedEventArgs& shot : shots) EXPECT_EQ(shot.UserType, UserType::Player);
    EXPECT_EQ(ball->UserBallState(UserType::Enemy), BallState::Shooting);
}

// The clock only asks for the finish. Nothing in this test answers, so the state stays Playing,
// and three more seconds show that the request is not repeated. Tests that need the answer call
// TurnFinishSequence themselves.
TEST_F(GameplayModuleTest, TheEndOfThePeriodAsksForTheTurnFinishOnce) {
    StartPeriod();
    int requests = 0;
    state->OnTurnFinishSequenceRequestedEvent.Add(
        [&](Core::KEventSender, const RequestTurnFinishSequenceEventArgs&) { ++requests; });
    // The turn's clock began in the frame that ended the countdown, inside StartPeriod, so the
    // full duration less one frame is still to run.
    Run(state->TurnDurationSeconds() - FRAME);
    EXPECT_EQ(requests, 0);
    engine.Tick(FRAME);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(state->State(), GameState::Playing) << "the play field answers the request";
    Run(3.0);
    EXPECT_EQ(requests, 1);
}

TEST_F(GameplayModuleTest, ADecidedMatchFillsTheStatisticsHandsThemOnThenEndsThenSwitchesTheFingerOff) {
    // The expected total is the player's own score, not the sum of both, and the difference has no
    // sign: one basket against a three-pointer gives a total of 1 and a difference of 2.
    struct Case {
        const char* name;
        int playerOnes, enemyThrees;  // baskets
        bool throughBuzzerBeater;
        UserType winner;
        int totalScore, difference, comboScore, comboRepeats;
    };
    // Five one-pointers in a row: 1 + 1 + 1 + 1 + (1 + 1) = 6, one combo bonus point, one run.
    const std::vector<Case> cases{
        {"player ahead", 5, 1, false, UserType::Player, 6, 3, 1, 1},
        {"opponent ahead", 1, 1, true, UserType::Enemy, 1, 2, 0, 0},
        {"player ahead after a buzzer beater", 5, 0, true, UserType::Player, 6, 6, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1 so that an event that never came cannot be mistaken for one that found an
        // empty list.
        int distributedAtEvent = -1;
        int finished = 0;
        bool buzzerBeaterFlag = false;
        bool inputOnAtEvent = false;
        Data::GameStatsData recordAtEvent;
        const int distributedBefore = static_cast<int>(matchmaking->distributed.size());
        auto* tasks = App::AppManagerContainer::Find<App::AppManagerSlot::Tasks>();
        ASSERT_NE(tasks, nullptr);
        int taskReports = 0;
        // Tokens are kept because the listeners capture this pass's locals by reference. They must
        // be removed before the pass ends, or the next case would call into variables that are
        // gone.
        const Platform::EventToken reportToken = tasks->OnTaskProgressIncreasedEvent.Add(
            [&](Core::KEventSender, const Core::KEventArgs&) { ++taskReports; });
        const Platform::EventToken token =
            state->OnTurnFinishedEvent.Add([&](Core::KEventSender, const TurnFinishedEventArgs& e) {
                ++finished;
                buzzerBeaterFlag = e.DidBuzzerBeaterActived;
                distributedAtEvent = static_cast<int>(matchmaking->distributed.size());
                recordAtEvent = stats->GameStats();
                inputOnAtEvent = input->AllowUpdateShootInputs();
                EXPECT_EQ(state->State(), GameState::Ended);
            });

        // The cases share one match, and the previous one left it Ended with its scores standing.
        // Both are reset here; without it the second case would start over and count on from 6.
        state->ChangeState(GameState::Playing);
        score->Init();
        Score(UserType::Player, c.playerOnes);
        Score(UserType::Enemy, c.enemyThrees, BallPoint::ThreePts);
        input->SetAllowUpdateShootInputs(true);
        if (c.throughBuzzerBeater) {
            gameplay->ActivateBuzzerBeaterSequence(false);
            input->SetAllowUpdateShootInputs(true);  // to see it switched off after the event
            // A key for each user with an empty list means no ball is in the air, which finishes
            // the buzzer beater and the match inside this call. No frame has to run before the
            // checks.
            gameplay->UpdateUsersActiveBallList({{UserType::Player, {}}, {UserType::Enemy, {}}});
        } else {
            gameplay->TurnFinishSequence(false);
        }

        EXPECT_EQ(finished, 1);
        EXPECT_EQ(buzzerBeaterFlag, c.throughBuzzerBeater);
        EXPECT_EQ(distributedAtEvent, distributedBefore + 1) << "the record is handed on before the event";
        EXPECT_EQ(recordAtEvent.Winner, c.winner);
        EXPECT_EQ(recordAtEvent.TotalScore, c.totalScore);
        EXPECT_EQ(recordAtEvent.ScoreDifference, c.difference);
        EXPECT_EQ(recordAtEvent.ComboShotScore, c.comboScore);
        EXPECT_EQ(recordAtEvent.ComboRepeatCount, c.comboRepeats);
        EXPECT_TRUE(inputOnAtEvent) << "the finger goes off after the event";
        EXPECT_FALSE(input->AllowUpdateShootInputs());
        EXPECT_EQ(state->State(), GameState::Ended);

        // A second decision finds the match over: nothing is handed on twice.
        gameplay->TurnFinishSequence(false);
        gameplay->FinishTurn(false);
        EXPECT_EQ(finished, 1);
        // An ASSERT rather than an EXPECT, since back() below needs at least one entry.
        ASSERT_EQ(static_cast<int>(matchmaking->distributed.size()), distributedBefore + 1);
        EXPECT_EQ(matchmaking->distributed.back().first, Common::MatchType::NormalMode);
        EXPECT_EQ(matchmaking->distributed.back().second.TotalScore, c.totalScore);
        state->OnTurnFinishedEvent.Remove(token);
        tasks->OnTaskProgressIncreasedEvent.Remove(reportToken);
        // Only the player's wins of a normal match report their statistics to the tasks.
        EXPECT_EQ(taskReports > 0, c.winner == UserType::Player) << taskReports;
    }
    // The player's wins reach the leaderboard manager, which the container makes.
    EXPECT_EQ(Core::MissingLine::Count(log, "GameplayModule", "LeaderboardManager"), 0);
}

TEST_F(GameplayModuleTest, OnlyTheMatchThatBringsTheCareerCountToTheInterstitialsCountAsksForTheValueTag) {
    App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
    // The fixture does not load this repository, and the career count is written into its data
    // below.
    repositories.LoadRepository(
        *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Stats>()));
    const int matchCount = App::ConfigRepositoryContainer::Instance()
                               .Get<App::ConfigRepositorySlot::AdConfig>()
                               ->DataCollection()
                               ->InterstitialAdsConfig.MatchCount;
    // Keeps the lowest case, one below the configured count, from going negative.
    ASSERT_GT(matchCount, 0);
    // The recording matchmaking does not count the match: the count is set as it stands after it.
    for (int careerAfter : {matchCount - 1, matchCount, matchCount + 1}) {
        SCOPED_TRACE(careerAfter);
        repositories.Get<App::RepositorySlot::Stats>()
            ->DataCollection()
            ->StatsData.CareerData.TotalMatchCount = careerAfter;
        // A capture of its own for each case, so requests of earlier cases are not counted. The
        // request is recognised by its log line.
        Platform::LogCapture asked;
        state->ChangeState(GameState::Playing);
        score->Init();
        gameplay->FinishTurn(false);
        const auto requests =
            std::ranges::count_if(asked.Lines(), [](const auto& l) { return l.text == "GetLTV"; });
        EXPECT_EQ(requests, careerAfter == matchCount ? 1 : 0);
    }
    EXPECT_EQ(Core::MissingLine::Count(log, "GameplayModule", "SkAdNetworkManager"), 0);
}

TEST_F(GameplayModuleTest, ALevelScoreAtTheDecisionIsAWinForTheOpponentOnlyWhenTheMatchIsEndedAnyway) {
    StartPeriod();
    // Two ones against one two is level at 2. Two baskets in a row bring no combo point that would
    // break the tie.
    Score(UserType::Player, 2);
    Score(UserType::Enemy, 1, BallPoint::TwoPts);
    // FinishTurn ends the match without offering extra time; TurnFinishSequence is the call that
    // does so on a level score.
    gameplay->FinishTurn(false);
    EXPECT_EQ(stats->GameStats().Winner, UserType::Enemy) << "the opponent wins on greater or equal";
    EXPECT_EQ(stats->GameStats().ScoreDifference, 0);
}

TEST_F(GameplayModuleTest, AQuitMatchGetsNoEndFields) {
    StartPeriod();
    Score(UserType::Player, 3);
    // Quitting takes the match out of play before the finish is called, so the three points scored
    // never reach the record and nothing is handed on.
    state->QuitGame();
    gameplay->FinishTurn(false);
    EXPECT_EQ(stats->GameStats().TotalScore, 0);
    EXPECT_TRUE(matchmaking->distributed.empty());
}

TEST_F(GameplayModuleTest, ATieGivesTwentySecondsAndTheFingerBackAndNothingIsHandedOn) {
    StartPeriodWithBallsReady();
    // The prepare second already came off the turn's clock, so only the rest is run to reach its
    // end.
    Run(state->TurnDurationSeconds() - PREPARE_DURATION);
    ASSERT_FALSE(state->Timer()->IsWorking()) << "the horn";
    Score(UserType::Player, 1, BallPoint::TwoPts);
    Score(UserType::Enemy, 1, BallPoint::TwoPts);
    int extra = 0;
    state->OnExtraTimeGaveEvent.Add([&](Core::KEventSender, const ExtraTimeGaveEventArgs&) { ++extra; });
    // Switched off by hand, so that finding it on afterwards proves the extra time gave it back.
    input->SetAllowUpdateShootInputs(false);

    gameplay->TurnFinishSequence(false);
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(state->State(), GameState::Playing);
    EXPECT_NEAR(state->GetTurnTimeLeft(), Config::EXTRA_TIME_DURATION, 1e-6);
    // Only the total grows by the 20 seconds; TurnDurationSeconds keeps the length of the normal
    // period.
    EXPECT_FLOAT_EQ(state->TotalTurnTime(), state->TurnDurationSeconds() + 20.0f);
    EXPECT_TRUE(input->AllowUpdateShootInputs()) << "the player's ball is still ready";
    EXPECT_TRUE(matchmaking->distributed.empty());

    // The ball cycle goes on where it stood.
    Release();
    ASSERT_EQ(shots.size(), 1u);
}

TEST_F(GameplayModuleTest, TheBuzzerBeaterHoldsTheBallTimersAndATieLetsThemRunOnFromWhereTheyStood) {
    StartPeriodWithBallsReady();
    Release();  // the player's spawn timer runs
    // Leaves 1.0 of the 1.5 seconds on the player's spawn timer when the buzzer beater begins.
    Run(0.5);
    int pauses = 0, resumes = 0;
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        BallTimer(user)->OnPause.Add([&](KTimer&, float) { ++pauses; });
        BallTimer(user)->OnResume.Add([&](KTimer&, float) { ++resumes; });
    }

    spawns.clear();
    gameplay->ActivateBuzzerBeaterSequence(false);
    EXPECT_EQ(state->State(), GameState::BuzzerBeater);
    // Both timers report a pause, though the opponent's had already run out after its prepare.
    EXPECT_EQ(pauses, 2);
    EXPECT_FALSE(input->AllowUpdateShootInputs());
    EXPECT_TRUE(gameplay->AllowUpdateUsersActiveBallList());
    Run(5.0);
    EXPECT_TRUE(spawns.empty()) << "no ball spawns in the buzzer beater";

    // The last ball in the air is gone with the scores level.
    gameplay->UpdateUsersActiveBallList({});
    EXPECT_EQ(resumes, 2);
    EXPECT_EQ(state->State(), GameState::Playing);
    // 1.5 - 0.5 - 0.125 = 0.875 s, seven frames without a ball, and the eighth brings it. The five
    // seconds spent in the buzzer beater do not count.
    Run(SPAWN_DURATION - 0.5 - FRAME);
    EXPECT_TRUE(spawns.empty());
    engine.Tick(FRAME);
    ASSERT_EQ(spawns.size(), 1u) << "a second after the resume, what was left of the spawn time";
    EXPECT_EQ(spawns[0].user, UserType::Player);
}

// Leaving the buzzer beater restarts even a timer that had run out, for its full time. The
// player's ball, shot meanwhile, therefore follows after the prepare time of 1.0 s instead of the
// spawn time of 1.5 s, while the opponent's, still ready, stays as it was.
TEST_F(GameplayModuleTest, ATimerThatHadFinishedBeforeTheHornRunsOnceMoreAndItsStopIsHandled) {
    StartPeriodWithBallsReady();
    ASSERT_FALSE(BallTimer(UserType::Player)->IsWorking()) << "the prepare time is over";
    gameplay->ActivateBuzzerBeaterSequence(false);
    gameplay->FinishBuzzerBeaterSequence();  // level at 0-0: extra time
    ASSERT_EQ(state->State(), GameState::Playing);
    EXPECT_TRUE(BallTimer(UserType::Player)->IsWorking()) << "the finished prepare timer runs again";

    // The shot's spawn timer cannot start while that run goes on: the next ball follows it.
    Release();
    ASSERT_EQ(shots.size(), 1u);
    spawns.clear();
    Run(PREPARE_DURATION - FRAME);
    EXPECT_TRUE(spawns.empty());
    engine.Tick(FRAME);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].user, UserType::Player);
    EXPECT_EQ(ball->UserBallState(UserType::Enemy), BallState::Shooting)
        << "the opponent's run changed nothing";
}

TEST_F(GameplayModuleTest, OnlyABuzzerBeaterWithNoBallInTheAirIsFinished) {
    Platform::SceneObject* object = Platform::SceneObject::Create("Ball");
    BallController* flying = object->AddBehaviour<BallController>();
    const GameplayModule::UsersActiveBalls none{{UserType::Player, {}}, {UserType::Enemy, {}}};
    // Only the opponent has a ball here: one in either user's list is enough to keep the buzzer
    // beater going.
    const GameplayModule::UsersActiveBalls enemyBall{{UserType::Player, {}}, {UserType::Enemy, {flying}}};
    EXPECT_FALSE(GameplayModule::IsAnyBallInTheAir({}));
    EXPECT_FALSE(GameplayModule::IsAnyBallInTheAir(none));
    EXPECT_TRUE(GameplayModule::IsAnyBallInTheAir(enemyBall));
    EXPECT_TRUE(GameplayModule::IsAnyBallInTheAir({{UserType::Player, {flying}}}));

    StartPeriod();
    int finished = 0;
    state->OnBuzzerBeaterFinishedEvent.Add(
        [&](Core::KEventSender, const BuzzerBeaterFinishedEventArgs&) { ++finished; });
    // One point ahead, so the finish ends the match; at a level score it would go to extra time
    // and the Ended checks would fail.
    Score(UserType::Player, 1);

    // While the period runs an empty list is no reason to end the match.
    gameplay->UpdateUsersActiveBallList(none);
    gameplay->FinishBuzzerBeaterSequence();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(state->State(), GameState::Playing);

    gameplay->ActivateBuzzerBeaterSequence(true);
    gameplay->UpdateUsersActiveBallList(enemyBall);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(state->State(), GameState::BuzzerBeater);
    gameplay->UpdateUsersActiveBallList(none);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(state->State(), GameState::Ended);
    // The match is over by now, and a further empty list must not finish it a second time.
    gameplay->UpdateUsersActiveBallList(none);
    EXPECT_EQ(finished, 1);
}

TEST_F(GameplayModuleTest, ARestartNeedsTheCourtsEntryInCoinsOrGemsAndNoOtherCurrency) {
    Data::CourtConfigDataRepositoryCollection* courts = App::ConfigRepositoryContainer::Instance()
                                                            .Get<App::ConfigRepositorySlot::CourtConfig>()
                                                            ->DataCollection();
    ASSERT_NE(courts, nullptr);
    courts->CourtConfigInfoDataList.clear();
    courts->CourtConfigInfoDataList.emplace_back().Id = COURT_ID;
    // Refers into the one court in the list, so each case below changes the price in place.
    Data::CourtEntryCurrencyRequirementsConfig& entry =
        courts->CourtConfigInfoDataList.back().CourtEntryRequirementsConfig.CurrencyRequirementsConfig;
    auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>();
    ASSERT_NE(currency, nullptr);

    struct Case {
        const char* type;
        int fee, coins, gems;
        bool allowed;
    };
    // Having exactly the fee is enough, and the other currency never makes up for a lack: 99 coins
    // are refused against 100 even with 500 gems. A type that is neither GO nor GM is refused even
    // when the fee is 0.
    for (const Case& c : std::vector<Case>{
             {"GO", 100, 100, 0, true},
             {"GO", 100, 99, 500, false},
             {"GM", 5, 0, 5, true},
             {"GM", 5, 1000, 4, false},
             {"RM", 0, 1000, 1000, false},
             {"", 0, 1000, 1000, false},
         }) {
        entry.VCType = c.type;
        entry.Value = c.fee;
        currency->UpdateCoin(c.coins);
        currency->UpdateGem(c.gems);
        EXPECT_EQ(gameplay->AllowRestartGame(), c.allowed)
            << c.type << " " << c.fee << ", coins " << c.coins << ", gems " << c.gems;
    }

    // The match is still on court 1, which the config now lacks. The fee is 0 and 1000 coins
    // remain from the last case, so the unknown court is the only thing left to refuse the
    // restart.
    courts->CourtConfigInfoDataList.back().Id = "2";
    entry.VCType = "GO";
    EXPECT_FALSE(gameplay->AllowRestartGame()) << "a court the config does not know";
}

TEST_F(GameplayModuleTest, TheOpponentsVelocityIsZeroWithoutItsHoop) {
    EXPECT_EQ(gameplay->GetVelocity(UserType::Enemy), Vec2{});
    EXPECT_EQ(Core::MissingLine::Count(log, "GameplayModule", "HoopController"), 1);
}

// The opponent's pace: its shot timer starts after each prepare with a delay drawn from the
// generated opponent's range, fires the shot, and waits through the buzzer beater.
class GameplayModuleOpponentTest : public GameplayModuleTest {
protected:
    // The base constructor has already launched the match when this body runs. The cast result is
    // checked in each test, as an ASSERT cannot stand in a constructor.
    GameplayModuleOpponentTest() {
        Data::OpponentInfo info;
        info.ShootTimeRange = {2.0f, 3.0f};
        // The pace is read at each prepare, so the opponent may come after the match is placed.
        managers->Set<App::AppManagerSlot::Opponent>(std::make_unique<Testing::ReadyOpponent>(info));
        ai = dynamic_cast<GameAIModule*>(container->Game()->At(GameModuleSlot::AI));
    }
    GameAIModule* ai = nullptr;
};

TEST_F(GameplayModuleOpponentTest, AfterThePrepareTheShotTimerRunsADelayInThePaceAndThenTheOpponentShoots) {
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(ai->ShotTimer(), nullptr);
    StartPeriod();
    EXPECT_FALSE(ai->ShotTimer()->IsWorking()) << "not after a spawn";
    Run(PREPARE_DURATION);
    ASSERT_TRUE(ai->ShotTimer()->IsWorking());
    const double delay = ai->ShotTimer()->TimeLeft();
    EXPECT_GE(delay, 2.0);
    EXPECT_LE(delay, 3.0);
    // The drawn delay need not be a whole number of frames, so the check leaves a margin: two
    // frames early nothing has flown, and after three more, one frame past the delay, the shot
    // must be out. A delay of 2.4 s is checked at about 2.15 and 2.525.
    Run(delay - 2 * FRAME);
    EXPECT_TRUE(shots.empty());
    Run(3 * FRAME);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].UserType, UserType::Enemy);
    EXPECT_EQ(ball->UserBallState(UserType::Enemy), BallState::Spawning);
    EXPECT_EQ(ClipCount(GameplayModule::BALL_SHOT_CLIP), 0) << "only the player's shot plays its clip";
}

TEST_F(GameplayModuleOpponentTest, TheBuzzerBeaterPausesTheShotTimerAndItsEndResumesIt) {
    ASSERT_NE(ai, nullptr);
    StartPeriodWithBallsReady();
    ASSERT_TRUE(ai->ShotTimer()->IsWorking());
    int pauses = 0, resumes = 0;
    ai->ShotTimer()->OnPause.Add([&](KTimer&, float) { ++pauses; });
    ai->ShotTimer()->OnResume.Add([&](KTimer&, float) { ++resumes; });
    gameplay->ActivateBuzzerBeaterSequence(false);
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(ai->ShotTimer()->IsWorking());
    // Longer than the longest delay of 3 seconds, so a timer that was not really paused would have
    // fired by now.
    Run(5.0);
    EXPECT_TRUE(shots.empty()) << "no shot in the buzzer beater";
    gameplay->UpdateUsersActiveBallList({});  // level: extra time
    EXPECT_EQ(resumes, 1);
    // Covers the longest delay but cannot hold a second shot: after the first, spawning (1.5),
    // preparing (1.0) and at least 2.0 of delay take 4.5 seconds.
    Run(3.0);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].UserType, UserType::Enemy);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
