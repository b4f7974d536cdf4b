/*
 * Reads the platform clock, converts between Unix milliseconds and date-times, and turns a number
 * of seconds into timer texts. Format splits the seconds with KDuration, while the two clock texts
 * use KClockSpan; the functions here then choose which parts to print. No state is kept between
 * calls. The conversions from milliseconds are integer divisions, and the remaining unit
 * conversions work in float.
 */
#include "framework/utilities/KTimeUtil.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "framework/utilities/KDuration.h"
#include "platform/time/Clock.h"

namespace Tessaly::Utilities {

Platform::DateTime KTimeUtil::FromUnixTime(std::int64_t unixTimeMilliseconds) {
    return Platform::DateTime::FromUnixMs(unixTimeMilliseconds);
}

double KTimeUtil::GetUnixTimeNow() {
    return GetUnixTimeNowUTCSeconds();
}

double KTimeUtil::GetUnixTimeNowUTCSeconds() {
    // Integer division cuts toward zero, so a negative remainder takes one more second off: -1500
    // ms gives -1 with remainder -500, hence -2, while -2000 ms has no remainder and stays -2.
    const std::int64_t ms = Platform::Clock::UtcNowMs();
    // Floored, so a moment before 1970 is still the second it falls in.
    return static_cast<double>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
}

std::int64_t KTimeUtil::GetUnixTimeNowUTCMilliSeconds() {
    return Platform::Clock::UtcNowMs();
}

std::int64_t KTimeUtil::ToUnixTimeMilliSeconds(const Platform::DateTime& dateTime) {
    return dateTime.ToUnixMs();
}

std::string KTimeUtil::Format(double totalSeconds, KTimeFormatStyle style) {
    const KDuration d = KDuration::Of(totalSeconds);
    std::string text;
    switch (style) {
        case KTimeFormatStyle::HH_MM:
            // Hours and minutes are tested separately, so 3600 gives "1h " and anything under a
            // minute gives the empty text.
            if (d.hours >= 1) text += fmt::format("{}h ", d.hours);
            if (d.minutes >= 1) text += fmt::format("{}m ", d.minutes);
            break;
        case KTimeFormatStyle::HH_MM_SS:
            if (d.hours >= 1) {
                // Once there is an hour, the minutes print even at zero, so 3600 reads "1h 0m 0s".
                text += fmt::format("{}h {}m ", d.hours, d.minutes);
                if (d.secondsRemainder >= 0) text += fmt::format("{}s", d.seconds);
            } else if (d.minutes >= 1) {
                text += fmt::format("{}m ", d.minutes);
                if (d.secondsRemainder >= 0) text += fmt::format("{}s", d.seconds);
            } else if (d.secondsRemainder > 0) {
                // The branch tests the uncut remainder but prints the whole seconds, which is why
                // a fraction of a second still shows as "0s".
                text += fmt::format("{}s", d.seconds);
            }
            break;
    }
    return text;
}

std::string KTimeUtil::FormatClock(double totalSeconds) {
    const KClockSpan span = KClockSpan::Of(totalSeconds);
    // The remainder by 24 turns 25 hours into "01"; the absolute values print a negative part
    // without its sign.
    return fmt::format("{:02}:{:02}:{:02}", std::llabs(span.hours % 24), std::llabs(span.minutes),
                       std::llabs(span.seconds));
}

std::string KTimeUtil::FormatClockAlternate(double totalSeconds) {
    // Hours are not reduced by days here, and each part carries its own sign. The sign is written
    // apart from the digits because a width of two would count it: -1 would print as "-1", not
    // "-01".
    const KClockSpan span = KClockSpan::Of(totalSeconds);
    // At least two digits after the sign, as "-01" for minus one.
    auto twoDigits = [](std::int64_t v) { return fmt::format("{}{:02}", v < 0 ? "-" : "", std::llabs(v)); };
    return twoDigits(span.hours) + ":" + twoDigits(span.minutes) + ":" + twoDigits(span.seconds);
}

int KTimeUtil::ConvertMillisecondsToSeconds(std::int64_t ms) {
    // The division runs in 64 bits before the narrowing, so only the quotient has to fit an int:
    // 3000000000 ms gives 3000000.
    return static_cast<int>(ms / 1000);
}
int KTimeUtil::ConvertMillisecondsToMinutes(std::int64_t ms) {
    return static_cast<int>(ms / 60000);
}
int KTimeUtil::ConvertMillisecondsToHours(std::int64_t ms) {
    return static_cast<int>(ms / 3600000);
}
float KTimeUtil::ConvertSecondsToMilliseconds(int seconds) {
    // The cast comes before the multiplication, so a large count cannot overflow int; the result
    // has float precision, exact for whole numbers up to 16777216.
    return static_cast<float>(seconds) * 1000.0f;
}
float KTimeUtil::ConvertSecondsToMinutes(int seconds) {
    // The float division keeps the fraction: 90 seconds give 1.5 minutes.
    return static_cast<float>(seconds) / 60.0f;
}
float KTimeUtil::ConvertSecondsToHours(int seconds) {
    return static_cast<float>(seconds) / 3600.0f;
}
float KTimeUtil::ConvertMinutesToMilliseconds(int minutes) {
    return static_cast<float>(minutes) * 60.0f * 1000.0f;
}
float KTimeUtil::ConvertMinutesToSeconds(int minutes) {
    return static_cast<float>(minutes) * 60.0f;
}
float KTimeUtil::ConvertMinutesToHours(int minutes) {
    return static_cast<float>(minutes) / 60.0f;
}
float KTimeUtil::ConvertHoursToMiliseconds(float hours) {
    return hours * 3600.0f * 1000.0f;
}
float KTimeUtil::ConvertHoursToSeconds(float hours) {
    return hours * 3600.0f;
}
float KTimeUtil::ConvertHoursToMinutes(float hours) {
    return hours * 60.0f;
}

}  // namespace Tessaly::Utilities
