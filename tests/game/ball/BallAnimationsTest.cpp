// The animations a ball object carries, on balls built by the pools' template: the spawn
// countdown and its pin, the combo effect, the pistons spark, the shake hint and the magnet
// path. The frame loop, the match's tables and its score module are driven from the test.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/Config.h"
#include "game/MatchTestSupport.h"
#include "game/SpawnAreasMatchScene.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/presentation/animations/BallIndicatorAnimView.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/ball/animations/BallComboAnimationController.h"
#include "game/presentation/ball/animations/BallShakeAnimationController.h"
#include "game/presentation/ball/animations/BallSpawnAnimationController.h"
#include "game/presentation/ball/animations/PistonsSparkAnimationController.h"
#include "game/presentation/ball/animations/PistonsSpawnAnimationController.h"
#include "game/presentation/ball/animations/SlowMoAnimationController.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::HoopSide;
using Common::UserType;
using Platform::SceneObject;
using Platform::Vec2;
using Platform::Vec3;
using Countdown = BallSpawnAnimationController::Countdown;

constexpr float STEP = Config::DEFAULT_FIXED_DELTA_TIME;
constexpr float EPS = 1e-4f;
constexpr Vec2 PLAYER_SPOT{-4.0f, -2.0f};
constexpr Vec2 ENEMY_SPOT{4.0f, -2.0f};

class ScoreAndCardsContainer : public GameManagerContainer {
protected:
    std::unique_ptr<GameManager> CreateGameManager() override {
        // The real game manager with its score and card modules only.
        return Testing::GameManagerWithOnly<GameModuleSlot::Score, GameModuleSlot::Card>();
    }
    std::unique_ptr<Application::Managers::GameEndMenuManager> CreateGameEndMenuManager() override {
        return nullptr;
    }
};

Testing::SpawnAreasMatchScene Bands() {
    return {{{HoopSide::Left, {-2.0f, -4.0f}, {-4.0f, -7.0f}, {-7.0f, -10.0f}},
             {HoopSide::Right, {2.0f, 4.0f}, {4.0f, 7.0f}, {7.0f, 10.0f}}},
            {},
            {}};
}

bool Shown(const Platform::Behaviour* view) {
    return view != nullptr && view->Object().ActiveInHierarchy();
}

class BallAnimationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig::Init();
        Config::RegisterMatchScene(&scene);
        engine.SetFixedDeltaTime(STEP);
        container = SceneObject::Create("GameManagerContainer")->AddBehaviour<ScoreAndCardsContainer>();
        container->Init();
        container->Launch();
        score = dynamic_cast<GameScoreModule*>(container->Game()->At(GameModuleSlot::Score));
        ASSERT_NE(score, nullptr);
    }
    void TearDown() override {
        Config::UnregisterMatchScene(&scene);
        GameConfig::Clear();
    }

    // A ball from the template, placed and shown as the play field does at spawn.
    BallController* Spawn(UserType user, HoopSide side = HoopSide::Left) {
        BallController* ball = BallObjectFactory::Create(nullptr, CourtLayout::BallLayout{});
        ball->BallTransform()->SetPosition(user == UserType::Player ? PLAYER_SPOT : ENEMY_SPOT);
        auto data = std::make_shared<BallControllerData>();
        data->UserType = user;
        data->HoopSide = side;
        ball->SetData(data);
        ball->Show();
        return ball;
    }

    // The three countdown views and the pin of a ball.
    struct SpawnViews {
        SceneObject* pin;
        BallIndicatorAnimView* indicator;
        SlowMoAnimationController* slowMo;
        PistonsSpawnAnimationController* pistons;
    };
    static SpawnViews ViewsOf(BallController* ball) {
        SceneObject& root = ball->Object();
        return {root.FindChild("Pin"), root.FindChild("BallIndicatorAnimation")->Get<BallIndicatorAnimView>(),
                root.FindChild("SlowMoAnimation")->Get<SlowMoAnimationController>(),
                root.FindChild("PistonsSpawnAnimation")->Get<PistonsSpawnAnimationController>()};
    }

    void RunFor(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / STEP));
        for (int i = 0; i < frames; ++i) engine.Tick(STEP);
    }

    Platform::LogCapture log;
    Platform::Engine engine;
    Testing::SpawnAreasMatchScene scene = Bands();
    ScoreAndCardsContainer* container = nullptr;
    GameScoreModule* score = nullptr;
};

