#include <gtest/gtest.h>

#include <limits>

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Gradient.h"

using namespace Tessaly::Platform;

TEST(AnimationCurveTest, HermiteSegmentsFollowTheKeysTangents) {
    AnimationCurve flat = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);

    // Leaving the first key at slope 2, arriving flat: h10 * 2 + h01 at s = 0.5.
    AnimationCurve steep({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 0.75f);

    // Tangents are per second: a key span of 2 s doubles their pull.
    AnimationCurve wide({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(wide.Evaluate(1.0f), 0.25f);  // h10(0.5) * 2 s * 1

    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0.0f, 1.0f, 4.0f, 3.0f).Evaluate(1.0f), 1.5f);
    // Flat through each key: every stretch eases as EaseInOut does.
    AnimationCurve hops = AnimationCurve::Flat({{0.0f, 0.0f}, {1.0f, 1.0f}, {3.0f, 0.0f}});
    EXPECT_EQ(hops.KeyCount(), 3);
    EXPECT_FLOAT_EQ(hops.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(hops.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(hops.Evaluate(2.0f), 0.5f);
    float inf = std::numeric_limits<float>::infinity();
    AnimationCurve stepped({{0.0f, 5.0f, 0.0f, inf}, {1.0f, 9.0f, inf, 0.0f}});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 5.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 9.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);  // clamp
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 2.0f);
    curve.SetWrap(WrapMode::Loop);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.5f);
    curve.SetPostWrap(WrapMode::PingPong);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 1.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.5f), 0.5f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrderWhenAddedOrMoved) {
    // A slingshot band's width: its middle key thins as the band stretches.
    AnimationCurve width({{0.0f, 0.3f}, {1.0f, 0.3f}});
    EXPECT_EQ(width.AddKey({0.5f, 0.3f}), 1);
    EXPECT_EQ(width.AddKey({0.5f, 0.1f}), -1);  // a key at that time exists
    Keyframe middle = width.Keys()[1];
    middle.value = 0.14f;
    EXPECT_EQ(width.MoveKey(1, middle), 1);
    EXPECT_FLOAT_EQ(width.Evaluate(0.5f), 0.14f);

    middle.time = 2.0f;
    EXPECT_EQ(width.MoveKey(1, middle), 2);
    EXPECT_FLOAT_EQ(width.Keys()[1].time, 1.0f);
    EXPECT_EQ(width.MoveKey(7, middle), -1);
}

TEST(GradientTest, ColourAndAlphaKeysBlendSeparately) {
    Gradient gradient({{Color{1, 0, 0}, 0.0f}, {Color{0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    Color quarter = gradient.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(quarter.r, 0.75f);
    EXPECT_FLOAT_EQ(quarter.b, 0.25f);
    EXPECT_FLOAT_EQ(quarter.a, 0.5f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).a, 0.0f);  // the last alpha key holds after it
    EXPECT_EQ(gradient.Evaluate(-1.0f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(2.0f), (Color{0, 0, 1, 0}));

    gradient.SetMode(GradientMode::Fixed);
    EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0, 0, 1, 0}));  // the next key's values
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    EXPECT_EQ(Gradient::Between(Color::Clear(), Color::White()).Evaluate(0.5f),
              (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}
