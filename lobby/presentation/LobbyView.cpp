/*
 * Holds the lobby scene's references and brings its canvases, bars, parts, popups and overlay up
 * and down together. SetSceneReferences has to run before the view is shown, since OnShow works
 * only on what it stored; a reference that is null or has gone is skipped. Clicks on the profile
 * bar's connect button are passed on as the view's own event, so a listener needs to know only the
 * view. Two setters switch the store backdrop and the menu bar while the view is up.
 */
#include "lobby/presentation/LobbyView.h"

#include <cmath>
#include <limits>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/presentation/home/HomeMenuView.h"
#include "lobby/presentation/menubar/MenuBarUI.h"
#include "lobby/presentation/profile/ProfileMenuView.h"
#include "lobby/presentation/profilebar/ProfileBarUI.h"
#include "lobby/presentation/settings/SettingsMenuView.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "ui/popups/OverlayArea.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbyView";
// The places whose parts the view inits when it shows, in that order.
constexpr Tessaly::UI::ScreenPlace DRIVEN_PLACES[] = {Tessaly::UI::ScreenPlace::LobbyTutorialLayer,
                                                      Tessaly::UI::ScreenPlace::LobbyPopupLayer};

// A canvas the scene did not supply is skipped.
void SetCanvas(Platform::Canvas* canvas, Platform::Camera* camera, const char* layer, int order) {
    if (canvas == nullptr) return;
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(order);
}

}  // namespace

void LobbyView::SetSceneReferences(const SceneReferences& r) {
    _homeMenuView = r.HomeMenuView;
    _matchmakingMenuView = r.MatchmakingMenuView;
    _profileMenuView = r.ProfileMenuView;
    _settingsMenuView = r.SettingsMenuView;
    _popupArea = r.PopupArea;
    // Cleared first, so a second call replaces the old containers instead of adding to them.
    _popupContainerList.clear();
    // The weak reference is to the object that owns the transform, and PopupContainers goes back
    // from it to the transform. Null entries are dropped here, whereas the canvas list below keeps
    // them and skips them on use.
    for (Platform::Transform* container : r.PopupContainers)
        if (container != nullptr)
            _popupContainerList.push_back(Platform::Weak<Platform::SceneObject>(&container->Owner()));
    _overlayArea = r.OverlayArea;
    _menuBarUIContainer = r.MenuBarUIContainer;
    _menuBarUI = r.MenuBarUI;
    _profileBarUIContainer = r.ProfileBarUIContainer;
    _profileBarUI = r.ProfileBarUI;
    _popupScaleCanvas = r.PopupScaleCanvas;
    _tutorialScaleCanvas = r.TutorialScaleCanvas;
    _canvasList.clear();
    for (Platform::Canvas* canvas : r.Canvases) _canvasList.emplace_back(canvas);
    _storeBackgroundContainer = r.StoreBackgroundContainer;
    _parts = r.Parts;
}

// Matches by the declaration's address, so the caller must pass the very declaration the part was
// placed from; an equal copy finds nothing. The result is also nullptr when the placed object has
// gone.
Platform::SceneObject* LobbyView::PlacedObject(
    const Tessaly::UI::ScreenPartRegistry::Declaration& declaration) const {
    for (const auto& part : _parts)
        if (part.Declared == &declaration) return part.Object.Get();
    return nullptr;
}

// The outer loop sets the order: tutorial-layer parts come first, then popup-layer parts, each
// group in its stored order. With parts stored as popup A, tutorial B, popup C, the calls go to B,
// A, C. Parts of other places are left alone.
void LobbyView::InitParts() {
    for (Tessaly::UI::ScreenPlace place : DRIVEN_PLACES)
        for (const auto& part : _parts)
            if (part.Declared->Place == place)
                if (Tessaly::UI::IScreenPart* driven = part.Part.Get()) driven->Init();
}

// Goes through the parts in the same order as InitParts, not in reverse.
void LobbyView::DeInitParts() {
    for (Tessaly::UI::ScreenPlace place : DRIVEN_PLACES)
        for (const auto& part : _parts)
            if (part.Declared->Place == place)
                if (Tessaly::UI::IScreenPart* driven = part.Part.Get()) driven->DeInit();
}

// Containers that have gone are left out, so the list can be shorter than the stored one, or
// empty.
std::vector<Platform::Transform*> LobbyView::PopupContainers() const {
    std::vector<Platform::Transform*> containers;
    for (const auto& container : _popupContainerList)
        if (Platform::SceneObject* object = container.Get()) containers.push_back(&object->GetTransform());
    return containers;
}

