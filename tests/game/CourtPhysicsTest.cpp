// Balls flown on the court built from the layout file, under its gravity, at the match's physics
// step and at the buzzer beater's slow-motion step: the assisted shot goes in clean from every
// spot, the release without a drag never does, a natural flick can, random pulls now and then,
// and the aim line lies on the flight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "AITestSupport.h"
#include "CourtTestSupport.h"
#include "SpawnAreasMatchScene.h"
#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/ShotVelocity.h"
#include "game/presentation/trajectory/TrajectoryLine.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::Vec2;
using Tessaly::Swishvale::App::Config;
using Tessaly::Swishvale::Common::HoopSide;
using Tessaly::Swishvale::Game::CourtLayout;
using Tessaly::Swishvale::Game::GameBallModule;
using Tessaly::Swishvale::Game::HorizontalSpawnAreaData;
using Tessaly::Swishvale::Game::ShootLineData;
using Tessaly::Swishvale::Game::ShotVelocity;

namespace {

constexpr float MATCH_STEP = Config::DEFAULT_FIXED_DELTA_TIME;
constexpr float SLOW_MOTION_STEP =
    Config::DEFAULT_FIXED_DELTA_TIME * Config::BUZZER_BEATER_SLOW_DOWN_TIME_MULTIPLIER;
constexpr float MAX_FLIGHT_SECONDS = 6.0f;
constexpr const char* SIDE_NAMES[] = {"left", "right"};
// Pull lengths in reference pixels: from no spot does any aim of the short one score, nor (but
// for a line drive off the back rim) of the long one; a natural flick lies between them.
constexpr float SHORT_PULL = 50.0f;
constexpr float LONG_PULL = 320.0f;

// What a ball touched on its way: the ground (floor and stands) and the hoops.
class TouchRecorder : public Platform::Behaviour, public Platform::ICollisionReceiver {
public:
    int groundTouches = 0;
    int hoopTouches = 0;

    void OnCollisionEnter(const Platform::Collision& collision) override {
        if (collision.other == nullptr) return;
        const std::string path = collision.other->Object().Path();
        if (path.find("/Ground/") != std::string::npos) ++groundTouches;
        if (path.find("/Hoops/") != std::string::npos) ++hoopTouches;
    }
};

struct Flight {
    bool scored = false;
    bool clean = false;  // scored touching neither rim, board nor ground
    float apex = -1e9f;
    float minX = 1e9f;
    float maxX = -1e9f;
    Vec2 from;               // where the ball stood when it was thrown
    std::vector<Vec2> path;  // the centre after each step
};

class CourtPhysicsTest : public Swishvale::Game::Testing::CourtTest {
protected:
    CourtPhysicsTest() : layout(Swishvale::Game::Testing::ShippedLayout()) { court = &PlaceCourt("1"); }

    // A ball as the pools make it: the layout's size, surface and layer.
    Platform::RigidBody* MakeBall(Vec2 at) {
        SceneObject* ball = SceneObject::Create("Ball");
        ball->SetLayer(Platform::PhysicsWorld::Current().Layers().IndexOf(layout.Ball.Layer));
        ball->GetTransform().SetLocalPosition(at);
        auto* body = ball->AddBehaviour<Platform::RigidBody>();
        body->SetContinuous(layout.Ball.Continuous);
        body->SetLinearDrag(layout.Ball.LinearDrag);
        body->SetGravityScale(Config::PHYSICS_GRAVITY_SCALE_Y);
        auto* circle = ball->AddBehaviour<Platform::CircleCollider>();
        circle->SetRadius(layout.Ball.Diameter * 0.5f);
        circle->SetMaterial({layout.Ball.Friction, layout.Ball.Bounciness});
        ball->AddBehaviour<TouchRecorder>();
        return body;
    }

