#pragma once

#include <cstdint>
#include <string>

#include "platform/time/DateTime.h"

namespace Tessaly::Util {

enum class KTimeFormatStyle : int { HH_MM = 1, HH_MM_SS = 2, DD_HH_MM = 3, DD_HH = 4, DD = 5 };

// The duration texts most of the game's timers show (boxes, passes, tasks, events, Free TV,
// daily rewards), and the Unix-time conversions they share with Tessaly::Utilities::KTimeUtil.
// Unlike that class, this one shows "0s" at zero and leaves out the zero minutes of a whole
// hour ("1h 0s").
class KTimeUtil {
public:
    KTimeUtil() = delete;

    static constexpr int MinuteTotalSeconds = 60;
    static constexpr int HourTotalSeconds = 3600;
    static constexpr int DayTotalSeconds = 86400;

    // 1970-01-01 00:00:00 UTC.
    static inline const Platform::DateTime epoch{Platform::DateTime::UNIX_EPOCH_TICKS,
                                                 Platform::DateTimeKind::Utc};

    // epoch plus the value as milliseconds, marked UTC.
    static Platform::DateTime FromUnixTime(std::int64_t unixTimeMilliseconds);
    // The platform clock's Unix time in whole seconds; both read the one UTC clock.
    static double GetUnixTimeNow();
    static double GetUnixTimeNowUTCSeconds();
    // The platform clock's Unix time in whole milliseconds.
    static std::int64_t GetUnixTimeNowUTCMilliSeconds();

    // HH_MM: "25h 1m ". HH_MM_SS: "1h 1m 1s", "1h 0s", "0s". DD_HH_MM: "1d 1h 1m", "0m".
    // DD_HH: "1d 1h", "0h". DD: "2d", "0d". Counts are cut, not rounded; an unknown style
    // gives the empty text.
    static std::string Format(double totalSeconds, KTimeFormatStyle style);
    // A countdown's text: a day or more reads DD_HH, an hour or more HH_MM, less HH_MM_SS;
    // nothing left (0 or less) reads `endText`.
    static std::string FormatCountdown(double totalSeconds, const char* endText);
    // "hh:mm:ss" of the time of day part; whole days are dropped.
    static std::string FormatClock(double totalSeconds);

    static int ConvertMillisecondsToSeconds(std::int64_t ms);
    static int ConvertMillisecondsToMinutes(std::int64_t ms);
    static int ConvertMillisecondsToHours(std::int64_t ms);
    static float ConvertMinutesToHours(int minutes);
};

}  // namespace Tessaly::Util
