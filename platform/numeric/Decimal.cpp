/*
 * Adds, multiplies and compares base-10 numbers exactly in 256-bit working values, then cuts
 * results back to a 96-bit mantissa. Operands are first brought to a common scale where digits
 * must line up; sums, products and Round then pass through Reduce, which drops digits and rounds
 * once at the end. Divide works in 128-bit integers instead and needs Reduce only when its last
 * digit rounds up. Results are finally packed by Make, which keeps zero unsigned, a rule that
 * Compare relies on.
 */
#include "platform/numeric/Decimal.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>

namespace Tessaly::Platform {
namespace {

using U128 = unsigned __int128;

// The first mantissa that no longer fits: valid ones lie strictly below it.
constexpr U128 MANTISSA_LIMIT = static_cast<U128>(1) << 96;

// A wide unsigned working value, 32-bit limbs, lowest first: wide enough for a product of two
// mantissas (192 bits) and for a mantissa raised by 10^28 to meet another's scale (189 bits).
using Wide = std::array<std::uint32_t, 8>;

// Fills all four low limbs, not just three, because Divide may pass in exactly 2^96 after rounding
// up.
Wide ToWide(U128 value) {
    Wide wide{};
    for (int i = 0; i < 4; ++i) wide[i] = static_cast<std::uint32_t>(value >> (32 * i));
    return wide;
}

// Limbs 0 to 2 hold the 96 bits of a mantissa, so the value fits exactly when limbs 3 to 7 are
// zero.
bool FitsMantissa(const Wide& wide) {
    return std::all_of(wide.begin() + 3, wide.end(), [](std::uint32_t limb) { return limb == 0; });
}

// Only on a value that fits in 128 bits.
U128 ToU128(const Wide& wide) {
    U128 value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 32) | wide[i];
    return value;
}

// Schoolbook multiplication from the lowest limb up; a carry left after the top limb means the
// product passed 256 bits.
void MulSmall(Wide& wide, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : wide) {
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) throw std::overflow_error("Decimal: working value overflow");
}

// Divides in place and returns the remainder.
std::uint32_t DivSmall(Wide& wide, std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = static_cast<int>(wide.size()) - 1; i >= 0; --i) {
        // The remainder is below the divisor, so this two-limb value divided by it always fits
        // back into one limb.
        const std::uint64_t current = (remainder << 32) | wide[i];
        wide[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    return static_cast<std::uint32_t>(remainder);
}

// Multiplies by 10^digits, which leaves the number unchanged once its scale is raised by `digits`:
// 1.5 as 15 at scale 1 becomes 150 at scale 2.
void ScaleUp(Wide& wide, int digits) {
    for (int i = 0; i < digits; ++i) MulSmall(wide, 10);
}

int CompareWide(const Wide& a, const Wide& b) {
    // The highest limb that differs decides, so the scan runs from the top down.
    for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

Wide AddWide(const Wide& a, const Wide& b) {
    Wide sum{};
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t s = static_cast<std::uint64_t>(a[i]) + b[i] + carry;
        sum[i] = static_cast<std::uint32_t>(s);
        carry = s >> 32;
    }
    if (carry != 0) throw std::overflow_error("Decimal: working value overflow");
    return sum;
}

// a - b with a >= b.
Wide SubWide(const Wide& a, const Wide& b) {
    Wide difference{};
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Signed 64-bit arithmetic lets a limb go below zero; 2^32 is then added back and one is
        // borrowed from the next limb. With a < b the final borrow would be lost, hence the
        // precondition.
        std::int64_t d = static_cast<std::int64_t>(a[i]) - b[i] - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0) d += static_cast<std::int64_t>(1) << 32;
        difference[i] = static_cast<std::uint32_t>(d);
    }
    return difference;
}

void AddOne(Wide& wide) {
    for (std::uint32_t& limb : wide) {
        // A limb that wraps to zero carries into the next one; any other result ends the carry.
        if (++limb != 0) return;
    }
    throw std::overflow_error("Decimal: working value overflow");
}

}  // namespace

// Builds and reads the private fields for the arithmetic below.
struct DecimalAccess {
    static U128 Mantissa(const Decimal& d) {
        return (static_cast<U128>(d._hi) << 64) | (static_cast<U128>(d._mid) << 32) | d._lo;
    }

    // The mantissa must already be below 2^96, since the casts would silently cut off higher bits.
    static Decimal Make(U128 mantissa, int scale, bool negative) {
        Decimal d;
        d._lo = static_cast<std::uint32_t>(mantissa);
        d._mid = static_cast<std::uint32_t>(mantissa >> 32);
        d._hi = static_cast<std::uint32_t>(mantissa >> 64);
        d._scale = static_cast<std::uint8_t>(scale);
        // A result that rounds or cancels to zero loses its sign here, so -0.3 rounded to a whole
        // number is plain 0.
        d._negative = negative && mantissa != 0;
        return d;
    }

