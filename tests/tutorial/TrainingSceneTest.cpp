// Training's scene and ball cycle as the game wires them: "05-Training" launches its managers
// (Starting, time scale 1, physics step 0.0166 s), its screen starts the introduction, and the
// first ball spawns only once the introduction has ended; then ball after ball is prepared a
// second after its spawn, shot on release and followed by the next after the court's spawn
// wait, until the player leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "TrainingTestSupport.h"
#include "app/AppController.h"
#include "app/Config.h"
#include "app/RepositoryContainer.h"
#include "common/CourtConfigData.h"
#include "framework/core/KMissing.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Engine.h"
#include "tutorial/application/data/TrainingConfig.h"
#include "tutorial/presentation/training/TrainingAnimationController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingShootAreaController.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

using BallState = TrainingBallModule::BallState;

TEST_F(TrainingSceneTest, TheSceneStartsInStartingAndSpawnsTheFirstBallOnlyAfterTheIntroduction) {
    ASSERT_NE(TrainingManagerContainer::Instance(), nullptr);
    EXPECT_TRUE(Container().IsAllManagersReady());
    EXPECT_EQ(&Input().Object(), &Container().Object());
    EXPECT_EQ(appController->ActiveAppState(), App::AppState::Training);
    EXPECT_EQ(Platform::Time::TimeScale(), App::Config::DEFAULT_TIME_SCALE);
    EXPECT_FLOAT_EQ(Platform::Time::FixedDeltaTime(), App::Config::DEFAULT_FIXED_DELTA_TIME);
    EXPECT_EQ(State().GamePauseMenuState(), Game::GamePauseMenuState::Disabled);
    EXPECT_EQ(Core::MissingLine::Count(log, "TrainingSceneInitializer"), 0);
    const auto clips = PlayedClips();
    EXPECT_TRUE(std::any_of(clips.begin(), clips.end(), [](const auto& clip) {
        return clip.first == "GameAmbienceCourt1_MusicAudioData";
    }));

    int rounds = 0;
    State().OnRoundStartedEvent.Add(
        [&rounds](Core::KEventSender, const RoundStartedEventArgs&) { ++rounds; });
    // The introduction plays; a second start while it does changes nothing.
    const UI::Views::AnimViewController* intro =
        TrainingAnimationController::Instance()->References().LetsMakesSomeShot;
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->Object().ActiveSelf());
    Seconds(1.5f);
    EXPECT_EQ(State().State(), Game::GameState::Starting);
    EXPECT_TRUE(Ball().BallDataList().empty()) << "no ball during the introduction";
    EXPECT_FALSE(Input().AllowUpdateShootInputs());

    ASSERT_TRUE(RunUntil([] { return State().State() == Game::GameState::Playing; }, 2.0f));
    EXPECT_FALSE(intro->Object().ActiveSelf());
    ASSERT_EQ(Ball().BallDataList().size(), 1u);
    EXPECT_EQ(Ball().UserBallState(), BallState::Preparing);
    ASSERT_NE(Balls().LastSpawnedBall(), nullptr);
    Gameplay().StartRound();
    EXPECT_EQ(rounds, 0) << "StartRound once Playing does nothing";

    // The spawned ball rests in its zone on the player's (left) side; its zone's line is lit.
    const TrainingBallSpawnRequestedEventArgs& spawn = Ball().BallDataList().front();
    EXPECT_LT(spawn.SpawnPosition.x, 0.0f);
    const char* lines[] = {"OnePtShootLine", "TwoPtsShootLine", "ThreePtsShootLine"};
    for (int i = 0; i < 3; ++i) {
        const Platform::SceneObject* line =
            Field().Object().FindChild(std::string("ShootArea/LeftHoopShootLines/") + lines[i]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->ActiveSelf(), i + 1 == static_cast<int>(spawn.ScoreValue)) << lines[i];
    }
    EXPECT_FALSE(Field().Object().FindChild("ShootArea/RightHoopShootLines")->ActiveSelf());
    EXPECT_FALSE(Field().Object().FindChild("Hoops/RightHoop")->ActiveSelf()) << "one hoop shows";
    EXPECT_TRUE(Field().Object().FindChild("Hoops/LeftHoop")->ActiveSelf());

    // A second later the ball may be shot: the touch is read exactly now.
    Seconds(0.9f);
    EXPECT_EQ(Ball().UserBallState(), BallState::Preparing);
    ASSERT_TRUE(RunUntil([] { return Ball().UserBallState() == BallState::Shooting; }, 0.2f));
    EXPECT_TRUE(Input().AllowUpdateShootInputs());
    EXPECT_EQ(Balls().LastSpawnedBall()->State, Game::BallState::Shooting);
}