    // Flies a ball from `from` at `velocity` with physics steps of `step`. It scores when its
    // centre crosses the ring's height going down, strictly between the two ring ends (as the
    // court's template placed them), inside the removal zone and with at most one ground touch.
    Flight Fly(HoopSide side, Vec2 from, Vec2 velocity, float step) {
        const std::string hoop = Swishvale::Game::GameplayViewTemplate::HoopPath(side);
        const Vec2 leftEnd = WorldOf(*court, hoop + "/ColliderContainer/LeftCollider");
        const Vec2 rightEnd = WorldOf(*court, hoop + "/ColliderContainer/RightCollider");
        Platform::RigidBody* ball = MakeBall(from);
        auto* touches = ball->Object().Get<TouchRecorder>();
        engine.SetFixedDeltaTime(step);
        engine.Tick(step);  // the ball enters the world
        ball->SetVelocity(velocity);
        Flight flight;
        flight.from = ball->Position();
        Vec2 last = ball->Position();
        for (float t = 0.0f; t < MAX_FLIGHT_SECONDS && !flight.scored; t += step) {
            engine.Tick(step);
            const Vec2 now = ball->Position();
            flight.path.push_back(now);
            flight.apex = std::max(flight.apex, now.y);
            flight.minX = std::min(flight.minX, now.x);
            flight.maxX = std::max(flight.maxX, now.x);
            if (!layout.RemovalZone.Contains(now) ||
                touches->groundTouches > Config::BALL_GROUND_TOUCH_COUNT_FOR_SCORE_THRESHOLD)
                break;
            if (last.y >= leftEnd.y && now.y < leftEnd.y && ball->Velocity().y < 0.0f && now.x > leftEnd.x &&
                now.x < rightEnd.x) {
                flight.scored = true;
                flight.clean = touches->groundTouches == 0 && touches->hoopTouches == 0;
            }
            last = now;
        }
        SceneObject::Destroy(&ball->Object());
        engine.Tick(step);
        return flight;
    }

    // The assisted velocity from `spot` as the ball module asks for it.
    Vec2 Assisted(HoopSide side, Vec2 spot) const {
        const CourtLayout::HoopLayout hoop = layout.Hoop(side);
        ShotVelocity::SnapTarget target;
        target.CleanShotPoint = {hoop.CleanShotPoint.x, hoop.CleanShotPoint.y, 0.0f};
        target.BallPosition = {spot.x, spot.y, 0.0f};
        target.FarXPosition = layout.SpawnArea(side).ThreePtSpawnArea.FarXPosition;
        target.Gravity = std::hypot(Platform::PhysicsWorld::Current().Gravity().x,
                                    Platform::PhysicsWorld::Current().Gravity().y);
        return ShotVelocity::SnapVelocity(target);
    }

    // Spots over every zone and the whole y band: the raised band near the clean-shot point
    // starts one unit higher, as the ball module draws it.
    std::vector<Vec2> Grid(HoopSide side) const {
        const HorizontalSpawnAreaData band = layout.SpawnArea(side);
        const float cleanShotX = layout.Hoop(side).CleanShotPoint.x;
        std::vector<Vec2> spots;
        for (const ShootLineData& zone : {band.OnePtSpawnArea, band.TwoPtSpawnArea, band.ThreePtSpawnArea})
            for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                const float x = zone.CloseXPosition + (zone.FarXPosition - zone.CloseXPosition) * t;
                const float higher = layout.VerticalSpawnArea.HigherYPosition;
                const float lower =
                    std::fabs(x - cleanShotX) <= GameBallModule::NEAR_HOOP_DISTANCE
                        ? layout.VerticalSpawnArea.LowerYPosition + GameBallModule::NEAR_HOOP_LOWER_RAISE
                        : layout.VerticalSpawnArea.LowerYPosition;
                for (float u : {0.0f, 0.5f, 1.0f}) spots.push_back({x, lower + (higher - lower) * u});
            }
        spots.push_back(layout.Locked3PtsSpot(side).SpawnPosition);
        return spots;
    }

    CourtLayout layout;
    SceneObject* court = nullptr;
};

