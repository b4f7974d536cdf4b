/*
 * Works out which part of a rect a sprite covers and records it as draw commands. AspectRect fits
 * the sprite's shape into the rect, DrawnRect cuts that down by a linear fill, and Record maps the
 * result to the screen. A radial fill skips the cut and goes from AspectRect to a circle or an
 * arc.
 */
#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>

namespace Tessaly::Platform {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// Asking for the mutable material counts as having one, even if the caller only reads it; the
// const overload leaves the flag alone.
MaterialOverride& Image::Material() {
    _hasMaterial = true;
    return _material;
}

void Image::SetMaterial(MaterialOverride material) {
    _material = std::move(material);
    _hasMaterial = true;
}

void Image::ClearMaterial() {
    _material = {};
    _hasMaterial = false;
}

// Negative means no preference, and Layout::SizesOf skips such values.
Vec2 Image::PreferredSize() const {
    if (_spriteSize.x <= 0 || _spriteSize.y <= 0) return {-1.0f, -1.0f};
    return _spriteSize;
}

DrawRect Image::AspectRect() const {
    DrawRect r = Rect().Rect();
    if (!_preserveAspect || _spriteSize.x <= 0 || _spriteSize.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = _spriteSize.x / _spriteSize.y;
    // A 200x100 rect with a square sprite compares 2 with 1, so the width shrinks to 100 and x
    // moves in by 50.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) / 2, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

DrawRect Image::DrawnRect() const {
    DrawRect r = AspectRect();
    if (_type != Type::Filled || _fillMethod == FillMethod::Radial) return r;
    bool fromEnd = _fillOrigin == FillOrigin::End;
    if (_fillMethod == FillMethod::Horizontal) {
        float w = r.w * _fillAmount;
        return {fromEnd ? r.x + r.w - w : r.x, r.y, w, r.h};
    }
    float h = r.h * _fillAmount;
    return {r.x, fromEnd ? r.y + r.h - h : r.y, r.w, h};
}

void Image::Record(DrawList& list, const RectScreenMap& map) {
    Color color = DrawnColor();
    bool filled = _type == Type::Filled;
    if (filled && _fillAmount <= 0.0f) return;
    if (filled && _fillMethod == FillMethod::Radial) {
        DrawRect r = AspectRect();
        Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        float radius = std::min(r.w, r.h) / 2;
        float scale = std::min(map.ScaleX(), map.ScaleY());
        if (_fillAmount >= 1.0f) {
            Stamp(list.Circle(DrawSpace::Screen, map.Map(centre), radius * scale, color)).sprite = _sprite;
            return;
        }
        // A quarter fill takes 12 segments; the floor of 2 keeps a thin slice bent.
        int segments = std::max(2, static_cast<int>(std::ceil(_fillAmount * 48.0f)));
        float sweep = _fillAmount * 360.0f * (_clockwise ? -1.0f : 1.0f);
        std::vector<Vec2> points;
        for (int i = 0; i <= segments; ++i) {
            // Angles start at 90 degrees, the top, so a clockwise quarter ends at 0 degrees, on
            // the right.
            float angle = (90.0f + sweep * static_cast<float>(i) / static_cast<float>(segments)) * DEG_TO_RAD;
            points.push_back(map.Map(centre + Vec2{std::cos(angle), std::sin(angle)} * (radius / 2)));
        }
        Stamp(list.Line(DrawSpace::Screen, std::move(points), radius * scale, color)).sprite = _sprite;
        return;
    }
    DrawRect r = DrawnRect();
    Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    DrawCommand& c = list.Rect(DrawSpace::Screen, map.Map(centre), {r.w * map.ScaleX(), r.h * map.ScaleY()},
                               color, map.Rotation());
    Stamp(c).sprite = _sprite;
}

}  // namespace Tessaly::Platform
