#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessaly::Swishvale::Backend {

// An app version such as "1.10.0", compared part by part as numbers. A part that one
// version lacks counts as 0, so "2.0" equals "2.0.0" and "1.10.0" is above "1.9.5".
struct VersionNumber {
    std::vector<long long> Parts;

    // Dot-separated groups of decimal digits; nothing for anything else (an empty text, an
    // empty group, a sign, a letter, a blank, a group too large for a number).
    static std::optional<VersionNumber> Parse(std::string_view text);

    std::string ToString() const;

    friend std::strong_ordering operator<=>(const VersionNumber& a, const VersionNumber& b);
    friend bool operator==(const VersionNumber& a, const VersionNumber& b) {
        return (a <=> b) == std::strong_ordering::equal;
    }
};

}  // namespace Tessaly::Swishvale::Backend
