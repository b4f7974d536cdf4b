/*
 * Turns a physics contact into an event raised within the same call, its arguments record living
 * on the stack only that long.
 */
#include "framework/core/KCollisionEnter2DEventDispatcher.h"

namespace Tessaly::Swishvale::Components::EventDispatcher {

void KCollisionEnter2DEventDispatcher::OnCollisionEnter(const Platform::Collision& collision) {
    if (!OnCollisionEnter2DEvent.HasHandlers()) return;
    OnCollisionEnter2DEventArgs args;
    args.Collision = collision;
    OnCollisionEnter2DEvent.Raise(this, args);
}

}  // namespace Tessaly::Swishvale::Components::EventDispatcher
