#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/widgets/Graphic.h"

namespace Tessaly::Platform {

// A material of the image's own: a name and the properties set on it. The renderer has no
// shaders; the values are kept for the screens and tests that read them.
struct MaterialOverride {
    std::string name;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::set<std::string> keywords;
};

// A sprite drawn in the object's rect. The sprite is a placeholder name (the renderer draws
// the form its name calls for in the image's colour, see PlaceholderArt); its native size,
// when set, serves for preserve-aspect and as the preferred layout size.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };
    // Horizontal fills from the left or the right, vertical from the bottom or the top; a
    // radial fill always starts at the top.
    enum class FillOrigin { Start, End };

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    // Native size of the sprite in pixels; zero when unknown.
    Vec2 SpriteSize() const { return _spriteSize; }
    void SetSpriteSize(Vec2 size) { _spriteSize = size; }

    Type ImageType() const { return _type; }
    void SetImageType(Type type) { _type = type; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool clockwise) { _clockwise = clockwise; }

    // Fits the sprite's aspect inside the rect, centred (needs the sprite size).
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    bool HasMaterial() const { return _hasMaterial; }
    // The image's own material, made (empty) on first use.
    MaterialOverride& Material();
    const MaterialOverride& Material() const { return _material; }
    void SetMaterial(MaterialOverride material);
    void ClearMaterial();

    Vec2 PreferredSize() const override;
    // The local rectangle the image covers after preserve-aspect and a linear fill.
    DrawRect DrawnRect() const;

protected:
    // Simple and linear fills record a Rect. A radial fill records a pie of the rect's
    // inscribed circle: a Circle when full, else a Line arc whose width equals the radius,
    // run along half the radius, so a line renderer fills the pie's area.
    void Record(DrawList& list, const RectScreenMap& map) override;

private:
    DrawRect AspectRect() const;

    std::string _sprite;
    Vec2 _spriteSize{};
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Start;
    bool _clockwise = true;
    bool _preserveAspect = false;
    bool _hasMaterial = false;
    MaterialOverride _material;
};

}  // namespace Tessaly::Platform
