#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace Tessaly::Platform {

// The rich-text tags texts may carry, kept in the string for the renderer:
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=name> ... </color>
//   <size=N> (font units) or <size=N%> (of the size around it) ... </size>
//   <b> ... </b>, <i> ... </i>
// Names and values may be quoted; tag names are not case-sensitive. Anything else in angle
// brackets (a malformed tag, an unknown name) is ordinary text.
class RichText {
public:
    // One run of text with one style.
    struct Span {
        std::string text;
        Color color;
        float size = 0.0f;
        bool bold = false;
        bool italic = false;
    };

    // A byte range of the rich string that is either a tag or visible text.
    struct Piece {
        std::size_t begin = 0;
        std::size_t length = 0;
        bool tag = false;
    };

    // The visible text: every recognised tag removed.
    static std::string Strip(std::string_view rich);
    // The string cut into tags and visible runs, in order.
    static std::vector<Piece> Tokenize(std::string_view rich);
    // Styled runs, starting from the text's own colour and size. Closing a tag that is not
    // open is ignored.
    static std::vector<Span> Spans(std::string_view rich, Color baseColor, float baseSize);
    // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a name (red, green, blue, white, black,
    // yellow, orange, purple, cyan, magenta, grey, gray, clear).
    static std::optional<Color> ParseColor(std::string_view value);
    // Multiplies every absolute <size=N> by `factor` (canvas units to pixels).
    static std::string ScaleSizes(std::string_view rich, float factor);
};

}  // namespace Tessaly::Platform
