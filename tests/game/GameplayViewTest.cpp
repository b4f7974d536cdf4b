// The play field of court 1 in a match: balls taken from the pools, spawned, prepared and
// shot through the ball module, and the basket check on the court's real hoops, run by the
// engine's physics steps the test drives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CardEventSupport.h"
#include "MatchTestSupport.h"
#include "app/Config.h"
#include "common/CardConfigData.h"
#include "common/GameplayModeConfigData.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/ball/animations/BallFadeOutAnimationController.h"
#include "game/presentation/ball/animations/BallShakeAnimationController.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "game/presentation/gameplay/GameplayBallControllerModule.h"
#include "game/presentation/gameplay/GameplayController.h"
#include "game/presentation/gameplay/GameplayHoopControllerModule.h"
#include "game/presentation/gameplay/GameplayView.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "game/presentation/gameplay/ShootAreaController.h"
#include "game/presentation/hoop/HoopController.h"
#include "game/presentation/pools/BallPoolBehaviour.h"
#include "game/presentation/pools/PoolContainer.h"
#include "game/presentation/trajectory/GameplayTrajectoryController.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "game/presentation/trajectory/TrajectoryPointUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/NetCloth.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "ui/controls/BorderedTextMeshComponent.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::BallPoint;
using Common::HoopSide;
using Common::UserType;
using Platform::Vec2;
using Platform::Vec3;

// Drives balls across court 1 one physics step at a time and checks what the basket check, the
// score, the statistics, the sounds and the animations make of them. The fixture builds the match
// in a fixed order (ball template, pools, managers, play field, controller) and leaves it in
// Playing. Most tests then place a ball with Flying, giving its position at the last check and
// now, and call Step, which runs the check once and the world after it. A ball is tested while it
// is in its user's active list, so much of what is asserted is when it leaves that list and what
// its leaving raises. Other tests use the ball module, the input events or the card events, and
// follow them to the objects on the court.
constexpr float MATCH_STEP = Config::DEFAULT_FIXED_DELTA_TIME;
// A shorter step moves the ball less between two checks, so a crossing falls on other positions
// than at the match's step. The crossing test runs at both.
constexpr float SLOW_MOTION_STEP =
    Config::DEFAULT_FIXED_DELTA_TIME * Config::BUZZER_BEATER_SLOW_DOWN_TIME_MULTIPLIER;
// The shipped court: the player's (left) ring from x = -9 to -7.3, the opponent's from 7.3 to 9,
// both at the height 2.5.
constexpr float RIM = 2.5f;
// The middle between the ring's ends: (-9 + -7.3) / 2 = -8.15. The opponent's ring mirrors it at
// 8.15. A ball here is 0.85 from either end, far from the boundary cases.
constexpr float PLAYER_RING_MIDDLE = -8.15f;
constexpr float ENEMY_RING_MIDDLE = 8.15f;

// A match scene with the pools, the match's managers and modules, and court 1's play field
// shown by its controller, as the match screen shows it.
class GameplayViewTest : public Testing::MatchServicesFixture {
protected:
    // The order matters: the ball template must be registered before the pools that name it are
    // placed, and the pools must have filled before the controller puts their balls into the nets.
    // The play field is shown last, when the match's modules it works with exist.
    GameplayViewTest() {
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        // A constructor cannot use the ASSERT macros, so a layout that fails to load is reported
        // and an empty one takes its place. The later checks then fail on their numbers.
        std::optional<CourtLayout> loaded = CourtLayout::Load();
        EXPECT_TRUE(loaded.has_value());
        layout = loaded.value_or(CourtLayout{});
        BallObjectFactory::RegisterTemplate(layout.Ball);
        // Small pools, so a test can make one grow.
        pools = PoolContainer::Place(*engine.Scenes().ActiveScene(),
                                     {BallObjectFactory::TEMPLATE_NAME, POOL_SIZE, true}, {});

        container = Testing::LaunchMatch();
        GameConfig::Init();
        engine.Tick(MATCH_STEP);  // the pools fill and map their users

        Platform::SceneObject* screen = Platform::SceneObject::Create("GameView");
        view =
            Mvc::MvcFactory::Instance().PlaceView<GameplayView>(*screen, GameplayViewTemplate::Template("1"));
        EXPECT_NE(view, nullptr);
        auto model = std::make_shared<GameplayModel>();
        // Lets the controller set up its snap part on Show; the aim test sets the same flag on its
        // second model.
        model->AllowSnapInitialize = true;
        controller = Mvc::MvcFactory::Instance().CreateController<GameplayController>(model, view);
        controller->Show();
        // Frame time and fixed step are made equal, so a tick of MATCH_STEP gives exactly one
        // physics step. Step relies on this and asserts it.
        engine.SetFixedDeltaTime(MATCH_STEP);
        engine.Tick(MATCH_STEP);
        // Sets the state directly instead of waiting out the countdown. Balls are not tested for
        // baskets in the Starting state.
        state()->ChangeState(GameState::Playing);
    }
    // Prints the captured log when a test failed, then takes the match down from the outside in:
    // the controller first, while the modules it uses still exist, and the container after it.
    // Tests that reset the controller themselves have already de-initialised it, hence the null
    // check.
    ~GameplayViewTest() override {
        if (::testing::Test::HasFailure())
            for (const auto& line : log.Lines()) std::fprintf(stderr, "LOG %s\n", line.text.c_str());
        if (controller) controller->DeInit();
        container->DeInit();
    }

    GameStateManager* state() const { return container->State(); }
    // Gives nullptr when the slot is empty or holds another type. The accessors below pass that on
    // unchecked, so a test that needs a clear failure asserts the pointer first.
    template <typename T>
    T* module(GameModuleSlot slot) const {
        return dynamic_cast<T*>(container->Game()->At(slot));
    }
    GameScoreModule* score() const { return module<GameScoreModule>(GameModuleSlot::Score); }
    GameStatsModule* stats() const { return module<GameStatsModule>(GameModuleSlot::GameStats); }
    GameBallModule* ballModule() const { return module<GameBallModule>(GameModuleSlot::Ball); }
    GameplayModule* gameplay() const { return module<GameplayModule>(GameModuleSlot::Gameplay); }
    // Fetched from the view at each call, so it is valid as long as the play field's scene object
    // lives.
    GameplayBallControllerModule* holder() const { return view->GetGameplayBallControllerModule(); }

