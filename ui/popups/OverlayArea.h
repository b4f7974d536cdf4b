#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "ui/popups/OverlayEventArgs.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Swishvale::Application::Managers {
class OverlayManager;
}

// The lobby view's switch of the loading overlay, driven by the overlay manager's events
// (`Overlay` of the app manager container). The lobby view calls Init when it shows and
// DeInit when it hides; a scene change drops the overlay with the lobby.
class OverlayArea : public Tessaly::Platform::Behaviour {
public:
    // --- scene reference, set by the lobby view's template ---
    void SetOverlayLoading(Tessaly::Platform::SceneObject* overlay) { _overlayLoading = overlay; }
    Tessaly::Platform::SceneObject* OverlayLoading() const { return _overlayLoading.Get(); }

    // Listens to both overlay events (once, however often called). Without an overlay
    // manager it logs one line and listens to nothing.
    void Init();
    void DeInit();

private:
    void OnShowOverlay(Tessaly::Core::KEventSender sender,
                       const Tessaly::Swishvale::Application::Managers::ShowOverlayEventArgs& e);
    void OnHideOverlay(Tessaly::Core::KEventSender sender,
                       const Tessaly::Swishvale::Application::Managers::HideOverlayEventArgs& e);

    Tessaly::Platform::Weak<Tessaly::Platform::SceneObject> _overlayLoading;
    Tessaly::Platform::Subscriptions _subscriptions;
};
