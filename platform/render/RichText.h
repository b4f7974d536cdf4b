#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace Tessaly::Platform {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    Color color;
    // In the units of the text's font size (pixels on canvases, world units in the world).
    float size = 0.0f;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

// One line of a rich text: its runs from left to right (empty for an empty line).
using RichLine = std::vector<TextRun>;

// The rich-text tags the game's texts carry: rarity names in their colour, the unit
// letters of a countdown at 70 % size, a channel name coloured in a log line.
//
//   <color=#RGB> <color=#RGBA> <color=#RRGGBB> <color=#RRGGBBAA> <color=red> <#RRGGBB>  ... </color>
//   <size=36> <size=36px> <size=1.5em> <size=70%> <size=+4> <size=-4>                    ... </size>
//   <b> ... </b>
//
// Tag names, colour names and hex digits are read case-insensitively: some texts are
// upper-cased whole, tags included. Values may be quoted. Sizes in percent, em and +/-
// are relative to the text's own size, not to an enclosing tag. A tag's colour alpha is
// multiplied by the text's alpha, so fading a text fades its tagged words too. A closing
// tag returns to the style before its opening tag; one with nothing open does nothing;
// tags never closed run to the end of the text. Anything else between '<' and '>' (an
// unknown tag, or a known one with an unreadable value) is drawn as it stands.
class RichText {
public:
    // A byte range of a rich string that is either one tag or visible text.
    struct Piece {
        std::size_t begin = 0;
        std::size_t length = 0;
        bool tag = false;
    };
    // The string cut into tags and visible stretches, in order.
    static std::vector<Piece> Tokenize(std::string_view text);
    // Multiplies every absolute size tag (<size=N>, <size=Npx>, <size=+N>) by `factor`, as
    // when canvas units become pixels; relative sizes (%, em) stay as they are.
    static std::string ScaleSizes(std::string_view text, float factor);

    // The runs of `text`, neighbours of equal style merged, '\n' kept inside run texts.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor, float baseSize);
    // The same runs split at each '\n' into lines.
    static std::vector<RichLine> ParseLines(std::string_view text, Color baseColor, float baseSize);
    // The characters that are drawn: the text without its tags.
    static std::string Strip(std::string_view text);
    // Reads a colour as a colour tag does ("#RGB", "#RRGGBB", "#RRGGBBAA", "#RGBA", or one of
    // black, blue, green, orange, purple, red, white, yellow); false when it is none.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace Tessaly::Platform
