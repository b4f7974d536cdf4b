#pragma once

#include <cstdint>

namespace Tessaly::Utilities {

// The counts both KTimeUtil classes write into their duration texts. Each count is a
// quotient of doubles cut toward zero; the remainders are floating remainders, so a
// negative duration gives negative remainders. A non-finite duration counts as zero.
struct KDuration {
    std::int64_t hours = 0;    // total / 3600
    std::int64_t minutes = 0;  // (total mod 3600) / 60
    std::int64_t seconds = 0;  // (total mod 3600) mod 60, cut
    double secondsRemainder = 0.0;
    std::int64_t days = 0;        // total / 86400
    std::int64_t dayHours = 0;    // (total mod 86400) / 3600
    std::int64_t dayMinutes = 0;  // ((total mod 86400) mod 3600) / 60

    static KDuration Of(double totalSeconds);
};

// A duration as a clock shows it: rounded to the nearest millisecond, then split into total
// hours, minutes (0..59) and seconds (0..59), all carrying the duration's sign.
struct KClockSpan {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;

    static KClockSpan Of(double totalSeconds);
};

}  // namespace Tessaly::Utilities
