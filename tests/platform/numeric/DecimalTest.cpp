/*
 * Pins down the exact digits of Decimal arithmetic: a whole mantissa of up to 96 bits with at most
 * 28 fraction digits. Most tests run tables of texts that are parsed, put through one operation
 * and compared as text, so the scale of a result is checked along with its value. Results that
 * need more digits are rounded half to even, and those whose whole part does not fit throw.
 * Comparison, by contrast, ignores scale.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/numeric/Decimal.h"

namespace Tessaly::Platform {
namespace {

// The largest mantissa, 2^96 - 1.
constexpr const char* MAX = "79228162514264337593543950335";

// Throws on bad text so that a typo in a table stops the test. Its exception type differs from the
// overflow and domain errors expected below, so a typo cannot pass for one of those.
Decimal D(const std::string& text) {
    std::optional<Decimal> value = Decimal::Parse(text);
    if (!value) throw std::invalid_argument("not a decimal: " + text);
    return *value;
}

// Operands and the expected text; the rounding table uses only the first operand and leaves b
// empty.
struct Case {
    std::string a;
    std::string b;
    std::string expected;
};

TEST(DecimalTest, ParseAndToStringKeepTheScale) {
    for (const std::string text : {"0", "7", "-12.345", "0.50", "0.0000000000000000000000000001", MAX,
                                   "-7.9228162514264337593543950335"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(D(text).ToString(), text);
    }
    // Zero has no sign, so a parsed minus is dropped.
    EXPECT_EQ(D("-0").ToString(), "0");
    EXPECT_FALSE(D("-0").IsNegative());
    EXPECT_EQ(D("+3.").ToString(), "3");
    EXPECT_EQ(D(".5").ToString(), "0.5");
    EXPECT_EQ(D("0.5").Scale(), 1);

    // Too many fraction digits or too large a mantissa is refused rather than rounded.
    for (const std::string text : {"", "-", ".", "1.2.3", "1e3", " 1", "abc",
                                   "0.00000000000000000000000000001", "79228162514264337593543950336"}) {
        // The last two texts are just out of range: one has 29 fraction digits, the other is 2^96,
        // one more than MAX.
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::Parse(text).has_value());
    }
}

TEST(DecimalTest, ConvertsFromAndToInt) {
    EXPECT_EQ(Decimal(0).ToString(), "0");
    EXPECT_EQ(Decimal(-42).ToString(), "-42");
    // The magnitude 2^63 does not fit in int64_t, so simply negating the input would overflow.
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(INT64_MAX).ToString(), "9223372036854775807");

    EXPECT_EQ(Decimal(INT_MAX).ToInt(), INT_MAX);
    EXPECT_EQ(Decimal(INT_MIN).ToInt(), INT_MIN);
    // ToInt keeps the whole part; rounding is Round's.
    EXPECT_EQ(D("2.9").ToInt(), 2);
    EXPECT_EQ(D("-2.9").ToInt(), -2);
    // The cast comes before the addition, since INT_MAX + 1 computed as int would overflow before
    // Decimal saw it.
    EXPECT_THROW(Decimal(static_cast<std::int64_t>(INT_MAX) + 1).ToInt(), std::overflow_error);
    EXPECT_THROW(Decimal(static_cast<std::int64_t>(INT_MIN) - 1).ToInt(), std::overflow_error);
}

// On an exact half the even neighbour wins: 2.5 gives 2 and 3.5 gives 4, with the same magnitudes
// for negatives. A nonzero digit further down makes it more than a tie, so
// 2.500000000000000000000000001 gives 3. A result of zero loses its sign, as -0.4 shows.
TEST(DecimalTest, RoundGoesToTheNearestWholeNumberTiesToEven) {
    const std::vector<Case> cases = {
        {"2.5", "", "2"},
        {"3.5", "", "4"},
        {"-2.5", "", "-2"},
        {"-3.5", "", "-4"},
        {"0.5", "", "0"},
        {"1.5", "", "2"},
        {"2.51", "", "3"},
        {"2.4999", "", "2"},
        {"12.5", "", "12"},
        {"17.5", "", "18"},
        {"-0.4", "", "0"},
        {"7", "", "7"},
        // Only the first dropped digit is a 5: what lies below it breaks the tie.
        {"2.500000000000000000000000001", "", "3"},
        {"1.4999999999999999999999999994", "", "1"},
        {"7922816251426433759354395033.5", "", "7922816251426433759354395034"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        const Decimal rounded = D(c.a).Round();
        EXPECT_EQ(rounded.ToString(), c.expected);
        EXPECT_EQ(rounded.Scale(), 0);
    }
}

// A quotient that comes out exact stays short, as with 1 / 8, and 1.00 / 2 keeps the dividend's
// two fraction digits. Otherwise digits are produced until 28 fraction digits or the 96-bit
// mantissa run out. For 100 / 3 that means 27 fraction digits, because a 28th would need a
// 30-digit mantissa.
TEST(DecimalTest, QuotientsKeepTheDigitsThatFitRoundedHalfToEven) {
    const std::vector<Case> cases = {
        {"5", "600", "0.0083333333333333333333333333"},
        {"10", "600", "0.0166666666666666666666666667"},
        {"13", "3000", "0.0043333333333333333333333333"},
        {"1", "3", "0.3333333333333333333333333333"},
        {"2", "3", "0.6666666666666666666666666667"},
        // A larger whole part leaves fewer fraction digits: the mantissa is full at 29 digits.
        {"100", "3", "33.333333333333333333333333333"},
        {"-1", "8", "-0.125"},
        {"1", "-4", "-0.25"},
        {"-6", "-3", "2"},
        {"1", "0.5", "2"},
        {"0.75", "0.25", "3"},
        {"0", "7", "0"},
        {"1.00", "2", "0.50"},
        // The digit after the 28th is exactly 5: ties go to the even last digit.
        {"1", "20000000000000000000000000000", "0.0000000000000000000000000000"},
        {"3", "20000000000000000000000000000", "0.0000000000000000000000000002"},
        {MAX, "10", "7922816251426433759354395033.5"},
        {MAX, "1", MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ((D(c.a) / D(c.b)).ToString(), c.expected);
    }
    EXPECT_THROW(D("1") / D("0"), std::domain_error);
    // A divisor of zero is recognised by value, whatever its scale, and even when the dividend is
    // zero.
    EXPECT_THROW(D("0") / D("0.000"), std::domain_error);
    // Ten times MAX has no fraction digits to give up, so it cannot be made to fit.
    EXPECT_THROW(D(MAX) / D("0.1"), std::overflow_error);
}

// Scales add up, so -1.5 * -0.2 gives 0.30 with two digits. The error of a rounded quotient is
// carried along: 1.4999999999999999999999999940 later rounds to 1, where an exact 1.5 would round
// to 2. At the 28-digit limit, 1 * 0.5 and 3 * 0.5 units of the last digit are ties and go to 0
// and 2, while 3 * 0.51 is 1.53 and goes to 2 as the nearest.
TEST(DecimalTest, ProductsDropDigitsThatDoNotFitHalfToEven) {
    const std::vector<Case> cases = {
        // The shipped price line's quotient times 180 s and 420 s, short of the exact 1.5 and 3.5.
        {"0.0083333333333333333333333333", "180", "1.4999999999999999999999999940"},
        {"0.0083333333333333333333333333", "420", "3.4999999999999999999999999860"},
        {"0.0166666666666666666666666667", "60", "1.0000000000000000000000000020"},
        {"-1.5", "2", "-3.0"},
        {"-1.5", "-0.2", "0.30"},
        {"0", "-5", "0"},
        // Past 28 fraction digits.
        {"0.0000000000000000000000000001", "0.5", "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000003", "0.5", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000003", "0.51", "0.0000000000000000000000000002"},
        // Past 96 bits: 39614081257132168796771975167.5 loses its fraction, odd rounds up.
        {MAX, "0.5", "39614081257132168796771975168"},
        {"4294967296", "4294967296", "18446744073709551616"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " * " + c.b);
        EXPECT_EQ((D(c.a) * D(c.b)).ToString(), c.expected);
    }
    EXPECT_THROW(D(MAX) * D("2"), std::overflow_error);
    // 2^48 squared is 2^96, the smallest whole number beyond MAX.
    EXPECT_THROW(D("281474976710656") * D("281474976710656"), std::overflow_error);
}

// The operand with fewer fraction digits is brought to the other's scale, and the result keeps it
// even when the digits cancel: 1.5 + -1.5 is 0.0.
TEST(DecimalTest, SumsAlignTheScales) {
    const std::vector<Case> cases = {
        {"0.1", "0.2", "0.3"},
        {"1", "-1.5", "-0.5"},
        {"-2", "0.5", "-1.5"},
        {"-2", "-0.25", "-2.25"},
        {"1.5", "-1.5", "0.0"},
        {"0.0000000000000000000000000001", "1", "1.0000000000000000000000000001"},
        // The sum needs more than 96 bits: the last digit goes, and 033.56 rounds to 034 (the
        // first rounding reaches 2^96 and drops one more digit).
        {"7922816251426433759354395033.5", "0.06", "7922816251426433759354395034"},
        {MAX, "-" + std::string(MAX), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " + " + c.b);
        EXPECT_EQ((D(c.a) + D(c.b)).ToString(), c.expected);
    }
    EXPECT_EQ((D("1") - D("1.5")).ToString(), "-0.5");
    EXPECT_EQ((D("-1") - D("-1")).ToString(), "0");
    // Cancelling two negatives must not leave a negative zero behind.
    EXPECT_FALSE((D("-1") - D("-1")).IsNegative());
    // The sum is 2^96 at scale 0; with no fraction digit to drop, it throws where the longer sum
    // in the table could be rounded.
    EXPECT_THROW(D(MAX) + D("1"), std::overflow_error);
    EXPECT_THROW(D("-" + std::string(MAX)) - D("1"), std::overflow_error);
}

TEST(DecimalTest, ComparesByValueWhateverTheScale) {
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_EQ(D("0.000"), Decimal(0));
    EXPECT_EQ(-D("0"), D("0"));
    EXPECT_LT(D("-0.1"), D("0"));
    EXPECT_LT(D("-0.2"), D("-0.1"));
    EXPECT_GT(D("0.0000000000000000000000000001"), D("0"));
    // Both sides have the same mantissa and differ only in scale. Bringing MAX to one fraction
    // digit would need more than 96 bits, so the comparison has to cope with a wider intermediate
    // value.
    EXPECT_LT(D("7922816251426433759354395033.5"), D(MAX));
    // The rounded quotient does not multiply back to the dividend.
    EXPECT_NE(D("5") / D("600") * D("600"), D("5"));
    EXPECT_EQ(-D("2.5"), D("-2.5"));
}

}  // namespace
}  // namespace Tessaly::Platform
