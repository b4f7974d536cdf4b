#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "ui/popups/OverlayEventArgs.h"

namespace Tessaly::Swishvale::Application::Managers {

// Lets any code cover the lobby with the loading overlay while it waits for something,
// without knowing the scene: it only raises events, and the lobby's OverlayArea turns the
// overlay on and off. `Overlay` of the app manager container. There is no counting: two
// shows and one hide leave the overlay hidden. Outside the lobby nobody listens, and each
// raise leaves its "Handler is NULL" warning in the log.
class OverlayManager : public Core::Managers::KManager {
public:
    static constexpr const char* LOADING_OVERLAY = "LoadingOverlay";

    Core::KEventHandler<ShowOverlayEventArgs> OnShowOverlayEvent;
    Core::KEventHandler<HideOverlayEventArgs> OnHideOverlayEvent;

    // Raises OnShowOverlayEvent with "LoadingOverlay", or OnHideOverlayEvent.
    void ShowLoadingOverlay();
    void HideLoadingOverlay();

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}
};

}  // namespace Tessaly::Swishvale::Application::Managers
