#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/Tweens.h"

using namespace Tessaly::Platform;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(TweenPathTest, CatmullRomPassesThroughEveryPointAtAnEvenSpeed) {
    // A symmetric arch: by even speed its top is reached at half the length.
    TweenPath arch(PathType::CatmullRom, {0, 0, 0}, {{1, 1, 0}, {2, 0, 0}}, 50);
    EXPECT_EQ(arch.SegmentCount(), 2);
    ExpectNear(arch.PointAt(0.5f), {1, 1, 0});
    EXPECT_EQ(arch.PointAt(1.0f), (Vec3{2, 0, 0}));
    ExpectNear(arch.SegmentPoint(0, 1.0f), {1, 1, 0}, 1e-5f);

    // A straight line with an uneven spacing of points: still even speed.
    TweenPath line(PathType::CatmullRom, {0, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, 20);
    EXPECT_EQ(line.SegmentCount(), 2);  // the first point equals the start and is skipped
    ExpectNear(line.PointAt(0.5f), {2, 0, 0}, 0.02f);
    EXPECT_NEAR(line.Length(), 4.0f, 0.05f);
}

TEST(TweenPathTest, CubicBezierSegmentsAreEndThenControls) {
    // One segment from (0,0) to (3,0) with controls (0,3) and (3,3): at its middle,
    // B(0.5) = (0.125*0 + 0.375*0 + 0.375*3 + 0.125*3, 0.375*3 + 0.375*3) = (1.5, 2.25).
    TweenPath hump(PathType::CubicBezier, {0, 0, 0}, {{3, 0, 0}, {0, 3, 0}, {3, 3, 0}}, 10);
    ExpectNear(hump.SegmentPoint(0, 0.5f), {1.5f, 2.25f, 0}, 1e-5f);
    ExpectNear(hump.PointAt(0.5f), {1.5f, 2.25f, 0}, 1e-2f);  // symmetric: half the length
    EXPECT_EQ(hump.PointAt(1.0f), (Vec3{3, 0, 0}));

    LogCapture log;
    TweenPath ragged(PathType::CubicBezier, {0, 0, 0}, {{3, 0, 0}, {0, 3, 0}, {3, 3, 0}, {9, 9, 9}}, 10);
    EXPECT_EQ(ragged.SegmentCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not whole segments"));
}

TEST(TweenPathTest, PathTweenStartsFromWhereTheObjectIs) {
    Engine engine;
    SceneObject* coin = SceneObject::Create("Coin");
    coin->GetTransform().SetPosition({-2, 0, 0});
    Tweens::MovePath(coin, {{0, 2, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom, 50)->SetEase(Ease::Linear);
    engine.Tick(0.5f);
    ExpectNear(coin->GetTransform().Position(), {0, 2, 0}, 0.02f);
    engine.Tick(0.5f);
    EXPECT_EQ(coin->GetTransform().Position(), (Vec3{2, 0, 0}));
}
