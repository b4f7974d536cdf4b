// One ball object as the pools build it, shown, prepared, pulled and launched from the test;
// frames and physics steps are driven here.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "common/CardConfigData.h"
#include "common/CharacterConfigData.h"
#include "framework/core/KMissing.h"
#include "game/AITestSupport.h"
#include "game/CardEventSupport.h"
#include "game/SpawnAreasMatchScene.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/CardModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/ball/animations/BallFadeOutAnimationController.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRunner.h"

using namespace Tessaly;
using Platform::Vec2;
using Platform::Vec3;
using Swishvale::App::Config;
using Swishvale::Common::HoopSide;
using Swishvale::Common::UserType;
using Swishvale::Game::BallController;
using Swishvale::Game::BallControllerData;
using Swishvale::Game::BallDestroyedEventArgs;
using Swishvale::Game::BallEffectState;
using Swishvale::Game::BallObjectFactory;
using Swishvale::Game::BallState;
using Swishvale::Game::CourtLayout;
using Swishvale::Game::GameConfig;
namespace GameData = Swishvale::Game;

namespace {

// The fixture gives the engine this same value as its fixed step, so a Tick(STEP) advances frame
// time and physics time by equal amounts. Tests below count 90 such ticks as 1.5 seconds, so
// changing the rate means revisiting the tick counts written as plain numbers.
constexpr float STEP = Config::DEFAULT_FIXED_DELTA_TIME;
// Height of the floor's top. Spawn passes it to the ball as GroundTopPosition, and the shadow
// tests measure the ball's height from it.
constexpr float GROUND = -3.0f;
constexpr float EPS = 1e-4f;

// The spawn bands of the match scene: the enemy's on the right, its one-point zone closest to
// the middle at x = 2, its three-point zone ending at x = 10.
GameData::Testing::SpawnAreasMatchScene Bands() {
    // Edges run outward from the middle, so the left bands go down from -2 to -10 while the right
    // ones go up from 2 to 10. The enemy alpha tests are worked out from the 2 and the 10 on the
    // right; moving either edge changes their expected values.
    return {{{HoopSide::Left, {-2.0f, -4.0f}, {-4.0f, -7.0f}, {-7.0f, -10.0f}},
             {HoopSide::Right, {2.0f, 4.0f}, {4.0f, 7.0f}, {7.0f, 10.0f}}},
            {},
            {}};
}

// Holds what the tests share: a log capture, an engine that moves only when a test ticks it, and a
// scene registered with the static Config. Balls are plain pointers into scene objects, so tests
// that loop over cases destroy each ball before spawning the next; otherwise a launched body would
// stay in the same world as the following case.
class BallControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests write into GameConfig's static gravity tables and leave their entries there.
        // They count on Init here and Clear in TearDown for each test to begin with fresh tables.
        GameConfig::Init();
        Config::RegisterMatchScene(&scene);
        engine.SetFixedDeltaTime(STEP);
    }
    void TearDown() override {
        // Config was given the address of a fixture member, so the scene has to be unregistered
        // before the fixture is destroyed.
        Config::UnregisterMatchScene(&scene);
        GameConfig::Clear();
    }

    // A ball taken from the pool, placed at `spawn` and shown, as the play field does at spawn.
    BallController* Spawn(UserType user, Vec2 spawn, HoopSide side = HoopSide::Left) {
        // The ball gets its place and its data before Show, since showing already picks the sprite
        // and gravity scale from the user in the data. The tests later reach the same data through
        // ball->Data(), for example to set GroundTouchCount by hand.
        BallController* ball = BallObjectFactory::Create(nullptr, CourtLayout::BallLayout{});
        ball->BallTransform()->SetPosition(spawn);
        auto data = std::make_shared<BallControllerData>();
        data->UserType = user;
        data->GroundTopPosition = GROUND;
        data->HoopSide = side;
        ball->SetData(data);
        ball->Show();
        engine.Tick(STEP);
        return ball;
    }

    // Body and collider sit on the object that BallTransform moves, so they are looked up through
    // its owner. Parking, activity and destruction go through ball->Object() instead.
    static Platform::RigidBody* Body(BallController* ball) {
        return ball->BallTransform()->Owner().Get<Platform::RigidBody>();
    }
    static Platform::CircleCollider* Circle(BallController* ball) {
        return ball->BallTransform()->Owner().Get<Platform::CircleCollider>();
    }
    static float ShadowAlpha(BallController* ball) {
        return ball->ShadowComponent()->ImgBallShadow()->GetColor().a;
    }
    // Reads x alone as the size of the shadow, so a change that scaled only y would go unnoticed
    // by the tests using it.
    static float ShadowScale(BallController* ball) {
        return ball->ShadowComponent()->Object().GetTransform().LocalScale().x;
    }

    // Declared before the engine, so it is constructed first and destroyed last: lines logged
    // while the engine starts or shuts down still find the capture alive.
    Platform::LogCapture log;
    Platform::Engine engine;
    GameData::Testing::SpawnAreasMatchScene scene = Bands();
};

