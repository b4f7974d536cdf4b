#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Components::EventDispatcher {

struct OnTriggerEnter2DEventArgs : Core::KEventArgs {
    // The other collider (a collider, whatever the name says); valid while the event is raised.
    Platform::Collider* Collision = nullptr;
};

// Turns another collider entering a trigger overlap with its scene object into an event.
// Staying and leaving are not reported. Raised directly: with no subscriber nothing happens.
class KTriggerEnter2DEventDispatcher : public Platform::Behaviour, public Platform::ICollisionReceiver {
public:
    Core::KEventHandler<OnTriggerEnter2DEventArgs> OnTriggerEnter2DEvent;

    void OnTriggerEnter(const Platform::Collision& collision) override;
};

}  // namespace Tessaly::Swishvale::Components::EventDispatcher