TEST_F(TrainingSceneTest, EachReleaseShootsOnceAndTheNextBallFollowsAfterTheCourtsSpawnWait) {
    ToFirstShot();
    const Data::CourtConfigInfoData* court =
        managers->Get<App::AppManagerSlot::Court>()->GetCourtConfigInfoData(
            Data::TrainingConfig::TRAINING_COURT_ID);
    ASSERT_NE(court, nullptr);
    std::vector<Platform::Vec2> shots;
    Ball().OnBallShotRequestedEvent.Add(
        [&shots](Core::KEventSender, const TrainingBallShotRequestedEventArgs& e) {
            shots.push_back(e.Velocity);
        });

    // A bare tap before any drag shoots the last aim: nothing, zero.
    Shot();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(Ball().PlayerTotalShotCount(), 1);
    EXPECT_EQ(PlayedCount(TrainingGameplayModule::BALL_SHOT_CLIP), 1);
    EXPECT_EQ(Ball().UserBallState(), BallState::Spawning);
    EXPECT_FALSE(Input().AllowUpdateShootInputs());
    EXPECT_EQ(Balls().LastSpawnedBall(), nullptr);
    ASSERT_EQ(Field().ActiveBallList().size(), 1u) << "the shot ball is watched for a basket";

    // The next ball spawns after the court's wait, not before.
    Seconds(court->BallSpawnDuration - 0.1f);
    EXPECT_EQ(Ball().BallDataList().size(), 1u);
    ASSERT_TRUE(RunUntil([] { return Ball().BallDataList().size() == 2u; }, 0.2f));
    // A release while the new ball is still preparing shoots nothing.
    Shot({0.0f, -200.0f});
    EXPECT_EQ(shots.size(), 1u);
    ASSERT_TRUE(RunUntil([] { return Ball().UserBallState() == BallState::Shooting; }, 1.1f));

    // A drag aims; the release shoots that aim, and the aim is kept for a later bare tap.
    Shot({-60.0f, 150.0f});
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].x, Ball().InitialVelocity().x);
    EXPECT_EQ(shots[1].y, Ball().InitialVelocity().y);
    EXPECT_GT(shots[1].Length(), 9.0f);
    EXPECT_EQ(Ball().PlayerTotalShotCount(), 2);
}

TEST_F(TrainingSceneTest, TheSnapEventComesBeforeTheVelocityAndNeverSnapsWithAssistOff) {
    ToFirstShot();
    std::vector<std::string> events;
    Ball().OnSnapStateChangedEvent.Add(
        [&events](Core::KEventSender, const TrainingBallSnapStateChangedEventArgs& e) {
            events.push_back(e.IsSnapped ? "snapped" : "free");
        });
    Ball().OnVelocityCalculatedEvent.Add(
        [&events](Core::KEventSender, const TrainingBallVelocityCalculatedEventArgs&) {
            events.push_back("velocity");
        });

    // A drag whose own velocity is the assisted one snaps onto it.
    const Platform::Vec2 snap = Ball().GetSnapVelocity();
    ASSERT_GT(snap.Length(), 1.0f);
    const Platform::Vec2 pull =
        snap - App::Config::BALL_DIRECTION_ON_FIRST_TOUCH * App::Config::BALL_VELOCITY_ON_FIRST_TOUCH;
    Ball().SetVelocity(pull.Normalized(), pull.Length() / App::Config::BALL_FORCE_MULTIPLIER);
    EXPECT_EQ(events, (std::vector<std::string>{"snapped", "velocity"}));
    EXPECT_NEAR(Ball().InitialVelocity().x, snap.x, 1e-4f);

    // With the assist off the same drag is the player's own, and the event still comes.
    Ball().ReverseAllowSnap();
    events.clear();
    Ball().SetVelocity(pull.Normalized(), pull.Length() / App::Config::BALL_FORCE_MULTIPLIER);
    EXPECT_EQ(events, (std::vector<std::string>{"free", "velocity"}));
}

