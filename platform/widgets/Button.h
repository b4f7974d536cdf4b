#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/Selectable.h"

namespace Tessaly::Platform {

// A pressable control. A click (press and release over the button, with no drag taking
// the press away) calls the listeners at once, in the frame of the release, while the
// button is interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> Clicked;

    // Clicks the button as the pointer would; nothing while it is not interactable.
    void Click();

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace Tessaly::Platform
