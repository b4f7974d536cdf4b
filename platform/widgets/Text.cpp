/*
 * Lays a string out in its rect and turns the result into a draw command. LayOut picks the font
 * size, has Wrap split the visible text into byte ranges and applies the overflow mode; Place then
 * finds the rectangle those ranges cover, and Display carries them back onto the raw string with
 * its tags. No layout is stored, so each query works it out again from the current fields and
 * rect. Ranges are offsets into the string Visible returns and mean nothing in the tagged one.
 */
#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/render/RichText.h"
#include "platform/render/TextMetrics.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextGradient.h"

namespace Tessaly::Platform {
namespace {

// Slack in canvas units, so that float rounding does not reject a line that exactly fills the
// rect.
constexpr float FIT_TOLERANCE = 0.01f;
constexpr std::string_view ELLIPSIS = "...";

// Steps over UTF-8 continuation bytes (10xxxxxx), so a two-byte letter advances by 2. From the end
// of the string it returns size + 1, so a caller must check its position before using the result.
std::size_t NextCodePoint(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

std::size_t PreviousCodePoint(std::string_view s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

float Width(std::string_view s, float fontSize) {
    return TextMetrics::MeasureLine(s, fontSize).x;
}

}  // namespace

void Text::SetAutoSizeRange(float min, float max) {
    _minSize = std::min(min, max);
    _maxSize = std::max(min, max);
}

std::string Text::Visible() const {
    return _richText ? RichText::Strip(_text) : _text;
}

std::string Text::PlainText() const {
    return RichText::Strip(_text);
}

float Text::LineHeight(float fontSize) {
    // One letter's height stands for every line, which makes block height simply line count times
    // this.
    return TextMetrics::MeasureLine("A", fontSize).y;
}

// Fills lines greedily, one paragraph at a time. The ranges leave out the line feeds and the
// spaces at a wrap point. Empty text gives no lines, while a lone line feed gives two empty ones.
std::vector<Text::Range> Text::Wrap(const std::string& visibleText, float fontSize, float width,
                                    bool wrap) const {
    std::string_view v = visibleText;
    std::vector<Range> lines;
    if (v.empty()) return lines;
    auto measure = [&](std::size_t b, std::size_t e) { return Width(v.substr(b, e - b), fontSize); };
    std::size_t paragraph = 0;
    while (true) {
        std::size_t end = v.find('\n', paragraph);
        if (end == std::string_view::npos) end = v.size();
        if (!wrap || width <= 0.0f) {
            lines.push_back({paragraph, end});
        } else {
            std::size_t first = lines.size();
            std::size_t lineStart = paragraph, lineEnd = paragraph;
            bool hasWord = false;
            std::size_t i = paragraph;
            while (i < end) {
                std::size_t wordStart = i;
                while (wordStart < end && v[wordStart] == ' ') ++wordStart;
                if (wordStart >= end) break;
                std::size_t wordEnd = wordStart;
                while (wordEnd < end && v[wordEnd] != ' ') ++wordEnd;
                // Measures from the line's start, not word by word, so the spaces between words
                // and any indent count towards the width.
                if (measure(lineStart, wordEnd) <= width + FIT_TOLERANCE) {
                    lineEnd = wordEnd;
                    hasWord = true;
                    i = wordEnd;
                    continue;
                }
                if (hasWord) {
                    lines.push_back({lineStart, lineEnd});
                    hasWord = false;
                    // The word that did not fit opens the next line and is measured again there.
                    // As hasWord is now false, a second failure goes on to the character break
                    // below, so the loop always advances.
                    lineStart = lineEnd = i = wordStart;
                    continue;
                }
                // A word wider than the line on its own: break it between characters,
                // keeping at least one character per line.
                std::size_t cut = NextCodePoint(v, wordStart);
                // With letters 10 wide and a width of 25, "abcde" gives "ab", then "cd"; the
                // leftover "e" fits and is treated as an ordinary word that others may follow.
                for (std::size_t next = NextCodePoint(v, cut); cut < wordEnd; next = NextCodePoint(v, cut)) {
                    if (next > wordEnd || measure(lineStart, next) > width + FIT_TOLERANCE) break;
                    cut = next;
                }
                lines.push_back({lineStart, cut});
                lineStart = lineEnd = i = cut;
            }
            // A paragraph that is blank or all spaces has produced no line yet and must still take
            // up one. After a broken word that ended exactly at the paragraph's end there is
            // nothing left to add.
            if (hasWord || lines.size() == first) lines.push_back({lineStart, hasWord ? lineEnd : end});
        }
        // A trailing line feed leaves end at size - 1, so one more pass runs and adds the empty
        // last line.
        if (end >= v.size()) break;
        paragraph = end + 1;
    }
    return lines;
}

bool Text::Fits(const std::string& visibleText, float fontSize, float width, float height) const {
    auto lines = Wrap(visibleText, fontSize, width, _wrap);
    if (static_cast<float>(lines.size()) * LineHeight(fontSize) > height + FIT_TOLERANCE) return false;
    std::string_view v = visibleText;
    // Wrapping alone does not ensure the width: with wrap off, or with a single character wider
    // than the rect, lines can still stick out.
    for (const Range& r : lines)
        if (Width(v.substr(r.begin, r.end - r.begin), fontSize) > width + FIT_TOLERANCE) return false;
    return true;
}

Text::Laid Text::LayOut() const {
    Laid laid;
    DrawRect rect = Rect().Rect();
    std::string visibleText = Visible();
    std::string_view v = visibleText;
    float size = _fontSize;
    if (_autoSize) {
        int lo = static_cast<int>(std::ceil(_minSize));
        int hi = static_cast<int>(std::floor(_maxSize));
        // Holds when the range contains no whole size, such as 10.2 to 10.8. Otherwise only whole
        // sizes are tried: 10.5 to 20.7 means 11 to 20.
        size = _minSize;
        if (hi >= lo) {
            if (Fits(visibleText, static_cast<float>(hi), rect.w, rect.h)) {
                size = static_cast<float>(hi);
            } else {
                // Larger sizes never fit where a smaller one does not: search the boundary.
                int best = lo;
                // hi has just failed, so the search starts below it. With lo 10, hi 20 and 13 the
                // largest that fits, it tries 14 (no), 11, 12 and 13 (yes).
                int a = lo, b = hi - 1;
                while (a <= b) {
                    int mid = (a + b) / 2;
                    if (Fits(visibleText, static_cast<float>(mid), rect.w, rect.h)) {
                        best = mid;
                        a = mid + 1;
                    } else {
                        b = mid - 1;
                    }
                }
                size = static_cast<float>(best);
            }
        }
    }
    laid.fontSize = size;
    laid.lines = Wrap(visibleText, size, rect.w, _wrap);
    // Leaves before truncated can be set, so in this mode IsTruncated stays false even when lines
    // run out of the rect.
    if (_overflow == Overflow::Overflow) return laid;

    float lineHeight = LineHeight(size);
    // Counts whole lines only: a height of 100 with lines of 30 has room for 3. The max keeps a
    // negative height from reaching the unsigned conversion, and a line height of 0 drops nothing.
    std::size_t room =
        lineHeight > 0.0f
            ? static_cast<std::size_t>(std::max(0.0f, std::floor((rect.h + FIT_TOLERANCE) / lineHeight)))
            : laid.lines.size();
    if (laid.lines.size() > room) {
        laid.lines.resize(room);
        laid.truncated = true;
    }
    bool ellipsis = _overflow == Overflow::Ellipsis;
    float ellipsisWidth = ellipsis ? Width(ELLIPSIS, size) : 0.0f;
    // Removes whole characters from the end until the text plus the reserved width fits, then
    // trailing spaces, so the dots follow a word directly. The range may end up empty.
    auto shorten = [&](Range& line, float reserve) {
        while (line.end > line.begin &&
               Width(v.substr(line.begin, line.end - line.begin), size) + reserve > rect.w + FIT_TOLERANCE)
            line.end = PreviousCodePoint(v, line.end);
        while (line.end > line.begin && v[line.end - 1] == ' ') --line.end;
    };
    for (Range& line : laid.lines) {
        if (Width(v.substr(line.begin, line.end - line.begin), size) <= rect.w + FIT_TOLERANCE) continue;
        shorten(line, ellipsisWidth);
        line.ellipsis = ellipsis;
        laid.truncated = true;
    }
    // The last line kept may fit the width and so have been passed over above, yet it needs the
    // dots when lines below it were dropped.
    if (ellipsis && laid.truncated && !laid.lines.empty() && !laid.lines.back().ellipsis) {
        shorten(laid.lines.back(), ellipsisWidth);
        laid.lines.back().ellipsis = true;
    }
    return laid;
}

float Text::RenderedFontSize() const {
    return LayOut().fontSize;
}

DrawRect Text::TextRect() const {
    return Place(LayOut());
}

DrawRect Text::Place(const Laid& laid) const {
    const std::string visibleText = Visible();
    const std::string_view v = visibleText;
    float width = 0.0f;
    for (const Range& line : laid.lines)
        width = std::max(width, Width(v.substr(line.begin, line.end - line.begin), laid.fontSize) +
                                    (line.ellipsis ? Width(ELLIPSIS, laid.fontSize) : 0.0f));
    const float height = static_cast<float>(laid.lines.size()) * LineHeight(laid.fontSize);
    const DrawRect r = Rect().Rect();
    float x = r.x + (r.w - width) / 2;
    if (_align == TextAlign::Left) x = r.x;
    if (_align == TextAlign::Right) x = r.x + r.w - width;
    float y = r.y + (r.h - height) / 2;
    if (_verticalAlign == VerticalAlign::Top) y = r.y + r.h - height;
    if (_verticalAlign == VerticalAlign::Bottom) y = r.y;
    return {x, y, width, height};
}

bool Text::IsTruncated() const {
    return LayOut().truncated;
}

std::vector<std::string> Text::Lines() const {
    Laid laid = LayOut();
    std::string visibleText = Visible();
    std::vector<std::string> lines;
    for (const Range& r : laid.lines) {
        lines.push_back(visibleText.substr(r.begin, r.end - r.begin));
        if (r.ellipsis) lines.back() += ELLIPSIS;
    }
    return lines;
}

// Walks the raw string while counting visible bytes, the unit of the line ranges. Tags are copied
// whether or not the text around them is kept, so a closing tag survives when its text is cut.
std::string Text::Display(const Laid& laid) const {
    std::vector<RichText::Piece> pieces;
    if (_richText)
        pieces = RichText::Tokenize(_text);
    else if (!_text.empty())
        pieces.push_back({0, _text.size(), false});
    const auto& lines = laid.lines;
    std::string out;
    // line is the range being filled, breaks the line feeds written so far, and plain the offset
    // in the visible text.
    std::size_t line = 0, breaks = 0, plain = 0;
    // Writes the line feeds still owed before closing a line, so empty lines keep their place:
    // "a", an empty line and "b" come out with two breaks between the letters.
    auto finishLine = [&] {
        while (breaks < line) {
            out += '\n';
            ++breaks;
        }
        if (lines[line].ellipsis) out += ELLIPSIS;
        ++line;
    };
    for (const RichText::Piece& piece : pieces) {
        if (piece.tag) {
            out.append(_text, piece.begin, piece.length);
            continue;
        }
        for (std::size_t i = 0; i < piece.length; ++i, ++plain) {
            while (line < lines.size() && plain >= lines[line].end) finishLine();
            // Bytes outside the ranges, such as wrap spaces, original line feeds and cut text, are
            // skipped. Breaks come only from the counter, so none is doubled.
            if (line < lines.size() && plain >= lines[line].begin) {
                while (breaks < line) {
                    out += '\n';
                    ++breaks;
                }
                out += _text[piece.begin + i];
            }
        }
    }
    while (line < lines.size() && plain >= lines[line].end) finishLine();
    return out;
}

std::string Text::DisplayedText() const {
    return Display(LayOut());
}

Vec2 Text::PreferredSize() const {
    std::string visibleText = Visible();
    if (visibleText.empty()) return {0.0f, 0.0f};
    std::string_view v = visibleText;
    float width = 0.0f;
    std::size_t paragraphs = 0;
    for (std::size_t start = 0;;) {
        std::size_t end = v.find('\n', start);
        if (end == std::string_view::npos) end = v.size();
        // Uses the set font size, not the one auto-size would choose.
        width = std::max(width, Width(v.substr(start, end - start), _fontSize));
        ++paragraphs;
        if (end >= v.size()) break;
        start = end + 1;
    }
    // The height depends on the rect's present width. While that is 0, each paragraph counts as
    // one line.
    float rectWidth = Rect().Size().x;
    std::size_t lines =
        _wrap && rectWidth > 0.0f ? Wrap(visibleText, _fontSize, rectWidth, true).size() : paragraphs;
    return {width, static_cast<float>(lines) * LineHeight(_fontSize)};
}

void Text::Record(DrawList& list, const RectScreenMap& map) {
    Laid laid = LayOut();
    if (laid.lines.empty()) return;
    DrawRect r = Rect().Rect();
    const DrawRect placed = Place(laid);
    const float block = placed.h;
    const float centreY = placed.y + placed.h / 2;
    std::string shown = Display(laid);
    // Sizes inside tags must grow by the same factor as the base font size passed below, or they
    // would lose their proportion to it.
    if (_richText) shown = RichText::ScaleSizes(shown, map.ScaleY());
    // Vertical alignment is already settled by the block's centre. Horizontally the command gets
    // the whole rect and _align, so the line positions are left to the renderer.
    DrawCommand& c = list.Text(DrawSpace::Screen, map.Map({r.x + r.w / 2, centreY}),
                               {r.w * map.ScaleX(), block * map.ScaleY()}, std::move(shown),
                               laid.fontSize * map.ScaleY(), DrawnColor(), _align);
    c.rotation = map.Rotation();
    if (const TextGradient* gradient = Object().Get<TextGradient>();
        gradient != nullptr && gradient->GradientOn())
        c.pointColors = {gradient->Top(), gradient->Bottom()};
    Stamp(c);
}

}  // namespace Tessaly::Platform
