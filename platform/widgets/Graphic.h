#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Behaviour.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {

// What the canvas passes down while it records its hierarchy: the canvas groups' alpha
// and the masks' screen clip so far.
struct DrawState {
    float alpha = 1.0f;
    bool clipped = false;
    DrawRect clip;  // screen pixels; meaningful when `clipped`
};

// Something a canvas draws and the pointer can hit: the base of images and texts.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // A multiplier set by colour transitions of selectables; the drawn colour is
    // colour x tint, so the graphic keeps its own colour.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    Color DrawnColor() const { return _color * _tint; }

    // Only ray-cast targets stop the pointer.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform& Rect() const { return RectTransform::Of(Object()); }
    // Intrinsic size for layout, in canvas units; negative on an axis without one.
    virtual Vec2 PreferredSize() const { return {-1.0f, -1.0f}; }
    // The screen point lies on the graphic (masks and groups are the canvas's business).
    bool HitTest(Vec2 screen) const { return Rect().ContainsScreenPoint(screen); }

    // Records the graphic's commands with the state's alpha and clip, named by the
    // object's path. Nothing is recorded when it lies wholly outside the clip.
    void DrawInto(DrawList& list, const DrawState& state);

protected:
    // Records the graphic in Screen space; `map` takes the object's local units (rect
    // space) to screen pixels.
    // Every command Record pushes goes through Stamp, which applies the canvas's alpha and
    // clip and names the source.
    virtual void Record(DrawList& list, const RectScreenMap& map) = 0;
    DrawCommand& Stamp(DrawCommand& command) const;

private:
    const DrawState* _state = nullptr;
    std::string _source;
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace Tessaly::Platform
