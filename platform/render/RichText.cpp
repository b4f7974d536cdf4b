/*
 * Cuts a tagged string into byte ranges, then replays its tags over a running style to give runs
 * of text with colour, size and boldness. ApplyTag alone decides what counts as a tag: Tokenize
 * calls it on a throwaway style just for the verdict, and Parse calls it again on the accepted
 * tags with the real base colour and size. ParseLines and Strip work from the runs of Parse, while
 * ScaleSizes works from the pieces of Tokenize, because it must give back a string with its tags
 * still in place.
 */
#include "platform/render/RichText.h"

#include <array>
#include <cmath>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace Tessaly::Platform {
namespace {

// The cast matters for UTF-8 text: std::tolower is undefined for a negative char other than EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Trims outside and inside the quotes, so `" red "` gives `red`. The length check stops a lone
// quote from matching itself; a quote without its partner stays and makes the value unreadable.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return Trim(s);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts the value only if the number uses up the whole string, so "12abc" is refused.
std::optional<float> ParseFloat(std::string_view s) {
    s = Trim(s);
    if (s.empty()) return std::nullopt;
    // std::from_chars takes a minus sign but no leading plus.
    if (s.front() == '+') s.remove_prefix(1);
    float value = 0.0f;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A size tag's value, relative values taken from the text's own size.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    value = Unquote(value);
    // Named because `v` is a view into it and must not outlive it.
    std::string lower = Lower(value);
    std::string_view v = lower;
    if (v.empty()) return std::nullopt;
    std::optional<float> size;
    // Suffixes are tested before signs, so a signed percentage is a share and not a difference.
    // With a base of 40, "+50%" gives 20, "1.5em" gives 60, "+4" gives 44, "-4" gives 36 and "4px"
    // gives 4.
    if (v.back() == '%') {
        auto n = ParseFloat(v.substr(0, v.size() - 1));
        if (n) size = baseSize * *n / 100.0f;
    } else if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
        auto n = ParseFloat(v.substr(0, v.size() - 2));
        if (n) size = baseSize * *n;
    } else if (v.front() == '+' || v.front() == '-') {
        auto n = ParseFloat(v);
        if (n) size = baseSize + *n;
    } else {
        if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
        size = ParseFloat(v);
    }
    // A difference larger than the text ends at zero: base 10 with "-14" would be -4.
    if (size && *size < 0.0f) size = 0.0f;
    return size;
}

// The tags open at one point of the text, innermost last. Empty stacks mean the base style.
// Colour, size and bold are tracked apart, so tags of different kinds may overlap without being
// properly nested. Bold is a count: in `<b><b>x</b>y</b>` the y is still bold.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
};

// Applies the tag `body` (what stands between '<' and '>') to the style; false when it is
// not a tag we know, so the caller draws it as text.
bool ApplyTag(std::string_view body, Style& style, Color baseColor, float baseSize) {
    std::string_view name = body;
    std::string_view value;
    bool hasValue = false;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        hasValue = true;
    }
    std::string tag = Lower(Trim(name));

    auto pushColor = [&](std::string_view v) {
        Color c;
        if (!RichText::ParseColor(Unquote(v), c)) return false;
        // The factor comes from the base colour and not from the enclosing tag, so nested colour
        // tags don't fade each other.
        c.a *= baseColor.a;
        style.colors.push_back(c);
        return true;
    };

    // The short form has no name: the tag itself, '#' included, is the colour.
    if (!tag.empty() && tag.front() == '#' && !hasValue) return pushColor(tag);
    if (tag == "color" && hasValue) return pushColor(value);
    if (tag == "size" && hasValue) {
        auto size = ParseSize(value, baseSize);
        if (!size) return false;
        style.sizes.push_back(*size);
        return true;
    }
    // The remaining tags take no value, so `<b=1>` or `</color=red>` is refused here and drawn as
    // text.
    if (hasValue) return false;
    if (tag == "b") {
        ++style.bold;
        return true;
    }
    if (tag == "/color") {
        // With nothing open the tag still counts as known, so it is swallowed and not drawn.
        if (!style.colors.empty()) style.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (!style.sizes.empty()) style.sizes.pop_back();
        return true;
    }
    if (tag == "/b") {
        if (style.bold > 0) --style.bold;
        return true;
    }
    return false;
}

}  // namespace

// Writes `out` only when it returns true. A leading '#' commits to hex; there is no falling back
// to the names.
bool RichText::ParseColor(std::string_view value, Color& out) {
    value = Trim(value);
    if (value.empty()) return false;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        std::array<int, 8> digits{};
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
        for (std::size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) return false;
        }
        // Alpha stays 255 when the value has only three channels.
        std::array<int, 4> bytes{0, 0, 0, 255};
        if (hex.size() <= 4) {
            // Times 17 repeats the digit, so F reaches the full 255: "#F80" becomes 255, 136, 0,
            // the same as "#FF8800".
            for (std::size_t i = 0; i < hex.size(); ++i) bytes[i] = digits[i] * 17;
        } else {
            for (std::size_t i = 0; i < hex.size() / 2; ++i)
                bytes[i] = digits[2 * i] * 16 + digits[2 * i + 1];
        }
        out = Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                               static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
        return true;
    }
    // Keys must be lower case, since the value is lowered before it is compared.
    static const std::array<std::pair<std::string_view, Color>, 8> NAMED = {{
        {"black", Color::FromBytes(0, 0, 0)},
        {"blue", Color::FromBytes(0, 0, 255)},
        {"green", Color::FromBytes(0, 255, 0)},
        {"orange", Color::FromBytes(255, 128, 0)},
        {"purple", Color::FromBytes(160, 32, 240)},
        {"red", Color::FromBytes(255, 0, 0)},
        {"white", Color::FromBytes(255, 255, 255)},
        {"yellow", Color::FromBytes(255, 255, 0)},
    }};
    std::string lower = Lower(value);
    for (const auto& [name, color] : NAMED) {
        if (lower == name) {
            out = color;
            return true;
        }
    }
    return false;
}