TEST_F(CourtPhysicsTest, TheAssistedShotGoesInCleanFromEverySpotOnBothSidesAtBothSteps) {
    const float halfWidth = Config::REF_RESOLUTION.x / 200.0f;  // 9.6 at size 5.4 on 16:9
    const float halfHeight = 5.4f;
    const float r = layout.Ball.Diameter * 0.5f;
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        const CourtLayout::HoopLayout hoop = layout.Hoop(side);
        for (Vec2 spot : Grid(side)) {
            SCOPED_TRACE(testing::Message()
                         << SIDE_NAMES[static_cast<int>(side)] << " spot " << spot.x << ", " << spot.y);
            const Vec2 assisted = Assisted(side, spot);
            // It takes a pull to reach (a release without one is not assisted in), the pull of a
            // natural flick, and that pull snaps onto it.
            EXPECT_FALSE(
                ShotVelocity::NormalOrSnapped(ShotVelocity::BaseVelocity(side), assisted, true).IsSnapped);
            const Vec2 pull = (assisted - ShotVelocity::BaseVelocity(side)) / Config::BALL_FORCE_MULTIPLIER;
            const float drag = std::hypot(pull.x, pull.y);
            EXPECT_GE(drag, SHORT_PULL);
            EXPECT_LE(drag, 150.0f);
            EXPECT_TRUE(ShotVelocity::Calculate(pull / drag, drag, side, assisted, true).IsSnapped);
            // Pulled back for that shot, the ball stays clear of the floor, rims and board.
            const float speed = std::hypot(assisted.x, assisted.y);
            const float share = speed / (Config::BALL_FORCE_MULTIPLIER * std::hypot(1920.0f, 1080.0f));
            const float back =
                std::min(share * Config::SLINGSHOT_DISTANCE_MULTIPLIER, Config::SLINGSHOT_MAX_DISTANCE);
            const Vec2 pulled = spot - assisted / speed * back;
            EXPECT_GT(pulled.y - r, layout.Floor.TopY);
            EXPECT_GT(std::hypot(pulled.x - hoop.RingFrontEnd.x, pulled.y - hoop.RingFrontEnd.y),
                      r + hoop.RimRadius);

            for (float step : {MATCH_STEP, SLOW_MOTION_STEP}) {
                SCOPED_TRACE(testing::Message() << "step " << step);
                const Flight flight = Fly(side, spot, assisted, step);
                EXPECT_TRUE(flight.scored);
                EXPECT_TRUE(flight.clean);
                // The arc stays on screen.
                EXPECT_LT(flight.apex + r, halfHeight);
                EXPECT_GT(flight.minX - r, -halfWidth);
                EXPECT_LT(flight.maxX + r, halfWidth);
            }
        }
    }
}

TEST_F(CourtPhysicsTest, TheReleaseWithoutADragNeverScores) {
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        const Vec2 release = ShotVelocity::LaunchVelocity({}, 0.0f, side);
        for (Vec2 spot : Grid(side))
            for (float step : {MATCH_STEP, SLOW_MOTION_STEP}) {
                SCOPED_TRACE(testing::Message() << SIDE_NAMES[static_cast<int>(side)] << " spot " << spot.x
                                                << ", " << spot.y << " step " << step);
                EXPECT_FALSE(Fly(side, spot, release, step).scored);
            }
    }
}

TEST_F(CourtPhysicsTest, RandomPullsSometimesScoreAndMostlyMiss) {
    Platform::Random random(20261227);
    constexpr int SHOTS = 150;
    int scored = 0;
    for (int i = 0; i < SHOTS; ++i) {
        const HoopSide side = random.Range(0, 2) == 0 ? HoopSide::Left : HoopSide::Right;
        const std::vector<Vec2> spots = Grid(side);
        const Vec2 spot = spots[static_cast<std::size_t>(random.Range(0, static_cast<int>(spots.size())))];
        const float angle = random.Range(0.0f, 360.0f) * Platform::DEG_TO_RAD;
        const float drag = random.Range(0.0f, LONG_PULL);
        const Vec2 velocity = ShotVelocity::LaunchVelocity({std::cos(angle), std::sin(angle)}, drag, side);
        if (Fly(side, spot, velocity, MATCH_STEP).scored) ++scored;
    }
    EXPECT_GT(scored, 0);
    EXPECT_LT(scored, SHOTS / 4) << scored << " of " << SHOTS;
    std::cout << "random pulls: " << scored << " of " << SHOTS << " scored\n";
}

