#pragma once

#include <compare>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Tessaly::Platform {

// What a date-time's clock reading means: an instant in UTC, a reading of the device's
// local clock, or a reading with no zone at all (the smallest date-time is one).
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

// A calendar date and time of day counted in 100-ns ticks since 0001-01-01T00:00:00, with
// its kind. Years run from 1 to 9999; arithmetic that would leave that span stops at its ends
// instead of failing. Local readings use the one offset of Clock::LocalOffsetMinutes.
//
// Equality and ordering compare the clock readings only, whatever kind each is marked with.
class DateTime {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;       // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01

    // The smallest date-time, 0001-01-01T00:00:00, Unspecified.
    constexpr DateTime() = default;
    // Ticks outside [0, MAX_TICKS] are clamped.
    DateTime(std::int64_t ticks, DateTimeKind kind);

    // A date-time from its parts; nothing for a part out of range (month 13, 30 February...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MAX_TICKS, DateTimeKind::Unspecified); }
    // Now from Clock: UTC, local, and local midnight.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    // 1970-01-01 UTC plus the milliseconds, marked Utc.
    static DateTime FromUnixMs(std::int64_t ms);
    // Milliseconds since 1970-01-01 UTC (floored); a date-time not marked Utc counts as local.
    std::int64_t ToUnixMs() const;

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    // The same reading marked with another kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    // As the game's original platform did: to UTC treats Unspecified as local; to local
    // treats Unspecified as UTC.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // (this - earlier) in seconds or days, from the readings alone.
    double SecondsSince(const DateTime& earlier) const;
    double DaysSince(const DateTime& earlier) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a._ticks <=> b._ticks;
    }
    // Same reading and same kind.
    bool IsIdentical(const DateTime& other) const { return _ticks == other._ticks && _kind == other._kind; }

    // Midnight of this reading, same kind.
    DateTime Date() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek GetDayOfWeek() const;
    int DayOfYear() const;

    // Custom pattern as the game writes them: yyyy yy MM M MMM MMMM dd d ddd dddd HH H hh h mm m
    // ss s f..fffffff tt K; 'quoted' text and \x escapes are copied; other characters stand as
    // they are ("/" and ":" included). Names are English.
    std::string ToString(std::string_view format) const;

    // Round-trip form: "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" for Utc, the local offset
    // ("+01:00") for Local, nothing for Unspecified.
    std::string ToIso8601() const;
    // Reads that form back, with or without fraction digits (any count, cut to 7), also with
    // a blank for "T", a date alone, seconds left out, or an offset without colon. "Z" gives
    // Utc; an offset gives Local (converted to the device's offset); none gives Unspecified.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

// JSON form: the ISO 8601 round-trip text. Reading anything but such a text throws
// nlohmann::json::type_error; the platform's JSON reader turns that into a read error.
void to_json(nlohmann::json& json, const DateTime& value);
void from_json(const nlohmann::json& json, DateTime& value);

}  // namespace Tessaly::Platform