void LobbyView::OnShow() {
    ApplyCanvasSettings();
    SetBarPositions();
    if (Lobby::MenuBarUI* bar = _menuBarUI.Get()) bar->Show();
    if (Lobby::ProfileBarUI* bar = _profileBarUI.Get()) bar->Show();
    InitParts();
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->Init();
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnShow")) {
        // The manager gets its containers before its Init, and the popup area is already
        // initialised by then.
        popups->SetContainer(PopupContainers());
        popups->Init();
    }
    if (::OverlayArea* overlay = _overlayArea.Get()) overlay->Init();
}

void LobbyView::ApplyCanvasSettings() {
    Platform::Camera* camera = Platform::Camera::Main();
    // These canvases only get the camera; the two scale canvases below also get a sorting layer
    // and order.
    for (const auto& canvas : _canvasList)
        if (Platform::Canvas* c = canvas.Get()) c->SetWorldCamera(camera);
    SetCanvas(_popupScaleCanvas.Get(), camera, POPUP_SORTING_LAYER, POPUP_CANVAS_ORDER);
    SetCanvas(_tutorialScaleCanvas.Get(), camera, TUTORIAL_SORTING_LAYER, TUTORIAL_CANVAS_ORDER);
}

void LobbyView::SetBarPositions() {
    const Platform::PixelRect safeArea = Platform::Device::SafeArea();
    const double gap = std::abs(static_cast<double>(Platform::Device::ScreenHeight()) - safeArea.height);
    // denorm_min is the smallest positive double, so the test passes only for a gap of exactly 0.
    // With a screen height of 1920 and a safe area of 1920 the bars are moved; with a safe area of
    // 1848 the gap is 72 and they stay where the scene put them.
    if (!(gap < std::numeric_limits<double>::denorm_min())) return;
    Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) return Core::Missing(OWNER, "SetBarPositions", "Main Camera");
    // With a size of 5 the profile bar's container goes to y = 5 and the menu bar's to y = -5; x
    // and z are set to 0 in both.
    const float h = camera->OrthographicSize();
    if (Platform::SceneObject* top = _profileBarUIContainer.Get())
        top->GetTransform().SetPosition({0.0f, h, 0.0f});
    if (Platform::SceneObject* bottom = _menuBarUIContainer.Get())
        bottom->GetTransform().SetPosition({0.0f, -h, 0.0f});
}

void LobbyView::OnHide() {
    // The parts go down first and the bars last, so the bars outlast what was set up after them in
    // OnShow.
    DeInitParts();
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->DeInit();
    if (::OverlayArea* overlay = _overlayArea.Get()) overlay->DeInit();
    if (Lobby::MenuBarUI* bar = _menuBarUI.Get()) bar->Hide();
    if (Lobby::ProfileBarUI* bar = _profileBarUI.Get()) bar->Hide();
}

void LobbyView::OnAddEvents() {
    if (Lobby::ProfileBarUI* bar = _profileBarUI.Get())
        _subscriptions.Add(bar->OnBtnConnectClickedEvent, this, &LobbyView::OnProfileBarBtnConnectClicked);
}

void LobbyView::OnRemoveEvents() {
    // Drops what OnAddEvents added, without needing the bar to be still there.
    _subscriptions.Clear();
}

void LobbyView::OnProfileBarBtnConnectClicked(Core::KEventSender, const Core::KEventArgs&) {
    // Raised with the view as sender and empty arguments; the bar's own are not passed on.
    if (OnProfileBarBtnConnectClickedEvent.HasHandlers())
        OnProfileBarBtnConnectClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

void LobbyView::SetStoreBackgroundState(bool active) {
    if (Platform::SceneObject* background = _storeBackgroundContainer.Get()) background->SetActive(active);
}

// Works through the bar's own Show and Hide and leaves the container object's active state alone.
// A bar that is already visible is not shown a second time, so repeated calls with true have no
// further effect.
void LobbyView::SetMenuBarUIContainerState(bool active) {
    Lobby::MenuBarUI* bar = _menuBarUI.Get();
    if (bar == nullptr) return;
    if (!active)
        bar->Hide();
    else if (!bar->Visible())
        bar->Show();
}

}  // namespace Tessaly::Swishvale::Lobby
