/*
 * Turns each call into one event and keeps no record of whether the overlay is showing, so
 * repeated calls raise repeated events.
 */
#include "ui/popups/OverlayManager.h"

#include "framework/core/KExtensions.h"

namespace Tessaly::Swishvale::Application::Managers {

void OverlayManager::ShowLoadingOverlay() {
    Extensions::KExtensions::Raise(OnShowOverlayEvent, this, ShowOverlayEventArgs(LOADING_OVERLAY));
}

void OverlayManager::HideLoadingOverlay() {
    Extensions::KExtensions::Raise(OnHideOverlayEvent, this, HideOverlayEventArgs{});
}

}  // namespace Tessaly::Swishvale::Application::Managers