    // A ball of `user` spawned, prepared and shot at `current`, last checked at `last`. Its body
    // is then held (kinematic, at rest), so the world leaves it where the test put it.
    BallController* Flying(UserType user, Vec2 last, Vec2 current, BallPoint zone = BallPoint::TwoPts,
                           int groundTouches = 0, bool touchedHoop = false) {
        // Goes through the holder and not the ball module, so the module's missed-shot count stays
        // as the test set it. The ball appears at its current position; the last position is
        // written at the end.
        holder()->SpawnBall(user, {current.x, current.y, 0.0f}, zone, layout.Floor.TopY, {});
        // Has to be read before the shot: shooting hands the ball over to the active list and the
        // holder then has no last spawned ball.
        BallController* ball = holder()->LastSpawnedBall(user);
        EXPECT_NE(ball, nullptr);
        if (ball == nullptr) return nullptr;
        holder()->PrepareBall(user);
        holder()->ShootBall(user, {});
        EXPECT_TRUE(Listed(ball, user));
        // Without this, gravity would move the ball during the step and the stored position would
        // no longer match the table's numbers.
        ball->BallRigidBody2D->SetType(Platform::BodyType::Kinematic);
        ball->BallRigidBody2D->SetVelocity({});
        ball->BallRigidBody2D->SetAngularVelocity(0.0f);
        // The touches and the last position are written after the shot on purpose. The shot itself
        // sets the last position to where the ball stands, which would make a ball that has not
        // moved since its last check.
        ball->Data()->GroundTouchCount = groundTouches;
        ball->Data()->DidBallTouchedTheHoop = touchedHoop;
        ball->BallLastPosition = last;
        return ball;
    }
    // Compares addresses and never looks into the ball, so it can be asked about one that has just
    // been destroyed. The user must have an entry in the dictionary, as at() throws otherwise.
    bool Listed(const BallController* ball, UserType user) const {
        const auto& list = view->UsersActiveBallsDictionary().at(user);
        return std::find(list.begin(), list.end(), ball) != list.end();
    }
    // One physics step: the basket check, then the world.
    void Step(float step = MATCH_STEP) {
        // The step passed in has to equal the engine's fixed step, or the tick would run none or
        // several and a test would miss or double a check. A failed assert leaves this helper but
        // not the calling test.
        const std::uint64_t before = Platform::PhysicsWorld::Current().StepCount();
        engine.Tick(step);
        ASSERT_EQ(Platform::PhysicsWorld::Current().StepCount(), before + 1);
    }
    // Names of the clips played from index `from` on. Callers take PlayedClips().size() before the
    // action, so earlier sounds do not count.
    std::vector<std::string> ClipsSince(std::size_t from) const {
        std::vector<std::string> clips;
        const auto played = PlayedClips();
        for (std::size_t i = from; i < played.size(); ++i) clips.push_back(played[i].first);
        return clips;
    }

    // Balls per user, not in total: with two users each net has to take 2 * 3 = 6 colliders.
    static constexpr int POOL_SIZE = 3;
    CourtLayout layout;
    // These three point to objects that live in the scene or belong to the match; the fixture owns
    // just the controller.
    PoolContainer* pools = nullptr;
    GameManagerContainer* container = nullptr;
    GameplayView* view = nullptr;
    std::unique_ptr<GameplayController> controller;
};

// Each row is one ball and one step. The basket needs the ball strictly between the ring's ends,
// going down, at its own user's hoop and with fewer than two ground touches. A two-point ball
// earns 2 + 1 = 3 when clean and 2 after one ground touch or a touch of the hoop.
TEST_F(GameplayViewTest, BasketTableOnTheCourtsHoops) {
    struct Case {
        const char* name;
        UserType user;
        Vec2 last, current;
        int groundTouches;
        bool touchedHoop;
        int playerPoints, enemyPoints;
        const char* clip;  // nullptr: none
        // `stays` says whether the ball is still in the active list after the check, `fromBelow`
        // whether it was marked as having come up through the ring. A ball can score and carry the
        // mark at once, when both heights lie exactly on the rim.
        bool stays, fromBelow;
    };
    const float L = PLAYER_RING_MIDDLE;
    const Case cases[] = {
        {"on the left ring end",
         UserType::Player,
         {-9.0f, 3.0f},
         {-9.0f, 2.0f},
         0,
         false,
         0,
         0,
         nullptr,
         true,
         false},
        {"on the right ring end",
         UserType::Player,
         {-7.3f, 3.0f},
         {-7.3f, 2.0f},
         0,
         false,
         0,
         0,
         nullptr,
         true,
         false},
        {"beside the ring",
         UserType::Player,
         {-6.0f, 2.6f},
         {-6.0f, 2.4f},
         0,
         false,
         0,
         0,
         nullptr,
         true,
         false},
        {"clean through",
         UserType::Player,
         {L, 2.6f},
         {L, 2.4f},
         0,
         false,
         3,
         0,
         "GameCleanShot_SfxAudioData",
         false,
         false},
        {"both heights at the rim",
         UserType::Player,
         {L, RIM},
         {L, RIM},
         0,
         false,
         3,
         0,
         "GameCleanShot_SfxAudioData",
         false,
         true},
        {"rising through", UserType::Player, {L, 2.4f}, {L, 2.6f}, 0, false, 0, 0, nullptr, false, true},
        {"one ground touch",
         UserType::Player,
         {L, 2.6f},
         {L, 2.4f},
         1,
         false,
         2,
         0,
         "GameNormalShot_SfxAudioData",
         false,
         false},
        {"off the rim",
         UserType::Player,
         {L, 2.6f},
         {L, 2.4f},
         0,
         true,
         2,
         0,
         "GameNormalShot_SfxAudioData",
         false,
         false},
        {"two ground touches", UserType::Player, {L, 2.6f}, {L, 2.4f}, 2, false, 0, 0, nullptr, false, false},
        {"two ground touches, in the air",
         UserType::Player,
         {L, 5.0f},
         {L, 4.9f},
         2,
         false,
         0,
         0,
         nullptr,
         false,
         false},
        {"the player's ball through the opponent's hoop",
         UserType::Player,
         {ENEMY_RING_MIDDLE, 2.6f},
         {ENEMY_RING_MIDDLE, 2.4f},
         0,
         false,
         0,
         0,
         nullptr,
         true,
         false},
        {"the opponent clean through its hoop",
         UserType::Enemy,
         {ENEMY_RING_MIDDLE, 2.6f},
         {ENEMY_RING_MIDDLE, 2.4f},
         0,
         false,
         0,
         3,
         nullptr,
         false,
         false},
        {"the opponent's ball through the player's hoop",
         UserType::Enemy,
         {L, 2.6f},
         {L, 2.4f},
         0,
         false,
         0,
         0,
         nullptr,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with a fresh combo, so the baskets of earlier rows have no part in it.
        score()->InitCombo();
        // The scores run on from row to row, so a row is judged by the difference and not by the
        // total.
        const int player = score()->PlayerScore().Value;
        const int enemy = score()->EnemyScore().Value;
        const std::size_t clips = PlayedClips().size();
        BallController* ball =
            Flying(c.user, c.last, c.current, BallPoint::TwoPts, c.groundTouches, c.touchedHoop);
        ASSERT_NE(ball, nullptr);
        // Held separately so the flags can still be read whatever the step does with the ball.
        const std::shared_ptr<BallControllerData> data = ball->Data();
        Step();

        EXPECT_EQ(score()->PlayerScore().Value - player, c.playerPoints);
        EXPECT_EQ(score()->EnemyScore().Value - enemy, c.enemyPoints);
        EXPECT_EQ(data->DidBallScored, c.playerPoints + c.enemyPoints > 0);
        EXPECT_EQ(data->DidBallWentThroughHoopFromBottom, c.fromBelow);
        EXPECT_EQ(Listed(ball, c.user), c.stays);
        // Compares the whole list, so an extra or doubled sound fails too. The opponent's basket
        // is expected to be silent.
        EXPECT_EQ(ClipsSince(clips), c.clip ? std::vector<std::string>{c.clip} : std::vector<std::string>{});
        // A ball that stays would be examined again in the next row's step, so it is taken off the
        // list by hand once its last position has been checked.
        if (c.stays) {
            EXPECT_EQ(ball->BallLastPosition, c.current) << "the next check starts from here";
            view->RemoveFromUsersActiveBallList(ball);
        }
        ball->Destroy();
    }
}

// The first step takes the ball from 2.0 up to 3.0 through the ring, which marks it and drops it
// from the list. The way back from 3.0 to 2.0 would be a clean basket for a listed ball; the score
// has to stay 0.
TEST_F(GameplayViewTest, ABallThatRoseThroughTheRingNeverScoresEvenFallingBackThrough) {
    BallController* ball = Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.0f}, {PLAYER_RING_MIDDLE, 3.0f});
    Step();
    EXPECT_FALSE(Listed(ball, UserType::Player));
    // Falling back through the ring: not tested any more, whatever it does.
    ball->BallLastPosition = {PLAYER_RING_MIDDLE, 3.0f};
    ball->BallTransform()->SetPosition({PLAYER_RING_MIDDLE, 2.0f, 0.0f});
    Step();
    EXPECT_EQ(score()->PlayerScore().Value, 0);
    EXPECT_FALSE(ball->Data()->DidBallScored);
}

