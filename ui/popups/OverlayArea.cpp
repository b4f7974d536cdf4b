#include "ui/popups/OverlayArea.h"

#include "app/AppManagerContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/popups/OverlayManager.h"

using Tessaly::Swishvale::Application::Managers::HideOverlayEventArgs;
using Tessaly::Swishvale::Application::Managers::OverlayManager;
using Tessaly::Swishvale::Application::Managers::ShowOverlayEventArgs;

void OverlayArea::Init() {
    DeInit();
    OverlayManager* manager = Tessaly::Swishvale::App::AppManagerContainer::Find<
        Tessaly::Swishvale::App::AppManagerSlot::Overlay>();
    if (manager == nullptr) {
        Tessaly::Platform::Log::Info(
            "OverlayArea: Init: OverlayManager is missing, the overlay stays as it is");
        return;
    }
    _subscriptions.Add(manager->OnShowOverlayEvent, this, &OverlayArea::OnShowOverlay);
    _subscriptions.Add(manager->OnHideOverlayEvent, this, &OverlayArea::OnHideOverlay);
}

void OverlayArea::DeInit() {
    _subscriptions.Clear();
}

void OverlayArea::OnShowOverlay(Tessaly::Core::KEventSender, const ShowOverlayEventArgs& e) {
    if (e.OverlayName != OverlayManager::LOADING_OVERLAY) return;
    if (Tessaly::Platform::SceneObject* overlay = _overlayLoading.Get()) overlay->SetActive(true);
}

void OverlayArea::OnHideOverlay(Tessaly::Core::KEventSender, const HideOverlayEventArgs&) {
    if (Tessaly::Platform::SceneObject* overlay = _overlayLoading.Get()) overlay->SetActive(false);
}
