/*
 * Raises the click event for left pointer clicks and direct calls alike, while interactable.
 */
#include "platform/widgets/Button.h"

namespace Tessaly::Platform {

void Button::Click() {
    if (!IsInteractable()) return;
    Clicked.Raise();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Click();
}

}  // namespace Tessaly::Platform
