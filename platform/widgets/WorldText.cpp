/*
 * Measures tagged text line by line and queues it as one world-space draw command. Draw asks
 * RenderedFontSize for the size, which may call Measure, which works on the tag-free string from
 * PlainText; the command itself carries the tagged string. Nothing is cached between calls, so a
 * changed text, box or size counts from the next one.
 */
#include "platform/widgets/WorldText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/render/RichText.h"
#include "platform/render/TextMetrics.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {

std::string WorldText::PlainText() const {
    return RichText::Strip(_text);
}

Vec2 WorldText::Measure(float fontSize) const {
    // Faces come in whole pixels: a size of a fraction of a unit is measured at a size that
    // has its detail, then scaled.
    constexpr float MEASURED_AT = 100.0f;
    const std::string plain = PlainText();
    const std::string_view text = plain;
    float width = 0.0f, height = 0.0f;
    // The loop ends after a line is added, so a closing newline counts as one more, empty line:
    // "A\n" is measured as "A" and "".
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const Vec2 line = TextMetrics::MeasureLine(text.substr(start, end - start), MEASURED_AT);
        width = std::max(width, line.x);
        height += line.y;
        if (end >= text.size()) break;
        start = end + 1;
    }
    return Vec2{width, height} * (fontSize / MEASURED_AT);
}

float WorldText::RenderedFontSize() const {
    if (!_autoSize || _box.x <= 0.0f) return _fontSize;
    const float width = Measure(_fontSize).x;
    if (width <= _box.x) return _fontSize;
    // Size 2 with a measured width of 8 in a box 6 wide gives 2 * 6 / 8 = 1.5. The lower bound is
    // capped at the font size because std::clamp is undefined when its low end exceeds its high
    // end.
    return std::clamp(_fontSize * _box.x / width, std::min(_minSize, _fontSize), _fontSize);
}

void WorldText::Draw(DrawList& list) {
    if (_text.empty()) return;
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    const float fontSize = RenderedFontSize();
    Vec2 box = _box;
    // One side at zero or below is enough to replace the whole box with the measured one.
    if (box.x <= 0 || box.y <= 0) box = Measure(fontSize);
    DrawCommand& c = list.Text(DrawSpace::World, t.Position().XY(),
                               {box.x * std::fabs(scale.x), box.y * std::fabs(scale.y)}, _text,
                               fontSize * std::fabs(scale.y), _color, _align);
    c.rotation = t.Rotation();
    c.source = Object().Path();
}

}  // namespace Tessaly::Platform