// The pieces cover every byte of `text` exactly once and in order; ScaleSizes relies on this to
// rebuild the string.
std::vector<RichText::Piece> RichText::Tokenize(std::string_view text) {
    std::vector<Piece> pieces;
    // Joins a stretch to the text piece just before it, so a stray '<' doesn't split the text. "a
    // < b <b>c" gives text at 0 to 5, the tag at 6 to 8 and text at 9.
    auto visible = [&](std::size_t begin, std::size_t length) {
        if (length == 0) return;
        if (!pieces.empty() && !pieces.back().tag && pieces.back().begin + pieces.back().length == begin) {
            pieces.back().length += length;
            return;
        }
        pieces.push_back({begin, length, false});
    };
    Style scratch;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            visible(i, text.size() - i);
            break;
        }
        visible(i, open - i);
        // The tag ends at the first '>'; a '<' before it means this '<' was plain text.
        std::size_t close = text.find_first_of("<>", open + 1);
        if (close == std::string_view::npos || text[close] == '<') {
            std::size_t stop = close == std::string_view::npos ? text.size() : close;
            visible(open, stop - open);
            // Resumes on the second '<' itself, which may open a real tag.
            i = stop;
            continue;
        }
        std::string_view body = text.substr(open + 1, close - open - 1);
        // White and 1 are placeholders: the base values affect the resulting style but not whether
        // a tag is recognised.
        if (ApplyTag(body, scratch, Color::White(), 1.0f))
            pieces.push_back({open, close - open + 1, true});
        else
            visible(open, close - open + 1);
        i = close + 1;
    }
    return pieces;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, float baseSize) {
    std::vector<TextRun> runs;
    Style style;
    for (const Piece& piece : Tokenize(text)) {
        if (piece.tag) {
            // Drops the '<' and '>' that the piece includes.
            ApplyTag(text.substr(piece.begin + 1, piece.length - 2), style, baseColor, baseSize);
            continue;
        }
        TextRun run;
        run.color = style.colors.empty() ? baseColor : style.colors.back();
        run.size = style.sizes.empty() ? baseSize : style.sizes.back();
        run.bold = style.bold > 0;
        std::string_view part = text.substr(piece.begin, piece.length);
        // Tags that change nothing leave no seam: "a<b></b>b" gives one run, "ab".
        if (!runs.empty() && runs.back().color == run.color && runs.back().size == run.size &&
            runs.back().bold == run.bold) {
            runs.back().text.append(part);
            continue;
        }
        run.text = std::string(part);
        runs.push_back(std::move(run));
    }
    return runs;
}

std::string RichText::ScaleSizes(std::string_view text, float factor) {
    std::string out;
    for (const Piece& piece : Tokenize(text)) {
        std::string_view part = text.substr(piece.begin, piece.length);
        // Visible text gets an empty body, so the search for '=' fails and the piece is copied as
        // is.
        std::string_view body = piece.tag ? part.substr(1, part.size() - 2) : std::string_view{};
        auto eq = body.find('=');
        if (piece.tag && eq != std::string_view::npos && Lower(Trim(body.substr(0, eq))) == "size") {
            std::string value = Lower(Unquote(body.substr(eq + 1)));
            // Percent and em follow the base size given to Parse; scaling them here as well would
            // apply the factor twice once that base is scaled.
            bool relative = !value.empty() && (value.back() == '%' || value.ends_with("em"));
            if (!relative) {
                // The value can't be empty here, as Tokenize marks a size tag only if ParseSize
                // could read it.
                bool delta = value.front() == '+' || value.front() == '-';
                if (value.ends_with("px")) value.resize(value.size() - 2);
                if (auto n = ParseFloat(value)) {
                    float scaled = std::round(*n * factor * 100.0f) / 100.0f;
                    // The plus must be written back, or a difference would turn into an absolute
                    // size: `<size=+4>` by 1.5 becomes `<size=+6>`. A negative number prints its
                    // own sign.
                    out += fmt::format("<size={}{}>", delta && scaled >= 0 ? "+" : "", scaled);
                    continue;
                }
            }
        }
        out.append(part);
    }
    return out;
}

std::vector<RichLine> RichText::ParseLines(std::string_view text, Color baseColor, float baseSize) {
    // Starts with one line, so an empty text still gives one empty line. "a\n\nb" gives three, the
    // middle one empty, and a trailing '\n' adds an empty last line.
    std::vector<RichLine> lines(1);
    for (TextRun& run : Parse(text, baseColor, baseSize)) {
        std::string_view rest = run.text;
        while (true) {
            std::size_t nl = rest.find('\n');
            // Without a newline `nl` is npos, and substr then takes all that is left.
            std::string_view piece = rest.substr(0, nl);
            if (!piece.empty()) {
                TextRun part = run;
                part.text = std::string(piece);
                lines.back().push_back(std::move(part));
            }
            if (nl == std::string_view::npos) break;
            lines.emplace_back();
            rest.remove_prefix(nl + 1);
        }
    }
    return lines;
}

// Line breaks are kept. The colour and size passed are arbitrary, as only the run texts are used.
std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text, Color::White(), 1.0f)) plain += run.text;
    return plain;
}

}  // namespace Tessaly::Platform
