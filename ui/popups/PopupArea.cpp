/*
 * Shows the dimming image when a popup opens, hides it when the manager reports none open, and
 * fits a trigger box to it. Init ties the area to the popup manager and DeInit drops both the
 * subscriptions and the manager reference. FitOverlayCollider needs only the image and can run
 * again to refit the box.
 */
#include "ui/popups/PopupArea.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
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

void PopupArea::FitOverlayCollider(const char* layer, float z) {
    Platform::Image* overlay = ImgOverlaySafeArea();
    if (overlay == nullptr) return;
    Platform::SceneObject& object = overlay->Object();
    // An existing collider is reused: a later call updates z, size and offset but ignores its
    // layer argument.
    auto* collider = object.Get<Platform::BoxCollider>();
    if (collider == nullptr) {
        const int index = Platform::PhysicsWorld::Current().Layers().DefineTapOnly(layer);
        // A negative index leaves the object on its present layer; the collider is still added.
        if (index >= 0) object.SetLayer(index);
        collider = object.AddBehaviour<Platform::BoxCollider>();
        collider->SetTrigger(true);
    }
    Platform::Transform& transform = object.GetTransform();
    const Platform::Vec3 local = transform.LocalPosition();
    transform.SetLocalPosition({local.x, local.y, z});
    const Platform::RectTransform::Corners corners = Platform::RectTransform::Of(object).WorldCorners();
    const Platform::Vec2 bottomLeft = transform.WorldToLocal(corners[0]);
    const Platform::Vec2 topRight = transform.WorldToLocal(corners[2]);
    // Corners 0 and 2 are opposite, so their difference is the size and their midpoint the offset:
    // local (-100, -50) and (300, 150) give 400 by 200, centred at (100, 50).
    collider->SetSize({topRight.x - bottomLeft.x, topRight.y - bottomLeft.y});
    collider->SetOffset({(topRight.x + bottomLeft.x) * 0.5f, (topRight.y + bottomLeft.y) * 0.5f});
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
    // With two popups open, hiding one leaves the overlay on. A manager that no longer exists
    // counts as having none open.
    if (manager == nullptr || !manager->IsPopupOpen()) SetOverlayActive(false);
}

void PopupArea::SetOverlayActive(bool active) {
    if (Platform::Image* image = _imgOverlaySafeArea.Get()) image->Object().SetActive(active);
}

}  // namespace Tessaly::Swishvale::Application::Managers