// The ball is set up to score 3 in one step. Its unchanged last position shows that the check
// stopped before this ball, rather than looking at it and finding no basket.
TEST_F(GameplayViewTest, NothingIsTestedOutsidePlayingAndTheBuzzerBeater) {
    for (GameState outside : {GameState::Starting, GameState::Ended}) {
        SCOPED_TRACE(static_cast<int>(outside));
        state()->ChangeState(outside);
        BallController* ball =
            Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.6f}, {PLAYER_RING_MIDDLE, 2.4f});
        Step();
        EXPECT_EQ(score()->PlayerScore().Value, 0);
        EXPECT_TRUE(Listed(ball, UserType::Player));
        EXPECT_EQ(ball->BallLastPosition, (Vec2{PLAYER_RING_MIDDLE, 2.6f})) << "not even looked at";
        // Back to Playing before the cleanup, so taking the ball away does not happen in the state
        // under test.
        state()->ChangeState(GameState::Playing);
        view->RemoveFromUsersActiveBallList(ball);
        ball->Destroy();
    }
    // The buzzer beater tests like the period.
    BallController* other = Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.6f}, {PLAYER_RING_MIDDLE, 2.4f});
    // Keeps the lists from running empty: the buzzer beater ends when the last ball leaves, and
    // the scoring ball would otherwise have been the last.
    BallController* stillFlying = Flying(UserType::Enemy, {0.0f, 6.0f}, {0.0f, 5.9f});
    state()->ChangeState(GameState::BuzzerBeater);
    Step();
    EXPECT_EQ(score()->PlayerScore().Value, 3);
    EXPECT_FALSE(Listed(other, UserType::Player));
    EXPECT_TRUE(Listed(stillFlying, UserType::Enemy));
}

// Walks through the ways out of the list and counts two side effects: a miss fails the combo for
// either user, and a player's ball asks for a snap refresh however it leaves. Both counters run
// through the whole test, so each expectation is a running total.
TEST_F(GameplayViewTest, ABallLeavesTheListsOnceWhicheverWayItGoes) {
    int failedCombos = 0, snapRefreshes = 0;
    score()->OnComboCountUpdatedEvent.Add([&](Core::KEventSender, const ComboCountUpdatedEventArgs& e) {
        if (e.IsFailed) ++failedCombos;
    });
    view->OnSnapRefreshRequestedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++snapRefreshes; });

    // Removed by hand, then destroyed: its end no longer reaches the play field.
    BallController* ball = Flying(UserType::Player, {0.0f, 6.0f}, {0.0f, 5.9f});
    view->RemoveFromUsersActiveBallList(ball);
    // The second removal finds nothing and must raise nothing, so the counts below stay at 1.
    view->RemoveFromUsersActiveBallList(ball);
    ball->Destroy();
    EXPECT_EQ(failedCombos, 1);
    EXPECT_EQ(snapRefreshes, 1);

    // Destroyed while flying (its fade ended, or the removal zone): removed by the event.
    ball = Flying(UserType::Enemy, {0.0f, 6.0f}, {0.0f, 5.9f});
    ball->Destroy();
    EXPECT_FALSE(Listed(ball, UserType::Enemy));
    // A further check after the ball has gone must not count it again.
    Step();
    EXPECT_EQ(failedCombos, 2);
    EXPECT_EQ(snapRefreshes, 1) << "only the player's balls refresh the snap";

    // A scored ball leaves at once and its later fade-out end removes nothing more.
    ball = Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.6f}, {PLAYER_RING_MIDDLE, 2.4f});
    Step();
    // The basket raises the refresh without a failed combo, so the two counters part here: 2
    // refreshes and still 2 failed combos.
    EXPECT_EQ(snapRefreshes, 2);
    ball->Destroy();
    EXPECT_EQ(failedCombos, 2) << "a basket ends no combo";
    EXPECT_EQ(snapRefreshes, 2);

    // Its scene object destroyed under it: removed at the next check with the miss's ends.
    ball = Flying(UserType::Enemy, {0.0f, 6.0f}, {0.0f, 5.9f});
    // Bypasses the ball's own Destroy, so no event tells the play field. It has to notice the dead
    // entry by itself during the next check.
    Platform::SceneObject::Destroy(&ball->Object());
    engine.Tick(0.0f);  // the object goes at the end of the frame
    Step();
    // Asks whether the list is empty instead of looking for the ball, whose object no longer
    // exists.
    EXPECT_TRUE(view->UsersActiveBallsDictionary().at(UserType::Enemy).empty());
    EXPECT_EQ(failedCombos, 3);
}

