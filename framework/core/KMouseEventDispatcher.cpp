/*
 * Forwards two pointer callbacks to their events, each raised with this component as sender and
 * nothing more to tell.
 */
#include "framework/core/KMouseEventDispatcher.h"

namespace Tessaly::Swishvale::Components::EventDispatcher {

void KMouseEventDispatcher::OnPointerDownOverCollider() {
    OnMouseDownEvent.Raise(this, Core::KEventArgs::Empty());
}

void KMouseEventDispatcher::OnPointerUpAsButton() {
    OnMouseUpAsButtonEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Components::EventDispatcher
