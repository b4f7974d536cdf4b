/*
 * Records a sprite as a single circle or rectangle, placed and sized from the object's transform,
 * with the sprite and its label attached to the command.
 */
#include "platform/animation/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {
namespace {

// Label text as a share of the placeholder's smaller side.
constexpr float LABEL_SHARE = 0.3f;

}  // namespace

float SpriteRenderer::MaterialFloat(std::string_view name, float fallback) const {
    auto it = _materialFloats.find(name);
    return it == _materialFloats.end() ? fallback : it->second;
}

Vec2 SpriteRenderer::WorldCenter() const {
    return GetTransform().Position().XY();
}

Vec2 SpriteRenderer::WorldSize() const {
    Vec3 scale = GetTransform().LossyScale();
    // A negative scale still gives a positive size: width 2 at scale -1.5 is 3.
    return {_size.x * std::abs(scale.x), _size.y * std::abs(scale.y)};
}

float SpriteRenderer::WorldRotation() const {
    return GetTransform().Rotation();
}

void SpriteRenderer::Record(DrawList& list) {
    // Without a sprite nothing is recorded, even when a label is set.
    if (_sprite.empty()) return;
    Vec2 size = WorldSize();
    DrawCommand& command =
        _shape == SpriteShape::Circle
            ? list.Circle(DrawSpace::World, WorldCenter(), 0.5f * std::max(size.x, size.y), _color)
            : list.Rect(DrawSpace::World, WorldCenter(), size, _color, WorldRotation());
    // The circle call takes no rotation, so it is set here for both shapes.
    command.rotation = WorldRotation();
    command.sprite = _sprite;
    command.text = _label;
    command.fontSize = LABEL_SHARE * std::min(size.x, size.y);
    command.source = Object().Path();
}

}  // namespace Tessaly::Platform