// The three player balls all cross the ring in the same step. The first basket ends the second
// ball and so shortens the list in the middle of the walk. An index or iterator kept across that
// change would skip the third ball or read past the end.
TEST_F(GameplayViewTest, AListThatShrinksWhileWalkedExaminesEveryOtherBallOnce) {
    BallController* first = Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.6f}, {PLAYER_RING_MIDDLE, 2.4f});
    BallController* second = Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.7f}, {PLAYER_RING_MIDDLE, 2.3f});
    BallController* third = Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.8f}, {PLAYER_RING_MIDDLE, 2.2f});
    BallController* enemy = Flying(UserType::Enemy, {ENEMY_RING_MIDDLE, 2.6f}, {ENEMY_RING_MIDDLE, 2.4f});
    // Taken before the step because the ball is destroyed during it, and its flag is read
    // afterwards.
    const std::shared_ptr<BallControllerData> secondData = second->Data();
    // The first basket's listeners end the second ball (its removal zone, say).
    score()->OnScoreChangedEvent.Add([&](Core::KEventSender, const ScoreChangedEventArgs& e) {
        // The third ball's basket raises this event again, and the Visible test keeps the second
        // ball from being destroyed twice.
        if (e.UserType == UserType::Player && second->Visible()) second->Destroy();
    });
    Step();
    EXPECT_FALSE(secondData->DidBallScored) << "removed during the walk, not examined";
    EXPECT_TRUE(first->Data()->DidBallScored);
    EXPECT_TRUE(third->Data()->DidBallScored);
    EXPECT_TRUE(enemy->Data()->DidBallScored);
    // Two baskets at 3 points each, the second in a row worth no more than the first. A 9 would
    // mean the removed ball was still examined.
    EXPECT_EQ(score()->PlayerScore().Value, 3 + 3);
    EXPECT_EQ(score()->EnemyScore().Value, 3);
    EXPECT_TRUE(view->UsersActiveBallsDictionary().at(UserType::Player).empty());
    EXPECT_TRUE(view->UsersActiveBallsDictionary().at(UserType::Enemy).empty());
}

TEST_F(GameplayViewTest, AScoredBallStaysASecondFadesOverTheNextAndIsThenGone) {
    BallController* ball =
        Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.6f}, {PLAYER_RING_MIDDLE, 2.4f}, BallPoint::TwoPts);
    int destroyed = 0;
    ball->OnBallDestroyedEvent.Add([&](Core::KEventSender, const BallDestroyedEventArgs&) { ++destroyed; });
    Step();
    ASSERT_TRUE(ball->Data()->DidBallScored);
    // Stops one step short of the given time. The three calls add up to just under 0.9, 1.5 and
    // 2.1 seconds after the basket: within the second it stays, inside the fade, and past its end
    // at 2.
    auto runUntil = [&](float seconds) {
        for (float t = MATCH_STEP; t < seconds; t += MATCH_STEP) Step();
    };
    runUntil(0.9f);
    EXPECT_FLOAT_EQ(ball->ImgBall()->GetColor().a, 1.0f) << "still shown in full";
    runUntil(0.6f);
    // Half way through the fade (on the tween library's default ease).
    EXPECT_GT(ball->ImgBall()->GetColor().a, 0.05f);
    EXPECT_LT(ball->ImgBall()->GetColor().a, 0.8f);
    EXPECT_EQ(destroyed, 0);
    runUntil(0.6f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ball->Visible());
}

// First the order within one basket: the ball's flag, the sound, the start of the fade, and then
// the score module. The combo event is the first sign of that last step, so its listener writes
// down what has already happened.
TEST_F(GameplayViewTest, ABasketIsScoredInItsOrderAndTheBestComboFollows) {
    BallController* ball = nullptr;
    std::vector<std::string> order;
    std::size_t clipsBefore = PlayedClips().size();
    score()->OnComboCountUpdatedEvent.Add([&](Core::KEventSender, const ComboCountUpdatedEventArgs& e) {
        // The ball is assigned after the listener is added, and a failed combo is no basket. Both
        // cases must leave the record alone.
        if (e.IsFailed || ball == nullptr) return;
        // The score module's first step: everything before it has happened.
        order.push_back(ball->Data()->DidBallScored ? "scored" : "not scored");
        for (const std::string& clip : ClipsSince(clipsBefore)) order.push_back(clip);
        order.push_back(ball->FadeOutAnimationController()->IsPlaying ? "fading" : "not fading");
        order.push_back("IncreaseScore");
    });
    ball =
        Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.6f}, {PLAYER_RING_MIDDLE, 2.4f}, BallPoint::ThreePts);
    Step();
    EXPECT_EQ(order,
              (std::vector<std::string>{"scored", "GameCleanShot_SfxAudioData", "fading", "IncreaseScore"}));
    // A three-point ball through the ring without a touch: 3 + 1 = 4.
    EXPECT_EQ(score()->PlayerScore().Value, 4);
    const Data::GameStatsData& record = stats()->GameStats();
    EXPECT_EQ(record.ShotCount3PointSuccessful, 1);
    EXPECT_EQ(record.TotalCleanShot, 1);
    EXPECT_EQ(record.BestComboCount, 1);

    // 3 in a row, a miss, then 4: the best run is 4, and the opponent's baskets count nothing.
    ball = nullptr;
    // The pointer is cleared to silence the recorder for the runs that follow. InitCombo starts
    // the current run over, while the best count keeps its 1 until a longer run beats it.
    score()->InitCombo();
    const int runs[] = {3, -1, 4};
    // A positive entry is that many baskets, and -1 is a single miss, which std::max turns into
    // one pass. That gives 3 + 4 = 7 one-point baskets and a best run of 4, not 7, as the miss
    // lies between.
    for (int run : runs) {
        for (int i = 0; i < std::max(run, 1); ++i) {
            // The miss is a ball with two ground touches, which the check drops even in mid air.
            // The baskets have one ground touch, so none of them is clean and the clean count
            // stays at 1.
            BallController* b =
                run < 0 ? Flying(UserType::Player, {0.0f, 6.0f}, {0.0f, 5.9f}, BallPoint::OnePt, 2)
                        : Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.6f}, {PLAYER_RING_MIDDLE, 2.4f},
                                 BallPoint::OnePt, 1);
            // The opponent scores in each of the eight passes, the one with the miss included. Had
            // its baskets counted, the run would not break and the clean shots would rise.
            Flying(UserType::Enemy, {ENEMY_RING_MIDDLE, 2.6f}, {ENEMY_RING_MIDDLE, 2.4f});
            Step();
            b->Destroy();
        }
    }
    EXPECT_EQ(stats()->GameStats().BestComboCount, 4);
    EXPECT_EQ(stats()->GameStats().ShotCount1PointSuccessful, 7);
    EXPECT_EQ(stats()->GameStats().TotalCleanShot, 1);
}

