#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/animation/WorldRenderer.h"
#include "platform/core/Color.h"
#include "platform/render/SpriteShape.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// A sprite in the world: drawn centred on its object, with the object's world position,
// rotation and scale, as a Rect or Circle command carrying the sprite's name (the renderer
// draws the form the name calls for, see PlaceholderArt) and the label, if one is set.
// Nothing is drawn without a sprite name. Flips are kept for the code that reads them; a
// placeholder looks the same mirrored. Material floats ("_Arc2", ...) are kept by name for
// the views that animate them.
class SpriteRenderer : public WorldRenderer {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // Size in world units at scale 1 (a circle's diameter is the larger side).
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    SpriteShape Shape() const { return _shape; }
    void SetShape(SpriteShape shape) { _shape = shape; }
    // Text written over the placeholder ("EXTRA TIME"); empty: none. The sprite's name is
    // never written.
    const std::string& Label() const { return _label; }
    void SetLabel(std::string label) { _label = std::move(label); }

    float MaterialFloat(std::string_view name, float fallback = 0.0f) const;
    void SetMaterialFloat(std::string name, float value) { _materialFloats[std::move(name)] = value; }
    bool HasMaterialFloat(std::string_view name) const {
        return _materialFloats.find(name) != _materialFloats.end();
    }

    // Where and how large it is drawn, in world units.
    Vec2 WorldCenter() const;
    Vec2 WorldSize() const;
    float WorldRotation() const;

protected:
    void Record(DrawList& list) override;

private:
    std::string _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    Vec2 _size{1.0f, 1.0f};
    SpriteShape _shape = SpriteShape::Rect;
    std::string _label;
    std::map<std::string, float, std::less<>> _materialFloats;
};

}  // namespace Tessaly::Platform
