#include "framework/utilities/KDuration.h"

#include <algorithm>
#include <cmath>

namespace Tessaly::Utilities {
namespace {

// Cuts toward zero; out-of-range values stop at the 64-bit ends instead of overflowing.
std::int64_t Cut(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int64_t>(std::clamp(value, -9.0e18, 9.0e18));
}

}  // namespace

KDuration KDuration::Of(double total) {
    if (!std::isfinite(total)) total = 0.0;
    KDuration d;
    const double hourRemainder = std::fmod(total, 3600.0);
    d.hours = Cut(total / 3600.0);
    d.minutes = Cut(hourRemainder / 60.0);
    d.secondsRemainder = std::fmod(hourRemainder, 60.0);
    d.seconds = Cut(d.secondsRemainder);
    const double dayRemainder = std::fmod(total, 86400.0);
    d.days = Cut(total / 86400.0);
    d.dayHours = Cut(dayRemainder / 3600.0);
    d.dayMinutes = Cut(std::fmod(dayRemainder, 3600.0) / 60.0);
    return d;
}

KClockSpan KClockSpan::Of(double total) {
    if (!std::isfinite(total)) total = 0.0;
    // Rounded to the nearest millisecond (halves away from zero) before it is split.
    const std::int64_t ms = Cut(total * 1000.0 + (total >= 0 ? 0.5 : -0.5));
    KClockSpan span;
    span.hours = ms / 3'600'000;
    span.minutes = (ms / 60'000) % 60;
    span.seconds = (ms / 1000) % 60;
    return span;
}

}  // namespace Tessaly::Utilities
