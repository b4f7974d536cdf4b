/*
 * Checks a date type that pairs a count of 100-nanosecond ticks, starting at year one, with a
 * kind: UTC, local or unspecified. Calendar parts, Unix milliseconds, ISO text and JSON are
 * converted to that pair and back, and arithmetic works on the ticks while keeping the kind. The
 * current time and the local offset both come from the clock, so the fixture fixes the offset at
 * sixty minutes, which makes local results independent of the machine's zone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {
namespace {

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetLocalOffsetMinutes(60); }

    static DateTime Make(int y, int mo, int d, int h, int mi, int s, int ms, DateTimeKind kind) {
        std::optional<DateTime> value = DateTime::FromParts(y, mo, d, h, mi, s, ms, kind);
        EXPECT_TRUE(value.has_value());
        // A rejected combination is recorded as a failure above, and the default date lets the
        // test continue without reading an empty optional.
        return value.value_or(DateTime());
    }
};

TEST_F(DateTimeTest, SmallestDateTimeIsYearOne) {
    const DateTime min = DateTime::MinValue();
    EXPECT_EQ(min.Ticks(), 0);
    EXPECT_EQ(min.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(min.Year(), 1);
    EXPECT_EQ(min.Month(), 1);
    EXPECT_EQ(min.Day(), 1);
    EXPECT_EQ(min.GetDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(min.ToIso8601(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime(), min);
    // Seven nines in the fraction are the last tick before year 10000.
    EXPECT_EQ(DateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.9999999");
}

TEST_F(DateTimeTest, PartsRoundTripThroughTicks) {
    // The rows sit on calendar edges. In 2000, 29 February is day 31 + 29 = 60; in 1900, which is
    // no leap year, 1 March is day 31 + 28 + 1 = 60 as well.
    struct Case {
        int y, mo, d, h, mi, s, ms;
        DayOfWeek weekday;
        int dayOfYear;
    } cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 23, 59, 59, 999, DayOfWeek::Tuesday, 60},
        {2024, 12, 31, 12, 30, 15, 250, DayOfWeek::Tuesday, 366},
        {1900, 3, 1, 1, 2, 3, 4, DayOfWeek::Thursday, 60},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        DateTime value = Make(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc);
        EXPECT_EQ(value.Year(), c.y);
        EXPECT_EQ(value.Month(), c.mo);
        EXPECT_EQ(value.Day(), c.d);
        EXPECT_EQ(value.Hour(), c.h);
        EXPECT_EQ(value.Minute(), c.mi);
        EXPECT_EQ(value.Second(), c.s);
        EXPECT_EQ(value.Millisecond(), c.ms);
        EXPECT_EQ(value.GetDayOfWeek(), c.weekday) << c.y;
        EXPECT_EQ(value.DayOfYear(), c.dayOfYear) << c.y;
    }
    // Parts out of range give an empty result and do not roll over into the next unit. 1900 is
    // divisible by 100 but not by 400, so it has no 29 February.
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24).has_value());
}

TEST_F(DateTimeTest, UnixConversions) {
    EXPECT_EQ(DateTime::FromUnixMs(1000).ToIso8601(), "1970-01-01T00:00:01.0000000Z");
    EXPECT_EQ(DateTime::FromUnixMs(0).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTime::FromUnixMs(1'700'000'000'123).ToUnixMs(), 1'700'000'000'123);
    // Instants before 1970 are negative and must survive the way through ticks.
    EXPECT_EQ(DateTime::FromUnixMs(-1).ToUnixMs(), -1);

    // Not marked UTC counts as local time (offset +60 min here), whether Local or Unspecified.
    const DateTime utc = Make(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = Make(2024, 5, 1, 13, 0, 0, 0, DateTimeKind::Local);
    const DateTime unspecified = Make(2024, 5, 1, 13, 0, 0, 0, DateTimeKind::Unspecified);
    // 13:00 less the offset of sixty minutes is 12:00 UTC, so the three values name one instant.
    EXPECT_EQ(local.ToUnixMs(), utc.ToUnixMs());
    EXPECT_EQ(unspecified.ToUnixMs(), utc.ToUnixMs());
    // IsIdentical also compares the kind, so a conversion must change the mark as well as shift
    // the ticks.
    EXPECT_TRUE(local.ToUniversalTime().IsIdentical(utc));
    EXPECT_TRUE(utc.ToLocalTime().IsIdentical(local));
}

TEST_F(DateTimeTest, NowComesFromTheClock) {
    // The reading is marked UTC before it is converted. Taken as local, 23:30 would become 22:30
    // UTC and move the results below by an hour.
    Clock::SetManual(DateTime::FromParts(2024, 3, 10, 23, 30).value().WithKind(DateTimeKind::Utc).ToUnixMs());
    EXPECT_EQ(DateTime::UtcNow().ToIso8601(), "2024-03-10T23:30:00.0000000Z");
    // The instant is chosen close to midnight, so the local date is already the 11th. Today must
    // cut the local reading to midnight, not the UTC one.
    EXPECT_EQ(DateTime::Now().ToIso8601(), "2024-03-11T00:30:00.0000000+01:00");
    EXPECT_EQ(DateTime::Today().ToIso8601(), "2024-03-11T00:00:00.0000000+01:00");
    Clock::Advance(1.5);
    EXPECT_EQ(DateTime::UtcNow().ToString("HH:mm:ss.fff"), "23:30:01.500");
}

TEST_F(DateTimeTest, ArithmeticAndComparisons) {
    const DateTime start = Make(2024, 2, 28, 22, 0, 0, 0, DateTimeKind::Utc);
    // 2024 is a leap year: 28 February 22:00 plus a day is 29 February 22:00, and three more hours
    // reach 1 March 01:00. That is 27 hours, or 97,200 seconds, before the quarter second is
    // added.
    const DateTime later = start.AddDays(1).AddHours(3).AddSeconds(0.25);
    EXPECT_EQ(later.ToIso8601(), "2024-03-01T01:00:00.2500000Z");
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ(later.SecondsSince(start), 97200.25);
    EXPECT_DOUBLE_EQ(start.SecondsSince(later), -97200.25);
    EXPECT_DOUBLE_EQ(start.AddDays(1.5).DaysSince(start), 1.5);
    EXPECT_LT(start, later);
    EXPECT_EQ(later.Date().ToIso8601(), "2024-03-01T00:00:00.0000000Z");

    // Readings compare whatever their kind.
    EXPECT_EQ(start, start.WithKind(DateTimeKind::Local));
    // Equality looks at the ticks alone, so code that cares about the kind has to use IsIdentical.
    EXPECT_FALSE(start.IsIdentical(start.WithKind(DateTimeKind::Local)));

    // Arithmetic stops at the ends of the span.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    // This many days exceeds the range of a 64-bit tick count. The limit must be applied while the
    // value is still a double, because converting an out-of-range double to an integer is
    // undefined.
    EXPECT_EQ(start.AddDays(1e300), DateTime::MaxValue());
}

TEST_F(DateTimeTest, FormatsTheGamesPatterns) {
    // Single-digit day, month, hour, minute and second show which patterns pad with zeros: d gives
    // 4 where dd gives 04. Quoted text and a character after a backslash are copied as they stand,
    // and K writes the offset because the value is local.
    const DateTime value = Make(2024, 7, 4, 9, 5, 3, 42, DateTimeKind::Local);
    struct Case {
        const char* format;
        const char* text;
    } cases[] = {
        {"MM/dd/yyyy HH:mm:ss", "07/04/2024 09:05:03"},
        {"yyyy-MM-dd", "2024-07-04"},
        {"d MMM yy, h:mm tt", "4 Jul 24, 9:05 AM"},
        {"dddd d MMMM", "Thursday 4 July"},
        {"HH:mm:ss.fffffff", "09:05:03.0420000"},
        {"'at' HH\\h", "at 09h"},
        {"yyyy-MM-ddK", "2024-07-04+01:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(value.ToString(c.format), c.text) << c.format;
}

TEST_F(DateTimeTest, Iso8601RoundTripKeepsTheKind) {
    // 1,234,567 ticks are 0.1234567 s, which fills all seven decimals; parts given in milliseconds
    // could fill only three.
    const DateTime base = Make(2024, 1, 15, 8, 30, 0, 0, DateTimeKind::Unspecified).AddTicks(1234567);
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        const DateTime value = base.WithKind(kind);
        std::optional<DateTime> back = DateTime::ParseIso8601(value.ToIso8601());
        ASSERT_TRUE(back.has_value()) << value.ToIso8601();
        EXPECT_TRUE(back->IsIdentical(value)) << value.ToIso8601();
    }
    EXPECT_EQ(base.WithKind(DateTimeKind::Utc).ToIso8601(), "2024-01-15T08:30:00.1234567Z");
    EXPECT_EQ(base.WithKind(DateTimeKind::Local).ToIso8601(), "2024-01-15T08:30:00.1234567+01:00");
    EXPECT_EQ(base.ToIso8601(), "2024-01-15T08:30:00.1234567");
}

TEST_F(DateTimeTest, ParsesOtherIsoForms) {
    // A short fraction is filled with zeros on the right, so .5 is half a second. Digits past the
    // seventh are cut, not rounded: .123456789 ends in 4567, where rounding would give 4568.
    struct Case {
        const char* text;
        const char* iso;  // as written back
        DateTimeKind kind;
    } cases[] = {
        {"2024-01-15T08:30:00Z", "2024-01-15T08:30:00.0000000Z", DateTimeKind::Utc},
        {"2024-01-15T08:30:00.5Z", "2024-01-15T08:30:00.5000000Z", DateTimeKind::Utc},
        {"2024-01-15T08:30:00.123Z", "2024-01-15T08:30:00.1230000Z", DateTimeKind::Utc},
        {"2024-01-15T08:30:00.123456789Z", "2024-01-15T08:30:00.1234567Z", DateTimeKind::Utc},
        {"2024-01-15 08:30", "2024-01-15T08:30:00.0000000", DateTimeKind::Unspecified},
        {"2024-01-15", "2024-01-15T00:00:00.0000000", DateTimeKind::Unspecified},
        // Another offset names an instant that is shown on the device's clock (+01:00).
        {"2024-01-15T08:30:00-05:00", "2024-01-15T14:30:00.0000000+01:00", DateTimeKind::Local},
        {"2024-01-15T08:30:00+0530", "2024-01-15T04:00:00.0000000+01:00", DateTimeKind::Local},
        {"2024-01-15T08:30:00+00", "2024-01-15T09:30:00.0000000+01:00", DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        std::optional<DateTime> value = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        // 08:30 at -05:00 is 13:30 UTC and so 14:30 locally; 08:30 at +05:30 is 03:00 UTC and so
        // 04:00. A written +00 still gives a local value, whereas Z gives UTC.
        EXPECT_EQ(value->ToIso8601(), c.iso) << c.text;
        EXPECT_EQ(value->Kind(), c.kind) << c.text;
    }
    // The parser must account for the whole text: single-digit fields, impossible dates, a point
    // without digits and trailing characters are refused, not skipped.
    for (const char* bad :
         {"", "2024", "2024-1-15", "2024-02-30T00:00:00", "2024-01-15T25:00:00", "2024-01-15T08:30:00.Z",
          "2024-01-15T08:30:00Zjunk", "2024-01-15T08:30:00+5", "yesterday", "2024-01-15T08:30:00 Z"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(bad).has_value()) << bad;
    }
}

TEST_F(DateTimeTest, JsonKeepsKindAndRejectsBadText) {
    const DateTime utc = Make(2023, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    // The smallest value marked local is the delicate one. Midnight of year one at +01:00 lies an
    // hour before tick zero in UTC, so a parser that passed through a UTC value held at zero would
    // return 01:00.
    for (DateTime value : {utc, utc.WithKind(DateTimeKind::Local), DateTime::MinValue(),
                           DateTime::MinValue().WithKind(DateTimeKind::Utc),
                           DateTime::MinValue().WithKind(DateTimeKind::Local)}) {
        nlohmann::json json = value;
        ASSERT_TRUE(json.is_string());
        DateTime back = json.get<DateTime>();
        EXPECT_TRUE(back.IsIdentical(value)) << json.dump();
    }
    // Unreadable text and a value that is not a string raise the same exception type, so one
    // handler covers both.
    EXPECT_THROW(nlohmann::json("not a date").get<DateTime>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json(12).get<DateTime>(), nlohmann::json::type_error);
}

}  // namespace
}  // namespace Tessaly::Platform
