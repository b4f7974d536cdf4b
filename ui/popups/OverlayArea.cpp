/*
 * Switches the loading overlay's object on and off as the overlay manager's events arrive. Init
 * subscribes to both events and DeInit drops both. The overlay is held weakly, so an event that
 * comes after its destruction changes nothing.
 */
#include "ui/popups/OverlayArea.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/popups/OverlayManager.h"

using Tessaly::Swishvale::Application::Managers::HideOverlayEventArgs;
using Tessaly::Swishvale::Application::Managers::OverlayManager;
using Tessaly::Swishvale::Application::Managers::ShowOverlayEventArgs;

void OverlayArea::Init() {
    // Dropping earlier subscriptions first keeps a repeated Init from handling each event twice.
    DeInit();
    // Without the manager the overlay stays as it is.
    OverlayManager* manager =
        Tessaly::Swishvale::App::Need<Tessaly::Swishvale::App::AppManagerSlot::Overlay>("OverlayArea", "Init");
    if (manager == nullptr) return;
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

// The event carries no name to compare, so every hide turns the loading overlay off.
void OverlayArea::OnHideOverlay(Tessaly::Core::KEventSender, const HideOverlayEventArgs&) {
    if (Tessaly::Platform::SceneObject* overlay = _overlayLoading.Get()) overlay->SetActive(false);
}