// The listener notes the missed count at the moment of the refresh, which is when its users would
// read it. A reset that came after the refresh would record 1 instead of 0 for the basket.
TEST_F(GameplayViewTest, AScoredPlayerBallResetsTheMissedCountBeforeTheSnapRefresh) {
    std::vector<int> missedAtRefresh;
    view->OnSnapRefreshRequestedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) {
        missedAtRefresh.push_back(ballModule()->PlayerMissedShotCount());
    });
    // Three shots: the count is 1 after the third (the second sets it back to 0).
    for (int i = 0; i < 3; ++i) ballModule()->ShootBall(UserType::Player, {});
    ASSERT_EQ(ballModule()->PlayerMissedShotCount(), 1);

    Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.6f}, {PLAYER_RING_MIDDLE, 2.4f});
    Step();
    // Raises the count from the basket's 0 to 1. The ball placed next goes through the holder and
    // adds nothing, so the miss is recorded with exactly this 1.
    ballModule()->ShootBall(UserType::Player, {});
    Flying(UserType::Player, {PLAYER_RING_MIDDLE, 2.4f}, {PLAYER_RING_MIDDLE, 2.6f});  // a miss
    Step();
    EXPECT_EQ(missedAtRefresh, (std::vector<int>{0, 1})) << "a miss leaves the count as the shot set it";
}

// A ball dropped through the player's ring and one thrown up through it from below, flown by
// the world at the match's step and at the buzzer beater's slow-motion step.
TEST_F(GameplayViewTest, TheCheckSeesEachCrossingOnceAtTheMatchAndTheSlowMotionStep) {
    // The engine's fixed step and the one handed to Step are changed together, which keeps one
    // check to one tick.
    for (float step : {MATCH_STEP, SLOW_MOTION_STEP}) {
        SCOPED_TRACE(step);
        engine.SetFixedDeltaTime(step);
        std::vector<float> heights;  // the ball's height after every step
        // For each basket, the ball's height when it was scored and the number of steps completed
        // by then.
        std::vector<std::pair<float, std::size_t>> scoredAt;
        BallController* ball = nullptr;
        // The listeners capture variables of this loop pass by reference, so they are removed by
        // token at its end. Left in place, they would write into variables that no longer exist
        // during the next pass.
        const auto token =
            score()->OnScoreChangedEvent.Add([&](Core::KEventSender, const ScoreChangedEventArgs&) {
                scoredAt.emplace_back(ball->BallTransform()->Position().y, heights.size());
            });
        int failedCombos = 0;
        const auto failToken = score()->OnComboCountUpdatedEvent.Add(
            [&](Core::KEventSender, const ComboCountUpdatedEventArgs& e) {
                failedCombos += e.IsFailed ? 1 : 0;
            });

        // Shoots a real, dynamic ball and steps until it leaves the active list, noting its height
        // after each step. The limit of 1000 steps turns a ball that never leaves into a failed
        // check instead of an endless loop.
        auto fly = [&](Vec2 from, Vec2 velocity) {
            heights.clear();
            holder()->SpawnBall(UserType::Player, {from.x, from.y, 0.0f}, BallPoint::OnePt, layout.Floor.TopY,
                                {});
            ball = holder()->LastSpawnedBall(UserType::Player);
            holder()->PrepareBall(UserType::Player);
            holder()->ShootBall(UserType::Player, velocity);
            EXPECT_TRUE(Listed(ball, UserType::Player));
            for (int i = 0; i < 1000 && Listed(ball, UserType::Player); ++i) {
                Step(step);
                heights.push_back(ball->BallTransform()->Position().y);
            }
            EXPECT_FALSE(Listed(ball, UserType::Player));
        };

        // Released at rest 2.5 above the ring, straight over its middle, so it falls through
        // without touching an end.
        fly({PLAYER_RING_MIDDLE, 5.0f}, {0.0f, 0.0f});
        ASSERT_EQ(scoredAt.size(), 1u);
        // Tested before the world stepped, on where the previous step left the ball.
        const auto [y, stepsDone] = scoredAt[0];
        // Two earlier heights are needed below. If 40 steps were done at the basket, heights[39]
        // is the position just tested and heights[38] the one before; the first must be at or
        // below 2.5, the second at or above it.
        ASSERT_GE(stepsDone, 2u);
        EXPECT_EQ(y, heights[stepsDone - 1]);
        EXPECT_LE(y, RIM);
        EXPECT_GE(heights[stepsDone - 2], RIM);
        EXPECT_EQ(failedCombos, 0);

        scoredAt.clear();
        ball->Destroy();
        // Thrown up to 0.8 above the ring under the court's gravity.
        const float rise = RIM + 0.8f;
        // The speed that just reaches a height h is the root of 2 * g * h. Gravity is negative,
        // hence the minus sign, and h is 2.5 + 0.8 = 3.3 as the ball starts at 0. It is therefore
        // still rising when it passes the ring.
        fly({PLAYER_RING_MIDDLE, 0.0f},
            {0.0f, std::sqrt(-2.0f * Platform::PhysicsWorld::Current().Gravity().y * rise)});
        EXPECT_TRUE(scoredAt.empty());
        EXPECT_TRUE(ball->Data()->DidBallWentThroughHoopFromBottom);
        // The counter has run since the first ball, so a 1 also confirms that destroying the
        // scored ball did not count as a miss.
        EXPECT_EQ(failedCombos, 1) << "dropped once, at the crossing";
        // The list drops the ball during the check, before the world moves it, so the last height
        // noted is one step beyond the crossing.
        EXPECT_GE(heights.back(), RIM);
        ball->Destroy();
        score()->OnScoreChangedEvent.Remove(token);
        score()->OnComboCountUpdatedEvent.Remove(failToken);
    }
}

// With balls in flight the turn does not end at the horn; the state turns to BuzzerBeater until
// both lists are empty. The two balls leave in different ways, one removed by hand and one
// destroyed, and both ways have to reach the same end.
TEST_F(GameplayViewTest, TheHornStartsTheBuzzerBeaterWhichEndsWhenTheLastBallLeaves) {
    int finished = 0;
    state()->OnBuzzerBeaterFinishedEvent.Add(
        [&](Core::KEventSender, const BuzzerBeaterFinishedEventArgs&) { ++finished; });
    BallController* player = Flying(UserType::Player, {0.0f, 6.0f}, {0.0f, 5.9f});
    BallController* enemy = Flying(UserType::Enemy, {0.0f, 6.0f}, {0.0f, 5.9f});
    const std::size_t clips = PlayedClips().size();
    state()->RequestTurnFinishSequence();
    // The horn is the first clip after the request; others may follow it.
    EXPECT_EQ(ClipsSince(clips).front(), GameplayController::END_HORN_CLIP);
    EXPECT_EQ(state()->State(), GameState::BuzzerBeater);

    view->RemoveFromUsersActiveBallList(player);
    EXPECT_EQ(finished, 0) << "the opponent's ball still flies";
    enemy->Destroy();
    EXPECT_EQ(finished, 1);
    // The player's ball has already left the list, so its end must not finish the buzzer beater a
    // second time.
    player->Destroy();
    EXPECT_EQ(finished, 1);
}

