/*
 * Represents a date and time as 100-nanosecond ticks since 0001-01-01 together with a kind: UTC,
 * local or unspecified. The constructor clamps the ticks to the supported span, and the other
 * functions build their results through it. Calendar fields are worked out from the day count,
 * times of day from remainders. Current time and the local offset come from Clock, so conversions
 * follow its settings. ToString and ParseIso8601 translate to and from text, and the JSON hooks at
 * the end rest on them.
 */
#include "platform/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/time/Clock.h"

namespace Tessaly::Platform {
namespace {

constexpr std::int64_t DAYS_TO_UNIX_EPOCH = 719'162;  // 0001-01-01 .. 1970-01-01

struct Civil {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Counts years from March, so January and February belong to the year before and the leap day
    // falls at the end. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe 135080;
    // 584388 + 135080 - 719468 is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, which is era 4 with doe 135080; that leads
// to yoe 369, doy 306 and mp 10, hence 1 January, and the final step adds one to the year to give
// 1970.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    // The subtraction makes the division round down for negative values, so doe stays within 0 to
    // 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

bool IsLeap(int year) {
    // Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

std::int64_t Clamp(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MAX_TICKS);
}

std::int64_t LocalOffsetTicks() {
    return std::int64_t{Clock::LocalOffsetMinutes()} * DateTime::TICKS_PER_MINUTE;
}

// Adds a real amount of some unit, rounded to the nearest tick and kept inside the span.
std::int64_t AddScaled(std::int64_t ticks, double amount, std::int64_t ticksPerUnit) {
    if (std::isnan(amount)) return ticks;
    const double delta = amount * static_cast<double>(ticksPerUnit);
    const double limit = static_cast<double>(DateTime::MAX_TICKS);
    // Both limits, which also catch infinities, are tested before llround, whose result is
    // unspecified for a value its type cannot hold.
    if (delta > limit) return DateTime::MAX_TICKS;
    if (delta < -limit) return 0;
    return Clamp(ticks + std::llround(delta));
}

std::string OffsetText(int minutes) {
    // The sign is taken first because the hours alone can lose it: -30 has 0 whole hours but must
    // read "-00:30". Likewise -330 gives "-05:30".
    const char sign = minutes < 0 ? '-' : '+';
    const int magnitude = std::abs(minutes);
    return fmt::format("{}{:02}:{:02}", sign, magnitude / 60, magnitude % 60);
}

constexpr const char* MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DAY_NAMES[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// A small cursor over the ISO text.
class Reader {
public:
    // Keeps only a view, so the text must outlive the reader. A failed Digits may already have
    // moved past some digits; there is no way back, and the caller has to give up the parse.
    explicit Reader(std::string_view text) : _text(text) {}
    bool AtEnd() const { return _pos >= _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }
    // Exactly `count` digits.
    bool Digits(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            char c = Peek();
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
            ++_pos;
        }
        return true;
    }
    // One or more digits as 100-ns ticks: the first seven count, the rest are cut.
    bool Fraction(std::int64_t& ticks) {
        ticks = 0;
        int count = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            if (count < 7) ticks = ticks * 10 + (Peek() - '0');
            ++count;
            ++_pos;
        }
        // Pads short fractions to seven places: ".5" becomes 5000000 ticks, half a second. Longer
        // ones are cut without rounding, so ".123456789" gives 1234567.
        for (int i = count; i < 7; ++i) ticks *= 10;
        return count > 0;
    }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

}  // namespace

// Clamping here keeps a sum or an offset that runs past either end of the span at that end.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(Clamp(ticks)), _kind(kind) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // The month is tested before DaysInMonth uses it as an index, so the order of these conditions
    // matters. A leap second (60) is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + DAYS_TO_UNIX_EPOCH;
    const std::int64_t ticks = days * TICKS_PER_DAY + hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE +
                               second * TICKS_PER_SECOND + millisecond * TICKS_PER_MILLISECOND;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
    return DateTime(UNIX_EPOCH_TICKS + Clock::UtcNowTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    // The offset is added to the ticks themselves, so the fields of a local value read as local
    // time without further conversion.
    return DateTime(UNIX_EPOCH_TICKS + Clock::UtcNowTicks() + LocalOffsetTicks(), DateTimeKind::Local);
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromUnixMs(std::int64_t ms) {
    constexpr std::int64_t LOWEST = -UNIX_EPOCH_TICKS / TICKS_PER_MILLISECOND;
    constexpr std::int64_t HIGHEST = (MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND;
    // Clamped while still in milliseconds, because multiplying an extreme input by the ticks per
    // millisecond would overflow.
    const std::int64_t clamped = std::clamp(ms, LOWEST, HIGHEST);
    return DateTime(UNIX_EPOCH_TICKS + clamped * TICKS_PER_MILLISECOND, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMs() const {
    // An unspecified value is taken as local time here, as in ToUniversalTime.
    const std::int64_t utcTicks = _kind == DateTimeKind::Utc ? _ticks : _ticks - LocalOffsetTicks();
    const std::int64_t sinceEpoch = utcTicks - UNIX_EPOCH_TICKS;
    std::int64_t ms = sinceEpoch / TICKS_PER_MILLISECOND;
    // Division truncates towards zero, so one tick before 1970 gives 0 and has to be lowered to
    // -1. This matches the flooring in Clock::UtcNowMs.
    if (sinceEpoch % TICKS_PER_MILLISECOND < 0) --ms;
    return ms;
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(_ticks - LocalOffsetTicks(), DateTimeKind::Utc);
}

// An unspecified value is taken as UTC here, while ToUniversalTime takes it as local. Calling one
// after the other on such a value therefore shifts it only once.
DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(_ticks + LocalOffsetTicks(), DateTimeKind::Local);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Extreme amounts are answered before the addition, which could otherwise overflow before the
    // constructor clamps.
    if (ticks > MAX_TICKS) return DateTime(MAX_TICKS, _kind);
    if (ticks < -MAX_TICKS) return DateTime(0, _kind);
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMilliseconds(double ms) const {
    return DateTime(AddScaled(_ticks, ms, TICKS_PER_MILLISECOND), _kind);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(AddScaled(_ticks, seconds, TICKS_PER_SECOND), _kind);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return DateTime(AddScaled(_ticks, minutes, TICKS_PER_MINUTE), _kind);
}
DateTime DateTime::AddHours(double hours) const {
    return DateTime(AddScaled(_ticks, hours, TICKS_PER_HOUR), _kind);
}
DateTime DateTime::AddDays(double days) const {
    return DateTime(AddScaled(_ticks, days, TICKS_PER_DAY), _kind);
}

// Compares raw ticks and ignores the kind, so both values should be of the same kind; a local and
// a UTC reading of one instant differ by the offset. The result is negative when the argument is
// the later one.
double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(_ticks - earlier._ticks) / static_cast<double>(TICKS_PER_SECOND);
}

double DateTime::DaysSince(const DateTime& earlier) const {
    return static_cast<double>(_ticks - earlier._ticks) / static_cast<double>(TICKS_PER_DAY);
}

DateTime DateTime::Date() const {
    // Drops the time of day and keeps the kind, leaving midnight of the same day.
    return DateTime(_ticks - _ticks % TICKS_PER_DAY, _kind);
}

int DateTime::Year() const {
    // Whole days since year 1 are shifted to days since 1970, the count that CivilFromDays
    // expects.
    return CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH).year;
}
int DateTime::Month() const {
    return CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH).month;
}
int DateTime::Day() const {
    return CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH).day;
}
int DateTime::Hour() const {
    return static_cast<int>(_ticks % TICKS_PER_DAY / TICKS_PER_HOUR);
}
int DateTime::Minute() const {
    // The remainder within the larger unit drops the hours, then the division drops the seconds;
    // the other time fields work the same way.
    return static_cast<int>(_ticks % TICKS_PER_HOUR / TICKS_PER_MINUTE);
}
int DateTime::Second() const {
    return static_cast<int>(_ticks % TICKS_PER_MINUTE / TICKS_PER_SECOND);
}
int DateTime::Millisecond() const {
    return static_cast<int>(_ticks % TICKS_PER_SECOND / TICKS_PER_MILLISECOND);
}

// 0001-01-01 was a Monday.
DayOfWeek DateTime::GetDayOfWeek() const {
    // Sunday is 0, so day 0 gives (0 + 1) % 7 = 1, Monday. For 1970-01-01, day 719162, it gives 4,
    // Thursday.
    return static_cast<DayOfWeek>((_ticks / TICKS_PER_DAY + 1) % 7);
}

int DateTime::DayOfYear() const {
    const std::int64_t days = _ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH;
    // Days since 1 January of the same year, plus one so that counting starts at 1: 1 February
    // gives 32.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

std::string DateTime::ToString(std::string_view format) const {
    const Civil civil = CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH);
    const int hour = Hour();
    const std::int64_t fraction = _ticks % TICKS_PER_SECOND;
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // The length of a run of equal letters selects the form, as "M", "MM", "MMM" and "MMMM" do
        // for months.
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        auto number = [&](int value, std::size_t width) { out += fmt::format("{:0{}}", value, width); };
        switch (c) {
            case 'y':
                if (run <= 2) {
                    // Only the last two digits: 2005 gives "05" for "yy" and "5" for "y".
                    number(civil.year % 100, run);
                } else {
                    number(civil.year, run);
                }
                break;
            case 'M':
                if (run <= 2) {
                    number(civil.month, run);
                } else {
                    std::string_view name = MONTH_NAMES[civil.month - 1];
                    out += run == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'd':
                if (run <= 2) {
                    number(civil.day, run);
                } else {
                    std::string_view name = DAY_NAMES[static_cast<int>(GetDayOfWeek())];
                    out += run == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'H':
                number(hour, std::min<std::size_t>(run, 2));
                break;
            case 'h':
                // The twelve-hour clock has no zero: 0 and 12 both show 12, and 13 shows 1.
                number(hour % 12 == 0 ? 12 : hour % 12, std::min<std::size_t>(run, 2));
                break;
            case 'm':
                number(Minute(), std::min<std::size_t>(run, 2));
                break;
            case 's':
                number(Second(), std::min<std::size_t>(run, 2));
                break;
            case 'f': {
                const std::size_t digits = std::min<std::size_t>(run, 7);
                std::int64_t value = fraction;
                // Cuts digits from the right without rounding: a fraction of 1234567 with "fff"
                // gives 123.
                for (std::size_t k = digits; k < 7; ++k) value /= 10;
                out += fmt::format("{:0{}}", value, digits);
                break;
            }
            case 't': {
                std::string_view marker = hour < 12 ? "AM" : "PM";
                out += run == 1 ? marker.substr(0, 1) : marker;
                break;
            }
            case 'K':
                if (_kind == DateTimeKind::Utc) out += 'Z';
                if (_kind == DateTimeKind::Local) out += OffsetText(Clock::LocalOffsetMinutes());
                // Each K stands alone, so the run is set back to one letter. An unspecified kind
                // writes nothing.
                run = 1;
                break;
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                // Text in quotes is copied as it stands, and an unclosed quote takes the rest of
                // the format. For 'T', run becomes 3 so that both quotes are passed over.
                const std::size_t end = close == std::string_view::npos ? format.size() : close;
                out.append(format.substr(i + 1, end - i - 1));
                run = end - i + (close == std::string_view::npos ? 0 : 1);
                break;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                // Passes over the backslash and the character it protects. At the end of the
                // format this steps beyond the size, which also ends the loop.
                run = 2;
                break;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToIso8601() const {
    // Seven fraction digits keep every tick, so parsing the text of a UTC value gives back the
    // same ticks.
    return ToString("yyyy-MM-dd'T'HH:mm:ss.fffffffK");
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    Reader reader(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!reader.Digits(4, year) || !reader.Take('-') || !reader.Digits(2, month) || !reader.Take('-') ||
        !reader.Digits(2, day)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    // The time is optional, but once a separator is taken, hours and minutes must follow; seconds
    // and their fraction may be left out.
    if (reader.Take('T') || reader.Take(' ')) {
        if (!reader.Digits(2, hour) || !reader.Take(':') || !reader.Digits(2, minute)) return std::nullopt;
        if (reader.Take(':')) {
            if (!reader.Digits(2, second)) return std::nullopt;
            if (reader.Take('.') && !reader.Fraction(fraction)) return std::nullopt;
        }
    }
    // Range checks are left to FromParts, which refuses 30 February or hour 24. The fraction is
    // added afterwards because FromParts takes nothing finer than milliseconds.
    std::optional<DateTime> reading = FromParts(year, month, day, hour, minute, second, 0);
    if (!reading) return std::nullopt;
    const std::int64_t ticks = reading->_ticks + fraction;

    // Without a zone the text names no definite instant, so the kind stays unspecified and no
    // offset is applied.
    if (reader.AtEnd()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (reader.Take('Z')) {
        if (!reader.AtEnd()) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Utc);
    }
    const char sign = reader.Peek();
    if (sign != '+' && sign != '-') return std::nullopt;
    reader.Take(sign);
    int offsetHours = 0, offsetMinutes = 0;
    if (!reader.Digits(2, offsetHours)) return std::nullopt;
    if (!reader.AtEnd()) {
        // The colon is optional, so "+05:30" and "+0530" read alike; "+05" has already ended
        // before this point.
        reader.Take(':');
        if (!reader.Digits(2, offsetMinutes) || !reader.AtEnd()) return std::nullopt;
    }
    if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    // An offset ahead of UTC is subtracted: 12:00+02:00 is 10:00 UTC, which a device at +60
    // minutes reads as 11:00 local. The text's own offset is not kept.
    const std::int64_t offsetTicks =
        (offsetHours * TICKS_PER_HOUR + offsetMinutes * TICKS_PER_MINUTE) * (sign == '-' ? -1 : 1);
    // The instant the text names, read on the device's local clock.
    return DateTime(ticks - offsetTicks + LocalOffsetTicks(), DateTimeKind::Local);
}

void to_json(nlohmann::json& json, const DateTime& value) {
    json = value.ToIso8601();
}

void from_json(const nlohmann::json& json, DateTime& value) {
    // Tested first because get_ref below needs a string. Both failures throw the library's own
    // type error, so callers can handle them like any other mismatch.
    if (!json.is_string()) {
        throw nlohmann::json::type_error::create(
            302, "a date-time must be an ISO 8601 text, not " + std::string(json.type_name()), &json);
    }
    const std::optional<DateTime> parsed = DateTime::ParseIso8601(json.get_ref<const std::string&>());
    if (!parsed) {
        throw nlohmann::json::type_error::create(
            302, "not an ISO 8601 date-time: \"" + json.get_ref<const std::string&>() + "\"", &json);
    }
    // Reached only after a successful parse, so the target keeps its old value when an exception
    // is thrown.
    value = *parsed;
}

}  // namespace Tessaly::Platform
