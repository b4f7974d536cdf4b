#pragma once

#include <functional>
#include <string_view>

namespace Tessaly::Platform {

// The shape of a tween's progress over its duration. Every family comes in In (slow start),
// Out (slow end) and InOut (slow at both ends) forms; the formulas are the classic easing
// equations, normalised to t in [0, 1].
//
// Back overshoots by the usual 1.70158 (scaled by 1.525 for InOut); Elastic swings with
// amplitude 1 and period 0.3 (0.45 for InOut). Flash is our own: the value makes three
// passes, start to end, back to start, and to the end again, each pass shaped linearly
// (Flash), eased in (InFlash), eased out (OutFlash) or both (InOutFlash).
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

// A custom ease: progress in [0, 1] to eased progress (0 at 0 and 1 at 1 by convention).
using EaseFunction = std::function<float(float)>;

// Eased progress of `t`. Outside [0, 1] the input is clamped, so every ease answers exactly
// 0 at the start and 1 at the end; Back and Elastic overshoot only in between.
float EvaluateEase(Ease ease, float t);

// The ease's name as written in this enum ("OutQuart"), for log lines.
std::string_view EaseName(Ease ease);

}  // namespace Tessaly::Platform
