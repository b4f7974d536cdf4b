/*
 * Keeps weak handles to the pieces the template has placed and drives them as the screen shows and
 * hides. SetSceneReferences has to run first, since a piece that was never set or has since been
 * destroyed is simply skipped. Showing goes from canvases to popups, then to the hand and settings
 * menu, and last to the tutorial parts. Clicks on the menu's quit button come back here through a
 * callback and end at the popup manager.
 */
#include "game/presentation/GameView.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/TutorialHelper.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "game/presentation/cards/GameplayCardControllerModule.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationView.h"
#include "game/presentation/scoreboard/ScoreboardView.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "GameView";
namespace Analytics = Infrastructure::Services::Analytics;

void SetCanvas(Platform::Canvas* canvas, Platform::Camera* camera, const char* layer, int order) {
    if (canvas == nullptr) return;
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(order);
}

}  // namespace

// Converts the template's raw pointers into weak handles, so the view owns none of these objects.
// Null popup containers are dropped here, while entries in Canvases are kept as given and checked
// when used.
void GameView::SetSceneReferences(const SceneReferences& r) {
    _scoreboardView = r.Scoreboard;
    _gameEnd = r.GameEnd;
    _hoopBlockActivationView = r.HoopBlockActivation;
    _gameplayCardControllerModule = r.CardHand;
    _gameplaySettingsMenuUI = r.SettingsMenu;
    _loadingOverlay = r.LoadingOverlay;
    _popupArea = r.PopupArea;
    // Cleared first, as is the canvas list below, so a second call replaces the earlier entries
    // instead of adding to them.
    _popupContainerList.clear();
    for (Platform::Transform* container : r.PopupContainers)
        if (container != nullptr)
            _popupContainerList.push_back(Platform::Weak<Platform::SceneObject>(&container->Owner()));
    _tutorialParts = r.TutorialParts;
    _scaleCanvas = r.ScaleCanvas;
    _popupScaleCanvas = r.PopupScaleCanvas;
    _overlayScaleCanvas = r.OverlayScaleCanvas;
    _tutorialScaleCanvas = r.TutorialScaleCanvas;
    _canvasList.clear();
    for (Platform::Canvas* canvas : r.Canvases) _canvasList.emplace_back(canvas);
}

Platform::SceneObject* GameView::ScaleCanvasObject() const {
    Platform::Canvas* canvas = _scaleCanvas.Get();
    return canvas != nullptr ? &canvas->Object() : nullptr;
}

// Returns the containers still alive, in the order they were given. The pointers are raw, so the
// list is built afresh for each show rather than stored.
std::vector<Platform::Transform*> GameView::PopupContainers() const {
    std::vector<Platform::Transform*> containers;
    for (const auto& container : _popupContainerList)
        if (Platform::SceneObject* object = container.Get()) containers.push_back(&object->GetTransform());
    return containers;
}

// The order matters: canvases get their camera before anything is shown on them, and the popup
// manager has its containers before its Init runs. Without a popup manager the rest of the screen
// still comes up.
void GameView::OnShow() {
    ApplyCanvasSettings();
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->Init();
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnShow")) {
        popups->SetContainer(PopupContainers());
        popups->Init();
    }
    Init();
    for (const auto& part : _tutorialParts)
        if (Tessaly::UI::IScreenPart* driven = part.Part.Get()) driven->Init();
}

// Canvases in the general list get only the camera and keep their own sorting. The four named
// layers also get a fixed place: within the "Popup" layer the orders 100, 900 and 10000 stack
// controls, popups and loading overlay. The tutorial's 90 belongs to another sorting layer, so it
// isn't measured against those. The camera is looked up on each show, so a main camera that has
// changed is picked up.
void GameView::ApplyCanvasSettings() {
    Platform::Camera* camera = Platform::Camera::Main();
    for (const auto& canvas : _canvasList)
        if (Platform::Canvas* c = canvas.Get()) c->SetWorldCamera(camera);
    SetCanvas(_scaleCanvas.Get(), camera, CANVAS_SORTING_LAYER, SCALE_CANVAS_ORDER);
    SetCanvas(_popupScaleCanvas.Get(), camera, CANVAS_SORTING_LAYER, POPUP_CANVAS_ORDER);
    SetCanvas(_overlayScaleCanvas.Get(), camera, CANVAS_SORTING_LAYER, OVERLAY_CANVAS_ORDER);
    SetCanvas(_tutorialScaleCanvas.Get(), camera, TUTORIAL_SORTING_LAYER, TUTORIAL_CANVAS_ORDER);
    FitOverlayCollider();
}

void GameView::FitOverlayCollider() {
    // The overlay's image stops taps on the screen's own controls; taps on the court's
    // colliders (the cards) go to the physics world, where this collider, in front of them,
    // catches them while a popup is open.
    if (Application::Managers::PopupArea* area = _popupArea.Get())
        area->FitOverlayCollider(OVERLAY_LAYER, OVERLAY_COLLIDER_Z);
}

void GameView::Init() {
    if (GameplayCardControllerModule* hand = _gameplayCardControllerModule.Get()) hand->Show();
    if (GameplaySettingsMenuUI* menu = _gameplaySettingsMenuUI.Get()) {
        auto data = std::make_shared<GameplaySettingsMenuUIData>();
        // The menu's data holds this callback and may outlive the view; the weak handle turns a
        // late click into nothing instead of a call on a destroyed object.
        data->QuitButtonClicked = [view = Platform::Weak<GameView>(this)] {
            if (GameView* self = view.Get()) self->BtnQuitClicked();
        };
        // Data goes in before Show, so the quit callback is in place once the menu is visible.
        menu->SetData(data);
        menu->Show();
    }
    // Sent on each run of Init, and so on each show, for as long as that tutorial part is in
    // progress.
    if (Application::Helpers::TutorialHelper::IsPartInProgress(Common::TutorialPartId::PlayNormalMode,
                                                               OWNER)) {
        Analytics::AnalyticService::SendTutorialStep(OWNER, "Init",
                                                     Analytics::FirebaseAnalyticHelper::Tutorial_Step_11);
    }
}

// Each piece is checked separately, because during a scene's teardown some may already be gone
// while others still need hiding.
void GameView::OnHide() {
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->DeInit();
    if (GameplayCardControllerModule* hand = _gameplayCardControllerModule.Get()) hand->Hide();
    if (GameplaySettingsMenuUI* menu = _gameplaySettingsMenuUI.Get()) menu->Hide();
    for (const auto& part : _tutorialParts)
        if (Tessaly::UI::IScreenPart* driven = part.Part.Get()) driven->DeInit();
}

void GameView::BtnQuitClicked() {
    auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "BtnQuitClicked");
    if (popups == nullptr) return;
    popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(QUIT_GAME_POPUP, {}, true));
}

// Only switches the object on or off; the overlay's canvas and sorting stay as ApplyCanvasSettings
// left them.
void GameView::SetLoadingOverlayState(bool active) {
    if (Platform::SceneObject* overlay = _loadingOverlay.Get()) overlay->SetActive(active);
}

}  // namespace Tessaly::Swishvale::Game
