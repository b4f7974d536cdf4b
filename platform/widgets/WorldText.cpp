#include "platform/widgets/WorldText.h"

#include <cmath>

#include "platform/render/TextMetrics.h"
#include "platform/scene/SceneObject.h"
#include "platform/render/RichText.h"

namespace Tessaly::Platform {

std::string WorldText::PlainText() const {
    return RichText::Strip(_text);
}

void WorldText::Draw(DrawList& list) {
    if (_text.empty()) return;
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    Vec2 box = _box;
    if (box.x <= 0 || box.y <= 0) box = TextMetrics::MeasureLine(PlainText(), _fontSize);
    DrawCommand& c = list.Text(DrawSpace::World, t.Position().XY(),
                               {box.x * std::fabs(scale.x), box.y * std::fabs(scale.y)}, _text,
                               _fontSize * std::fabs(scale.y), _color, _align);
    c.rotation = t.Rotation();
    c.source = Object().Path();
}

}  // namespace Tessaly::Platform