TEST_F(CourtPhysicsTest, ANaturalFlickScoresFromNearAndFarAShortOneFallsShortALongOneFliesLong) {
    // The spots that need the least and the most: the highest near the hoop, the lowest at the
    // far three-point edge; and the locked spot. Aims every 2 degrees from 30 past straight up
    // (away from the hoop) to level toward it; a flick's scoring window is several degrees wide.
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        const float mirror = side == HoopSide::Left ? 1.0f : -1.0f;
        const HorizontalSpawnAreaData band = layout.SpawnArea(side);
        const std::vector<Vec2> spots = {
            {band.OnePtSpawnArea.CloseXPosition, layout.VerticalSpawnArea.HigherYPosition},
            {band.ThreePtSpawnArea.FarXPosition, layout.VerticalSpawnArea.LowerYPosition},
            layout.Locked3PtsSpot(side).SpawnPosition};
        for (Vec2 spot : spots)
            for (float drag : {SHORT_PULL, 150.0f, LONG_PULL}) {
                SCOPED_TRACE(testing::Message() << SIDE_NAMES[static_cast<int>(side)] << " spot " << spot.x
                                                << ", " << spot.y << " pull " << drag);
                int scored = 0, clean = 0;
                for (float degrees = 60.0f; degrees <= 180.0f; degrees += 2.0f) {
                    const float radians = degrees * Platform::DEG_TO_RAD;
                    const Vec2 direction{mirror * std::cos(radians), std::sin(radians)};
                    const Flight flight =
                        Fly(side, spot, ShotVelocity::LaunchVelocity(direction, drag, side), MATCH_STEP);
                    scored += flight.scored ? 1 : 0;
                    clean += flight.clean ? 1 : 0;
                }
                if (drag == SHORT_PULL) {
                    EXPECT_EQ(scored, 0);
                }
                if (drag == 150.0f) {
                    EXPECT_GT(scored, 0);
                }
                // Lobs that long leave the top of the removal zone; only the odd line drive at the
                // ring's height rattles in off the back rim, never clean.
                if (drag == LONG_PULL) {
                    EXPECT_LE(scored, 2);
                    EXPECT_EQ(clean, 0);
                }
            }
    }
}

TEST_F(CourtPhysicsTest, TheAimLineLiesOnTheFlightUnderTheCourtsGravity) {
    EXPECT_FLOAT_EQ(Platform::PhysicsWorld::Current().Gravity().y, layout.GravityY);
    const HoopSide side = HoopSide::Left;
    for (Vec2 spot : Grid(side))
        for (Vec2 velocity :
             {Assisted(side, spot), ShotVelocity::LaunchVelocity({-0.3f, 0.95f}, 150.0f, side)}) {
            SCOPED_TRACE(testing::Message()
                         << "spot " << spot.x << ", " << spot.y << " v " << velocity.x << ", " << velocity.y);
            const Flight flight = Fly(side, spot, velocity, MATCH_STEP);
            // Up to the top of the flight, before anything is touched. The stepped flight sinks
            // below the exact arc by half of one step's gain in fall speed times the time.
            const float top = velocity.y / -layout.GravityY;
            for (std::size_t i = 0; i < flight.path.size(); ++i) {
                const float t = MATCH_STEP * static_cast<float>(i + 1);
                if (t > top) break;
                const Platform::Vec3 line = Swishvale::Game::TrajectoryLine::GetPointPosition(
                    t, {flight.from.x, flight.from.y, 0.0f}, velocity);
                const float tolerance = 0.5f * -layout.GravityY * MATCH_STEP * t + 1e-3f;
                EXPECT_NEAR(flight.path[i].x, line.x, 1e-3f) << "t " << t;
                EXPECT_NEAR(flight.path[i].y, line.y, tolerance) << "t " << t;
            }
        }
}

