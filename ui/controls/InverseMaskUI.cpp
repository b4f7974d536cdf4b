/*
 * Draws an image with a rectangular hole by covering the area around the hole with separate
 * rectangles. SetMaskWindow names the hole, and Record reads the window's screen bounds anew on
 * each call.
 */
#include "ui/controls/InverseMaskUI.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Swishvale::Components::UI {

Platform::MaterialOverride InverseMaskUI::GetMaterialForRendering() const {
    Platform::MaterialOverride copy = Material();
    copy.floats[STENCIL_COMP] = STENCIL_NOT_EQUAL;
    return copy;
}

void InverseMaskUI::SetMaskWindow(Platform::RectTransform* window) {
    _window = Platform::Weak<Platform::RectTransform>(window);
}

void InverseMaskUI::Record(Platform::DrawList& list, const Platform::RectScreenMap& map) {
    Platform::RectTransform* window = _window.Get();
    if (window == nullptr || !window->Object().ActiveInHierarchy()) return Image::Record(list, map);
    // The window in this image's local units; the dimming is never turned, so the strips
    // stay axis-aligned with it.
    const Platform::DrawRect screen = window->ScreenBounds();
    // Either corner may come out as the lower one after unmapping, hence the min and max below.
    const Platform::Vec2 a = map.Unmap({screen.x, screen.y});
    const Platform::Vec2 b = map.Unmap({screen.x + screen.w, screen.y + screen.h});
    const Platform::DrawRect r = DrawnRect();
    const float x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
    // Clamping keeps the hole inside the image. With the image at 0 to 100 and the window at 60 to
    // 140, the hole is 60 to 100 and the right strip has no width, so it is skipped.
    const float wx0 = std::clamp(std::min(a.x, b.x), x0, x1), wx1 = std::clamp(std::max(a.x, b.x), x0, x1);
    const float wy0 = std::clamp(std::min(a.y, b.y), y0, y1), wy1 = std::clamp(std::max(a.y, b.y), y0, y1);
    // The side strips cover only the hole's height, so no strip overlaps another and a translucent
    // colour is not laid on twice.
    const Platform::DrawRect strips[] = {
        {x0, y0, r.w, wy0 - y0},          // below the window
        {x0, wy1, r.w, y1 - wy1},         // above it
        {x0, wy0, wx0 - x0, wy1 - wy0},   // left of it
        {wx1, wy0, x1 - wx1, wy1 - wy0},  // right of it
    };
    for (const Platform::DrawRect& s : strips) {
        if (s.w <= 0.0f || s.h <= 0.0f) continue;
        const Platform::Vec2 centre{s.x + s.w / 2, s.y + s.h / 2};
        Stamp(list.Rect(Platform::DrawSpace::Screen, map.Map(centre),
                        {s.w * map.ScaleX(), s.h * map.ScaleY()}, DrawnColor(), map.Rotation()));
    }
}

}  // namespace Tessaly::Swishvale::Components::UI
