#include "lobby/presentation/LobbyView.h"

#include <cmath>
#include <limits>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/presentation/CardsMenuView.h"
#include "framework/core/KMissing.h"
#include "freetv/presentation/FreeTvMenuView.h"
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
#include "store/presentation/StoreView.h"
#include "tutorial/presentation/lobby/TutorialArea.h"
#include "tutorial/presentation/lobby/TutorialRewardPopupCurrencyAnimController.h"
#include "tutorial/presentation/lobby/TutorialUIContainer.h"
#include "ui/popups/OverlayArea.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbyView";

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
    _cardsMenuView = r.CardsMenuView;
    _profileMenuView = r.ProfileMenuView;
    _settingsMenuView = r.SettingsMenuView;
    _freeTvMenuView = r.FreeTvMenuView;
    _popupArea = r.PopupArea;
    _popupContainerList.clear();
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
    _tutorialArea = r.TutorialArea;
    _tutorialUIContainer = r.TutorialUIContainer;
    _canvasList.clear();
    for (Platform::Canvas* canvas : r.Canvases) _canvasList.emplace_back(canvas);
    _storeBackgroundContainer = r.StoreBackgroundContainer;
    _storeView = r.StoreView;
    _tutorialRewardPopupCurrencyAnimController = r.TutorialRewardPopupCurrencyAnimController;
}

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
    if (Tutorial::TutorialArea* area = _tutorialArea.Get()) area->Init();
    if (Tutorial::TutorialUIContainer* overlay = _tutorialUIContainer.Get()) overlay->Init();
    if (auto* flight = _tutorialRewardPopupCurrencyAnimController.Get()) flight->Init();
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->Init();
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnShow")) {
        popups->SetContainer(PopupContainers());
        popups->Init();
    }
    if (::OverlayArea* overlay = _overlayArea.Get()) overlay->Init();
}

void LobbyView::ApplyCanvasSettings() {
    Platform::Camera* camera = Platform::Camera::Main();
    for (const auto& canvas : _canvasList)
        if (Platform::Canvas* c = canvas.Get()) c->SetWorldCamera(camera);
    SetCanvas(_popupScaleCanvas.Get(), camera, POPUP_SORTING_LAYER, POPUP_CANVAS_ORDER);
    SetCanvas(_tutorialScaleCanvas.Get(), camera, TUTORIAL_SORTING_LAYER, TUTORIAL_CANVAS_ORDER);
}

void LobbyView::SetBarPositions() {
    const Platform::PixelRect safeArea = Platform::Device::SafeArea();
    const double gap = std::abs(static_cast<double>(Platform::Device::ScreenHeight()) - safeArea.height);
    if (!(gap < std::numeric_limits<double>::denorm_min())) return;
    Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) return Core::Missing(OWNER, "SetBarPositions", "Main Camera");
    const float h = camera->OrthographicSize();
    if (Platform::SceneObject* top = _profileBarUIContainer.Get())
        top->GetTransform().SetPosition({0.0f, h, 0.0f});
    if (Platform::SceneObject* bottom = _menuBarUIContainer.Get())
        bottom->GetTransform().SetPosition({0.0f, -h, 0.0f});
}

void LobbyView::OnHide() {
    if (Tutorial::TutorialArea* area = _tutorialArea.Get()) area->DeInit();
    if (Tutorial::TutorialUIContainer* overlay = _tutorialUIContainer.Get()) overlay->DeInit();
    if (auto* flight = _tutorialRewardPopupCurrencyAnimController.Get()) flight->DeInit();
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
    _subscriptions.Clear();
}

void LobbyView::OnProfileBarBtnConnectClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (OnProfileBarBtnConnectClickedEvent.HasHandlers())
        OnProfileBarBtnConnectClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

void LobbyView::SetStoreBackgroundState(bool active) {
    if (Platform::SceneObject* background = _storeBackgroundContainer.Get()) background->SetActive(active);
}

void LobbyView::SetMenuBarUIContainerState(bool active) {
    Lobby::MenuBarUI* bar = _menuBarUI.Get();
    if (bar == nullptr) return;
    if (!active)
        bar->Hide();
    else if (!bar->Visible())
        bar->Show();
}

}  // namespace Tessaly::Swishvale::Lobby
