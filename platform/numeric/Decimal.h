#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessaly::Platform {

// A base-10 number: a 96-bit unsigned integer mantissa, a sign and a scale of 0 to 28
// (value = mantissa / 10^scale). Money is computed in it rather than in binary floating
// point so that prices come out the same on every machine and match the backend, which
// prices with the same type: 5 / 600 is 0.0083333333333333333333333333, so 180 s of a
// 5-gems-per-600-s line costs 1.4999999999999999999999999994, which rounds to 1 where exact
// or binary arithmetic gives 1.5 and rounds to 2.
//
// Every result that needs more digits than fit is rounded, half to even:
// - a quotient keeps as many fraction digits as fit in the mantissa, at most 28;
// - a product or sum drops its lowest fraction digits until it fits.
// A result whose integer part needs more than 96 bits, and a division by zero, are
// programming errors and throw (std::overflow_error, std::domain_error). The scale is kept
// as computed (1.50 stays 1.50); comparisons go by value, so 1.50 == 1.5.
class Decimal {
public:
    static constexpr int MAX_SCALE = 28;

    constexpr Decimal() = default;
    explicit Decimal(std::int64_t value);

    // "-12.345", "0.5", "7": an optional sign, digits and at most one point. None for any
    // other text, more than 28 fraction digits or a mantissa beyond 96 bits (no rounding).
    static std::optional<Decimal> Parse(std::string_view text);
    // The mantissa with the point placed by the scale, trailing zeros kept: "0.50", "-3".
    std::string ToString() const;

    int Scale() const { return _scale; }
    bool IsNegative() const { return _negative; }
    bool IsZero() const { return _lo == 0 && _mid == 0 && _hi == 0; }

    // The nearest whole number, a value exactly halfway going to the even one (2.5 -> 2,
    // 3.5 -> 4, -2.5 -> -2); scale 0.
    Decimal Round() const;
    // The whole part (towards zero); throws std::overflow_error outside the range of int.
    int ToInt() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return Compare(a, b) <=> 0;
    }

private:
    friend struct DecimalAccess;

    // -1, 0 or 1.
    static int Compare(const Decimal& a, const Decimal& b);

    std::uint32_t _lo = 0;
    std::uint32_t _mid = 0;
    std::uint32_t _hi = 0;
    std::uint8_t _scale = 0;
    // Never set on zero, so there is one zero.
    bool _negative = false;
};

}  // namespace Tessaly::Platform
