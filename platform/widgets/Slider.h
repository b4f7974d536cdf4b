#pragma once

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Selectable.h"

namespace Tessaly::Platform {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rect (anchored to cover the
// filled share of its parent) and a handle rect (anchored at the value). Pressing or
// dragging on the slider sets the value from the pointer's place along the track: the
// fill's parent, else the handle's parent, else the slider's own rect.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    RectTransform* FillRect() const { return _fill.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> ValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vec2 screen);
    void RefreshVisuals();
    RectTransform& Track() const;

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Weak<RectTransform> _fill;
    Weak<RectTransform> _handle;
};

}  // namespace Tessaly::Platform
