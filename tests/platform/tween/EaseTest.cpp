/*
 * Checks easing curves against a table of expected values. One loop takes each row through four
 * inputs: 0 and 1, where a curve must meet its ends, and 0.25 and 0.5, where the shapes differ. A
 * second test covers inputs outside that range. A curve is checked only if it has a row, so a new
 * one needs its own.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace Tessaly::Platform;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // InQuad is t squared, so 0.25 gives 0.0625; OutQuad is 1 - (1 - t) squared, which gives 1 -
    // 0.5625 = 0.4375.
    float at25;  // expected value at t = 0.25
    // The InOut curves pass through 0.5 here, so for them at25 carries the check of the shape.
    float at50;  // expected value at t = 0.5
};

// Values worked out from the easing formulas (Back 1.70158, Elastic period 0.3 / 0.45,
// Flash three passes), independently of the code under test.
const EaseCase CASES[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
    {Ease::InQuint, "InQuint", 0.0009765625f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.7626953f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f},
    {Ease::InExpo, "InExpo", 0.0055243f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.8232233f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f},
    {Ease::InCirc, "InCirc", 0.0317542f, 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.0669873f, 0.5f},
    {Ease::InElastic, "InElastic", -0.0055243f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.0119694f, 0.5f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f},
    {Ease::InBounce, "InBounce", 0.0273438f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.4726562f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f},
    {Ease::Flash, "Flash", 0.75f, 0.5f},
    {Ease::InFlash, "InFlash", 0.5625f, 0.75f},
    {Ease::OutFlash, "OutFlash", 0.9375f, 0.25f},
    {Ease::InOutFlash, "InOutFlash", 0.875f, 0.5f},
};

}  // namespace

TEST(EaseTest, EveryEaseMatchesItsFormula) {
    for (const EaseCase& c : CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EaseName(c.ease), c.name);
        // Against zero this comparison leaves practically no tolerance. The plain InExpo formula,
        // 2^(10(t - 1)), gives about 0.00098 at t = 0, so the end needs handling of its own.
        EXPECT_FLOAT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        // The table holds about seven digits, hence a tolerance in place of an exact match.
        EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.at25, 2e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.at50, 2e-6f);
        EXPECT_FLOAT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, InputOutsideTheUnitRangeIsClamped) {
    // Only the input is clamped; results may leave the range, as OutBack's 1.0876975 at half time
    // shows. Unclamped, OutBack at -0.5 would be about -4.29.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InElastic, 1.5f), 1.0f);
}
