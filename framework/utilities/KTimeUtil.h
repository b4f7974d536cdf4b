#pragma once

#include <cstdint>
#include <string>

#include "platform/time/DateTime.h"

namespace Tessaly::Utilities {

enum class KTimeFormatStyle : int { HH_MM = 1, HH_MM_SS = 2 };

// Unix-time conversions and the short duration texts of timers. The game has a second class
// of this name, Tessaly::Util::KTimeUtil, that most timers use; the two differ at zero
// seconds and at whole hours, and both are kept exactly as the screens expect them.
class KTimeUtil {
public:
    KTimeUtil() = delete;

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
    // Unix milliseconds of the date-time taken to UTC; a date-time not marked UTC counts as
    // local time.
    static std::int64_t ToUnixTimeMilliSeconds(const Platform::DateTime& dateTime);

    // HH_MM: "25h 1m " (hours and minutes only when at least 1, each with a trailing blank).
    // HH_MM_SS: "1h 0m 0s", "1m 0s", "59s"; with less than a minute the seconds show only
    // when some time is left (0.5 gives "0s", 0 the empty text). Counts are cut, not
    // rounded. An unknown style gives the empty text.
    static std::string Format(double totalSeconds, KTimeFormatStyle style);
    // "hh:mm:ss" of the time of day part: whole days are dropped (90061 gives "01:01:01").
    static std::string FormatClock(double totalSeconds);
    // Total hours including the days, then minutes and seconds: 90061 gives "25:01:01".
    static std::string FormatClockAlternate(double totalSeconds);

    // Plain unit arithmetic; the millisecond ones cut toward zero.
    static int ConvertMillisecondsToSeconds(std::int64_t ms);
    static int ConvertMillisecondsToMinutes(std::int64_t ms);
    static int ConvertMillisecondsToHours(std::int64_t ms);
    static float ConvertSecondsToMilliseconds(int seconds);
    static float ConvertSecondsToMinutes(int seconds);
    static float ConvertSecondsToHours(int seconds);
    static float ConvertMinutesToMilliseconds(int minutes);
    static float ConvertMinutesToSeconds(int minutes);
    static float ConvertMinutesToHours(int minutes);
    static float ConvertHoursToMiliseconds(float hours);
    static float ConvertHoursToSeconds(float hours);
    static float ConvertHoursToMinutes(float hours);
};

}  // namespace Tessaly::Utilities
