/*
 * Checks the shot arithmetic with hand-worked numbers: drag length, launch velocity, angular
 * limits, launch angle, and the assisted velocity with its snap decision. The functions under test
 * are called statically with plain values, so the tests need no scene or fixture and can run in
 * any order. Most cases sit in tables whose row name or inputs are printed on failure. The last
 * two tests belong together: one covers how an assisted velocity is found or reported as absent,
 * the other when it replaces the player's own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/Config.h"
#include "game/application/modules/ShotVelocity.h"
#include "game/application/modules/TrajectoryHelper.h"

using Tessaly::Platform::Vec2;
using Tessaly::Platform::Vec3;
using Tessaly::Swishvale::App::Config;
using Tessaly::Swishvale::Common::HoopSide;
using Tessaly::Swishvale::Game::ShotVelocity;
using Tessaly::Swishvale::Game::TrajectoryHelper;

namespace {

// Wide enough for expected values written to three or four decimals, such as 8.660 for 10 * cos 30
// = 8.66025.
constexpr float TOLERANCE = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
}

Vec2 AtDegrees(float degrees, float speed) {
    const float r = degrees * Tessaly::Platform::DEG_TO_RAD;
    return Vec2{std::cos(r), std::sin(r)} * speed;
}

}  // namespace

TEST(ShotVelocityTest, ReleaseWithoutDragLeansTowardTheHoopSide) {
    ExpectNear(ShotVelocity::LaunchVelocity({}, 0.0f, HoopSide::Left), {-2.4f, 9.6f}, "left");
    ExpectNear(ShotVelocity::LaunchVelocity({}, 0.0f, HoopSide::Right), {2.4f, 9.6f}, "right");
    // A pull straight down of 100 reference pixels adds 7 downward to the base push.
    ExpectNear(ShotVelocity::LaunchVelocity({0.0f, -1.0f}, 100.0f, HoopSide::Left), {-2.4f, 2.6f}, "drag");
}

// The first case scales (30, 40) to (45, 60), length 75. The second uses unequal ratios, giving
// (15, 40), so scaling the finished length by a single factor would fail it.
TEST(ShotVelocityTest, DragLengthIsInReferencePixels) {
    // A 1280 x 720 screen is 1.5 reference pixels per screen pixel on both axes.
    EXPECT_NEAR(ShotVelocity::CalculateDragLength({30.0f, 40.0f}, {1.5f, 1.5f}), 75.0f, TOLERANCE);
    // Each axis scales by its own ratio before the length is taken.
    EXPECT_NEAR(ShotVelocity::CalculateDragLength({30.0f, 40.0f}, {0.5f, 1.0f}), std::sqrt(225.0f + 1600.0f),
                TOLERANCE);
}

// For the left side, a direction within the limit of +x, above or below, is turned up to 30
// degrees with its speed kept: (5, -1) has length 5.099 and becomes (4.416, 2.550). Steeper
// downward directions on that side lose x and keep y. The right side mirrors this around 180
// degrees, with edges at 150 and 210. Directions toward the hoop, and an unknown side, pass
// unchanged.
TEST(ShotVelocityTest, AngularLimitsAwayFromTheHoop) {
    struct Case {
        const char* name;
        HoopSide side;
        Vec2 in;
        Vec2 out;
    };
    // The expected vectors are worked out for a limit of 30 degrees, so changing the constant
    // means recomputing the rows.
    const float limit = Config::TRAJECTORY_BOUNDS_DEGREE_FROM_X_AXIS;
    const std::vector<Case> cases = {
        {"left flat away", HoopSide::Left, {10.0f, 0.0f}, {8.660f, 5.0f}},
        {"left 348.7", HoopSide::Left, {5.0f, -1.0f}, {4.416f, 2.550f}},
        {"left 315 loses x", HoopSide::Left, {5.0f, -5.0f}, {0.0f, -5.0f}},
        {"left toward hoop", HoopSide::Left, {-10.0f, 0.0f}, {-10.0f, 0.0f}},
        {"left just below limit", HoopSide::Left, AtDegrees(29.5f, 10.0f), AtDegrees(30.0f, 10.0f)},
        {"left just above limit", HoopSide::Left, AtDegrees(30.5f, 10.0f), AtDegrees(30.5f, 10.0f)},
        {"left just below 330", HoopSide::Left, AtDegrees(329.5f, 10.0f), {0.0f, AtDegrees(329.5f, 10.0f).y}},
        {"left straight down", HoopSide::Left, {0.0f, -5.0f}, {0.0f, -5.0f}},
        {"right flat away", HoopSide::Right, {-10.0f, 0.0f}, {-8.660f, 5.0f}},
        {"right 225 loses x", HoopSide::Right, {-5.0f, -5.0f}, {0.0f, -5.0f}},
        {"right toward hoop", HoopSide::Right, {10.0f, 0.0f}, {10.0f, 0.0f}},
        {"right just above 150", HoopSide::Right, AtDegrees(150.5f, 10.0f), AtDegrees(150.0f, 10.0f)},
        {"right just below 150", HoopSide::Right, AtDegrees(149.5f, 10.0f), AtDegrees(149.5f, 10.0f)},
        {"right 210 lifted", HoopSide::Right, AtDegrees(209.5f, 10.0f), AtDegrees(150.0f, 10.0f)},
        {"unknown side", static_cast<HoopSide>(7), {10.0f, 0.0f}, {10.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        ExpectNear(TrajectoryHelper::CalculateVelocityBetweenBounds(c.in, c.side, limit), c.out, c.name);
    }
    // The no-drag pushes (104.04 and 75.96 degrees) are inside the limits.
    ExpectNear(ShotVelocity::LaunchVelocity({1.0f, 0.0f}, 10.0f / 0.07f, HoopSide::Left),
               TrajectoryHelper::CalculateVelocityBetweenBounds({7.6f, 9.6f}, HoopSide::Left, limit),
               "launch");
}

// The rows fit 45 + 2 * ratio, or 60 + 2 * ratio when under is set, where ratio is greatest /
// directionX with its sign, held to 20..85. So 22.5 / 1 gives 90, cut to 85, and -17.5 / 1 gives
// 10, raised to 20. A zero directionX must still end on a bound: 5.9 / 0 at 85 and 0 / 0 at 20.
TEST(ShotVelocityTest, LaunchAngleAndItsClamps) {
    struct Case {
        bool under;
        float greatest;
        float directionX;
        float degrees;
    };
    // Ball at the far three-point edge (ratio 1) and at half of it (ratio 2), level or below.
    const std::vector<Case> cases = {
        {false, -5.9f, -5.9f, 47.0f}, {false, -5.9f, -2.95f, 49.0f}, {true, -5.9f, -5.9f, 62.0f},
        {true, -5.9f, -2.95f, 64.0f}, {false, 22.5f, 1.0f, 85.0f},   {false, -17.5f, 1.0f, 20.0f},
        {true, 5.9f, 0.0f, 85.0f},    {false, 0.0f, 0.0f, 20.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ShotVelocity::CalculateAngle(c.under, c.greatest, {c.directionX, 1.0f}), c.degrees,
                    TOLERANCE)
            << c.under << " " << c.greatest << " " << c.directionX;
    }
}

TEST(ShotVelocityTest, AssistedVelocityAimsAtTheCleanShotPoint) {
    ShotVelocity::SnapTarget left{{-7.4f, 3.8f, 0.0f}, {-3.0f, -3.0f, 0.0f}, -1.5f, 9.81f};
    ExpectNear(ShotVelocity::SnapVelocity(left), {-3.1932f, 11.3793f}, "left");
    ShotVelocity::SnapTarget right{{7.4f, 3.8f, 0.0f}, {3.0f, -3.0f, 0.0f}, 1.5f, 9.81f};
    ExpectNear(ShotVelocity::SnapVelocity(right), {3.1932f, 11.3793f}, "right mirrors left");

    // No arc: the ball on the point, or high above and past it.
    ShotVelocity::SnapTarget onPoint{{-7.4f, 3.8f, 0.0f}, {-7.4f, 3.8f, 0.0f}, -1.5f, 9.81f};
    // Exact equality also rejects NaN, which a zero distance could otherwise produce.
    EXPECT_EQ(ShotVelocity::SnapVelocity(onPoint), Vec2{});
    ShotVelocity::SnapTarget abovePast{{-7.4f, 3.8f, 0.0f}, {-8.0f, 12.0f, 0.0f}, -1.5f, 9.81f};
    const Vec2 none = ShotVelocity::SnapVelocity(abovePast);
    EXPECT_EQ(none, Vec2{});
    // A zero velocity means there is no assisted shot, so it must not snap even when both
    // velocities match and snapping is allowed.
    EXPECT_FALSE(ShotVelocity::NormalOrSnapped(none, none, true).IsSnapped);
}

// The limit is 1.0 on each axis separately, inclusive: (-1, -1) snaps although its straight
// distance is about 1.41. The edge rows use values that floats hold exactly, so the differences
// are exactly 1.0.
TEST(ShotVelocityTest, SnapDistanceAndPermission) {
    const Vec2 assisted{-4.5f, 9.25f};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vec2 own;
        bool allow;
        bool snaps;
    };
    const std::vector<Case> cases = {
        {"1.0 and 0.5 away", {-3.5f, 9.75f}, true, true}, {"-1.0 and -1.0 away", {-5.5f, 8.25f}, true, true},
        {"1.01 away in x", {-3.49f, 9.75f}, true, false}, {"1.01 away in y", {-4.5f, 10.26f}, true, false},
        {"not allowed", {-4.5f, 9.25f}, false, false},    {"NaN", {nan, 9.25f}, true, false},
    };
    for (const Case& c : cases) {
        const ShotVelocity::Result result = ShotVelocity::NormalOrSnapped(c.own, assisted, c.allow);
        EXPECT_EQ(result.IsSnapped, c.snaps) << c.name;
        if (c.snaps) {
            EXPECT_EQ(result.Velocity, assisted) << c.name;
        } else if (!std::isnan(c.own.x)) {
            // The NaN row checks only the flag, because NaN never equals itself.
            EXPECT_EQ(result.Velocity, c.own) << c.name;
        }
    }
    // Level 2 never snaps, even on the assisted velocity itself.
    const Vec2 noDrag = ShotVelocity::BaseVelocity(HoopSide::Left);
    EXPECT_FALSE(
        ShotVelocity::Calculate({}, 0.0f, HoopSide::Left, noDrag, Config::IsSnapAllowed(2, 0, 0)).IsSnapped);
    // Same inputs as the call above except for the first permission argument, so the permission
    // alone decides the result.
    EXPECT_TRUE(
        ShotVelocity::Calculate({}, 0.0f, HoopSide::Left, noDrag, Config::IsSnapAllowed(1, 0, 0)).IsSnapped);
}
