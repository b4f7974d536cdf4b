#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::UI {

// Sits on a popup's animated object. The popup's show animation calls OnPopupShowFinished
// from an animation event at its end; the popup (KPopup::AddEvents) listens to the event.
class KPopupAnimEventHandler : public Platform::Behaviour {
public:
    // Raised with the handler as sender and empty arguments; directly, and only when
    // somebody listens (nothing is logged otherwise).
    Core::KEventHandler<> OnPopupShowAnimationFinishedEvent;

    // The animation event's hook.
    void OnPopupShowFinished();
};

}  // namespace Tessaly::UI
