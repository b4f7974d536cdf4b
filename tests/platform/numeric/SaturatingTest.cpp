/*
 * Checks that int arithmetic stops at INT_MAX or INT_MIN where the exact result would not fit, and
 * stays exact elsewhere. A table feeds the same operand pairs to three operations, a counter is
 * then raised past the top, and loaded values are clamped into a range while a log capture counts
 * the warnings. The cases share no state beyond that capture, which is cleared before each row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/numeric/Saturating.h"

namespace Tessaly::Platform {
namespace {

struct Case {
    const char* name;
    int a;
    int b;
    int sum;
    int difference;
    int product;
};

TEST(SaturatingTest, ResultsPastEitherEndOfIntStopThereAndOthersAreExact) {
    const Case cases[] = {
        {"small", 7, -3, 4, 10, -21},
        {"at the top", INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
        {"the top and itself", INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX},
        {"at the bottom", INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
        {"both ends", INT_MAX, INT_MIN, -1, INT_MAX, INT_MIN},
        {"just inside", INT_MAX - 1, 1, INT_MAX, INT_MAX - 2, INT_MAX - 1},
        {"a large product", 65536, 65536, 131072, 0, INT_MAX},
        {"a large negative product", -65536, 65536, 0, -131072, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Saturating::Add(c.a, c.b), c.sum);
        EXPECT_EQ(Saturating::Subtract(c.a, c.b), c.difference);
        EXPECT_EQ(Saturating::Multiply(c.a, c.b), c.product);
    }
    // The operand is widened before the 1 is added; in plain int the sum would overflow before
    // Narrow saw it.
    EXPECT_EQ(Saturating::Narrow(std::int64_t{INT_MAX} + 1), INT_MAX);
    EXPECT_EQ(Saturating::Narrow(std::int64_t{INT_MIN} - 1), INT_MIN);
    EXPECT_EQ(Saturating::Narrow(-42), -42);
    // Checked while compiling, so a failure here breaks the build instead of the test run.
    static_assert(Saturating::Add(INT_MAX, 5) == INT_MAX, "usable in constant expressions");
}

TEST(SaturatingTest, ACounterRaisedAtTheTopStaysThere) {
    int counter = INT_MAX - 2;
    for (int i = 0; i < 5; ++i) Saturating::Increase(counter);
    EXPECT_EQ(counter, INT_MAX);
    Saturating::Increase(counter, 1000);
    EXPECT_EQ(counter, INT_MAX);
    // Nothing of the excess is remembered: after the rejected 1000, lowering by 10 gives exactly
    // INT_MAX - 10.
    Saturating::Increase(counter, -10);
    EXPECT_EQ(counter, INT_MAX - 10);
}

TEST(SaturatingTest, ALoadedValueOutsideItsRangeIsClampedWithOneWarningNamingIt) {
    LogCapture log;
    struct Load {
        int value;
        int kept;
        bool inside;
    };
    for (const Load& load : {Load{5, 5, true}, Load{1, 1, true}, Load{10, 10, true}, Load{0, 1, false},
                             Load{INT_MIN, 1, false}, Load{11, 10, false}, Load{INT_MAX, 10, false}}) {
        SCOPED_TRACE(load.value);
        log.Clear();
        // ClampLoaded changes its argument in place, so it works on a copy and the row stays as
        // written.
        int value = load.value;
        EXPECT_EQ(Saturating::ClampLoaded(value, 1, 10, "LevelRepository", "Level"), load.inside);
        EXPECT_EQ(value, load.kept);
        EXPECT_EQ(log.Lines().size(), load.inside ? 0u : 1u);
        if (!load.inside) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                     "[LevelRepository] - Load: Level " + std::to_string(load.value) +
                                         " is outside 1..10; " + std::to_string(load.kept) + " is kept"));
        }
    }

    // The capture still holds the last row's warning, so this part looks for its own text and does
    // not count lines.
    int count = -3;
    EXPECT_FALSE(Saturating::ClampLoadedCount(count, "StatsRepository", "WinCount"));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(log.Contains("[StatsRepository] - Load: WinCount -3 is outside 0..2147483647; 0 is kept"));
}

}  // namespace
}  // namespace Tessaly::Platform