// The opponent's slow motion wins over the player's pistons, which win over the plain ring;
// the player's own slow motion and the opponent's pistons change nothing. The ring and the
// pistons countdown run their one-second clips at 1 / D; the countdown ends in the pin.
TEST_F(BallAnimationsTest, TheCountdownPrefersTheOpponentsSlowMoThenThePlayersPistonsThenTheRing) {
    struct Case {
        bool enemySlowMo;
        bool playerPistons;
        bool playerSlowMo;
        bool enemyPistons;
        Countdown expected;
    };
    const Case cases[] = {
        {false, false, false, false, Countdown::Indicator}, {false, true, false, false, Countdown::Pistons},
        {true, true, false, false, Countdown::SlowMo},      {true, false, false, false, Countdown::SlowMo},
        {false, false, true, true, Countdown::Indicator},
    };
    constexpr float D = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "enemy slow-mo " << c.enemySlowMo << ", player pistons " << c.playerPistons
                     << ", player slow-mo " << c.playerSlowMo << ", enemy pistons " << c.enemyPistons);
        GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY[UserType::Enemy] = c.enemySlowMo;
        GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY[UserType::Player] = c.playerPistons;
        GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY[UserType::Player] = c.playerSlowMo;
        GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY[UserType::Enemy] = c.enemyPistons;
        GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY[UserType::Player] = D;
        BallController* ball = Spawn(UserType::Player);
        const SpawnViews views = ViewsOf(ball);
        EXPECT_EQ(ball->SpawnAnimationController()->Playing(), c.expected);
        EXPECT_EQ(Shown(views.indicator), c.expected == Countdown::Indicator);
        EXPECT_EQ(Shown(views.pistons), c.expected == Countdown::Pistons);
        EXPECT_EQ(Shown(views.slowMo), c.expected == Countdown::SlowMo);
        EXPECT_FALSE(views.pin->ActiveSelf());
        if (c.expected == Countdown::Indicator) {
            EXPECT_FLOAT_EQ(views.indicator->Animator()->Speed(), 2.0f);
            EXPECT_FLOAT_EQ(views.indicator->Arc(), 360.0f);
        }
        if (c.expected == Countdown::Pistons) {
            EXPECT_FLOAT_EQ(views.pistons->Animator()->Speed(), 2.0f);
        }
        if (c.expected == Countdown::SlowMo) {
            EXPECT_FLOAT_EQ(views.slowMo->Arc(), 360.0f);
        }
        const Platform::Behaviour* used =
            c.expected == Countdown::Indicator ? static_cast<Platform::Behaviour*>(views.indicator)
            : c.expected == Countdown::Pistons ? static_cast<Platform::Behaviour*>(views.pistons)
                                               : static_cast<Platform::Behaviour*>(views.slowMo);
        const Vec3 at = used->Object().GetTransform().Position();
        EXPECT_NEAR(at.x, PLAYER_SPOT.x, EPS);
        EXPECT_NEAR(at.y, PLAYER_SPOT.y, EPS);

        RunFor(D - 0.1f);
        EXPECT_TRUE(Shown(used)) << "still counting down";
        EXPECT_FALSE(views.pin->ActiveSelf());
        RunFor(0.2f);
        EXPECT_FALSE(Shown(used)) << "its end hides it";
        EXPECT_TRUE(views.pin->ActiveSelf());
        EXPECT_NEAR(views.pin->GetTransform().Position().x, PLAYER_SPOT.x, EPS);
        EXPECT_EQ(ball->SpawnAnimationController()->Playing(), Countdown::None);

        // The launch takes the pin away.
        ball->PrepareBall();
        ball->ShootBall({1.0f, 5.0f});
        EXPECT_FALSE(views.pin->ActiveSelf());
        SceneObject::Destroy(&ball->Object());
        engine.Tick(STEP);
    }
}

