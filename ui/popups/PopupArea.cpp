#include "ui/popups/PopupArea.h"

#include "app/AppManagerContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {

void PopupArea::Init() {
    DeInit();
    PopupManager* manager = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    if (manager == nullptr) {
        Platform::Log::Info("PopupArea: Init: PopupManager is missing, the overlay stays as it is");
        return;
    }
    manager->OnShowPopupEvent.Add(this, &PopupArea::OnShowPopup);
    manager->OnHidePopupEvent.Add(this, &PopupArea::OnHidePopup);
    _manager = manager;
}

void PopupArea::DeInit() {
    if (PopupManager* manager = _manager.Get()) {
        manager->OnShowPopupEvent.Remove(this, &PopupArea::OnShowPopup);
        manager->OnHidePopupEvent.Remove(this, &PopupArea::OnHidePopup);
    }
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