TEST_F(CourtPhysicsTest, ABallDroppedOverTheRingScoresOnBothHoopsAtBothSteps) {
    for (float step : {MATCH_STEP, SLOW_MOTION_STEP})
        for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
            SCOPED_TRACE(testing::Message() << "step " << step << " " << SIDE_NAMES[static_cast<int>(side)]);
            const Vec2 centre = layout.Hoop(side).RingCentre();
            EXPECT_TRUE(Fly(side, {centre.x, centre.y + 2.0f}, {0.0f, 0.0f}, step).clean);
            const Vec2 outside{layout.Hoop(side).RingFrontEnd.x + (side == HoopSide::Left ? 1.5f : -1.5f),
                               centre.y + 2.0f};
            EXPECT_FALSE(Fly(side, outside, {0.0f, 0.0f}, step).scored);
        }
}

TEST_F(CourtPhysicsTest, NoBallComesToRestAnywhereButOnTheFloor) {
    // Balls dropped and lobbed over the whole hoop end: on the rim, the board's top, between
    // rim and board. A ball held off the ground would keep a buzzer beater waiting for it.
    const float floorRest = layout.Floor.TopY + layout.Ball.Diameter * 0.5f;
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        const float mirror = side == HoopSide::Left ? 1.0f : -1.0f;
        for (float x = -10.4f; x <= -6.0f; x += 0.1f)
            for (Vec2 velocity : {Vec2{0.0f, 0.0f}, Vec2{-1.0f, 2.0f}, Vec2{1.5f, 1.0f}}) {
                SCOPED_TRACE(testing::Message()
                             << SIDE_NAMES[static_cast<int>(side)] << " x " << x << " v " << velocity.x);
                Platform::RigidBody* ball = MakeBall({x * mirror, 6.0f});
                engine.SetFixedDeltaTime(MATCH_STEP);
                engine.Tick(MATCH_STEP);
                ball->SetVelocity({velocity.x * mirror, velocity.y});
                for (int i = 0; i < 600; ++i) engine.Tick(MATCH_STEP);
                const Vec2 at = ball->Position();
                if (layout.RemovalZone.Contains(at)) {
                    EXPECT_NEAR(at.y, floorRest, 0.05f) << at.x;
                    EXPECT_GE(ball->Object().Get<TouchRecorder>()->groundTouches, 1);
                }
                SceneObject::Destroy(&ball->Object());
                engine.Tick(MATCH_STEP);
            }
    }
}

// The computer opponent's shots on the same court: its spawn band registered as the match's,
// its accuracy record from a ready opponent, its draws scripted.
class OpponentShotPhysicsTest : public CourtPhysicsTest {
protected:
    OpponentShotPhysicsTest()
        : scene({layout.SpawnArea(HoopSide::Left), layout.SpawnArea(HoopSide::Right)},
                layout.VerticalSpawnArea,
                {layout.Locked3PtsSpot(HoopSide::Left), layout.Locked3PtsSpot(HoopSide::Right)}) {
        Config::RegisterMatchScene(&scene);
        managers =
            SceneObject::Create("AppManagerContainer")->AddBehaviour<Swishvale::App::AppManagerContainer>();
        Swishvale::Data::OpponentInfo info;
        // Never scores by the ratio (it is 0): a hit is a scripted hit roll of exactly 0.
        info.ShotConfigData = Swishvale::Game::Testing::Accuracy(0.0f, 0.0f, 100.0f);
        managers->Set<Swishvale::App::AppManagerSlot::Opponent>(
            std::make_unique<Swishvale::Game::Testing::ReadyOpponent>(info));
        ai.Init();
    }
    ~OpponentShotPhysicsTest() override { Config::UnregisterMatchScene(&scene); }

