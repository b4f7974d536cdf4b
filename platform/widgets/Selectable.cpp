/*
 * Turns pointer events and interactability into one of four states, tints the target graphic to
 * match and announces changes of the pressed state. The event handlers only set flags and call
 * RefreshState, which derives everything from those flags. OnLateUpdate repeats the refresh each
 * frame, because a canvas group or the object's active state can change without a call to this
 * class.
 */
#include "platform/widgets/Selectable.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"

namespace Tessaly::Platform {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Object());
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    // RefreshState leaves the tint alone in this mode, so the last state's colour would otherwise
    // stay on the graphic.
    if (transition == Transition::None)
        if (Graphic* g = TargetGraphic()) g->SetTint(Color::White());
    RefreshState();
}

void Selectable::SetColors(const Colors& colors) {
    _colors = colors;
    RefreshState();
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = _target.Get()) return g;
    return Object().Get<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The outgoing graphic gets its neutral tint back before the switch, as later refreshes no
    // longer reach it.
    if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetTint(Color::White());
    _target = Weak<Graphic>(graphic);
    RefreshState();
}

bool Selectable::IsPressed() const {
    // Leaving the control keeps _pointerDown, so sliding back on with the button held presses it
    // again.
    return _pointerDown && _pointerInside && IsInteractable();
}

Selectable::State Selectable::CurrentState() const {
    // The order decides: disabled hides every pointer state, and pressed is tested before
    // highlighted because a pressed control also has the pointer inside.
    if (!IsInteractable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::RefreshState() {
    if (_transition == Transition::ColorTint) {
        if (Graphic* g = TargetGraphic()) {
            switch (CurrentState()) {
                case State::Normal:
                    g->SetTint(_colors.normal);
                    break;
                case State::Highlighted:
                    g->SetTint(_colors.highlighted);
                    break;
                case State::Pressed:
                    g->SetTint(_colors.pressed);
                    break;
                case State::Disabled:
                    g->SetTint(_colors.disabled);
                    break;
            }
        }
    }
    bool pressed = IsPressed();
    if (pressed != _wasPressed) {
        // Stored before raising, so a listener that triggers another refresh does not get the same
        // change twice.
        _wasPressed = pressed;
        PressedChanged.Raise(pressed);
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pointerDown = false;
    RefreshState();
}

void Selectable::OnSelect() {
    // Selection does not affect CurrentState, so no refresh is needed.
    _selected = true;
}

void Selectable::OnDeselect() {
    _selected = false;
}

void Selectable::OnEnable() {
    RefreshState();
}

void Selectable::OnDisable() {
    // A disabled control may miss the exit and release events, so the flags are cleared here;
    // listeners still get the closing false if it was pressed.
    _pointerInside = _pointerDown = _selected = false;
    if (_wasPressed) {
        _wasPressed = false;
        PressedChanged.Raise(false);
    }
    if (_transition == Transition::ColorTint)
        if (Graphic* g = TargetGraphic()) g->SetTint(_colors.normal);
}

void Selectable::OnLateUpdate() {
    RefreshState();
}

}  // namespace Tessaly::Platform
