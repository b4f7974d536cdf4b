/*
 * Runs tables of seconds and expected texts through two KTimeUtil classes that share a name but
 * live in different namespaces, each with its own style enum. Their formatting rules differ in
 * small ways, so each has its own table and a row must not be copied from one to the other
 * unchecked. The clock texts and unit conversions are checked further down, with both classes side
 * by side where they agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utilities/KTimeUtil.h"
#include "framework/utilities/util/KTimeUtil.h"

namespace {

using UtilitiesStyle = Tessaly::Utilities::KTimeFormatStyle;
using UtilStyle = Tessaly::Util::KTimeFormatStyle;
using Utilities = Tessaly::Utilities::KTimeUtil;
using Util = Tessaly::Util::KTimeUtil;

// One table row. The text is compared exactly, trailing spaces included.
struct Case {
    double seconds;
    std::string text;
};

}  // namespace

TEST(KTimeUtilFormatTest, UtilitiesCopy) {
    // Seconds are dropped and units that are zero are left out, so anything below a minute gives
    // an empty text. Each unit written brings its own trailing space. Hours do not roll over into
    // days: 90061 is 25 * 3600 + 60 + 1 and reads "25h 1m ".
    const std::vector<Case> hhmm = {{0, ""},          {59, ""},           {60, "1m "}, {3600, "1h "},
                                    {3660, "1h 1m "}, {90061, "25h 1m "}, {59.9, ""}};
    for (const Case& c : hhmm)
        EXPECT_EQ(Utilities::Format(c.seconds, UtilitiesStyle::HH_MM), c.text) << c.seconds;

    // Exactly 0 gives an empty text but 0.5 gives "0s", so the test for zero has to come before
    // the fraction is cut off. Once a larger unit is present the smaller ones are written even
    // when zero, as in "1h 0m 0s" for 3600.
    const std::vector<Case> hhmmss = {{0, ""},
                                      {0.5, "0s"},
                                      {59, "59s"},
                                      {59.9, "59s"},
                                      {60, "1m 0s"},
                                      {3600, "1h 0m 0s"},
                                      {3661, "1h 1m 1s"},
                                      {90061, "25h 1m 1s"},
                                      {86400, "24h 0m 0s"}};
    for (const Case& c : hhmmss) {
        EXPECT_EQ(Utilities::Format(c.seconds, UtilitiesStyle::HH_MM_SS), c.text) << c.seconds;
    }
    // A number cast to a style that the formatter does not handle gives an empty text, not an
    // error.
    EXPECT_EQ(Utilities::Format(3661, static_cast<UtilitiesStyle>(3)), "");
}

TEST(KTimeUtilFormatTest, UtilCopy) {
    struct StyledCase {
        UtilStyle style;
        double seconds;
        std::string text;
    };
    // Unlike the other class, zero reads "0s" in HH_MM_SS, and zero minutes are skipped, so 3600
    // is "1h 0s". The day styles always write their last unit and skip a zero one in the middle:
    // 86400 is "1d 0m" in DD_HH_MM but "1d 0h" in DD_HH. Whatever is smaller than the last unit is
    // cut, never rounded up, so 86399 is "23h" and "0d".
    const std::vector<StyledCase> cases = {
        {UtilStyle::HH_MM, 0, ""},
        {UtilStyle::HH_MM, 3660, "1h 1m "},
        {UtilStyle::HH_MM, 90061, "25h 1m "},
        {UtilStyle::HH_MM_SS, 0, "0s"},
        {UtilStyle::HH_MM_SS, 0.5, "0s"},
        {UtilStyle::HH_MM_SS, 59, "59s"},
        {UtilStyle::HH_MM_SS, 59.9, "59s"},
        {UtilStyle::HH_MM_SS, 60, "1m 0s"},
        {UtilStyle::HH_MM_SS, 3600, "1h 0s"},
        {UtilStyle::HH_MM_SS, 3661, "1h 1m 1s"},
        {UtilStyle::DD_HH_MM, 0, "0m"},
        {UtilStyle::DD_HH_MM, 3600, "1h 0m"},
        {UtilStyle::DD_HH_MM, 86400, "1d 0m"},
        {UtilStyle::DD_HH_MM, 90061, "1d 1h 1m"},
        {UtilStyle::DD_HH_MM, 3 * 86400 + 59, "3d 0m"},
        {UtilStyle::DD_HH, 0, "0h"},
        {UtilStyle::DD_HH, 86400, "1d 0h"},
        {UtilStyle::DD_HH, 90000, "1d 1h"},
        {UtilStyle::DD_HH, 86399, "23h"},
        {UtilStyle::DD, 0, "0d"},
        {UtilStyle::DD, 86399, "0d"},
        {UtilStyle::DD, 172800, "2d"},
        {static_cast<UtilStyle>(0), 3661, ""},
    };
    for (const StyledCase& c : cases) {
        // The same number of seconds occurs under several styles, so a failure has to name the
        // style too.
        EXPECT_EQ(Util::Format(c.seconds, c.style), c.text)
            << "style " << static_cast<int>(c.style) << " at " << c.seconds;
    }
}

TEST(KTimeUtilFormatTest, CountdownsReadDaysAndHoursThenHoursAndMinutesThenSeconds) {
    // The size of the rest picks the format: from 86400 days and hours, from 3600 hours and
    // minutes, below that minutes and seconds. 86399 and 3599 sit one second under the two limits.
    // The middle range keeps the trailing space of HH_MM.
    const std::vector<Case> cases = {{90061, "1d 1h"},  {86400, "1d 0h"}, {86399, "23h 59m "}, {3600, "1h "},
                                     {3599, "59m 59s"}, {59, "59s"},      {0.5, "0s"}};
    for (const Case& c : cases) EXPECT_EQ(Util::FormatCountdown(c.seconds, "Finished!"), c.text) << c.seconds;
    // Zero and negative rests return the caller's own end text, while 0.5 above still counts as
    // running. The "0s" for -5 is therefore the argument handed back, not a formatted time.
    EXPECT_EQ(Util::FormatCountdown(0, "Finished!"), "Finished!");
    EXPECT_EQ(Util::FormatCountdown(-5, "0s"), "0s");
}

TEST(KTimeUtilFormatTest, ClockTexts) {
    // This clock wraps after a day: 90061 - 86400 leaves 3661, which is 01:01:01. Fractions are
    // cut, so 59.4 shows 59.
    const std::vector<Case> clock = {{0, "00:00:00"},         {3661, "01:01:01"}, {90061, "01:01:01"},
                                     {25 * 3600, "01:00:00"}, {59.4, "00:00:59"}, {86399, "23:59:59"}};
    for (const Case& c : clock) {
        EXPECT_EQ(Utilities::FormatClock(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(Util::FormatClock(c.seconds), c.text) << c.seconds;
    }
    // The alternate clock lets the hours run on past 24. Two digits are only the minimum width, as
    // 100 hours show.
    const std::vector<Case> alternate = {
        {0, "00:00:00"}, {90061, "25:01:01"}, {25 * 3600, "25:00:00"}, {100 * 3600 + 5, "100:00:05"}};
    for (const Case& c : alternate)
        EXPECT_EQ(Utilities::FormatClockAlternate(c.seconds), c.text) << c.seconds;
}

TEST(KTimeUtilConversionTest, UnitArithmetic) {
    // Whole-number results are cut towards zero, so -1999 gives -1 and not -2.
    EXPECT_EQ(Utilities::ConvertMillisecondsToSeconds(1999), 1);
    EXPECT_EQ(Utilities::ConvertMillisecondsToSeconds(-1999), -1);
    // One millisecond short of two minutes, and of two hours in the next line, still counts as
    // one.
    EXPECT_EQ(Utilities::ConvertMillisecondsToMinutes(119'999), 1);
    EXPECT_EQ(Utilities::ConvertMillisecondsToHours(7'199'999), 1);
    EXPECT_EQ(Util::ConvertMillisecondsToHours(7'200'000), 2);
    EXPECT_FLOAT_EQ(Utilities::ConvertSecondsToMilliseconds(3), 3000.0f);
    // Conversions in this group keep the fraction, 90 / 60 being 1.5, and are compared with float
    // tolerance.
    EXPECT_FLOAT_EQ(Utilities::ConvertSecondsToMinutes(90), 1.5f);
    EXPECT_FLOAT_EQ(Utilities::ConvertSecondsToHours(5400), 1.5f);
    EXPECT_FLOAT_EQ(Utilities::ConvertMinutesToMilliseconds(2), 120000.0f);
    EXPECT_FLOAT_EQ(Utilities::ConvertMinutesToSeconds(2), 120.0f);
    EXPECT_FLOAT_EQ(Util::ConvertMinutesToHours(90), 1.5f);
    EXPECT_FLOAT_EQ(Utilities::ConvertHoursToMiliseconds(0.5f), 1'800'000.0f);
    EXPECT_FLOAT_EQ(Utilities::ConvertHoursToSeconds(0.5f), 1800.0f);
    EXPECT_FLOAT_EQ(Utilities::ConvertHoursToMinutes(0.5f), 30.0f);
    EXPECT_EQ(Util::DayTotalSeconds, 86400);
}