TEST_F(BallControllerTest, SpinFollowsTheSpeedAndTheSideOfTheLaunch) {
    struct Case {
        Vec2 velocity;
        float spin;
    };
    // The expected spin is 20 times the speed, with the sign of the horizontal direction. (3, 4)
    // has speed 5 and gives 100, (-3, 4) gives -100, and (0, -2) gives 40 because an x of zero
    // counts as a launch to the right.
    const Case cases[] = {
        {{3.0f, 4.0f}, 100.0f}, {{0.0f, 5.0f}, 100.0f}, {{-3.0f, 4.0f}, -100.0f},
        {{0.0f, -2.0f}, 40.0f}, {{0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "v = (" << c.velocity.x << ", " << c.velocity.y << ")");
        BallController* ball = Spawn(UserType::Player, {-4.0f, -2.0f});
        ball->PrepareBall();
        ball->ShootBall(c.velocity);
        EXPECT_EQ(ball->State, BallState::InAir);
        EXPECT_EQ(Body(ball)->Type(), Platform::BodyType::Dynamic);
        // Checked before any tick, so these are the exact values ShootBall hands to the body, with
        // neither gravity nor drag applied yet.
        EXPECT_NEAR(Body(ball)->AngularVelocity(), c.spin, EPS);
        EXPECT_NEAR(Body(ball)->Velocity().x, c.velocity.x, EPS);
        EXPECT_NEAR(Body(ball)->Velocity().y, c.velocity.y, EPS);
        // The world takes the spin (only the body's slight angular drag wears it).
        engine.Tick(STEP);
        // One percent of the spin is allowed for drag, so 100 may drop to about 99. The added EPS
        // keeps the tolerance above zero for the case without spin.
        EXPECT_NEAR(Body(ball)->AngularVelocity(), c.spin, std::fabs(c.spin) * 0.01f + EPS);
        Platform::SceneObject::Destroy(&ball->Object());
    }
}

TEST_F(BallControllerTest, ANonFiniteLaunchLeavesAtRestAndIsLogged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The cases put the bad value in x alone, in y alone and in both, so a check of a single
    // component would not pass. One finite component does not save the launch: (NaN, 3) must not
    // leave with a y speed of 3.
    const Vec2 cases[] = {{nan, 3.0f}, {inf, 0.0f}, {0.0f, -inf}, {nan, nan}};
    for (Vec2 v : cases) {
        SCOPED_TRACE(testing::Message() << "v = (" << v.x << ", " << v.y << ")");
        // Clears the warning of the previous case, which would otherwise satisfy the log check
        // even if this launch logged nothing.
        log.Clear();
        BallController* ball = Spawn(UserType::Enemy, {4.0f, -2.0f}, HoopSide::Right);
        ball->PrepareBall();
        ball->ShootBall(v);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "not finite"));
        // The launch still counts: the state moves on to InAir and only the velocity is replaced
        // by zero. A ball left in Shooting would be stuck waiting for a launch that has already
        // been asked for.
        EXPECT_EQ(ball->State, BallState::InAir);
        EXPECT_EQ(Body(ball)->Velocity(), (Vec2{0.0f, 0.0f}));
        EXPECT_EQ(Body(ball)->AngularVelocity(), 0.0f);
        // It falls from its spot like any dropped ball.
        for (int i = 0; i < 30; ++i) engine.Tick(STEP);
        // Half a second later y has dropped, so gravity acts on the ball, while x is still 4. A
        // NaN that had reached the physics body would show up in either coordinate.
        const Vec2 at = Body(ball)->Position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        EXPECT_NEAR(at.x, 4.0f, EPS);
        EXPECT_LT(at.y, -2.0f);
        Platform::SceneObject::Destroy(&ball->Object());
    }
}

