/*
 * Reads, prints and orders dotted version numbers. Parse either fills Parts with at least one
 * non-negative number or returns nothing, and the comparison also accepts a VersionNumber with no
 * Parts, which equals "0".
 */
#include "backend/data/VersionNumber.h"

#include <algorithm>
#include <charconv>

namespace Tessaly::Swishvale::Backend {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    VersionNumber version;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // For "1." the second round starts at the end of the text, which substr allows, and the
        // empty part is refused here. The digit test also stops "-1", which from_chars would
        // accept.
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        long long value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        version.Parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return version;
}

std::string VersionNumber::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        if (i > 0) text += '.';
        // Leading zeros are lost in the numbers, so "01.2" prints as "1.2".
        text += std::to_string(Parts[i]);
    }
    return text;
}

std::strong_ordering operator<=>(const VersionNumber& a, const VersionNumber& b) {
    const std::size_t count = std::max(a.Parts.size(), b.Parts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const long long left = i < a.Parts.size() ? a.Parts[i] : 0;
        const long long right = i < b.Parts.size() ? b.Parts[i] : 0;
        if (left != right) return left <=> right;
    }
    return std::strong_ordering::equal;
}

}  // namespace Tessaly::Swishvale::Backend
