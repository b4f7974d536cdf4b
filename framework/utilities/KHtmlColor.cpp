/*
 * Turns colour texts into colours and colours back into hex digits. Parse branches on the first
 * character: without a leading # the text is looked up as a name, with one its digits are decoded
 * and their count picks the form.
 */
#include "framework/utilities/KHtmlColor.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace Tessaly::Utilities {
namespace {

// The name must be lower case, since Parse lowers only the caller's text; rgb holds red in bits 16
// to 23, green in 8 to 15 and blue in 0 to 7.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The HTML basic colours and the few extra names designers use.
constexpr std::array<NamedColor, 23> NAMED_COLORS{{
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
}};

// Gives 0 to 15, or -1 for any other character, which makes Parse reject the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the product within 0 to 255, so the cast cannot wrap: 1.2 gives 255, and
// 0.5 gives 127.5, rounded to 128.
std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Platform::Color> KHtmlColor::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        for (const NamedColor& named : NAMED_COLORS) {
            // The sizes must match first: std::equal takes its length from the text alone and
            // would read past the end of a shorter name.
            bool same = named.name.size() == text.size() &&
                        std::equal(text.begin(), text.end(), named.name.begin(), [](char a, char b) {
                            // Without the cast, a byte above 127 could reach tolower as a negative
                            // value, which is undefined.
                            return std::tolower(static_cast<unsigned char>(a)) == b;
                        });
            if (same) {
                return Platform::Color::FromBytes((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF,
                                                  named.rgb & 0xFF);
            }
        }
        return std::nullopt;
    }

    std::string_view digits = text.substr(1);
    std::array<int, 8> values{};
    // Must come before the loop, which writes into the eight slots by digit index.
    if (digits.size() > values.size()) return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) return std::nullopt;
    }
    // Short forms repeat each digit: #F80 is #FF8800.
    auto shortByte = [&](std::size_t i) { return static_cast<std::uint8_t>(values[i] * 17); };
    // Joins the digits at i and i + 1: F and 8 give 15 * 16 + 8 = 248.
    auto longByte = [&](std::size_t i) { return static_cast<std::uint8_t>(values[i] * 16 + values[i + 1]); };
    switch (digits.size()) {
        case 3:
            return Platform::Color::FromBytes(shortByte(0), shortByte(1), shortByte(2));
        case 4:
            return Platform::Color::FromBytes(shortByte(0), shortByte(1), shortByte(2), shortByte(3));
        case 6:
            return Platform::Color::FromBytes(longByte(0), longByte(2), longByte(4));
        case 8:
            return Platform::Color::FromBytes(longByte(0), longByte(2), longByte(4), longByte(6));
        // Counts of 0, 1, 2, 5 and 7 end here, so a lone # is rejected.
        default:
            return std::nullopt;
    }
}

std::string KHtmlColor::ToHexRGB(const Platform::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string KHtmlColor::ToHexRGBA(const Platform::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                       ToByte(color.a));
}

}  // namespace Tessaly::Utilities
