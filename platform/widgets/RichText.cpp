/*
 * Cuts a marked-up string into tags and visible text, and turns it into plain text, styled runs or
 * a string with rescaled sizes. ReadTag alone decides what counts as a tag; Tokenize applies it
 * from left to right and yields byte ranges that cover the string without gaps. Strip, Spans and
 * ScaleSizes walk those ranges, and the last two read each tag again from the same string to learn
 * its kind and value. Malformed markup comes through as text, not as an error.
 */
#include "platform/widgets/RichText.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace Tessaly::Platform {
namespace {

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    // A view into the string the tag was read from, so it must not outlive that string.
    std::string_view value;
    std::size_t length = 0;  // bytes, '<' to '>'
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for negative values other than EOF, which bytes
    // above 127 can be where char is signed.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Removes one pair of matching quotes. A lone quote or a mismatched pair stays in the value, which
// then fails to parse.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseNumber(std::string_view v) {
    if (v.empty()) return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole view must be consumed: "12px" fails because parsing stops at the 'p'.
    if (error != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return value;
}

// Parses the size value: absolute N, or N% of the surrounding size.
std::optional<std::pair<float, bool>> ParseSize(std::string_view v) {
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    auto n = ParseNumber(v);
    // Zero is accepted, a negative size is not. "150%" gives {150, true}, "24" gives {24, false},
    // and a bare "%" fails as an empty number.
    if (!n || *n < 0) return std::nullopt;
    return std::make_pair(*n, percent);
}

// A recognised tag starting at `at` (which holds '<'), or nothing.
std::optional<Tag> ReadTag(std::string_view s, std::size_t at) {
    // In "<x <b>" the first '<' pairs with the only '>' and the body "x <b" has no known name, so
    // nothing is returned; Tokenize then tries the second '<' and finds the bold tag.
    std::size_t close = s.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(at + 1, close - at - 1);
    Tag tag;
    tag.length = close - at + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body;
    std::size_t equals = body.find('=');
    if (equals != std::string_view::npos) {
        name = body.substr(0, equals);
        tag.value = Unquote(body.substr(equals + 1));
    }
    if (EqualsNoCase(name, "color")) {
        tag.kind = TagKind::Color;
    } else if (EqualsNoCase(name, "size")) {
        tag.kind = TagKind::Size;
    } else if (EqualsNoCase(name, "b")) {
        tag.kind = TagKind::Bold;
    } else if (EqualsNoCase(name, "i")) {
        tag.kind = TagKind::Italic;
    } else {
        return std::nullopt;
    }
    bool hasValue = equals != std::string_view::npos;
    // A closing tag takes no value, so "</color=red>" is ordinary text.
    if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
    // An opening tag counts only if its value parses. Spans and ScaleSizes rely on this when they
    // dereference the parsed value without testing it.
    switch (tag.kind) {
        case TagKind::Color:
            if (!hasValue || !RichText::ParseColor(tag.value)) return std::nullopt;
            break;
        case TagKind::Size:
            if (!hasValue || !ParseSize(tag.value)) return std::nullopt;
            break;
        case TagKind::Bold:
        case TagKind::Italic:
            if (hasValue) return std::nullopt;
            break;
    }
    return tag;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        std::vector<int> digits;
        for (char c : hex) {
            int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            digits.push_back(d);
        }
        // Scales one channel to 0..1. A short digit is doubled by the factor 17: 'f' gives 255 and
        // '8' gives 136, the same as "88". The switch below picks the form by digit count, which
        // keeps the indexes in range.
        auto channel = [&](int i, bool shortForm) {
            int v = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
            return static_cast<float>(v) / 255.0f;
        };
        switch (digits.size()) {
            case 3:
                return Color(channel(0, true), channel(1, true), channel(2, true), 1.0f);
            case 4:
                return Color(channel(0, true), channel(1, true), channel(2, true), channel(3, true));
            case 6:
                return Color(channel(0, false), channel(1, false), channel(2, false), 1.0f);
            case 8:
                return Color(channel(0, false), channel(1, false), channel(2, false), channel(3, false));
            default:
                return std::nullopt;
        }
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named NAMED[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"clear", {0, 0, 0, 0}},
    };
    for (const Named& n : NAMED)
        if (EqualsNoCase(value, n.name)) return n.color;
    return std::nullopt;
}

