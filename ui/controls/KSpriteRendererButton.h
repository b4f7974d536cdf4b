#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/physics/IPointerReceiver.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Components::UI {

// Makes a sprite in the world (with a collider) pressable: a press on its collider raises
// OnButtonClickedEvent, and the release of that press (wherever the pointer then is) raises
// OnButtonReleasedEvent. Both carry the button as sender and the empty arguments, and are
// raised only when somebody subscribed.
class KSpriteRendererButton : public Platform::Behaviour, public Platform::IPointerReceiver {
public:
    Core::KEventHandler<> OnButtonClickedEvent;
    Core::KEventHandler<> OnButtonReleasedEvent;

    void OnPointerDownOverCollider() override;

protected:
    // The release is read from the pointer, after the press was seen on the collider.
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool _pressed = false;
};

}  // namespace Tessaly::Swishvale::Components::UI