    // The opponent's velocity from `spot` aimed at `point` (handed in as both of the hoop's
    // points, so the target choice keeps it).
    Vec2 Velocity(HoopSide side, Vec2 spot, Vec2 point) {
        const Platform::Vec3 at{point.x, point.y, 0.0f};
        // From afar the target choice draws first; with both points the same it keeps the point.
        if (std::fabs(point.x - spot.x) > Swishvale::Game::GameAIModule::CLEAN_SHOT_DISTANCE)
            ai.rolls.push_front(0.0f);
        return ai.GetVelocity(spot, at, at, Swishvale::Common::BallPoint::TwoPts, side);
    }

    // The opponent here has no statistics or decks around it: its skip lines stay off the console.
    Platform::LogCapture log;
    Swishvale::Game::Testing::SpawnAreasMatchScene scene;
    Swishvale::App::AppManagerContainer* managers = nullptr;
    Swishvale::Game::Testing::ScriptedAIModule ai;
};

TEST_F(OpponentShotPhysicsTest, HitsAtTheCleanShotPointAndOffTheBoardScoreFromEverySpot) {
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        const CourtLayout::HoopLayout hoop = layout.Hoop(side);
        for (Vec2 spot : Grid(side)) {
            SCOPED_TRACE(testing::Message()
                         << SIDE_NAMES[static_cast<int>(side)] << " spot " << spot.x << ", " << spot.y);
            ai.rolls = {0.0f, 100.0f};  // hit roll 0, no backwards miss
            const Vec2 clean = Velocity(side, spot, hoop.CleanShotPoint);
            const Vec2 assisted = Assisted(side, spot);
            EXPECT_NEAR(clean.x, assisted.x, 1e-4f) << "the aim assist's shot";
            EXPECT_NEAR(clean.y, assisted.y, 1e-4f);
            EXPECT_TRUE(Fly(side, spot, clean, MATCH_STEP).scored);
            // The bank shot is only ever taken from beyond the clean-shot distance.
            if (std::fabs(hoop.CleanShotPoint.x - spot.x) <=
                Swishvale::Game::GameAIModule::CLEAN_SHOT_DISTANCE)
                continue;
            ai.rolls = {0.0f, 100.0f};
            const Vec2 bank = Velocity(side, spot, hoop.BankShotPoint);
            ASSERT_GT(std::hypot(bank.x, bank.y), 0.0f);
            const Flight flight = Fly(side, spot, bank, MATCH_STEP);
            EXPECT_TRUE(flight.scored);
            EXPECT_FALSE(flight.clean) << "it goes in off the board";
        }
    }
}

TEST_F(OpponentShotPhysicsTest, LongShortAndBackwardsMissesNeverScore) {
    struct Miss {
        const char* name;
        std::deque<float> rolls;  // hit, backwards, factor, [hopeless scale], [divisor, height]
        int longMiss;
    };
    // The ratio is 0: every miss is scaled by [2, 3]; the middle of the range (0.375).
    const std::vector<Miss> misses = {
        {"long", {50.0f, 100.0f, 0.15f, 2.5f}, 1},
        {"short", {50.0f, 100.0f, 0.15f, 2.5f}, 0},
        {"backwards", {50.0f, 0.0f, 0.1f, 2.0f, 0.8f, 3.0f}, 0},
        {"backwards, low", {50.0f, 0.0f, 0.2f, 3.0f, 3.0f, 0.0f}, 1},
    };
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        const CourtLayout::HoopLayout hoop = layout.Hoop(side);
        for (const Miss& miss : misses)
            for (Vec2 point : {hoop.CleanShotPoint, hoop.BankShotPoint})
                for (Vec2 spot : Grid(side)) {
                    SCOPED_TRACE(testing::Message()
                                 << miss.name << " " << SIDE_NAMES[static_cast<int>(side)] << " at "
                                 << point.x << " spot " << spot.x << ", " << spot.y);
                    ai.rolls = miss.rolls;
                    ai.wholeRolls = {miss.longMiss};
                    const Vec2 velocity = Velocity(side, spot, point);
                    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
                    EXPECT_FALSE(Fly(side, spot, velocity, MATCH_STEP).scored);
                }
    }
}

}  // namespace