// Slow motion: a full ring that empties over D, the dots making one whole turn.
TEST_F(BallAnimationsTest, TheSlowMoCountdownEmptiesItsRingAndTurnsItsDotsOnce) {
    GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY[UserType::Enemy] = true;
    GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY[UserType::Player] = 2.0f;
    BallController* ball = Spawn(UserType::Player);
    SlowMoAnimationController* slowMo = ViewsOf(ball).slowMo;
    int completed = 0;
    slowMo->AnimationCompletedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) { ++completed; });
    SceneObject* dots = slowMo->Object().FindChild("Dots");
    ASSERT_NE(dots, nullptr);
    RunFor(1.0f);
    EXPECT_GT(slowMo->Arc(), 0.0f);
    EXPECT_LT(slowMo->Arc(), 360.0f);
    EXPECT_NEAR(dots->GetTransform().LocalRotation(), 180.0f, 2.0f) << "a linear turn";
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(slowMo->Arc(), 0.0f);
    EXPECT_NEAR(dots->GetTransform().LocalRotation(), 360.0f, EPS) << "a whole turn, not none";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Shown(slowMo));
}

// A ball shown again from its pool starts its countdown afresh and shows no stale one.
TEST_F(BallAnimationsTest, ABallShownAgainCountsDownAfresh) {
    BallController* ball = Spawn(UserType::Player);
    RunFor(0.3f);
    ball->Destroy();  // mid-countdown
    GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY[UserType::Player] = true;
    auto data = std::make_shared<BallControllerData>();
    data->UserType = UserType::Player;
    ball->SetData(data);
    ball->Show();
    const SpawnViews views = ViewsOf(ball);
    EXPECT_FALSE(Shown(views.indicator));
    EXPECT_TRUE(Shown(views.pistons));
    RunFor(Config::BALL_PREPARING_DURATION + 0.1f);
    EXPECT_FALSE(Shown(views.pistons));
    EXPECT_FALSE(Shown(views.indicator));
    EXPECT_TRUE(views.pin->ActiveSelf());
}

// The enemy's ball shows none of the player's animations, whatever the tables and combos.
TEST_F(BallAnimationsTest, TheEnemysBallGetsNoCountdownShakeOrCombo) {
    for (int i = 0; i < 6; ++i) {
        score->IncreaseCombo(UserType::Player);
        score->IncreaseCombo(UserType::Enemy);
    }
    GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY[UserType::Enemy] = true;
    GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY[UserType::Player] = true;
    BallController* ball = Spawn(UserType::Enemy, HoopSide::Right);
    ball->PrepareBall();
    score->IncreaseCombo(UserType::Enemy);
    score->IncreaseCombo(UserType::Player);
    RunFor(0.5f);
    const SpawnViews views = ViewsOf(ball);
    EXPECT_FALSE(Shown(views.indicator));
    EXPECT_FALSE(Shown(views.slowMo));
    EXPECT_FALSE(Shown(views.pistons));
    EXPECT_FALSE(views.pin->ActiveSelf());
    EXPECT_FALSE(Shown(ball->ComboAnimationController()->AnimView()));
    EXPECT_FALSE(ball->ShakeAnimationController()->AllowPlay());
    EXPECT_FALSE(ball->ShakeAnimationController()->Content()->ActiveSelf());
    ball->ShootBall({-2.0f, 6.0f});
    EXPECT_FALSE(ball->PistonsSparkAnimationController()->ImagePistons()->Owner().ActiveSelf());
}

