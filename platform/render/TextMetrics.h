#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// Measures text for layout (auto-size, content size). The renderer installs a measure that
// uses the real font; until then, and in tests without fonts, a fixed-advance estimate is
// used. Sizes are in the units of `fontSize` (pixels on canvases).
class TextMetrics {
public:
    using Measure = std::function<Vec2(std::string_view plainText, float fontSize)>;

    // Width and height of one line of plain text (rich-text tags already stripped).
    static Vec2 MeasureLine(std::string_view plainText, float fontSize);
    static void Install(Measure measure);
    static void UseEstimate();

    // The estimate: every character advances 0.55 em; a line is 1.2 em tall.
    static Vec2 Estimate(std::string_view plainText, float fontSize);
};

}  // namespace Tessaly::Platform
