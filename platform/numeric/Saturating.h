#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace Tessaly::Platform {

// Whole-number arithmetic on int that stops at the ends of its range instead of wrapping
// round: every counter the player's files keep (matches, wins, streaks, experience, local
// balances, card copies) is raised through it, so a file edited or grown near 2^31 holds
// its highest value rather than turning negative or stopping the game.
class Saturating {
public:
    static constexpr int MIN = std::numeric_limits<int>::min();
    static constexpr int MAX = std::numeric_limits<int>::max();

    // The value, or the nearer end of int's range.
    static constexpr int Narrow(std::int64_t value) {
        return value < MIN ? MIN : value > MAX ? MAX : static_cast<int>(value);
    }
    static constexpr int Add(int a, int b) { return Narrow(std::int64_t{a} + b); }
    static constexpr int Subtract(int a, int b) { return Narrow(std::int64_t{a} - b); }
    static constexpr int Multiply(int a, int b) { return Narrow(std::int64_t{a} * b); }
    // Raises a counter in place by `amount` (1 by default).
    static constexpr void Increase(int& counter, int amount = 1) { counter = Add(counter, amount); }

    // Brings a value read from a file into [min, max]. One outside is set to the nearer end
    // with a warning naming its owner and field:
    // "[<owner>] - Load: <field> <value> is outside <min>..<max>; <kept> is kept". False then.
    static bool ClampLoaded(int& value, int min, int max, std::string_view owner, std::string_view field);
    // The same for a count: 0..int max (a negative count is what a wrapped counter left).
    static bool ClampLoadedCount(int& value, std::string_view owner, std::string_view field) {
        return ClampLoaded(value, 0, MAX, owner, field);
    }
};

}  // namespace Tessaly::Platform