    // Drops the lowest digits of `value` / 10^scale, rounding half to even, until the scale is
    // at most `maxScale` and the mantissa fits. The discarded digits are remembered as the last
    // one dropped plus whether any nonzero digit lay below it, which is all a tie needs.
    static Decimal Reduce(Wide value, int scale, bool negative, int maxScale) {
        int lastDropped = -1;
        bool belowNonZero = false;
        while (scale > maxScale || !FitsMantissa(value)) {
            // With no fraction digits left to drop, a mantissa that is still too large has an
            // integer part beyond 96 bits.
            if (scale == 0) throw std::overflow_error("Decimal: value out of range");
            // The digit dropped in the previous pass now lies below the one about to go. Rounding
            // 2.51 to scale 0 drops 1, then 5 with a nonzero digit below it, so 2 becomes 3; 2.50
            // is a true tie and stays at the even 2.
            if (lastDropped > 0) belowNonZero = true;
            lastDropped = static_cast<int>(DivSmall(value, 10));
            --scale;
            // Rounding waits for the final drop: rounding at every digit would turn 2.46 into 2.5
            // and that into a wrong 3 under half up, and could likewise create false ties here.
            const bool last = scale <= maxScale && FitsMantissa(value);
            if (last && lastDropped >= 0) {
                const bool odd = (value[0] & 1u) != 0;
                if (lastDropped > 5 || (lastDropped == 5 && (belowNonZero || odd))) {
                    AddOne(value);
                    // Only 2^96 - 1 rounds up out of range; 2^96 ends in 6, so the next
                    // drop rounds up again without a tie.
                    belowNonZero = false;
                    lastDropped = -1;
                }
            }
        }
        return Make(ToU128(value), scale, negative);
    }

    static Decimal Add(const Decimal& a, const Decimal& b, bool negateB) {
        // Subtraction is addition with b's sign turned, so both operators share the cases below.
        const bool bNegative = negateB ? !b._negative : b._negative;
        const int scale = std::max<int>(a._scale, b._scale);
        Wide wa = ToWide(Mantissa(a));
        Wide wb = ToWide(Mantissa(b));
        ScaleUp(wa, scale - a._scale);
        ScaleUp(wb, scale - b._scale);
        // Equal signs add magnitudes. Otherwise the smaller magnitude is taken from the larger,
        // whose sign the result takes: 2 - 5 gives 3 with the sign of the negated 5.
        if (a._negative == bNegative) return Reduce(AddWide(wa, wb), scale, a._negative, Decimal::MAX_SCALE);
        if (CompareWide(wa, wb) >= 0) return Reduce(SubWide(wa, wb), scale, a._negative, Decimal::MAX_SCALE);
        return Reduce(SubWide(wb, wa), scale, bNegative, Decimal::MAX_SCALE);
    }

    static Decimal Multiply(const Decimal& a, const Decimal& b) {
        const std::array<std::uint32_t, 3> la{a._lo, a._mid, a._hi};
        const std::array<std::uint32_t, 3> lb{b._lo, b._mid, b._hi};
        Wide product{};
        for (std::size_t i = 0; i < la.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < lb.size(); ++j) {
                // Cannot overflow: the largest product plus two full limbs is (2^32 - 1)^2 +
                // 2(2^32 - 1) = 2^64 - 1.
                const std::uint64_t p = static_cast<std::uint64_t>(la[i]) * lb[j] + product[i + j] + carry;
                product[i + j] = static_cast<std::uint32_t>(p);
                carry = p >> 32;
            }
            // No earlier row has reached this limb, so the carry is stored rather than added.
            product[i + lb.size()] = static_cast<std::uint32_t>(carry);
        }
        // The scales add up to at most 56, so Reduce may have to drop digits even from a small
        // product.
        return Reduce(product, a._scale + b._scale, a._negative != b._negative, Decimal::MAX_SCALE);
    }

    // Long division, one decimal digit at a time: the quotient gains fraction digits while the
    // remainder is not zero, the scale is below 28 and the mantissa still fits; the remainder
    // left then rounds the last digit, half to even.
    static Decimal Divide(const Decimal& a, const Decimal& b) {
        const U128 divisor = Mantissa(b);
        if (divisor == 0) throw std::domain_error("Decimal: division by zero");
        const U128 dividend = Mantissa(a);
        const bool negative = a._negative != b._negative;
        // Scale of the quotient of the mantissas; a negative one must be made up with digits.
        const int baseScale = static_cast<int>(a._scale) - static_cast<int>(b._scale);
        // Both mantissas are below 2^96, so the first quotient fits, and ten times it or the
        // remainder stays within 128 bits.
        U128 quotient = dividend / divisor;
        U128 remainder = dividend % divisor;
        int digits = 0;
        while (true) {
            const int scale = baseScale + digits;
            // 6 / 0.05 divides 6 by 5 at scale -2: the quotient goes 1, 12, 120 as the scale
            // climbs to 0. These digits belong to the integer part, so they are produced even when
            // the remainder is zero, and running out of room for them is an overflow.
            const bool mustGo = scale < 0;
            if (!mustGo && (remainder == 0 || scale >= Decimal::MAX_SCALE)) break;
            const U128 next = quotient * 10 + (remainder * 10) / divisor;
            if (next >= MANTISSA_LIMIT) {
                if (mustGo) throw std::overflow_error("Decimal: value out of range");
                break;
            }
            // Updated only once the digit is accepted, so on leaving the loop the remainder still
            // belongs to the quotient kept.
            remainder = (remainder * 10) % divisor;
            quotient = next;
            ++digits;
        }
        const int scale = baseScale + digits;
        if (remainder != 0) {
            // Comparing twice the remainder with the divisor tests for half a last digit without a
            // fraction: 2 / 3 ends with remainder 2, and 4 > 3 turns the final 6 into 7.
            const U128 twice = remainder * 2;
            if (twice > divisor || (twice == divisor && (quotient & 1) != 0)) {
                Wide up = ToWide(quotient);
                AddOne(up);
                // Adding one may reach 2^96, in which case Reduce drops a further digit or, at
                // scale 0, throws.
                return Reduce(up, scale, negative, Decimal::MAX_SCALE);
            }
        }
        return Make(quotient, scale, negative);
    }
};

