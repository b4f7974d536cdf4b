#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Components::EventDispatcher {

struct OnCollisionEnter2DEventArgs : Core::KEventArgs {
    // The contact as the physics world reported it: the other collider, the first contact
    // point and the relative velocity. Its pointers are valid only while the event is raised.
    Platform::Collision Collision{};
};

// Turns the beginning of a 2D collision on its scene object (or on a collider of the body
// there) into an event, so a controller elsewhere can react. Staying and leaving are not
// reported. Raised directly: with no subscriber nothing happens and nothing is logged.
class KCollisionEnter2DEventDispatcher : public Platform::Behaviour, public Platform::ICollisionReceiver {
public:
    Core::KEventHandler<OnCollisionEnter2DEventArgs> OnCollisionEnter2DEvent;

    void OnCollisionEnter(const Platform::Collision& collision) override;
};

}  // namespace Tessaly::Swishvale::Components::EventDispatcher
