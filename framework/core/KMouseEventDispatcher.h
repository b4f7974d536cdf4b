#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/physics/IPointerReceiver.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Components::EventDispatcher {

// Turns taps on its object's collider into events, both with empty arguments: a press over
// the collider, and a release over the same collider the press began on (a release
// elsewhere says nothing). Raised directly: with no subscriber nothing happens.
class KMouseEventDispatcher : public Platform::Behaviour, public Platform::IPointerReceiver {
public:
    Core::KEventHandler<> OnMouseDownEvent;
    Core::KEventHandler<> OnMouseUpAsButtonEvent;

    void OnPointerDownOverCollider() override;
    void OnPointerUpAsButton() override;
};

}  // namespace Tessaly::Swishvale::Components::EventDispatcher