Decimal::Decimal(std::int64_t value) {
    // Adding one before negating keeps the most negative int64 in range, as its magnitude 2^63 has
    // no positive int64 counterpart.
    const U128 magnitude = value < 0 ? static_cast<U128>(-(value + 1)) + 1 : static_cast<U128>(value);
    *this = DecimalAccess::Make(magnitude, 0, value < 0);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    U128 mantissa = 0;
    int scale = 0;
    int digitCount = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
        // Checked after each digit, so the mantissa is below 2^96 before the next multiplication
        // and 128 bits cannot overflow.
        if (mantissa >= MANTISSA_LIMIT) return std::nullopt;
        ++digitCount;
        if (point && ++scale > MAX_SCALE) return std::nullopt;
    }
    // Refuses empty text, a lone sign and a lone point, while "5." and ".5" pass.
    if (digitCount == 0) return std::nullopt;
    return DecimalAccess::Make(mantissa, scale, negative);
}

std::string Decimal::ToString() const {
    U128 mantissa = DecimalAccess::Mantissa(*this);
    std::string digits;
    // Runs at least once, so zero still yields the digit "0".
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(mantissa % 10)));
        mantissa /= 10;
    } while (mantissa != 0);
    if (_scale > 0) {
        // Pads so that one digit stands before the point: mantissa 5 at scale 2 becomes "005",
        // then "0.05".
        if (digits.size() <= _scale) digits.insert(0, _scale + 1 - digits.size(), '0');
        digits.insert(digits.size() - _scale, 1, '.');
    }
    return _negative ? "-" + digits : digits;
}

// Cannot overflow: a value that rounds up has lost at least one digit first, leaving ample room in
// the mantissa.
Decimal Decimal::Round() const {
    return DecimalAccess::Reduce(ToWide(DecimalAccess::Mantissa(*this)), _scale, _negative, 0);
}

int Decimal::ToInt() const {
    U128 whole = DecimalAccess::Mantissa(*this);
    for (int i = 0; i < _scale; ++i) whole /= 10;
    // The negative side reaches one further, so -2147483648 converts while 2147483648 throws.
    // Fraction digits are already gone, so 2147483647.9 passes as well.
    const U128 limit = _negative ? static_cast<U128>(INT_MAX) + 1 : static_cast<U128>(INT_MAX);
    if (whole > limit) throw std::overflow_error("Decimal: value out of the range of int");
    const auto magnitude = static_cast<std::int64_t>(whole);
    return static_cast<int>(_negative ? -magnitude : magnitude);
}

Decimal Decimal::operator-() const {
    return DecimalAccess::Make(DecimalAccess::Mantissa(*this), _scale, !_negative);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    return DecimalAccess::Add(a, b, false);
}
Decimal operator-(const Decimal& a, const Decimal& b) {
    return DecimalAccess::Add(a, b, true);
}
Decimal operator*(const Decimal& a, const Decimal& b) {
    return DecimalAccess::Multiply(a, b);
}
Decimal operator/(const Decimal& a, const Decimal& b) {
    return DecimalAccess::Divide(a, b);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    // Differing signs settle the order only because zero is never negative.
    if (a._negative != b._negative) return a._negative ? -1 : 1;
    const int scale = std::max<int>(a._scale, b._scale);
    Wide wa = ToWide(DecimalAccess::Mantissa(a));
    Wide wb = ToWide(DecimalAccess::Mantissa(b));
    ScaleUp(wa, scale - a._scale);
    ScaleUp(wb, scale - b._scale);
    const int magnitude = CompareWide(wa, wb);
    // Among negatives the larger magnitude is the smaller number, so the result is turned round.
    return a._negative ? -magnitude : magnitude;
}

}  // namespace Tessaly::Platform