TEST_F(BallControllerTest, TheSlingshotStretchesUpToItsCap) {
    struct Case {
        float speed;
        float pull;    // how far the ball is pulled back
        float inside;  // middle width keys at that stretch (template keys are 1)
        float outside;
    };
    // About 0.0649 units of pull per unit of speed, so 9.25 gives 0.6, half of the full 1.2. The
    // width keys move by the same fraction: halfway from 1 to 0.14 is 0.57 for the inside line,
    // and halfway from 1 to 0.19 is 0.595 for the outside one.
    const float share = 1.2f / 18.5f;  // pull per launch speed below the cap
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, 1.0f},
        {9.25f, 0.6f, 1.0f + (0.14f - 1.0f) * 0.5f, 1.0f + (0.19f - 1.0f) * 0.5f},
        {0.12f * 154.2035f, 1.2f, 0.14f, 0.19f},  // 18.5: the cap
        {40.0f, 1.2f, 0.14f, 0.19f},
    };
    const Vec2 spawn{-4.0f, -2.0f};
    // Has length 1 (0.36 + 0.64), so the pull in the table is also the distance the ball moves.
    const Vec3 direction{0.6f, 0.8f, 0.0f};
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", side " << static_cast<int>(side));
            BallController* ball = Spawn(UserType::Player, spawn, side);
            ball->PrepareBall();
            engine.Tick(0.5f);  // the prepare punch is over
            ball->SlingshotComponent()->UpdateSlingshot(direction, c.speed);
            // Checks the table against its own formula, not the ball: it catches a row whose pull
            // was edited without its speed.
            EXPECT_NEAR(c.pull, std::min(c.speed * share, 1.2f), 1e-3f);

            // The ball moves against the launch direction. At the full pull of 1.2 it goes from
            // (-4, -2) to (-4.72, -2.96).
            const Vec3 end{spawn.x - direction.x * c.pull, spawn.y - direction.y * c.pull, 0.0f};
            const Vec3 at = ball->BallTransform()->Position();
            EXPECT_NEAR(at.x, end.x, 1e-3f);
            EXPECT_NEAR(at.y, end.y, 1e-3f);
            // The stretch is a tenth of the pull and keeps the sum of both axes: at 1.2 the ball
            // is 1.12 long and 0.88 high. The rotation checked below turns the long axis into the
            // line of the pull.
            const float k = c.pull / 10.0f;
            const Vec3 scale = ball->BallTransform()->LocalScale();
            EXPECT_NEAR(scale.x, 1.0f + k, 1e-4f);
            EXPECT_NEAR(scale.y, 1.0f - k, 1e-4f);
            EXPECT_NEAR(scale.z, 1.0f, 1e-4f);
            // Facing its hoop: along the pull for the right side, against it for the left.
            const float along = std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f;
            // The direction (0.6, 0.8) lies at about 53.13 degrees, so a ball on the left side is
            // expected at about -126.87.
            const float expected = side == HoopSide::Right ? along : along - 180.0f;
            // The remainder brings the difference into -180 to 180, so that angles a full turn
            // apart, such as 233.13 and -126.87, count as equal.
            EXPECT_NEAR(std::remainder(ball->BallTransform()->Rotation() - expected, 360.0f), 0.0f, 1e-2f);

            for (Platform::LineRenderer* line : {ball->SlingshotComponent()->LineRendererInside(),
                                                 ball->SlingshotComponent()->LineRendererOutside()}) {
                // Each line runs from the spawn point at index 0 to the pulled ball at index 6,
                // with index 3 halfway between. The count is asserted first because the indexed
                // reads below depend on it.
                ASSERT_EQ(line->PositionCount(), 7);
                EXPECT_TRUE(line->Object().ActiveInHierarchy());
                EXPECT_NEAR(line->GetPosition(0).x, spawn.x, 1e-4f);
                EXPECT_NEAR(line->GetPosition(3).x, spawn.x + (end.x - spawn.x) * 0.5f, 1e-3f);
                EXPECT_NEAR(line->GetPosition(6).y, end.y, 1e-3f);
            }
            // Key 1 is the middle of the width curve: the band gets thinner there as it is
            // stretched, and the thinning stops together with the pull at the cap.
            EXPECT_NEAR(ball->SlingshotComponent()->LineRendererInside()->WidthCurve().Keys()[1].value,
                        c.inside, 1e-3f);
            EXPECT_NEAR(ball->SlingshotComponent()->LineRendererOutside()->WidthCurve().Keys()[1].value,
                        c.outside, 1e-3f);

            // The launch undoes the pull.
            ball->ShootBall({1.0f, 5.0f});
            // No tick lies between the launch and these checks, so ShootBall itself has to restore
            // the place and scale; a tween doing it over later frames would fail here.
            EXPECT_NEAR(ball->BallTransform()->Position().x, spawn.x, 1e-4f);
            EXPECT_NEAR(ball->BallTransform()->Position().y, spawn.y, 1e-4f);
            EXPECT_EQ(ball->BallTransform()->LocalScale(), (Vec3{1.0f, 1.0f, 1.0f}));
            EXPECT_FALSE(ball->SlingshotComponent()->LineRendererInside()->Object().ActiveInHierarchy());
            Platform::SceneObject::Destroy(&ball->Object());
        }
    }
}