std::vector<RichText::Piece> RichText::Tokenize(std::string_view rich) {
    std::vector<Piece> pieces;
    std::size_t textStart = 0;
    // Emits the text gathered since the last tag; nothing is emitted between two adjacent tags, so
    // no piece is empty.
    auto flushText = [&](std::size_t end) {
        if (end > textStart) pieces.push_back({textStart, end - textStart, false});
    };
    for (std::size_t i = 0; i < rich.size(); ++i) {
        if (rich[i] != '<') continue;
        auto tag = ReadTag(rich, i);
        if (!tag) continue;
        flushText(i);
        pieces.push_back({i, tag->length, true});
        // Stops on the '>' because the loop adds one more. For "a<b>c", i goes from 1 to 3 and
        // textStart becomes 4, giving a text piece at 0, a tag at 1 of length 3 and a text piece
        // at 4.
        i += tag->length - 1;
        textStart = i + 1;
    }
    flushText(rich.size());
    return pieces;
}

std::string RichText::Strip(std::string_view rich) {
    std::string plain;
    for (const Piece& p : Tokenize(rich))
        if (!p.tag) plain.append(rich.substr(p.begin, p.length));
    return plain;
}

std::vector<RichText::Span> RichText::Spans(std::string_view rich, Color baseColor, float baseSize) {
    // Each kind of tag has its own stack or counter, so tags of different kinds may overlap
    // without nesting properly, as in "<b><i></b></i>".
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{baseSize};
    int bold = 0, italic = 0;
    std::vector<Span> spans;
    for (const Piece& p : Tokenize(rich)) {
        std::string_view text = rich.substr(p.begin, p.length);
        if (!p.tag) {
            spans.push_back({std::string(text), colors.back(), sizes.back(), bold > 0, italic > 0});
            continue;
        }
        // Tokenize marked this piece with the same ReadTag call on the same string, so the result
        // is present.
        Tag tag = *ReadTag(rich, p.begin);
        switch (tag.kind) {
            case TagKind::Color:
                if (tag.closing) {
                    // The bottom entry is the base style and is never popped, which keeps back()
                    // valid after surplus closing tags.
                    if (colors.size() > 1) colors.pop_back();
                } else {
                    colors.push_back(*ParseColor(tag.value));
                }
                break;
            case TagKind::Size:
                if (tag.closing) {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    auto [n, percent] = *ParseSize(tag.value);
                    // A percentage applies to the size in force here, so nested ones multiply:
                    // with a base of 20, "<size=50%>" gives 10 and another inside it gives 5.
                    sizes.push_back(percent ? sizes.back() * n / 100.0f : n);
                }
                break;
            case TagKind::Bold:
                // A depth count, so bold lasts until the outermost tag closes; the floor at zero
                // stops a stray "</b>" from cancelling a later "<b>".
                bold = tag.closing ? std::max(0, bold - 1) : bold + 1;
                break;
            case TagKind::Italic:
                italic = tag.closing ? std::max(0, italic - 1) : italic + 1;
                break;
        }
    }
    return spans;
}

std::string RichText::ScaleSizes(std::string_view rich, float factor) {
    std::string out;
    for (const Piece& p : Tokenize(rich)) {
        std::string_view text = rich.substr(p.begin, p.length);
        if (p.tag) {
            Tag tag = *ReadTag(rich, p.begin);
            if (tag.kind == TagKind::Size && !tag.closing) {
                auto [n, percent] = *ParseSize(tag.value);
                // A percentage is copied unchanged, since it follows the size around it and
                // scaling it too would apply the factor twice.
                if (!percent) {
                    // Rounded to two decimals: 10 with a factor of 1.3333 is written as 13.33. The
                    // tag is rebuilt, so quotes and letter case of the original are not kept.
                    out += fmt::format("<size={}>", std::round(n * factor * 100.0f) / 100.0f);
                    continue;
                }
            }
        }
        out.append(text);
    }
    return out;
}

}  // namespace Tessaly::Platform
