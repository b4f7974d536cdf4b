/*
 * Builds duration texts in this class's own styles and passes clock reading, date conversion, the
 * clock text and the unit conversions on to the twin class, so those have one implementation.
 * Format splits the seconds with KDuration and prints the parts its style asks for.
 * FormatCountdown picks a style by the time left and then calls Format. Nothing is stored between
 * calls.
 */
#include "framework/utilities/util/KTimeUtil.h"

#include <fmt/format.h>

#include "framework/utilities/KDuration.h"
#include "framework/utilities/KTimeUtil.h"

namespace Tessaly::Util {

using Twin = Utilities::KTimeUtil;

Platform::DateTime KTimeUtil::FromUnixTime(std::int64_t unixTimeMilliseconds) {
    return Twin::FromUnixTime(unixTimeMilliseconds);
}
double KTimeUtil::GetUnixTimeNow() {
    return Twin::GetUnixTimeNow();
}
double KTimeUtil::GetUnixTimeNowUTCSeconds() {
    return Twin::GetUnixTimeNowUTCSeconds();
}
std::int64_t KTimeUtil::GetUnixTimeNowUTCMilliSeconds() {
    return Twin::GetUnixTimeNowUTCMilliSeconds();
}

std::string KTimeUtil::Format(double totalSeconds, KTimeFormatStyle style) {
    const Utilities::KDuration d = Utilities::KDuration::Of(totalSeconds);
    std::string text;
    switch (style) {
        case KTimeFormatStyle::HH_MM:
            if (d.hours >= 1) text += fmt::format("{}h ", d.hours);
            if (d.minutes >= 1) text += fmt::format("{}m ", d.minutes);
            break;
        case KTimeFormatStyle::HH_MM_SS:
            // Unlike the twin's version, the units are tested independently of one another, so
            // 3605 reads "1h 5s" with no minutes between.
            if (d.hours >= 1) text += fmt::format("{}h ", d.hours);
            if (d.minutes >= 1) text += fmt::format("{}m ", d.minutes);
            // Zero passes this test, so a finished timer shows "0s" instead of an empty text.
            if (d.secondsRemainder >= 0) text += fmt::format("{}s", d.seconds);
            break;
        case KTimeFormatStyle::DD_HH_MM:
            // The day styles print hours and minutes within the day, whereas HH_MM prints total
            // hours: 90061 reads "1d 1h 1m" here and "25h 1m " there.
            if (d.days >= 1) text += fmt::format("{}d ", d.days);
            if (d.dayHours >= 1) text += fmt::format("{}h ", d.dayHours);
            if (d.dayMinutes >= 0) text += fmt::format("{}m", d.dayMinutes);
            break;
        case KTimeFormatStyle::DD_HH:
            if (d.days >= 1) text += fmt::format("{}d ", d.days);
            if (d.dayHours >= 0) text += fmt::format("{}h", d.dayHours);
            break;
        case KTimeFormatStyle::DD:
            if (d.days >= 0) text += fmt::format("{}d", d.days);
            break;
    }
    return text;
}

std::string KTimeUtil::FormatCountdown(double totalSeconds, const char* endText) {
    // `endText` becomes a std::string, so it must point to a terminated text, never null.
    if (totalSeconds <= 0.0) return endText;
    // The limits are tested from the largest down and belong to the longer style: 86400 reads "1d
    // 0h", 86399 reads "23h 59m ", 3600 reads "1h " and 59.5 reads "59s".
    if (totalSeconds >= DayTotalSeconds) return Format(totalSeconds, KTimeFormatStyle::DD_HH);
    if (totalSeconds >= HourTotalSeconds) return Format(totalSeconds, KTimeFormatStyle::HH_MM);
    return Format(totalSeconds, KTimeFormatStyle::HH_MM_SS);
}

std::string KTimeUtil::FormatClock(double totalSeconds) {
    return Twin::FormatClock(totalSeconds);
}

int KTimeUtil::ConvertMillisecondsToSeconds(std::int64_t ms) {
    return Twin::ConvertMillisecondsToSeconds(ms);
}
int KTimeUtil::ConvertMillisecondsToMinutes(std::int64_t ms) {
    return Twin::ConvertMillisecondsToMinutes(ms);
}
int KTimeUtil::ConvertMillisecondsToHours(std::int64_t ms) {
    return Twin::ConvertMillisecondsToHours(ms);
}
float KTimeUtil::ConvertMinutesToHours(int minutes) {
    return Twin::ConvertMinutesToHours(minutes);
}

}  // namespace Tessaly::Util