TEST_F(BallControllerTest, ABrokenDragDoesNotMoveTheBall) {
    BallController* ball = Spawn(UserType::Player, {-4.0f, -2.0f});
    ball->PrepareBall();
    engine.Tick(0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The direction and the speed are broken in separate calls, so each needs its own check. The
    // tick afterwards shows that no NaN reached the physics body through the transform either.
    ball->SlingshotComponent()->UpdateSlingshot({nan, 0.0f, 0.0f}, 10.0f);
    ball->SlingshotComponent()->UpdateSlingshot({0.6f, 0.8f, 0.0f}, nan);
    EXPECT_NEAR(ball->BallTransform()->Position().x, -4.0f, EPS);
    EXPECT_NEAR(ball->BallTransform()->Position().y, -2.0f, EPS);
    engine.Tick(STEP);
    EXPECT_TRUE(std::isfinite(Body(ball)->Position().x));
}

TEST_F(BallControllerTest, TheShadowGrowsAndFadesWithTheHeight) {
    struct Case {
        UserType user;
        float height;  // of the ball's bottom above the floor
        float scale;
        float alpha;
    };
    // The scale is 0.3 + 0.1 * height, held at 1, and the alpha is 1 - 0.1 * height, held at 0. A
    // height of 3 gives 0.6 and 0.7. At 10 the scale formula alone would give 1.3, and at 14 the
    // alpha formula would give -0.4, so these rows test both limits.
    const Case cases[] = {
        {UserType::Player, 0.0f, 0.3f, 1.0f},
        {UserType::Player, 3.0f, 0.6f, 0.7f},
        {UserType::Player, 10.0f, 1.0f, 0.0f},
        {UserType::Player, 14.0f, 1.0f, 0.0f},
        // The enemy's ball stands at the close edge of its one-point zone (alpha 1) ...
        {UserType::Enemy, 0.0f, 0.3f, 1.0f},
        {UserType::Enemy, 10.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "user " << static_cast<int>(c.user) << ", height " << c.height);
        const HoopSide side = c.user == UserType::Player ? HoopSide::Left : HoopSide::Right;
        const float x = c.user == UserType::Player ? -4.0f : 2.0f;
        // The 0.5 is the ball's radius: the height is measured from its bottom, while the position
        // is its centre. A height of 3 puts the centre at 0.5.
        BallController* ball = Spawn(c.user, {x, GROUND + 0.5f + c.height}, side);
        ball->PrepareBall();
        engine.Tick(0.5f);
        EXPECT_NEAR(ShadowScale(ball), c.scale, 1e-4f);
        EXPECT_NEAR(ShadowAlpha(ball), c.alpha, 1e-4f);
        const Vec3 shadowAt = ball->ShadowComponent()->Object().GetTransform().LocalPosition();
        // The shadow keeps the ball's x and stays on the floor at every height; only its size and
        // alpha tell how high the ball is.
        EXPECT_NEAR(shadowAt.x, x, EPS);
        EXPECT_NEAR(shadowAt.y, GROUND, EPS);
        Platform::SceneObject::Destroy(&ball->Object());
    }
}

TEST_F(BallControllerTest, AnEnemyBallFarOffIsSeeThroughAndSoIsItsShadow) {
    // The ball touches the floor, where height alone would give the shadow an alpha of 1. The 0.4
    // therefore comes from the distance, which is at the far edge of the band.
    BallController* ball = Spawn(UserType::Enemy, {10.0f, GROUND + 0.5f}, HoopSide::Right);
    ball->PrepareBall();
    engine.Tick(0.5f);
    EXPECT_NEAR(ball->ImgBall()->GetColor().a, 0.4f, 1e-4f);
    EXPECT_NEAR(ShadowAlpha(ball), 0.4f, 1e-4f);
}

TEST_F(BallControllerTest, TheShadowFollowsAFlyingBallEveryFrame) {
    BallController* ball = Spawn(UserType::Player, {-4.0f, GROUND + 0.5f});
    ball->PrepareBall();
    engine.Tick(0.5f);
    ball->ShootBall({0.0f, 12.0f});
    bool rose = false;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Tick(STEP);
        const float height = ball->BallTransform()->LocalPosition().y - 0.5f - GROUND;
        // Remembers that the ball really climbed past 3 units. Without it the loop would also pass
        // for a ball that stayed on the floor, with the shadow unchanged.
        rose = rose || height > 3.0f;
        EXPECT_NEAR(ShadowScale(ball), std::min(0.3f + 0.1f * height, 1.0f), 1e-3f);
        EXPECT_NEAR(ShadowAlpha(ball), std::clamp(1.0f - 0.1f * height, 0.0f, 1.0f), 1e-3f);
    }
    EXPECT_TRUE(rose);
}

