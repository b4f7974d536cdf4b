#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "ui/popups/PopupManagerEventArgs.h"

namespace Tessaly::Platform {
class Image;
}

namespace Tessaly::Swishvale::Application::Managers {

class PopupManager;

// The dimming overlay behind open popups, on the lobby, match and training views: on while
// any popup is open, off once the last one has hidden. The view calls Init when it shows
// and DeInit when it hides; the popup manager is the app manager container's `Popup`.
class PopupArea : public Platform::Behaviour {
public:
    Platform::Image* ImgOverlaySafeArea() const { return _imgOverlaySafeArea.Get(); }
    // --- scene reference, set by the view's template ---
    void SetImgOverlaySafeArea(Platform::Image* image) { _imgOverlaySafeArea = image; }

    // Listens to the popup manager's show and hide events (once, however often called).
    // Without a manager it logs one line and listens to nothing.
    void Init();
    void DeInit();
    // Gives the overlay's image a trigger box of its rectangle's size on the physics layer
    // `layer` (made one that collides with nothing), `z` in front of the camera's other
    // colliders: the pointer's ray-casts then meet the overlay while a popup is open.
    void FitOverlayCollider(const char* layer, float z);

private:
    void OnShowPopup(Core::KEventSender sender, const OnPopupShowEventArgs& e);
    void OnHidePopup(Core::KEventSender sender, const OnPopupHideEventArgs& e);
    void SetOverlayActive(bool active);

    Platform::Weak<Platform::Image> _imgOverlaySafeArea;
    // The manager Init subscribed to; a hidden popup asks it whether another is still open.
    Platform::Weak<PopupManager> _manager;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
