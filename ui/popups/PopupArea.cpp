#include "ui/popups/PopupArea.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {

void PopupArea::Init() {
    DeInit();
    // Without the manager the overlay stays as it is.
    PopupManager* manager = App::Need<App::AppManagerSlot::Popup>("PopupArea", "Init");
    if (manager == nullptr) return;
    _subscriptions.Add(manager->OnShowPopupEvent, this, &PopupArea::OnShowPopup);
    _subscriptions.Add(manager->OnHidePopupEvent, this, &PopupArea::OnHidePopup);
    _manager = manager;
}

void PopupArea::DeInit() {
    _subscriptions.Clear();
    _manager = {};
}

void PopupArea::OnShowPopup(Core::KEventSender, const OnPopupShowEventArgs&) {
    SetOverlayActive(true);
}

void PopupArea::OnHidePopup(Core::KEventSender, const OnPopupHideEventArgs&) {
    PopupManager* manager = _manager.Get();
    if (manager == nullptr || !manager->IsPopupOpen()) SetOverlayActive(false);
}

void PopupArea::SetOverlayActive(bool active) {
    if (Platform::Image* image = _imgOverlaySafeArea.Get()) image->Object().SetActive(active);
}

}  // namespace Tessaly::Swishvale::Application::Managers