TEST_F(BallControllerTest, TheEnemyBallFadesWithItsDistanceFromTheMiddle) {
    struct Case {
        float x;
        float alpha;
    };
    // Band: one-point close edge 2, three-point far edge 10 (width 8).
    const Case cases[] = {{2.0f, 1.0f}, {6.0f, 0.7f}, {10.0f, 0.4f}, {12.0f, 0.4f}, {1.0f, 0.925f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        BallController* ball = Spawn(UserType::Enemy, {c.x, -2.0f}, HoopSide::Right);
        EXPECT_EQ(ball->ImgBall()->GetColor().a, 0.0f);  // hidden until prepared
        ball->PrepareBall();
        EXPECT_NEAR(ball->ImgBall()->GetColor().a, c.alpha, 1e-4f);
        EXPECT_TRUE(ball->AllowUpdateBallAlpha());
        ball->ShootBall({-3.0f, 6.0f});
        // A launched ball is fully visible at once, however faint it was while waiting. The check
        // is exact and comes before any tick, so it leaves no room for a gradual change.
        EXPECT_EQ(ball->ImgBall()->GetColor().a, 1.0f);
        Platform::SceneObject::Destroy(&ball->Object());
    }
}

TEST_F(BallControllerTest, TheSkinColoursOnlyThePlayersSlingshot) {
    struct Case {
        UserType user;
        const char* ballId;
        Platform::Color inside;
    };
    const Platform::Color blue{0.0f, 144.0f / 255.0f, 1.0f, 1.0f};
    const Platform::Color lime{209.0f / 255.0f, 221.0f / 255.0f, 87.0f / 255.0f, 1.0f};
    const Platform::Color template_ = Platform::Color::White();
    const Case cases[] = {
        {UserType::Player, "2", blue},
        {UserType::Player, "10", lime},
        {UserType::Enemy, "2", template_},
        {UserType::Player, "99", template_},  // no colour for it: the template's stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball id " << c.ballId);
        // Built directly, without data or Show, so that the skin alone decides the sprite; Spawn
        // would let Show choose one as well.
        BallController* ball = BallObjectFactory::Create(nullptr, CourtLayout::BallLayout{});
        BallObjectFactory::ApplySkin(*ball, c.user, c.ballId);
        EXPECT_EQ(ball->ImgBall()->Sprite(), std::string("Image_Ball_Small_") + c.ballId);
        EXPECT_EQ(ball->ReflectionComponent()->ImgBallReflected()->Sprite(),
                  std::string("Image_Ball_Small_") + c.ballId);
        // Sampling both ends and the middle shows that the whole gradient carries the colour, not
        // just its first key.
        for (float t : {0.0f, 0.5f, 1.0f}) {
            const Platform::Color got =
                ball->SlingshotComponent()->LineRendererInside()->ColorGradient().Evaluate(t);
            EXPECT_NEAR(got.r, c.inside.r, 1e-3f);
            EXPECT_NEAR(got.g, c.inside.g, 1e-3f);
            EXPECT_NEAR(got.b, c.inside.b, 1e-3f);
            EXPECT_NEAR(got.a, 1.0f, 1e-3f);
        }
        Platform::SceneObject::Destroy(&ball->Object());
    }
    // The first string is one digit short and the second has the right length but ends in a letter
    // outside 0-9 and A-F. Both must give no value instead of a colour from the digits that could
    // be read.
    EXPECT_FALSE(BallObjectFactory::ParseHexColor("#0090F").has_value());
    EXPECT_FALSE(BallObjectFactory::ParseHexColor("#0090FG").has_value());
}

TEST_F(BallControllerTest, APooledBallTouchesNothingBeforeAndAfterItsFlight) {
    BallController* ball = BallObjectFactory::Create(nullptr, CourtLayout::BallLayout{});
    Platform::SceneObject* pool = Platform::SceneObject::Create("Pool");
    // These are the resting conditions of a pooled ball: kinematic, trigger, inactive and hidden.
    // The same ones are checked again after the flight, so a reused ball starts like a new one.
    EXPECT_EQ(Body(ball)->Type(), Platform::BodyType::Kinematic);
    EXPECT_TRUE(Circle(ball)->IsTrigger());
    EXPECT_FALSE(ball->Object().ActiveInHierarchy());
    EXPECT_EQ(ball->State, BallState::Hidden);

    // The pool takes its ball back when it ends, mid-flight here.
    int ended = 0;
    // The ball reports its end and the listener decides where it goes: Park moves it under the
    // pool object. The event carries the user, although the ball has dropped its data by the time
    // Destroy returns.
    ball->OnBallDestroyedEvent.Add([&](Core::KEventSender, const BallDestroyedEventArgs& args) {
        ++ended;
        EXPECT_EQ(args.BallController, ball);
        EXPECT_EQ(args.UserType, UserType::Enemy);
        BallObjectFactory::Park(*args.BallController, pool);
    });
    auto data = std::make_shared<BallControllerData>();
    data->UserType = UserType::Enemy;
    data->HoopSide = HoopSide::Right;
    ball->SetData(data);
    ball->Show();
    EXPECT_EQ(ball->State, BallState::Preparing);
    ball->PrepareBall();
    EXPECT_EQ(ball->State, BallState::Shooting);
    // Making the collider solid here gives the final trigger check its meaning: it passes only if
    // ending the ball turns the trigger back on.
    Circle(ball)->SetTrigger(false);  // the play field's part of the launch
    ball->ShootBall({-2.0f, 6.0f});
    for (int i = 0; i < 10; ++i) engine.Tick(STEP);
    EXPECT_TRUE(ball->AllowBlockBall());
    // Ends the ball without a fade, and the event is raised inside the call: the count is read
    // straight afterwards with no tick in between.
    ball->Destroy();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ball->State, BallState::Hidden);
    EXPECT_FALSE(ball->Visible());
    EXPECT_EQ(ball->Data(), nullptr);
    EXPECT_EQ(Body(ball)->Type(), Platform::BodyType::Kinematic);
    EXPECT_TRUE(Circle(ball)->IsTrigger());
    EXPECT_EQ(ball->Object().Parent(), pool);
    EXPECT_FALSE(ball->Object().ActiveInHierarchy());
}

