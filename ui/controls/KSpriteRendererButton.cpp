#include "ui/controls/KSpriteRendererButton.h"

#include "platform/input/PointerInput.h"

namespace Tessaly::Swishvale::Components::UI {

void KSpriteRendererButton::OnPointerDownOverCollider() {
    _pressed = true;
    if (OnButtonClickedEvent.HasHandlers()) OnButtonClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

void KSpriteRendererButton::OnUpdate() {
    if (!_pressed || !Platform::PointerInput::Current().ReleasedThisFrame()) return;
    _pressed = false;
    if (OnButtonReleasedEvent.HasHandlers()) OnButtonReleasedEvent.Raise(this, Core::KEventArgs::Empty());
}

void KSpriteRendererButton::OnDisable() {
    // A press that began before the sprite was hidden has no release to report.
    _pressed = false;
}

}  // namespace Tessaly::Swishvale::Components::UI