TEST_F(TrainingSceneTest, LeavingEndsTrainingHidesTheMenuAndEndsTheManagersOnlyOnceTheLobbyIsActive) {
    ToFirstShot();
    Game::GameplaySettingsMenuUI* menu = Screen().GameplaySettingsMenuUI();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Visible());
    int finished = 0;
    State().OnTrainingFinishedEvent.Add(
        [&finished](Core::KEventSender, const TrainingFinishedEventArgs&) { ++finished; });
    State().FinishTraining();
    EXPECT_EQ(State().State(), Game::GameState::Ended);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(menu->Visible());
    // The waits that end now spawn and prepare nothing.
    const std::size_t spawned = Ball().BallDataList().size();
    Shot({60.0f, -150.0f});
    Seconds(3.0f);
    EXPECT_EQ(Ball().BallDataList().size(), spawned);
    EXPECT_TRUE(Container().IsAllManagersReady()) << "still launched until the next scene is active";
    EXPECT_NE(Container().State(), nullptr);
}

// Every player file of the data folder ("Data/..."), with its last write; a save writes one.
std::map<std::string, std::filesystem::file_time_type> DataFiles() {
    std::map<std::string, std::filesystem::file_time_type> files;
    std::error_code error;
    const std::filesystem::path data = std::filesystem::path(Platform::DataFolder::Path()) / "Data";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data, error))
        if (entry.is_regular_file()) files[entry.path().string()] = entry.last_write_time();
    return files;
}

TEST_F(TrainingSceneTest, AVisitSavesNothing) {
    const auto before = DataFiles();
    ToFirstShot();
    Shot({60.0f, -150.0f});
    ASSERT_TRUE(RunUntil([] { return Ball().UserBallState() == BallState::Shooting; }, 5.0f));
    Shot();
    Seconds(2.0f);
    State().FinishTraining();
    Seconds(1.0f);
    EXPECT_EQ(DataFiles(), before);
}

// The hand shows before a level-1 player's first and second shots only, never above level 1.
TEST_F(TrainingSceneTest, TheHandShowsAtLevelOneBeforeTheFirstTwoShotsOnly) {
    auto* levels = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>();
    if (levels->DataCollection() == nullptr) levels->Load();
    const Platform::SceneObject* hand =
        TrainingAnimationController::Instance()->Object().FindChild("HandAnimation/HandAnimationContainer");
    ASSERT_NE(hand, nullptr);
    const struct {
        int level;
        bool shown[3];
    } cases[] = {{1, {true, true, false}}, {2, {false, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        levels->DataCollection()->PlayerLevelData.Level = c.level;
        if (c.level == 2) {
            // A new visit: the shot count starts again.
            engine.Scenes().LoadImmediately("05-Training");
            engine.Tick(FRAME);
            hand = TrainingAnimationController::Instance()->Object().FindChild(
                "HandAnimation/HandAnimationContainer");
            EXPECT_EQ(Ball().PlayerTotalShotCount(), 0);
            EXPECT_TRUE(Ball().AllowSnap());
            EXPECT_EQ(State().State(), Game::GameState::Starting);
        }
        ToFirstShot();
        for (int shot = 0; shot < 3; ++shot) {
            EXPECT_EQ(hand->ActiveSelf(), c.shown[shot]) << "before shot " << shot + 1;
            Shot();
            EXPECT_FALSE(hand->ActiveSelf()) << "the shot stops it";
            ASSERT_TRUE(RunUntil([] { return Ball().UserBallState() == BallState::Shooting; }, 5.0f));
        }
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