TEST_F(BallControllerTest, AStoneBallWhileTheOpponentsGravityCardRuns) {
    // The two tables are keyed from opposite sides: the active flag belongs to the user who played
    // the card, the gravity scale to the user whose ball gets heavier. Both are set before Spawn
    // because the ball reads them when it is shown.
    GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY[UserType::Enemy] = true;
    GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY[UserType::Player] = 2.5f;
    BallController* ball = Spawn(UserType::Player, {-4.0f, -2.0f});
    EXPECT_EQ(ball->ImgBall()->Sprite(), BallController::STONE_BALL_SPRITE);
    EXPECT_TRUE(ball->HasEffect(BallEffectState::InEffectOfGravity));
    EXPECT_EQ(Body(ball)->GravityScale(), 2.5f);
    // Such a ball is ended by the gravity animation, never by the ground.
    ball->Data()->GroundTouchCount = 2;
    EXPECT_FALSE(ball->AllowDestroyBall());
    EXPECT_EQ(Core::MissingLine::Count(log, "BallController", "CharacterBallSprite"), 0);
}

TEST_F(BallControllerTest, TheOpponentsBallIsItsCharactersBallAndAStoneOneWhileThePlayersGravityRuns) {
    auto* managers =
        Platform::SceneObject::Create("AppManagerContainer")->AddBehaviour<Swishvale::App::AppManagerContainer>();
    Swishvale::Data::OpponentInfo info;
    auto config = std::make_shared<Swishvale::Data::CharacterConfigData>();
    config->Name = "Blaze";
    info.CharacterConfigData = config;
    // The opponent has to be in place before Spawn, since Show asks for the ball's sprite. The
    // character's name goes into the middle of the sprite name: "Blaze" gives "Image_Blaze_Ball".
    managers->Set<Swishvale::App::AppManagerSlot::Opponent>(
        std::make_unique<Swishvale::Game::Testing::ReadyOpponent>(info));
    // Without its art loaded the ball shows the sprite's placeholder, under the same name.
    BallController* ball = Spawn(UserType::Enemy, {4.0f, -2.0f}, HoopSide::Right);
    EXPECT_EQ(ball->ImgBall()->Sprite(), "Image_Blaze_Ball");
    GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY[UserType::Player] = true;
    // Changing the table alone does not repaint the ball. SetBallImage reads the flag when it is
    // called, choosing stone while it is set and the character's ball once it is cleared.
    ball->SetBallImage();
    EXPECT_EQ(ball->ImgBall()->Sprite(), BallController::STONE_BALL_SPRITE);
    GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY[UserType::Player] = false;
    ball->SetBallImage();
    EXPECT_EQ(ball->ImgBall()->Sprite(), "Image_Blaze_Ball");
    EXPECT_EQ(Core::MissingLine::Count(log, "BallController", "OpponentInfo"), 0);
}

TEST_F(BallControllerTest, TheSecondGroundTouchMayFadeTheBallOnce) {
    BallController* ball = Spawn(UserType::Player, {-4.0f, -2.0f});
    ball->PrepareBall();
    ball->ShootBall({1.0f, 1.0f});
    ball->Data()->GroundTouchCount = 1;
    EXPECT_FALSE(ball->AllowDestroyBall());
    // The count stays at 2 after DestroyBall, so the later refusal comes from the fade already
    // begun. Further ground touches therefore cannot start a second one.
    ball->Data()->GroundTouchCount = 2;
    EXPECT_TRUE(ball->AllowDestroyBall());
    ball->DestroyBall();
    EXPECT_FALSE(ball->AllowDestroyBall());
}

