/*
 * Passes the end of a popup's show animation on to whoever listens, if anyone.
 */
#include "ui/popups/KPopupAnimEventHandler.h"

namespace Tessaly::UI {

void KPopupAnimEventHandler::OnPopupShowFinished() {
    if (OnPopupShowAnimationFinishedEvent.HasHandlers())
        OnPopupShowAnimationFinishedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::UI