// From a combo of five the effect shows round the waiting ball; below it a shown effect
// leaves through its disappear clip, whose end hides it.
TEST_F(BallAnimationsTest, TheComboEffectShowsFromFiveAndLeavesThroughItsDisappearClip) {
    for (int i = 0; i < 4; ++i) score->IncreaseCombo(UserType::Player);
    BallController* ball = Spawn(UserType::Player);
    BallComboAnimationController* combo = ball->ComboAnimationController();
    UI::Views::AnimViewController* view = combo->AnimView();
    ball->PrepareBall();
    EXPECT_FALSE(Shown(view)) << "a combo of 4";

    score->IncreaseCombo(UserType::Enemy);  // the opponent's combo is not the player's
    EXPECT_FALSE(Shown(view));
    score->IncreaseCombo(UserType::Player);  // 5, while the ball waits
    EXPECT_TRUE(Shown(view));
    EXPECT_TRUE(combo->IsPlaying);
    engine.Tick(STEP);

    combo->RefreshComboAnimation(5);
    engine.Tick(STEP);
    EXPECT_FALSE(view->Animator()->IsInState(BallComboAnimationController::DISAPPEAR_STATE)) << "5 keeps it";
    combo->RefreshComboAnimation(4);
    engine.Tick(STEP);
    EXPECT_TRUE(view->Animator()->IsInState(BallComboAnimationController::DISAPPEAR_STATE));
    EXPECT_FALSE(combo->IsPlaying);
    EXPECT_TRUE(Shown(view)) << "until the clip ends";
    RunFor(0.4f);
    EXPECT_FALSE(Shown(view));

    // A hidden effect stays hidden below five; a new ball of a combo of 5 shows it at prepare.
    combo->RefreshComboAnimation(4);
    EXPECT_FALSE(Shown(view));
    BallController* next = Spawn(UserType::Player);
    next->PrepareBall();
    EXPECT_TRUE(Shown(next->ComboAnimationController()->AnimView()));
    // The slingshot turns the ball; the effect stays upright while the ball waits.
    next->SlingshotComponent()->UpdateSlingshot({0.6f, 0.8f, 0.0f}, 10.0f);
    ASSERT_GT(std::fabs(next->BallTransform()->Rotation()), 1.0f);
    engine.Tick(STEP);
    EXPECT_NEAR(next->ComboAnimationController()->AnimView()->Object().GetTransform().Rotation(), 0.0f, EPS);
    // The launch sends it away.
    next->ShootBall({2.0f, 6.0f});
    engine.Tick(STEP);
    EXPECT_TRUE(next->ComboAnimationController()->AnimView()->Animator()->IsInState(
        BallComboAnimationController::DISAPPEAR_STATE));
    score->IncreaseCombo(UserType::Player);  // 6, but the ball flies
    engine.Tick(STEP);
    EXPECT_TRUE(next->ComboAnimationController()->AnimView()->Animator()->IsInState(
        BallComboAnimationController::DISAPPEAR_STATE));
}

TEST_F(BallAnimationsTest, ThePistonsSparkPlaysAtLaunchOnlyWhileThePlayersPistonsCardRuns) {
    for (bool pistons : {false, true}) {
        SCOPED_TRACE(testing::Message() << "pistons " << pistons);
        GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY[UserType::Player] = pistons;
        BallController* ball = Spawn(UserType::Player);
        ball->PrepareBall();
        RunFor(0.5f);
        PistonsSparkAnimationController* spark = ball->PistonsSparkAnimationController();
        SceneObject& image = spark->ImagePistons()->Owner();
        EXPECT_FALSE(image.ActiveSelf());
        const Vec3 pulledTo{-4.5f, -2.5f, 0.0f};
        ball->BallTransform()->SetPosition(pulledTo);
        ball->ShootBall({3.0f, 6.0f});
        EXPECT_EQ(image.ActiveSelf(), pistons);
        EXPECT_EQ(spark->IsPlaying, pistons);
        if (pistons) {
            EXPECT_NEAR(image.GetTransform().Position().x, PLAYER_SPOT.x, EPS) << "where the ball leaves";
            engine.Tick(STEP);
            EXPECT_TRUE(image.Get<Platform::AnimationPlayer>()->IsInState(
                PistonsSparkAnimationController::SPARK_STATE));
            RunFor(0.5f);
            EXPECT_FALSE(image.ActiveSelf()) << "the spark's clip ends hidden";
        }
        SceneObject::Destroy(&ball->Object());
        engine.Tick(STEP);
    }
}

