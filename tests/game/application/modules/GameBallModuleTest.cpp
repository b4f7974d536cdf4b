/*
 * Drives one ball module through its spawn, prepare and shoot steps on a simulated clock and
 * checks the spots, point values, shot counters and velocities it gives out. The fixture first
 * fills the places the module reads from: the static effect tables, the registered match scene,
 * the game mode in the app state, and the level and settings repositories. Only then does it call
 * Begin, which starts both users' spawn waits. Spots are drawn at random, so the tests check
 * relations such as mirroring, bounds and queue order rather than fixed coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/SpawnAreasMatchScene.h"
#include "game/application/GameConfig.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/ShotVelocity.h"
#include "game/presentation/hoop/HoopController.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"

using namespace Tessaly;
using Platform::Vec2;
using Platform::Vec3;
using Swishvale::App::Config;
using Swishvale::Common::BallPoint;
using Swishvale::Common::HoopSide;
using Swishvale::Common::UserType;
using Swishvale::Game::GameBallModule;
using Swishvale::Game::GameBallSpawnRequestedEventArgs;
using Swishvale::Game::GameConfig;
namespace GameData = Swishvale::Game;

namespace {

// Reaches the module through the game mode's BallSpawnDuration. The cycle test relies on it: after
// a shot, 1.4 s must pass without a stop and the next 0.1 s must bring one.
constexpr float SPAWN_DURATION = 1.5f;
// Distances between a spot and the hoop are measured along x from here, so the 3.0 limit used
// below falls at x = -4.4.
constexpr float CLEAN_SHOT_X = -7.4f;

// The court's spawn areas as the match scene hands them out: the left half of the suggested
// court and its mirror.
GameData::Testing::SpawnAreasMatchScene SuggestedCourt() {
    // The right half is the left half with x negated and y kept, so a mirrored spot still lies in
    // the other side's area. The band runs from y = -3.6 up to -2.2. The last row holds one fixed
    // spot per side, used while the opponent's locked three card is active.
    return {{{HoopSide::Left, {-4.8f, -3.7f}, {-3.7f, -2.6f}, {-2.6f, -1.5f}},
             {HoopSide::Right, {4.8f, 3.7f}, {3.7f, 2.6f}, {2.6f, 1.5f}}},
            {-3.6f, -2.2f},
            {{HoopSide::Left, {-2.0f, -2.9f}}, {HoopSide::Right, {2.0f, -2.9f}}}};
}

class GameBallModuleTest : public ::testing::Test {
protected:
    // The order matters: repositories and the game mode have to be in place before the module
    // begins, and the timer service needs its first frame before the module's timers are asked of
    // it.
    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run.
        Platform::Random::SetSeed(23);
        // The effect tables are static and outlive a test, so an entry switched on by one test,
        // such as the locked three, has to be put back here for the next.
        GameConfig::Init();
        // The registration holds a pointer to the fixture's own scene. Hoops that a test adds to
        // it later are therefore seen by the module, and TearDown has to withdraw the pointer
        // before the scene is destroyed.
        Config::RegisterMatchScene(&scene);

        Platform::SceneObject* object = Platform::SceneObject::Create("ServiceContainer");
        services = object->AddBehaviour<Swishvale::App::ServiceContainer>();
        timers = object->CreateChild("TimerService")
                     ->AddBehaviour<Swishvale::Infrastructure::Services::TimerService>();
        services->SetSceneServices(nullptr, timers,
                                   object->CreateChild("AudioService")
                                       ->AddBehaviour<Swishvale::Infrastructure::Services::AudioService>());

        managers = Platform::SceneObject::Create("AppManagerContainer")
                       ->AddBehaviour<Swishvale::App::AppManagerContainer>();
        managers->Init();
        auto* appState = managers->Object()
                             .CreateChild("AppStateManager")
                             ->AddBehaviour<Swishvale::App::AppStateManager>();
        managers->SetSceneManagers(nullptr, appState);
        Swishvale::Data::GameplayModeConfigData mode;
        mode.BallSpawnDuration = SPAWN_DURATION;
        // Hands the mode to the app state, which is where the module finds the spawn duration.
        appState->OnStartMatchmaking(mode);

        Swishvale::App::RepositoryContainer& repositories = Swishvale::App::RepositoryContainer::Instance();
        repositories.Init();
        // SetLevel writes straight into the loaded collection, so the level data has to be loaded
        // before it is called.
        repositories.Get<Swishvale::App::RepositorySlot::Level>()->Load();
        repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<Swishvale::App::RepositorySlot::Settings>()));
        // Aim assist is given on level 1 and refused on level 2, so the tests start with it
        // available.
        SetLevel(1);
        engine.Tick(0.02f);  // the timer service starts

        module.Begin();
    }
    void TearDown() override { Config::UnregisterMatchScene(&scene); }

    // Changes the loaded record in place; the module reads the level when asked, so the next
    // AllowSnap call already follows the new value.
    static void SetLevel(int level) {
        Swishvale::App::RepositoryContainer::Instance().Get<Swishvale::App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level =
            level;
    }
    // The player's side decides which way the push without a drag points: x is -2.4 for the left
    // hoop and 2.4 for the right.
    static void SetHoopSide(HoopSide side) {
        Swishvale::App::RepositoryContainer::Instance().Get<Swishvale::App::RepositorySlot::Settings>()->SetPlayerHoopSide(side);
    }
    // Frames of `dt` seconds until `seconds` have passed.
    void Advance(float seconds, float dt = 0.1f) {
        // The small slack keeps rounding in the summed t from adding a frame. For 0.4 s at 0.1 the
        // loop ticks at t = 0, 0.1, 0.2 and 0.3, then stops because 0.4 is not below 0.3999.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) engine.Tick(dt);
    }

    // Declared first and so destroyed last, after the module and the other members that are used
    // while it runs.
    Platform::Engine engine;
    Tessaly::Testing::ContainerTestFolders folders;
    // Collects the log lines that the tests count to see whether a missing object was reported,
    // and how often.
    Platform::LogCapture log;
    GameData::Testing::SpawnAreasMatchScene scene = SuggestedCourt();
    // This and the next two are plain pointers into scene objects; the fixture does not delete
    // them.
    Swishvale::App::ServiceContainer* services = nullptr;
    Swishvale::Infrastructure::Services::TimerService* timers = nullptr;
    Swishvale::App::AppManagerContainer* managers = nullptr;
    // Declared last, so it is destroyed before the scene, the log and the engine.
    GameBallModule module;
};

}  // namespace

TEST_F(GameBallModuleTest, BeginStartsBothUsersSpawningWithTheirTimers) {
    for (UserType user : {UserType::Player, UserType::Enemy}) {
        EXPECT_EQ(module.UserBallState(user), GameBallModule::BallState::Spawning);
        EXPECT_FALSE(module.HasBallDataInDictionary(user));
        // Nothing has spawned yet, so the last position is the zero vector and the last value its
        // starting one-pointer.
        EXPECT_EQ(module.LastSpawnedBallPositionDictionary().at(user), Vec3{});
        EXPECT_EQ(module.LastSpawnedBallPointDictionary().at(user), BallPoint::OnePt);
    }
    // Asking the service for a name already in use gives back the existing timer, so equality
    // shows that the module's timers are registered under these names.
    EXPECT_EQ(module.UserTimers().at(UserType::Player), timers->CreateTimer("GameBallModule_Player"));
    EXPECT_EQ(module.UserTimers().at(UserType::Enemy), timers->CreateTimer("GameBallModule_Enemy"));
}

TEST_F(GameBallModuleTest, TheOtherUserTakesTheSpotsInOrderMirrored) {
    std::vector<GameBallSpawnRequestedEventArgs> spawned;
    module.OnBallSpawnRequestedEvent.Add(
        [&](Core::KEventSender, const GameBallSpawnRequestedEventArgs& e) { spawned.push_back(e); });

    // Each of these draws a new spot and queues it under the player, for the enemy to take later.
    for (int i = 0; i < 3; ++i) module.SpawnBall(UserType::Player, HoopSide::Left);
    ASSERT_EQ(spawned.size(), 3u);
    ASSERT_EQ(module.BallDataDictionary().at(UserType::Player).size(), 3u);

    for (int i = 0; i < 3; ++i) {
        module.SpawnBall(UserType::Enemy, HoopSide::Right);
        // Both references are taken after the spawn, because the handler's push_back may move the
        // vector's storage.
        const GameBallSpawnRequestedEventArgs& mine = spawned[i];
        const GameBallSpawnRequestedEventArgs& theirs = spawned.back();
        EXPECT_EQ(theirs.UserType, UserType::Enemy);
        // Round i has to match the player's i-th spot, which shows first in, first out: x changes
        // sign, y and the value stay.
        EXPECT_EQ(theirs.SpawnPosition, (Vec3{-mine.SpawnPosition.x, mine.SpawnPosition.y, 0.0f})) << i;
        EXPECT_EQ(theirs.ScoreValue, mine.ScoreValue) << i;
        // The queue shrinks by one per enemy spawn: 2, 1, then 0 left.
        EXPECT_EQ(module.BallDataDictionary().at(UserType::Player).size(), 2u - i);
        EXPECT_FALSE(module.HasBallDataInDictionary(UserType::Enemy)) << "a taken spot is not queued again";
    }
    // The last-spawned tables keep the mirrored position that was sent out, not the player's
    // original.
    EXPECT_EQ(module.LastSpawnedBallPositionDictionary().at(UserType::Enemy), spawned.back().SpawnPosition);
    EXPECT_EQ(module.LastSpawnedBallPointDictionary().at(UserType::Enemy), spawned.back().ScoreValue);

    // The queue is empty: the enemy draws a new spot on its own side, which the player takes next.
    module.SpawnBall(UserType::Enemy, HoopSide::Right);
    EXPECT_GT(spawned.back().SpawnPosition.x, 0.0f);
    EXPECT_EQ(module.BallDataDictionary().at(UserType::Enemy).size(), 1u);
    module.SpawnBall(UserType::Player, HoopSide::Left);
    // The entry before the last is the enemy's fresh draw. Taking it empties the enemy's queue
    // again.
    EXPECT_EQ(spawned.back().SpawnPosition.x, -spawned[spawned.size() - 2].SpawnPosition.x);
    EXPECT_FALSE(module.HasBallDataInDictionary(UserType::Enemy));
}

TEST_F(GameBallModuleTest, TheOpponentsLockedThreeUsesTheFixedSpotAndLeavesTheQueuesAlone) {
    module.SpawnBall(UserType::Enemy, HoopSide::Right);  // one spot waits for the player
    // A copy rather than a reference, since the player's later spawn removes this entry from the
    // queue.
    const GameBallSpawnRequestedEventArgs waiting = module.BallDataDictionary().at(UserType::Enemy).front();

    // The entry belongs to the enemy, yet it is the player's spawns that it pins to the fixed
    // spot.
    GameConfig::USERS_LOCKED3PTS_ACTIVE_DICTIONARY[UserType::Enemy] = true;
    std::vector<GameBallSpawnRequestedEventArgs> spawned;
    module.OnBallSpawnRequestedEvent.Add(
        [&](Core::KEventSender, const GameBallSpawnRequestedEventArgs& e) { spawned.push_back(e); });
    module.SpawnBall(UserType::Player, HoopSide::Left);
    module.SpawnBall(UserType::Player, HoopSide::Left);
    ASSERT_EQ(spawned.size(), 2u);
    for (const GameBallSpawnRequestedEventArgs& e : spawned) {
        // The left hoop's fixed spot from the scene, with z set to 0, and the same on both spawns
        // because nothing is drawn.
        EXPECT_EQ(e.SpawnPosition, (Vec3{-2.0f, -2.9f, 0.0f}));
        EXPECT_EQ(e.ScoreValue, BallPoint::ThreePts);
    }
    // Locked spawns neither take the waiting spot nor queue one of their own.
    EXPECT_EQ(module.BallDataDictionary().at(UserType::Enemy).size(), 1u);
    EXPECT_FALSE(module.HasBallDataInDictionary(UserType::Player));
    // The player's own card does not lock the player's spot: the enemy still draws normally.
    module.SpawnBall(UserType::Enemy, HoopSide::Right);
    EXPECT_EQ(module.BallDataDictionary().at(UserType::Enemy).size(), 2u);

    // Once the card ends the sequence resumes where it stood.
    GameConfig::USERS_LOCKED3PTS_ACTIVE_DICTIONARY[UserType::Enemy] = false;
    // Two enemy spots are waiting by now. The player has to get the older one, so the comparison
    // is with the copy taken at the start.
    module.SpawnBall(UserType::Player, HoopSide::Left);
    EXPECT_EQ(spawned.back().SpawnPosition.x, -waiting.SpawnPosition.x);
    EXPECT_EQ(spawned.back().ScoreValue, waiting.ScoreValue);
}

// The shares are 0.5, 0.25 and 0.25 of the range. Each edge belongs to the upper value: 0.4999 is
// still a one-pointer while 0.5 is a two-pointer. A draw of exactly 1.0 counts as a three-pointer.
TEST_F(GameBallModuleTest, ValueOfTheDrawAtTheShareEdges) {
    const std::vector<std::pair<float, BallPoint>> draws = {
        {0.0f, BallPoint::OnePt},     {0.4999f, BallPoint::OnePt},  {0.5f, BallPoint::TwoPts},
        {0.7499f, BallPoint::TwoPts}, {0.75f, BallPoint::ThreePts}, {1.0f, BallPoint::ThreePts}};
    for (const auto& [r, point] : draws) EXPECT_EQ(GameBallModule::GetSpawnArea(r), point) << r;
}

TEST_F(GameBallModuleTest, SpotsNearTheHoopStartHigherInTheBand) {
    const GameData::VerticalSpawnAreaData& band = scene.vertical;
    const GameData::ShootLineData straddling{-4.8f, -3.7f};  // 2.6 to 3.7 from the point
    int raised = 0, low = 0;
    // Enough draws to land on both sides of x = -4.4, which lies inside this line, so that both
    // rules below get exercised.
    for (int i = 0; i < 400; ++i) {
        const Vec3 spot = module.CalculateSpawnPosition(straddling, band, CLEAN_SHOT_X);
        ASSERT_GE(spot.x, -4.8f);
        ASSERT_LE(spot.x, -3.7f);
        ASSERT_LE(spot.y, band.HigherYPosition);
        EXPECT_EQ(spot.z, 0.0f);
        // Within 3.0 of the clean-shot point the lowest allowed y is raised by 1.0, here from -3.6
        // to -2.6, leaving only -2.6 to -2.2.
        if (std::fabs(spot.x - CLEAN_SHOT_X) <= 3.0f) {
            ASSERT_GE(spot.y, band.LowerYPosition + 1.0f) << spot.x;
            ++raised;
        } else if (spot.y < band.LowerYPosition + 1.0f) {
            // Reached only by far spots that lie below the raised floor, which proves that the
            // raise is not applied to them.
            ASSERT_GE(spot.y, band.LowerYPosition);
            ++low;
        }
    }
    // Without these two counts the loop could pass with one of its branches never taken.
    EXPECT_GT(raised, 0);
    EXPECT_GT(low, 0) << "far spots use the whole band";
}

// The fixture's scene lists no hoops. The module has to go on spawning without a clean-shot point
// and report the gap a single time.
TEST_F(GameBallModuleTest, WithoutTheHoopSpawnsUseTheWholeBandAndNothingSnaps) {
    module.SpawnBall(UserType::Player, HoopSide::Left);
    module.SpawnBall(UserType::Player, HoopSide::Left);
    EXPECT_EQ(Core::MissingLine::Count(log, "GameBallModule", "HoopController"), 1) << "once, not per spawn";
    // With no point to aim at, the snap velocity is zero.
    EXPECT_EQ(module.GetSnapVelocity(), Vec2{});
}

TEST_F(GameBallModuleTest, TheSnapAimsAtTheCleanShotPointOfThePlayersOwnHoop) {
    // The match scene's hoops, the enemy's listed first with a point of its own.
    std::vector<std::pair<HoopSide, Vec3>> points = {{HoopSide::Right, {7.9f, 4.1f, 0.0f}},
                                                     {HoopSide::Left, {CLEAN_SHOT_X, 3.8f, 0.0f}}};
    for (const auto& [side, point] : points) {
        Platform::SceneObject* hoop = Platform::SceneObject::Create("Hoop");
        Platform::SceneObject* cleanShot = hoop->CreateChild("CleanShotPoint");
        cleanShot->GetTransform().SetPosition(point);
        auto* controller = hoop->AddBehaviour<GameData::HoopController>();
        GameData::HoopController::SceneReferences references;
        // The controller gets the address of a transform owned by the child object, so that object
        // has to stay alive as long as the controller is used.
        references.CleanShotPoint = &cleanShot->GetTransform();
        controller->SetSceneReferences(references);
        scene.hoops.push_back({side, controller});
    }
    module.SpawnBall(UserType::Player, HoopSide::Left);

    // The expected value comes from the same SnapVelocity function, so this checks which inputs
    // the module gathers, not the formula itself.
    GameData::ShotVelocity::SnapTarget target;
    target.CleanShotPoint = {CLEAN_SHOT_X, 3.8f, 0.0f};
    target.BallPosition = module.LastSpawnedBallPositionDictionary().at(UserType::Player);
    // Entry 0 of the suggested court is the left side, the same side as the player's hoop in this
    // test.
    target.FarXPosition = scene.horizontal[0].ThreePtSpawnArea.FarXPosition;
    // The target takes gravity as a length, without its direction.
    target.Gravity = Platform::PhysicsWorld::Current().Gravity().Length();
    const Vec2 expected = GameData::ShotVelocity::SnapVelocity(target);
    // The module also returns zero when it finds no hoop, so a zero expectation would let the
    // comparison below pass for the wrong reason.
    EXPECT_NE(expected, Vec2{});
    EXPECT_EQ(module.GetSnapVelocity(), expected);
    EXPECT_EQ(Core::MissingLine::Count(log, "GameBallModule", "HoopController"), 0);
}

// Timer stops and module requests go into one list, so the final comparison proves their order as
// well as their number.
TEST_F(GameBallModuleTest, SpawnPrepareShootCycleRunsOnTheTimers) {
    std::vector<std::string> events;
    const auto& timer = module.UserTimers().at(UserType::Player);
    timer->OnStop.Add([&](Services::Timer::KTimer&, float) { events.push_back("stop"); });
    module.OnBallPrepareRequestedEvent.Add(
        [&](Core::KEventSender, const GameData::GameBallPrepareRequestedEventArgs& e) {
            events.push_back(e.UserType == UserType::Player ? "prepare player" : "prepare enemy");
        });
    module.OnBallShotRequestedEvent.Add(
        [&](Core::KEventSender, const GameData::GameBallShotRequestedEventArgs& e) {
            events.push_back("shot " + std::to_string(e.Velocity.x));
        });

    // Set before the spawn, because SpawnBall starts the prepare wait with this duration.
    GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY[UserType::Player] = 0.5f;
    module.SpawnBall(UserType::Player, HoopSide::Left);
    EXPECT_EQ(module.UserBallState(UserType::Player), GameBallModule::BallState::Preparing);
    Advance(0.4f);
    EXPECT_TRUE(events.empty());
    Advance(0.1f);
    // Running out of time gives only the timer's own stop. The module requests nothing by itself
    // here; the next step is the PrepareBall call below.
    ASSERT_EQ(events, (std::vector<std::string>{"stop"}));

    module.PrepareBall(UserType::Player);
    EXPECT_EQ(module.UserBallState(UserType::Player), GameBallModule::BallState::Shooting);
    EXPECT_FALSE(timer->IsWorking()) << "preparing starts no timer";
    module.ShootBall(UserType::Player, {2.0f, 9.0f});
    // A shot returns the user to Spawning and starts the same timer again, now for the 1.5 s spawn
    // duration.
    EXPECT_EQ(module.UserBallState(UserType::Player), GameBallModule::BallState::Spawning);
    Advance(1.4f);
    // The stop, the prepare request and the shot request; at 1.4 of 1.5 s the second stop is still
    // to come.
    EXPECT_EQ(events.size(), 3u);
    Advance(0.1f);
    // std::to_string prints six decimals, hence the form of the shot entry.
    EXPECT_EQ(events, (std::vector<std::string>{"stop", "prepare player", "shot 2.000000", "stop"}));
}

// A player's shot is counted as missed as soon as it is thrown, and a basket takes that back by
// clearing the count.
TEST_F(GameBallModuleTest, ShotCounters) {
    struct Step {
        UserType user;
        bool basket;  // the player's ball scored and left the field before this shot
        // Both counts are the player's values after the step, so an enemy row repeats the row
        // before it.
        int total;
        int missed;
    };
    // The second shot zeroes the missed count whatever it was; the enemy counts nothing.
    const std::vector<Step> steps = {
        {UserType::Player, false, 1, 1}, {UserType::Enemy, false, 1, 1},  {UserType::Player, false, 2, 0},
        {UserType::Player, false, 3, 1}, {UserType::Player, false, 4, 2}, {UserType::Player, false, 5, 3},
        {UserType::Player, true, 6, 1},  {UserType::Enemy, false, 6, 1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The reset has to come before the shot. In the seventh step the missed count goes from 3
        // to 0, and the new shot makes it 1.
        if (steps[i].basket) module.ResetShotMissedCount();
        module.ShootBall(steps[i].user, {});
        EXPECT_EQ(module.PlayerTotalShotCount(), steps[i].total) << i;
        EXPECT_EQ(module.PlayerMissedShotCount(), steps[i].missed) << i;
    }
}

// On level 1 the assist is given before the first shot, withheld at 2 shots with 0 missed, and
// given again at 5 shots with 3 missed.
TEST_F(GameBallModuleTest, AimAssistFollowsLevelAndShots) {
    EXPECT_TRUE(module.AllowSnap());
    module.ShootBall(UserType::Player, {});
    module.ShootBall(UserType::Player, {});
    EXPECT_FALSE(module.AllowSnap()) << "third shot, no misses since the second";
    // The second shot left the missed count at 0, so three more raise it to 3.
    for (int i = 0; i < 3; ++i) module.ShootBall(UserType::Player, {});
    EXPECT_TRUE(module.AllowSnap());
    SetLevel(2);
    EXPECT_FALSE(module.AllowSnap());

    // On level 2 the assisted velocity itself is not taken.
    std::vector<bool> snaps;
    module.OnSnapStateChangedEvent.Add(
        [&](Core::KEventSender, const GameData::GameBallSnapStateChangedEventArgs& e) {
            snaps.push_back(e.IsSnapped);
        });
    // The first argument is the player's own velocity, the second the assisted one. They are 1.0
    // apart in x, which is close enough to snap on level 1, so the level alone decides here.
    EXPECT_EQ(module.GetNormalOrSnappedVelocity({-3.5f, 9.75f}, {-4.5f, 9.25f}), (Vec2{-3.5f, 9.75f}));
    SetLevel(1);
    EXPECT_EQ(module.GetNormalOrSnappedVelocity({-3.5f, 9.75f}, {-4.5f, 9.25f}), (Vec2{-4.5f, 9.25f}));
    // With y unchanged the gap in x is now 4.5 - 3.49 = 1.01, just too far, and the player's own
    // velocity comes back.
    EXPECT_EQ(module.GetNormalOrSnappedVelocity({-3.49f, 9.75f}, {-4.5f, 9.25f}), (Vec2{-3.49f, 9.75f}));
    // Each of the three calls reports its outcome, including those that did not snap.
    EXPECT_EQ(snaps, (std::vector<bool>{false, true, false}));
}

TEST_F(GameBallModuleTest, SetVelocityStoresAndReportsTheNoDragPush) {
    struct Case {
        HoopSide side;
        Vec2 velocity;
    };
    for (const Case& c : {Case{HoopSide::Left, {-2.4f, 9.6f}}, Case{HoopSide::Right, {2.4f, 9.6f}}}) {
        SetHoopSide(c.side);
        std::vector<std::string> order;
        GameData::GameBallVelocityCalculatedEventArgs reported;
        // The handlers capture variables local to this pass of the loop, so the tokens are kept to
        // remove both before the pass ends.
        Platform::EventToken snap = module.OnSnapStateChangedEvent.Add(
            [&](Core::KEventSender, const GameData::GameBallSnapStateChangedEventArgs&) {
                order.push_back("snap");
            });
        Platform::EventToken velocity = module.OnVelocityCalculatedEvent.Add(
            [&](Core::KEventSender, const GameData::GameBallVelocityCalculatedEventArgs& e) {
                order.push_back("velocity");
                reported = e;
            });
        // A zero drag still gives a push. Its x points towards the player's hoop, so the side set
        // above changes only the sign.
        module.SetVelocity({}, 0.0f);
        EXPECT_NEAR(module.InitialVelocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(module.InitialVelocity().y, c.velocity.y, 1e-4f);
        EXPECT_EQ(reported.Velocity, module.InitialVelocity());
        // Multiplying by the speed restores x only if the direction has length 1: the speed is
        // about 9.895 and the direction's x about 0.2425, which gives 2.4.
        EXPECT_NEAR(reported.Direction.x * reported.Velocity.Length(), c.velocity.x, 1e-3f)
            << "unit direction";
        EXPECT_EQ(order, (std::vector<std::string>{"snap", "velocity"}));
        module.OnSnapStateChangedEvent.Remove(snap);
        module.OnVelocityCalculatedEvent.Remove(velocity);
    }
    // A shot reuses the last velocity; nothing clears it.
    module.ShootBall(UserType::Player, module.InitialVelocity());
    // The right-hand case ran last, so its positive x is the one still stored.
    EXPECT_NEAR(module.InitialVelocity().x, 2.4f, 1e-4f);
}

TEST_F(GameBallModuleTest, EndTakesBothTimersOutWithoutTheirStop) {
    int stops = 0;
    for (const auto& [user, timer] : module.UserTimers()) {
        timer->OnStop.Add([&](Services::Timer::KTimer&, float) { ++stops; });
    }
    module.SpawnBall(UserType::Player, HoopSide::Left);
    module.SpawnBall(UserType::Enemy, HoopSide::Right);
    // Copied out of the map before End, so the checks below do not depend on what End leaves
    // there.
    const auto playerTimer = module.UserTimers().at(UserType::Player);
    module.End();
    // Longer than the 1.5 s spawn wait, so a timer still running on that wait would have stopped
    // by now.
    Advance(2.0f);
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(playerTimer->IsWorking());
    // While the module runs, this name gives back its own timer. A different one shows that End
    // also removed the timer from the service.
    EXPECT_NE(timers->CreateTimer("GameBallModule_Player"), playerTimer) << "a later match makes its own";
}