TEST_F(BallControllerTest, NeighboursNotBuiltAreSkippedWhereTheyAreCalled) {
    BallController* player = Spawn(UserType::Player, {-4.0f, -2.0f});
    player->PrepareBall();
    player->ShootBall({2.0f, 6.0f});
    player->PlayMagnetAnimation({{0, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // Without a match only the character manager (the ball's sprite) and the match's modules
    // are missing; the ball keeps its sprite.
    EXPECT_EQ(Core::MissingLine::Count(log, "BallController", "CharacterBallSprite"), 0);
    // Exactly one line each: a missing neighbour is reported, yet the calls that needed it carry
    // on and are not reported again. The controllers in the list below belong to the ball itself
    // and must not be reported at all.
    EXPECT_EQ(Core::MissingLine::Count(log, "BallController", "CharacterManager"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "BallController", "CardModule"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "BallController", "GameScoreModule"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "BallComboAnimationController", "GameScoreModule"), 1);
    for (const char* built :
         {"BallSpawnAnimationController", "BallComboAnimationController", "PistonsSparkAnimationController",
          "BallShakeAnimationController", "MagnetPath"})
        EXPECT_EQ(Core::MissingLine::Count(log, "BallController", built), 0) << built;
    player->DestroyBall();
    // Frames of a flying ball add no more lines.
    const std::size_t lines = log.Lines().size();
    for (int i = 0; i < 10; ++i) engine.Tick(STEP);
    EXPECT_EQ(log.Lines().size(), lines);
}

// The fade-out: a second of full sight, a second of fading, then the ball ends.
TEST_F(BallControllerTest, AnEndingBallStaysASecondFadesASecondThenEndsOnce) {
    // The expected alpha is taken from the runner's default ease, so the test does not depend on
    // which curve that is. A linear one would give 0.5 halfway through.
    const Platform::Ease ease = Platform::TweenRunner::Current().DefaultEase();
    // The time scale stretches the fade: it runs on the scaled frame time.
    for (float timeScale : {1.0f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << timeScale);
        engine.SetTimeScale(timeScale);
        BallController* ball = Spawn(UserType::Player, {-4.0f, -2.0f});
        ball->PrepareBall();
        ball->ShootBall({0.0f, 0.0f});
        int ended = 0;
        ball->OnBallDestroyedEvent.Add([&](Core::KEventSender, const BallDestroyedEventArgs&) { ++ended; });
        Platform::SpriteRenderer* shadow = ball->ShadowComponent()->ImgBallShadow();
        // Read before the fade begins, because the shadow fades in proportion to the alpha it had
        // then, not from 1.
        const float shadowStart = ShadowAlpha(ball);
        ball->DestroyBall();
        EXPECT_TRUE(ball->FadeOutAnimationController()->IsPlaying);
        auto RunFor = [&](float seconds) {
            // Turns scaled seconds into real frames: at a time scale of 0.5, 0.9 seconds take 108
            // ticks instead of 54. Rounding keeps a quotient just under a whole number from losing
            // a frame.
            const int frames = static_cast<int>(std::lround(seconds / timeScale / STEP));
            for (int i = 0; i < frames; ++i) engine.Tick(STEP);
        };
        RunFor(0.9f);
        EXPECT_NEAR(ball->ImgBall()->GetColor().a, 1.0f, EPS) << "the first second shows the ball as it is";
        RunFor(0.6f);  // 1.5 s
        const float half = 1.0f - Platform::EvaluateEase(ease, 0.5f);
        EXPECT_NEAR(ball->ImgBall()->GetColor().a, half, 0.03f);
        EXPECT_NEAR(shadow->GetColor().a, shadowStart * half, 0.03f);
        EXPECT_EQ(ended, 0);
        RunFor(0.6f);  // 2.1 s
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(ball->State, BallState::Hidden);
        // Runs for another whole fade to show that the end is announced once, not again by a tween
        // left running.
        RunFor(2.0f);
        EXPECT_EQ(ended, 1);
        Platform::SceneObject::Destroy(&ball->Object());
    }
    engine.SetTimeScale(1.0f);
}

TEST_F(BallControllerTest, DestroyStopsARunningFadeOut) {
    BallController* ball = Spawn(UserType::Player, {-4.0f, -2.0f});
    ball->PrepareBall();
    ball->ShootBall({0.0f, 0.0f});
    int ended = 0;
    ball->OnBallDestroyedEvent.Add([&](Core::KEventSender, const BallDestroyedEventArgs&) { ++ended; });
    // DestroyBall starts the slow fade and Destroy ends the ball at once. Calling the second in
    // the middle of the first must stop the fade, or its completion would raise the event again.
    ball->DestroyBall();
    for (int i = 0; i < 90; ++i) engine.Tick(STEP);  // 1.5 s: fading
    // The removal zone, say.
    ball->Destroy();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(ball->FadeOutAnimationController()->IsPlaying);
    // Two more seconds take the clock well past the moment the first fade would have finished.
    for (int i = 0; i < 120; ++i) engine.Tick(STEP);
    EXPECT_EQ(ended, 1) << "the stopped fade does not end the ball again";

    // Shown again from the pool, the ball fades anew, from full sight.
    auto data = std::make_shared<BallControllerData>();
    data->UserType = UserType::Player;
    ball->SetData(data);
    ball->Show();
    ball->PrepareBall();
    ball->ShootBall({0.0f, 0.0f});
    // Written through the test's own pointer after SetData: the ball shares the record instead of
    // copying it, so AllowDestroyBall sees the change.
    data->GroundTouchCount = 2;
    ASSERT_TRUE(ball->AllowDestroyBall());
    ball->DestroyBall();
    for (int i = 0; i < 60; ++i) engine.Tick(STEP);
    // One second into the new fade the ball is still at full sight, so the half-faded alpha left
    // by the stopped fade was reset. The 70 ticks that follow bring the total to 130, just past
    // the two seconds.
    EXPECT_NEAR(ball->ImgBall()->GetColor().a, 1.0f, EPS);
    for (int i = 0; i < 70; ++i) engine.Tick(STEP);
    EXPECT_EQ(ended, 2);
}

}  // namespace

namespace {

TEST_F(BallControllerTest, AWaitingBallLetsAFallingBallThrough) {
    BallController* waiting = Spawn(UserType::Player, {0.0f, 0.0f});
    waiting->PrepareBall();
    Platform::SceneObject* other = Platform::SceneObject::Create("Falling");
    other->GetTransform().SetLocalPosition(Vec2{0.0f, 2.0f});
    other->AddBehaviour<Platform::RigidBody>();
    other->AddBehaviour<Platform::CircleCollider>()->SetRadius(0.5f);
    // Two solid balls of radius 0.5 would meet with their centres 1 apart, leaving the falling one
    // at about y = 1. Getting below -2 means it passed straight through, and the waiting ball must
    // not have been pushed.
    for (int i = 0; i < 90; ++i) engine.Tick(STEP);
    EXPECT_LT(other->GetTransform().Position().y, -2.0f);
    EXPECT_NEAR(waiting->BallTransform()->Position().x, 0.0f, EPS);
    EXPECT_NEAR(waiting->BallTransform()->Position().y, 0.0f, EPS);
}

}  // namespace

// The opponent's gravity card turns a waiting ball to stone and makes it heavier, and gives it
// back at the card's end; a ball in the air, the card user's own ball and other cards are
// left alone.
TEST_F(BallControllerTest, TheOpponentsGravityCardChangesOnlyTheBallsThatWait) {
    auto* container = Platform::SceneObject::Create("GameManagerContainer")
                          ->AddBehaviour<GameData::Testing::CardsOnlyContainer>();
    // The card module has to exist before the balls are spawned, because a ball starts listening
    // to its events when it is shown.
    container->Init();
    container->Launch();
    auto* cards =
        dynamic_cast<GameData::CardModule*>(container->Game()->At(GameData::GameModuleSlot::Card));
    ASSERT_NE(cards, nullptr);

    BallController* waiting = Spawn(UserType::Enemy, {4.0f, -2.0f}, HoopSide::Right);
    waiting->PrepareBall();
    BallController* flying = Spawn(UserType::Enemy, {5.0f, -2.0f}, HoopSide::Right);
    flying->PrepareBall();
    flying->ShootBall({-2.0f, 6.0f});
    BallController* own = Spawn(UserType::Player, {-4.0f, -2.0f});
    const std::string skin = waiting->BallSprite();
    // Guards the later comparisons: if the ball were stone already, neither the change nor the
    // return to its own sprite would prove anything.
    ASSERT_NE(skin, BallController::STONE_BALL_SPRITE);

    Swishvale::Data::GravityCardConfigData gravity;
    gravity.Id = Swishvale::Common::CardId::Gravity;
    Swishvale::Data::MagnetCardConfigData magnet;
    magnet.Id = Swishvale::Common::CardId::Magnet;
    // The player is the card user in both helpers, so the enemy's balls are the ones affected. The
    // event holds a pointer to the record, which lives until the end of the test.
    auto used = [&](const Swishvale::Data::CardConfigData& record) {
        GameData::Testing::RaiseCardUsed(*cards, record, UserType::Player);
    };
    auto completed = [&](const Swishvale::Data::CardConfigData& record) {
        GameData::Testing::RaiseCardUseCompleted(*cards, record, UserType::Player);
    };

    // The player's card as its processor leaves the tables.
    GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY[UserType::Enemy] = 3.0f;
    GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY[UserType::Player] = true;
    // The tables already say that gravity runs, yet the waiting ball must not change: it reacts to
    // the id of the card in the event, not to the tables alone.
    used(magnet);
    EXPECT_FALSE(waiting->HasEffect(BallEffectState::InEffectOfGravity)) << "another card";
    used(gravity);
    EXPECT_TRUE(waiting->HasEffect(BallEffectState::InEffectOfGravity));
    EXPECT_EQ(waiting->BallSprite(), BallController::STONE_BALL_SPRITE);
    EXPECT_FLOAT_EQ(Body(waiting)->GravityScale(), 3.0f);
    EXPECT_FALSE(flying->HasEffect(BallEffectState::InEffectOfGravity));
    EXPECT_NE(flying->BallSprite(), BallController::STONE_BALL_SPRITE);
    EXPECT_FLOAT_EQ(Body(flying)->GravityScale(), Config::PHYSICS_GRAVITY_SCALE_Y);
    EXPECT_FALSE(own->HasEffect(BallEffectState::InEffectOfGravity)) << "the card user's own ball";
    EXPECT_FLOAT_EQ(Body(own)->GravityScale(), Config::PHYSICS_GRAVITY_SCALE_Y);

    // The tables are put back before the end is announced, the reverse of the start. The ball
    // picks its sprite from the active flag, so announcing first would find the flag still set.
    GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY[UserType::Enemy] = Config::PHYSICS_GRAVITY_SCALE_Y;
    GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY[UserType::Player] = false;
    completed(gravity);
    EXPECT_FALSE(waiting->HasEffect(BallEffectState::InEffectOfGravity));
    EXPECT_EQ(waiting->BallSprite(), skin) << "the ball's own sprite is back";
    EXPECT_FLOAT_EQ(Body(waiting)->GravityScale(), Config::PHYSICS_GRAVITY_SCALE_Y);

    // A hidden ball no longer listens.
    waiting->Destroy();
    // Three balls were shown and one has been destroyed, leaving the flying one and the player's
    // own. A ball that kept its subscription while hidden would make this 3 and would answer cards
    // from inside the pool.
    EXPECT_EQ(cards->OnCardUsedEvent.Count(), 2u) << "the two balls still shown";
}