TEST_F(GameplayViewTest, TheHornWithNoBallInFlightDecidesAtOnce) {
    // Puts the player ahead by two, so the turn ends with different scores.
    score()->IncreaseScore(BallPoint::TwoPts, 0, UserType::Player);
    bool ended = false;
    state()->OnTurnFinishedEvent.Add([&](Core::KEventSender, const TurnFinishedEventArgs& e) {
        ended = true;
        EXPECT_FALSE(e.DidBuzzerBeaterActived);
    });
    state()->RequestTurnFinishSequence();
    // No tick lies between the request and this check: the decision has to be made within the call
    // itself.
    EXPECT_TRUE(ended);
    EXPECT_EQ(state()->State(), GameState::Ended);
}

TEST_F(GameplayViewTest, ASpawnedBallIsPlacedPreparedAndShotThroughTheBallModule) {
    // The three zones are summed because the module picks the spot, and with it the zone the ball
    // counts for. Whichever it is, the sum must rise by one.
    const int totalBefore = stats()->GameStats().ShotCount1PointTotal +
                            stats()->GameStats().ShotCount2PointTotal +
                            stats()->GameStats().ShotCount3PointTotal;
    ballModule()->SpawnBall(UserType::Player, HoopSide::Left);
    BallController* ball = holder()->LastSpawnedBall(UserType::Player);
    ASSERT_NE(ball, nullptr);
    // The module's own record of the spot is the reference here, since the test does not choose
    // the place. The object's position and the shot's first last position are both compared with
    // it.
    const Vec3 spot = ballModule()->LastSpawnedBallPositionDictionary().at(UserType::Player);
    EXPECT_EQ(ball->Object().Parent(), &holder()->Object());
    EXPECT_EQ(ball->BallTransform()->Position(), spot);
    EXPECT_TRUE(ball->Visible());
    EXPECT_EQ(ball->Data()->UserType, UserType::Player);
    EXPECT_EQ(ball->Data()->ScoreValue, ballModule()->LastSpawnedBallPointDictionary().at(UserType::Player));
    EXPECT_FLOAT_EQ(ball->Data()->GroundTopPosition, layout.Floor.TopY);
    // The target is the middle of the ring at the rim's height, the same point the basket table
    // uses.
    EXPECT_EQ(ball->Data()->HoopPosition, (Vec3{PLAYER_RING_MIDDLE, RIM, 0.0f}));
    EXPECT_EQ(ball->Data()->HoopSide, HoopSide::Left);
    EXPECT_FALSE(ball->Data()->AllowReflection) << "no match is being played";
    // The line shown on the floor has to match the value the ball was given, or the player would
    // see another zone than the one that scores.
    EXPECT_TRUE(view->GetShootAreaController()->IsLineActive());
    EXPECT_EQ(view->GetShootAreaController()->LastActiveLine(), ball->Data()->ScoreValue);
    EXPECT_EQ(stats()->GameStats().ShotCount1PointTotal + stats()->GameStats().ShotCount2PointTotal +
                  stats()->GameStats().ShotCount3PointTotal,
              totalBefore + 1)
        << "a spawned ball counts as a shot";
    auto* circle = ball->Object().GetInChildren<Platform::CircleCollider>(true);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->IsTrigger()) << "a waiting ball touches nothing";

    ballModule()->PrepareBall(UserType::Player);
    EXPECT_EQ(ball->State, BallState::Shooting);
    EXPECT_TRUE(holder()->Timer()->IsWorking()) << "the idle hint's timer";

    ballModule()->ShootBall(UserType::Player, {3.0f, 9.0f});
    EXPECT_EQ(ball->State, BallState::InAir);
    // The collider turns solid with the shot; a ball left as a trigger would fly through the rim,
    // the board and the floor.
    EXPECT_FALSE(circle->IsTrigger());
    // Starting from the spot, the first check compares two points of this flight and not a
    // position left over from an earlier use of the pooled ball.
    EXPECT_EQ(ball->BallLastPosition, (Vec2{spot.x, spot.y}));
    // The shot moves the ball from the holder's waiting place to the active list, so it is found
    // in exactly one of the two.
    EXPECT_EQ(holder()->LastSpawnedBall(UserType::Player), nullptr);
    EXPECT_TRUE(Listed(ball, UserType::Player));
    EXPECT_EQ(ball->BallRigidBody2D->Velocity(), (Vec2{3.0f, 9.0f}));
}

// Each net must know the collider of each pooled ball, or the ball would pass without moving the
// cloth. Three moments are covered: the first show, a repeated show, and a pool that grows later.
TEST_F(GameplayViewTest, HoopsGoToTheirUsersAndEveryPooledBallIntoBothNets) {
    GameplayHoopControllerModule* hoops = view->GetGameplayHoopControllerModule();
    ASSERT_EQ(hoops->HoopSideContainers().size(), 2u);
    for (const HoopSideContainer& container : hoops->HoopSideContainers()) {
        ASSERT_NE(container.hoopController, nullptr);
        ASSERT_NE(container.hoopController->Data(), nullptr);
        EXPECT_EQ(container.hoopController->Data()->Side, container.Side);
        EXPECT_EQ(container.hoopController->Data()->UserType,
                  container.Side == HoopSide::Left ? UserType::Player : UserType::Enemy);
        EXPECT_TRUE(container.hoopController->Visible());
    }
    // Config hands out the same containers while the field lives.
    EXPECT_EQ(&Config::HOOP_SIDE_CONTAINERS(), &hoops->HoopSideContainers());

    // Counts the cloth slots that hold this ball's collider, over both hoops. The right answer is
    // 2, one per net: a 1 means a net was missed, and more than 2 a ball entered twice. Dead
    // entries are skipped before their address is compared.
    auto netHolds = [&](Platform::SceneObject& ballObject) {
        int nets = 0;
        const Platform::Trackable* collider = BallObjectFactory::SphereColliderOf(ballObject);
        for (const HoopSideContainer& container : hoops->HoopSideContainers())
            for (const auto& slot : container.hoopController->NetCloth()->SphereColliders())
                if (slot.first.IsAlive() && slot.first.Address() == collider) ++nets;
        return nets;
    };
    for (const auto& [user, pool] : pools->UserBallPools()) {
        ASSERT_EQ(pool->PooledObjects().size(), static_cast<std::size_t>(POOL_SIZE));
        for (Platform::SceneObject* object : pool->PooledObjects()) EXPECT_EQ(netHolds(*object), 2);
    }
    // A second show takes no second slot.
    controller->Hide();
    // Showing again runs the same setup over nets that are already filled. Without a test for
    // known colliders the used slots would go from 6 to 12.
    controller->Show();
    for (const HoopSideContainer& container : hoops->HoopSideContainers())
        EXPECT_EQ(container.hoopController->NetCloth()->UsedSlotCount(), 2 * POOL_SIZE);

    // The player's pool grows: its new ball joins both nets too.
    for (int i = 0; i <= POOL_SIZE; ++i) {
        // Each ball is activated so that the pool regards it as taken. Three calls use up the pool
        // and the fourth forces a new ball, leaving POOL_SIZE + 1 = 4, with the new one at the
        // back.
        Platform::SceneObject* object = pools->GetBall(UserType::Player);
        ASSERT_NE(object, nullptr);
        object->SetActive(true);
    }
    BallPoolBehaviour* playerPool = pools->UserBallPools().at(UserType::Player);
    ASSERT_EQ(playerPool->PooledObjects().size(), static_cast<std::size_t>(POOL_SIZE + 1));
    EXPECT_EQ(netHolds(*playerPool->PooledObjects().back()), 2);
}

