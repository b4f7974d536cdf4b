/*
 * Keeps a number within a range and mirrors it in the anchors of two optional rects. A left press
 * or drag is turned into a fraction of the track, then into a value that ends up in Set, which
 * limits it, stores it, moves the rects and only then tells listeners.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {

void Slider::SetRange(float min, float max) {
    // Bounds may come in either order: SetRange(10, 0) gives 0 to 10. Set needs this, as
    // std::clamp requires the low bound not to exceed the high one.
    _min = std::min(min, max);
    _max = std::max(min, max);
    Set(_value, true);
    // Set returns early when the value survives, yet its share has changed: 5 is half of 0..10 but
    // a quarter of 0..20.
    RefreshVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    RefreshVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range counts as 0 instead of dividing by zero.
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_min + (_max - _min) * normalized);
}

void Slider::SetFillRect(RectTransform* rect) {
    _fill = Weak<RectTransform>(rect);
    RefreshVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handle = Weak<RectTransform>(rect);
    RefreshVisuals();
}

void Slider::Set(float value, bool notify) {
    value = std::clamp(value, _min, _max);
    if (_wholeNumbers) value = std::round(value);
    // Holding the pointer still during a drag therefore raises nothing.
    if (value == _value) return;
    _value = value;
    RefreshVisuals();
    if (notify) ValueChanged.Raise(_value);
}

void Slider::RefreshVisuals() {
    float n = NormalizedValue();
    bool horizontal = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    // Anchors run left to right and bottom to top. At n = 0.3 a reversed fill spans 0.7 to 1 and
    // the handle sits at 0.7.
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    if (RectTransform* fill = _fill.Get()) {
        float from = reversed ? 1.0f - n : 0.0f;
        float to = reversed ? 1.0f : n;
        if (horizontal)
            fill->SetAnchors({from, 0.0f}, {to, 1.0f});
        else
            fill->SetAnchors({0.0f, from}, {1.0f, to});
    }
    if (RectTransform* handle = _handle.Get()) {
        float at = reversed ? 1.0f - n : n;
        if (horizontal)
            handle->SetAnchors({at, 0.0f}, {at, 1.0f});
        else
            handle->SetAnchors({0.0f, at}, {1.0f, at});
    }
}

RectTransform& Slider::Track() const {
    for (RectTransform* part : {_fill.Get(), _handle.Get()})
        if (part)
            if (RectTransform* parent = part->ParentRect()) return *parent;
    return RectTransform::Of(Object());
}

void Slider::SetFromPointer(Vec2 screen) {
    RectTransform& track = Track();
    DrawRect r = track.Rect();
    Vec2 local = track.ScreenToLocal(screen);
    bool horizontal = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    float length = horizontal ? r.w : r.h;
    if (length <= 0.0f) return;
    // With r.x = -100, r.w = 200 and local.x = 50, t is 0.75, or 0.25 after the flip for
    // RightToLeft. A pointer beyond the track gives the nearest end.
    float t = std::clamp(horizontal ? (local.x - r.x) / r.w : (local.y - r.y) / r.h, 0.0f, 1.0f);
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // The value follows the finger from the first movement.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data.position);
}

}  // namespace Tessaly::Platform