// The idle hint: the glow shows at prepare at rest, the shake plays only for the waiting
// ball, and stopping hides it and puts the animator back at rest.
TEST_F(BallAnimationsTest, TheShakeHintGlowsAtPrepareShakesOnPlayAndStops) {
    BallController* ball = Spawn(UserType::Player);
    BallShakeAnimationController* shake = ball->ShakeAnimationController();
    SceneObject* content = shake->Content();
    auto* animator = content->Get<Platform::AnimationPlayer>();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(shake->AllowPlay()) << "still preparing";
    EXPECT_TRUE(shake->SrBall()->FlipX()) << "mirrored on the left";
    EXPECT_EQ(shake->SrBall()->Sprite(), ball->BallSprite());

    ball->PrepareBall();
    engine.Tick(STEP);
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_NEAR(content->GetTransform().Position().x, PLAYER_SPOT.x, EPS);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetBool(BallShakeAnimationController::AllowShake));

    ASSERT_TRUE(shake->AllowPlay());
    shake->Play();
    engine.Tick(STEP);
    EXPECT_TRUE(animator->GetBool(BallShakeAnimationController::AllowShake));
    EXPECT_TRUE(animator->IsInState(BallShakeAnimationController::SHAKE_STATE));
    EXPECT_TRUE(shake->SrBall()->Object().ActiveInHierarchy());

    shake->Stop();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(animator->GetBool(BallShakeAnimationController::AllowShake));
    EXPECT_FALSE(shake->IsPlaying);

    ball->ShootBall({2.0f, 6.0f});
    EXPECT_FALSE(shake->AllowPlay()) << "a flying ball";

    // The opponent's gravity card makes the hint's ball stone too.
    GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY[UserType::Enemy] = true;
    BallController* stone = Spawn(UserType::Player, HoopSide::Right);
    EXPECT_EQ(stone->ShakeAnimationController()->SrBall()->Sprite(), BallController::STONE_BALL_SPRITE);
    EXPECT_FALSE(stone->ShakeAnimationController()->SrBall()->FlipX());
}

// The magnet holds the ball on its path for half a second, marked, then lets it fall from
// the path's end at rest.
TEST_F(BallAnimationsTest, TheMagnetPathHoldsTheBallThenLetsItFall) {
    BallController* ball = Spawn(UserType::Player);
    ball->PrepareBall();
    ball->ShootBall({2.0f, 8.0f});
    RunFor(0.2f);
    ASSERT_TRUE(ball->AllowBlockBall());
    const Vec3 from = ball->BallTransform()->Position();
    const Vec3 end{-6.0f, 3.0f, 0.0f};
    // One Bézier segment: its end, then its two control points.
    ball->PlayMagnetAnimation({end, from + Vec3{0.0f, 1.0f, 0.0f}, end + Vec3{0.5f, 1.0f, 0.0f}});
    Platform::RigidBody* body = ball->BallRigidBody2D;
    EXPECT_EQ(body->Type(), Platform::BodyType::Kinematic);
    EXPECT_EQ(body->Velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(body->AngularVelocity(), 0.0f);
    EXPECT_TRUE(ball->HasEffect(BallEffectState::InEffectOfMagnet));
    EXPECT_FALSE(ball->AllowBlockBall()) << "a pulled ball is not blocked";

    RunFor(0.25f);
    const Vec3 midway = ball->BallTransform()->Position();
    EXPECT_GT(std::fabs(midway.x - from.x) + std::fabs(midway.y - from.y), 0.3f);
    EXPECT_TRUE(ball->HasEffect(BallEffectState::InEffectOfMagnet));
    RunFor(0.3f);
    EXPECT_FALSE(ball->HasEffect(BallEffectState::InEffectOfMagnet));
    EXPECT_EQ(body->Type(), Platform::BodyType::Dynamic);
    EXPECT_EQ(ball->MovePathSequence(), nullptr);
    EXPECT_NEAR(ball->BallTransform()->Position().x, end.x, 0.05f);
    EXPECT_NEAR(ball->BallTransform()->Position().y, end.y, 0.1f) << "it has just begun to fall";
    RunFor(0.5f);
    EXPECT_NEAR(ball->BallTransform()->Position().x, end.x, 0.05f) << "straight down, from rest";
    EXPECT_LT(ball->BallTransform()->Position().y, end.y - 0.5f);
}

// A ball ended on the magnet's path (the removal zone, the match's end) is not moved again
// once it is back in its pool.
TEST_F(BallAnimationsTest, ABallEndedOnTheMagnetsPathStaysParked) {
    BallController* ball = Spawn(UserType::Player);
    ball->PrepareBall();
    ball->ShootBall({2.0f, 8.0f});
    RunFor(0.1f);
    ball->PlayMagnetAnimation({{-6.0f, 3.0f, 0.0f}, {-5.0f, 3.0f, 0.0f}, {-6.0f, 4.0f, 0.0f}});
    RunFor(0.2f);
    ball->Destroy();
    BallObjectFactory::Park(*ball);
    const Vec3 parked = ball->BallTransform()->Position();
    RunFor(0.5f);
    EXPECT_EQ(ball->BallTransform()->Position(), parked);
    EXPECT_EQ(ball->BallRigidBody2D->Type(), Platform::BodyType::Kinematic);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