// Uses a net of its own with a single slot. The second collider must be turned away without
// growing the list or replacing the first.
TEST_F(GameplayViewTest, ANetWithNoFreeSlotLeavesTheBallOut) {
    Platform::SceneObject* owner = Platform::SceneObject::Create("Net");
    auto* cloth = owner->AddBehaviour<Platform::NetCloth>();
    cloth->SetSlotCount(1);
    auto* first = owner->CreateChild("A")->AddBehaviour<Platform::SphereCollider>();
    auto* second = owner->CreateChild("B")->AddBehaviour<Platform::SphereCollider>();
    GameplayHoopControllerModule::SetClothsSphereColliders(cloth, first);
    GameplayHoopControllerModule::SetClothsSphereColliders(cloth, second);
    ASSERT_EQ(cloth->SphereColliders().size(), 1u);
    EXPECT_EQ(cloth->SphereColliders()[0].first.Address(), static_cast<const Platform::Trackable*>(first));
}

// Config answers the spawn area questions from the play field, so code without access to the view
// can read them. That link has to end with the view's object, or Config would point to a destroyed
// field.
TEST_F(GameplayViewTest, ThePlayFieldIsConfigsMatchSceneWhileItLives) {
    EXPECT_TRUE(Config::HasMatchScene());
    EXPECT_EQ(Config::HORIZONTAL_USER_BALL_SPAWN_AREAS().size(), 2u);
    EXPECT_EQ(Config::LOCKED3PTS_BALL_SPAWN_AREAS().size(), 2u);
    EXPECT_FLOAT_EQ(Config::VERTICAL_BALL_SPAWN_AREA().HigherYPosition,
                    layout.VerticalSpawnArea.HigherYPosition);
    controller->DeInit();
    controller.reset();
    Platform::SceneObject::Destroy(&view->Object());
    // The destruction takes effect at the end of the frame, so a tick without any time is enough
    // to carry it out.
    engine.Tick(0.0f);
    EXPECT_FALSE(Config::HasMatchScene());
}

