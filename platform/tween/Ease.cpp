/*
 * Turns linear progress from 0 to 1 into eased progress, and names each curve. EvaluateEase
 * settles both ends itself and sends everything between to one formula per curve, computed in
 * double and narrowed to float at the end. The small helpers hold the shapes that several curves
 * share: powers, bounces, elastic swings and flashes. In-out curves join two half-size pieces at
 * 0.5. There is no shared state, so calls do not affect each other.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace Tessaly::Platform {
namespace {

constexpr double PI = 3.14159265358979323846;
// Sets how far the back curves pass their ends: InBack dips to about -0.1 near x = 0.42, and
// OutBack rises to about 1.1.
constexpr double BACK_OVERSHOOT = 1.70158;
// InOutBack draws each half at half height, which would shrink the overshoot; this factor brings
// it back to about 0.1.
constexpr double BACK_IN_OUT_SCALE = 1.525;
constexpr double ELASTIC_PERIOD = 0.3;
// Measured on y, which runs from -1 to 1, so one swing takes 0.225 of the whole progress.
constexpr double ELASTIC_IN_OUT_PERIOD = 0.45;
// Must stay odd: even-numbered passes, counted from 0, run forwards, so an odd count makes the
// last one end at 1.
constexpr int FLASH_PASSES = 3;

double InPower(double x, int n) {
    return std::pow(x, n);
}
double OutPower(double x, int n) {
    return 1.0 - std::pow(1.0 - x, n);
}
double InOutPower(double x, int n) {
    // The factor 2^(n-1) makes the first half reach exactly 0.5 at x = 0.5, where the second half
    // takes over. For n = 3, x = 0.25 gives 0.0625 and x = 0.75 gives 0.9375, mirror images of
    // each other.
    return x < 0.5 ? std::pow(2.0, n - 1) * std::pow(x, n) : 1.0 - std::pow(-2.0 * x + 2.0, n) / 2.0;
}

double OutBounce(double x) {
    // This is 2.75 squared, so the first arc reaches exactly 1 at x = 1 / 2.75.
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (x < 1.0 / d) return n * x * x;
    if (x < 2.0 / d) {
        // Each later arc moves x to its own centre and adds the height of its lowest point, so
        // that neighbouring arcs meet at 1. For x = 0.5 the centred value is about -0.045, and the
        // result is 0.765625.
        x -= 1.5 / d;
        return n * x * x + 0.75;
    }
    if (x < 2.5 / d) {
        x -= 2.25 / d;
        return n * x * x + 0.9375;
    }
    x -= 2.625 / d;
    return n * x * x + 0.984375;
}

double ElasticWave(double y, double period) {
    // The swing with amplitude 1: its phase shift is a quarter period.
    double shift = period / 4.0;
    // The shift makes the wave exactly -1 at y = 0, which is what lets OutElastic start at 0 and
    // InElastic arrive at 1.
    return std::sin((y - shift) * 2.0 * PI / period);
}

// One flash pass: 0..1 shaped by `shape`, every odd pass running backwards.
double FlashValue(double x, Ease shape) {
    double s = x * FLASH_PASSES;
    int pass = static_cast<int>(std::floor(s));
    if (pass >= FLASH_PASSES) return 1.0;
    double f = s - pass;
    double g = f;
    // Plain Flash falls to the default and keeps the pass linear.
    switch (shape) {
        case Ease::InFlash:
            g = f * f;
            break;
        case Ease::OutFlash:
            g = OutPower(f, 2);
            break;
        case Ease::InOutFlash:
            g = InOutPower(f, 2);
            break;
        default:
            break;
    }
    // Running odd passes backwards keeps the curve continuous, as each pass starts where the last
    // ended. At x = 0.5 the middle pass is half done: Flash gives 0.5, InFlash 1 - 0.25 = 0.75.
    return pass % 2 == 0 ? g : 1.0 - g;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    // Fixing both ends matters because some formulas only come close to them: InExpo would give
    // about 0.001 at 0, and OutElastic about 1.0005 at 1.
    if (t >= 1.0f) return 1.0f;
    double x = t;
    double c1 = BACK_OVERSHOOT;
    double c2 = BACK_OVERSHOOT * BACK_IN_OUT_SCALE;
    // A value outside the enum matches no case and so behaves as Linear.
    double r = x;
    switch (ease) {
        case Ease::Linear:
            r = x;
            break;
        case Ease::InSine:
            r = 1.0 - std::cos(x * PI / 2.0);
            break;
        case Ease::OutSine:
            r = std::sin(x * PI / 2.0);
            break;
        case Ease::InOutSine:
            r = -(std::cos(PI * x) - 1.0) / 2.0;
            break;
        case Ease::InQuad:
            r = InPower(x, 2);
            break;
        case Ease::OutQuad:
            r = OutPower(x, 2);
            break;
        case Ease::InOutQuad:
            r = InOutPower(x, 2);
            break;
        case Ease::InCubic:
            r = InPower(x, 3);
            break;
        case Ease::OutCubic:
            r = OutPower(x, 3);
            break;
        case Ease::InOutCubic:
            r = InOutPower(x, 3);
            break;
        case Ease::InQuart:
            r = InPower(x, 4);
            break;
        case Ease::OutQuart:
            r = OutPower(x, 4);
            break;
        case Ease::InOutQuart:
            r = InOutPower(x, 4);
            break;
        case Ease::InQuint:
            r = InPower(x, 5);
            break;
        case Ease::OutQuint:
            r = OutPower(x, 5);
            break;
        case Ease::InOutQuint:
            r = InOutPower(x, 5);
            break;
        case Ease::InExpo:
            r = std::pow(2.0, 10.0 * x - 10.0);
            break;
        case Ease::OutExpo:
            r = 1.0 - std::pow(2.0, -10.0 * x);
            break;
        case Ease::InOutExpo:
            // Both halves give 0.5 at the middle, where the exponent is 0.
            r = x < 0.5 ? std::pow(2.0, 20.0 * x - 10.0) / 2.0
                        : (2.0 - std::pow(2.0, -20.0 * x + 10.0)) / 2.0;
            break;
        case Ease::InCirc:
            // A quarter circle: x = 0.6 gives 1 - 0.8 = 0.2.
            r = 1.0 - std::sqrt(1.0 - x * x);
            break;
        case Ease::OutCirc:
            r = std::sqrt(1.0 - (x - 1.0) * (x - 1.0));
            break;
        case Ease::InOutCirc:
            r = x < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * x * x)) / 2.0
                        : (std::sqrt(1.0 - std::pow(-2.0 * x + 2.0, 2)) + 1.0) / 2.0;
            break;
        case Ease::InElastic:
            // The minus sign turns the wave's -1 at the end into +1. The curve is OutElastic
            // mirrored, and it swings below 0 on the way.
            r = -(std::pow(2.0, 10.0 * (x - 1.0)) * ElasticWave(x - 1.0, ELASTIC_PERIOD));
            break;
        case Ease::OutElastic:
            r = std::pow(2.0, -10.0 * x) * ElasticWave(x, ELASTIC_PERIOD) + 1.0;
            break;
        case Ease::InOutElastic: {
            double y = 2.0 * x - 1.0;
            double wave = ElasticWave(y, ELASTIC_IN_OUT_PERIOD);
            // At y = 0 the wave is -1, so both branches meet at 0.5.
            r = y < 0.0 ? -0.5 * std::pow(2.0, 10.0 * y) * wave : 0.5 * std::pow(2.0, -10.0 * y) * wave + 1.0;
            break;
        }
        case Ease::InBack:
            // Negative for small x, so callers must accept results outside 0 to 1 from the back
            // and elastic curves.
            r = (c1 + 1.0) * x * x * x - c1 * x * x;
            break;
        case Ease::OutBack:
            r = 1.0 + (c1 + 1.0) * std::pow(x - 1.0, 3) + c1 * std::pow(x - 1.0, 2);
            break;
        case Ease::InOutBack:
            r = x < 0.5 ? (std::pow(2.0 * x, 2) * ((c2 + 1.0) * 2.0 * x - c2)) / 2.0
                        : (std::pow(2.0 * x - 2.0, 2) * ((c2 + 1.0) * (2.0 * x - 2.0) + c2) + 2.0) / 2.0;
            break;
        case Ease::InBounce:
            // OutBounce mirrored in both time and value, so the small bounces come first.
            r = 1.0 - OutBounce(1.0 - x);
            break;
        case Ease::OutBounce:
            r = OutBounce(x);
            break;
        case Ease::InOutBounce:
            // Each half is a full bounce curve at half size: x = 0.25 gives (1 - 0.765625) / 2,
            // about 0.117.
            r = x < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * x)) / 2.0 : (1.0 + OutBounce(2.0 * x - 1.0)) / 2.0;
            break;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            r = FlashValue(x, ease);
            break;
    }
    return static_cast<float>(r);
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InQuint:
            return "InQuint";
        case Ease::OutQuint:
            return "OutQuint";
        case Ease::InOutQuint:
            return "InOutQuint";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::InCirc:
            return "InCirc";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::InOutCirc:
            return "InOutCirc";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
        case Ease::Flash:
            return "Flash";
        case Ease::InFlash:
            return "InFlash";
        case Ease::OutFlash:
            return "OutFlash";
        case Ease::InOutFlash:
            return "InOutFlash";
    }
    // Reached only by a value outside the enum; with no default case, a compiler that checks enum
    // switches can report a missing name.
    return "Unknown";
}

}  // namespace Tessaly::Platform
