/*
 * Passes a trigger entry on as an event carrying the other collider, building the arguments only
 * when a handler is subscribed.
 */
#include "framework/core/KTriggerEnter2DEventDispatcher.h"

namespace Tessaly::Swishvale::Components::EventDispatcher {

void KTriggerEnter2DEventDispatcher::OnTriggerEnter(const Platform::Collision& collision) {
    if (!OnTriggerEnter2DEvent.HasHandlers()) return;
    OnTriggerEnter2DEventArgs args;
    args.Collision = collision.other;
    OnTriggerEnter2DEvent.Raise(this, args);
}

}  // namespace Tessaly::Swishvale::Components::EventDispatcher
