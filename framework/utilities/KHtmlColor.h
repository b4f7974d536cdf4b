#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace Tessaly::Utilities {

// Reads and writes the HTML colour texts the game's data and tables use.
class KHtmlColor {
public:
    // "#" followed by 3, 4, 6 or 8 hex digits (#RGB, #RGBA, #RRGGBB, #RRGGBBAA; a missing
    // alpha is opaque; digits in either case), or a colour name in any case ("red", "Teal",
    // "grey" ...). Anything else, hex digits without "#" included, gives nothing.
    static std::optional<Platform::Color> Parse(std::string_view text);

    // Six and eight upper-case hex digits, without "#": "FF8000" and "FF8000FF".
    static std::string ToHexRGB(const Platform::Color& color);
    static std::string ToHexRGBA(const Platform::Color& color);
};

}  // namespace Tessaly::Utilities