namespace Tessaly::Swishvale::Game {
namespace {

// Follows one aim from the missing record through drag, release, hide and removal. The fixture's
// controller was shown before there was a mode record, so it has no lines and logged that once.
TEST_F(GameplayViewTest, TheDragPullsTheWaitingBallAndDrawsTheAimLineUntilTheRelease) {
    // Without the match's mode record the play field has no lines.
    EXPECT_EQ(controller->TrajectoryController(), nullptr);
    EXPECT_EQ(Core::MissingLine::Count(log, "GameplayController", "GameplayModeConfigData"), 1);
    // The match's court gives the lines their length: the play field made anew with it.
    constexpr float TRAJECTORY_LENGTH = 2.5f;
    Data::GameplayModeConfigData mode;
    mode.CourtId = "1";
    mode.TrajectoryLength = TRAJECTORY_LENGTH;
    // The record has to be in place before the new controller is shown, since the trajectory
    // length is read while the lines are set up. The old controller is de-initialised first
    // because both work on the same view.
    appState->OnStartMatchmaking(mode);
    controller->DeInit();
    auto model = std::make_shared<GameplayModel>();
    model->AllowSnapInitialize = true;
    controller = Mvc::MvcFactory::Instance().CreateController<GameplayController>(model, view);
    controller->Show();

    ballModule()->SpawnBall(UserType::Player, HoopSide::Left);
    BallController* ball = holder()->LastSpawnedBall(UserType::Player);
    ASSERT_NE(ball, nullptr);
    const Vec3 spot = ball->BallSpawnPosition;
    ballModule()->PrepareBall(UserType::Player);

    // Both lines live under the play field, at its origin, set up from the match's court.
    GameplayTrajectoryController* aim = controller->TrajectoryController();
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->View(), nullptr);
    const GameplayTrajectoryView& aimView = *aim->View();
    EXPECT_EQ(aimView.Object().Parent(), &view->Object());
    EXPECT_EQ(aimView.Object().Name(), "TrajectoryView");
    EXPECT_EQ(aimView.Object().GetTransform().Position(), view->Object().GetTransform().Position());
    EXPECT_TRUE(aimView.Visible());
    EXPECT_FLOAT_EQ(aim->Model()->TrajectoryLength, TRAJECTORY_LENGTH);
    EXPECT_EQ(aim->Model()->MaxPointCount, Config::TRAJECTORY_MAX_POINT_COUNT);
    ASSERT_NE(controller->SnapController(), nullptr);
    EXPECT_EQ(controller->SnapController()->View()->Object().Name(), "SnapView");
    EXPECT_EQ(controller->SnapController()->Model()->MaxPointCount, Config::SNAP_MAX_POINT_COUNT);
    // Counts the dots switched on. The line keeps its dot objects while hidden, so the size of the
    // list would say nothing about what is drawn.
    auto activeDots = [&] {
        int count = 0;
        for (const auto& dot : aimView.Line().PointUIList())
            count += dot.Get()->Object().ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(activeDots(), 0) << "the line starts hidden";

    // The direction has length 1 (0.36 + 0.64 = 1), so the second argument alone sets how far the
    // drag went.
    ballModule()->SetVelocity({-0.6f, 0.8f}, 300.0f);  // pulled down and right: flies up and left
    const Vec2 velocity = ballModule()->InitialVelocity();
    EXPECT_GT(activeDots(), 5);
    // Drawn from the ball's spot: the lead dot ends the line on the flight from there.
    const float end = aimView.Line().EndTime(velocity);
    const Vec3 lead = aimView.Line().LeadPointUI()->Object().GetTransform().Position();
    EXPECT_NEAR(lead.x, spot.x + velocity.x * end, 1e-3f);
    // Under the court's gravity, which the play field set on the world.
    const float gravity = Platform::PhysicsWorld::Current().Gravity().y;
    EXPECT_FLOAT_EQ(gravity, CourtLayout::Load()->GravityY);
    EXPECT_NEAR(lead.y, spot.y + velocity.y * end + 0.5f * gravity * end * end, 1e-3f);
    EXPECT_NE(ball->BallTransform()->Position(), spot) << "the slingshot pulls the ball back";

    // The release shoots (the round flow's part): the first check starts from where the ball
    // stood then, and the body flies from its spot.
    const Vec3 pulled = ball->BallTransform()->Position();
    // Raised by hand in place of a real mouse. The handlers run within this call, so the results
    // can be checked without a tick.
    container->Input()->OnLeftMouseButtonReleasedEvent.Raise(nullptr, LeftMouseButtonReleasedEventArgs{});
    EXPECT_EQ(activeDots(), 0);
    EXPECT_FALSE(aimView.Line().LeadPointUI()->Object().ActiveSelf());
    EXPECT_FALSE(view->GetShootAreaController()->IsLineActive());
    EXPECT_EQ(ball->State, BallState::InAir);
    EXPECT_EQ(ball->BallLastPosition, (Vec2{pulled.x, pulled.y}));
    EXPECT_EQ(ball->BallTransform()->Position(), spot);
    EXPECT_TRUE(Listed(ball, UserType::Player));
    // The same drag as before, now after the shot. It must not bring the line back, as there is no
    // waiting ball it could start from.
    ballModule()->SetVelocity({-0.6f, 0.8f}, 300.0f);
    EXPECT_EQ(activeDots(), 0) << "no waiting ball, nothing to aim";

    // The play field's hide hides both lines; its de-initialisation removes them.
    GameplayTrajectoryView* snapView = controller->SnapController()->View();
    controller->Hide();
    EXPECT_FALSE(aimView.Visible());
    EXPECT_FALSE(snapView->Visible());
    controller->Show();
    Platform::SceneObject* aimObject = &aim->View()->Object();
    controller->DeInit();
    // The object is marked at once but removed at the end of the frame, so it can still be asked
    // here. After a tick the pointer would be invalid.
    EXPECT_TRUE(aimObject->IsPendingDestroy());
    // Cleared so that the fixture's destructor does not de-initialise the same controller again.
    controller.reset();
}

TEST_F(GameplayViewTest, ThePlayersIdleBallShakesAfterTwoSecondsUnlessThePlayerPresses) {
    ballModule()->SpawnBall(UserType::Player, HoopSide::Left);
    ballModule()->PrepareBall(UserType::Player);
    BallController* ball = holder()->LastSpawnedBall(UserType::Player);
    ASSERT_NE(ball, nullptr);
    BallShakeAnimationController* shake = ball->ShakeAnimationController();
    auto* animator = shake->Content()->Get<Platform::AnimationPlayer>();
    engine.RunFor(1.9, MATCH_STEP);
    EXPECT_FALSE(shake->IsPlaying);
    EXPECT_TRUE(shake->Content()->ActiveSelf()) << "the glow from the prepare on";
    engine.RunFor(0.2, MATCH_STEP);
    EXPECT_TRUE(shake->IsPlaying) << "the hint plays";
    EXPECT_TRUE(animator->IsInState(BallShakeAnimationController::SHAKE_STATE));
    EXPECT_TRUE(animator->GetBool(BallShakeAnimationController::AllowShake));

    // Preparing again restarts the two seconds, so there is a running timer as well as a playing
    // shake for the press to stop.
    holder()->PrepareBall(UserType::Player);  // the timer again
    container->Input()->OnLeftMouseButtonClickedEvent.Raise(nullptr, LeftMouseButtonClickedEventArgs{});
    EXPECT_FALSE(shake->IsPlaying) << "the press stops the shake";
    EXPECT_FALSE(shake->Content()->ActiveSelf());
    EXPECT_FALSE(holder()->Timer()->IsWorking());
    // Three seconds is longer than the hint's delay, so a timer that was still running would have
    // started the shake again.
    engine.RunFor(3.0, MATCH_STEP);
    EXPECT_FALSE(shake->IsPlaying) << "and the hint's timer, without its stop";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game

// The shoot area follows the card module: the player's free zone with its card's value and
// the opponent's locked three; the other side's copies of the same cards leave it alone.
TEST_F(GameplayViewTest, TheShootAreaShowsThePlayersFreeZoneAndTheOpponentsLockedThree) {
    // With no catalogue to look the card up in, the value shown has to come from the record in the
    // event. That is the TwoPts set below, shown as "2Pts".
    managers->Set<App::AppManagerSlot::Card>(nullptr);  // no card catalogue
    auto* cards = module<CardModule>(GameModuleSlot::Card);
    ASSERT_NE(cards, nullptr);
    Data::FreeZoneCardConfigData freeZone;
    freeZone.Id = Common::CardId::FreeZone;
    freeZone.BallScoreValue = BallPoint::TwoPts;
    Data::Locked3PtsCardConfigData locked;
    locked.Id = Common::CardId::Locked3Pts;
    // The two helpers raise the card module's events directly, so no card has to be held or played
    // and the shoot area's reaction is tested alone.
    auto used = [&](const Data::CardConfigData& record, UserType user) {
        Testing::RaiseCardUsed(*cards, record, user);
    };
    auto completed = [&](const Data::CardConfigData& record, UserType user) {
        Testing::RaiseCardUseCompleted(*cards, record, user);
    };
    Platform::SceneObject* zone = view->GetShootAreaController()->Object().FindChild("FreeZone");
    ASSERT_NE(zone, nullptr);
    // The locked-three spot of the player's side and what its animator plays.
    Platform::SceneObject* spot = view->GetShootAreaController()->Object().FindChild(
        view->GetShootAreaController()->PlayerHoopSide() == HoopSide::Right ? "Locked3PtsMarking/RightSide"
                                                                            : "Locked3PtsMarking/LeftSide");
    ASSERT_NE(spot, nullptr);
    // Returns a copy of the state's name, so the value kept in markingBefore does not change when
    // the animator moves on.
    auto marking = [&] { return std::string(spot->Get<Platform::AnimationPlayer>()->CurrentState()); };
    const std::string markingBefore = marking();

    // Both cards are first used from the side that must have no effect. The zone stays hidden and
    // the marking keeps its state, so the changes below come from the right user.
    used(freeZone, UserType::Enemy);
    used(locked, UserType::Player);
    EXPECT_FALSE(zone->ActiveSelf());
    EXPECT_EQ(marking(), markingBefore) << "neither card is the shoot area's from that side";

    used(freeZone, UserType::Player);
    EXPECT_TRUE(zone->ActiveSelf());
    EXPECT_EQ(
        zone->FindChild("TxtFreeZoneBallPoint")->Get<Components::UI::BorderedTextMeshComponent>()->Text(),
        "2Pts")
        << "without the card catalogue, the used record's value";
    // The opponent's card of the same kind running out must not close the player's zone, so the
    // user has to be checked on the end as well as on the start.
    completed(freeZone, UserType::Enemy);
    EXPECT_TRUE(zone->ActiveSelf());
    completed(freeZone, UserType::Player);
    EXPECT_FALSE(zone->ActiveSelf());

    // For this card the sides are reversed: the opponent's use marks the spot and its end plays
    // the disappearing animation.
    used(locked, UserType::Enemy);
    EXPECT_EQ(marking(), "Locked3PtsArriveAnimation");
    completed(locked, UserType::Enemy);
    EXPECT_EQ(marking(), "Locked3PtsDisappearAnimation");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