// The misses the court keeps out at the ends of their ranges. A miss of an opponent that may
// score (ratio above 0) is displaced by 0.1 to 0.2 of the aim point's coordinates, one that may
// not by 0.2 to 0.6, a backwards miss lands at -x / [0.8, 3] and a height of [0, 3]. The widest
// misses never go in: every backwards miss, every miss of 0.6 and every long miss aimed at the
// board. The narrowest do from some spots, because 0.1 of the hoop's distance from the middle is
// less than the ring's clear room: with the shipped layout a fifth of the flights of misses of
// 0.1 and 0.2 score (at the bank-shot point the short misses of 0.2 drop in off the board from
// every spot beyond the clean-shot distance), and the accuracy test bounds what that does to
// the opponent's rates.
TEST_F(OpponentShotPhysicsTest, TheWidestMissesNeverScore) {
    struct Miss {
        std::string name;
        float percent;            // the opponent's accuracy: above 0 for a plain miss
        std::deque<float> rolls;  // hit, backwards, factor, [hopeless scale], [divisor, height]
        int longMiss;
        bool bankOnly;  // kept out only when aimed at the board
    };
    std::vector<Miss> misses;
    for (int longMiss : {0, 1}) {
        const std::string kind = longMiss == 1 ? "long" : "short";
        misses.push_back({kind + " hopeless 0.6", 0.0f, {50.0f, 100.0f, 0.2f, 3.0f}, longMiss, false});
    }
    for (float g : {0.1f, 0.2f})
        misses.push_back({"long " + std::to_string(g), 50.0f, {100.0f, 100.0f, g}, 1, true});
    misses.push_back({"long hopeless 0.2", 0.0f, {50.0f, 100.0f, 0.1f, 2.0f}, 1, true});
    for (float divisor : {0.8f, 3.0f})
        for (float height : {0.0f, 3.0f})
            misses.push_back({"backwards " + std::to_string(divisor) + " at " + std::to_string(height),
                              50.0f,
                              {100.0f, 0.0f, 0.15f, divisor, height},
                              0,
                              false});
    for (const Miss& miss : misses) {
        Swishvale::Data::OpponentInfo info;
        info.ShotConfigData = Swishvale::Game::Testing::Accuracy(miss.percent, 0.0f, 100.0f);
        managers->Set<Swishvale::App::AppManagerSlot::Opponent>(
            std::make_unique<Swishvale::Game::Testing::ReadyOpponent>(info));
        ai.Init();
        for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
            const CourtLayout::HoopLayout hoop = layout.Hoop(side);
            for (Vec2 spot : Grid(side))
                for (Vec2 point : {hoop.CleanShotPoint, hoop.BankShotPoint}) {
                    // The bank-shot point is only ever aimed at from beyond the clean-shot distance.
                    const bool within = std::fabs(hoop.CleanShotPoint.x - spot.x) <=
                                        Swishvale::Game::GameAIModule::CLEAN_SHOT_DISTANCE;
                    if (within && point == hoop.BankShotPoint) continue;
                    if (miss.bankOnly && point != hoop.BankShotPoint) continue;
                    SCOPED_TRACE(testing::Message()
                                 << miss.name << " " << SIDE_NAMES[static_cast<int>(side)] << " at "
                                 << point.x << " spot " << spot.x << ", " << spot.y);
                    ai.rolls = miss.rolls;
                    ai.wholeRolls = {miss.longMiss};
                    const Vec2 velocity = Velocity(side, spot, point);
                    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
                    EXPECT_FALSE(Fly(side, spot, velocity, MATCH_STEP).scored);
                }
        }
    }
}
