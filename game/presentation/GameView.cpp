#include "game/presentation/GameView.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "game/presentation/cards/GameplayCardControllerModule.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationView.h"
#include "game/presentation/scoreboard/ScoreboardView.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "tutorial/application/TutorialHelper.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "GameView";
namespace Analytics = Infrastructure::Services::Analytics;

template <typename T>
Platform::Weak<T> WeakOf(T* target) {
    return target != nullptr ? Platform::Weak<T>(target) : Platform::Weak<T>();
}

void SetCanvas(Platform::Canvas* canvas, Platform::Camera* camera, const char* layer, int order) {
    if (canvas == nullptr) return;
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(order);
}

}  // namespace

void GameView::SetSceneReferences(const SceneReferences& r) {
    _scoreboardView = WeakOf(r.Scoreboard);
    _gameEnd = WeakOf(r.GameEnd);
    _hoopBlockActivationView = WeakOf(r.HoopBlockActivation);
    _gameplayCardControllerModule = WeakOf(r.CardHand);
    _gameplaySettingsMenuUI = WeakOf(r.SettingsMenu);
    _loadingOverlay = WeakOf(r.LoadingOverlay);
    _popupArea = WeakOf(r.PopupArea);
    _popupContainerList.clear();
    for (Platform::Transform* container : r.PopupContainers)
        if (container != nullptr) _popupContainerList.push_back(WeakOf(&container->Owner()));
    _tutorialArea = WeakOf(r.TutorialArea);
    _tutorialUIContainer = WeakOf(r.TutorialUIContainer);
    _scaleCanvas = WeakOf(r.ScaleCanvas);
    _popupScaleCanvas = WeakOf(r.PopupScaleCanvas);
    _overlayScaleCanvas = WeakOf(r.OverlayScaleCanvas);
    _tutorialScaleCanvas = WeakOf(r.TutorialScaleCanvas);
    _canvasList.clear();
    for (Platform::Canvas* canvas : r.Canvases) _canvasList.push_back(WeakOf(canvas));
}

Platform::SceneObject* GameView::ScaleCanvasObject() const {
    Platform::Canvas* canvas = _scaleCanvas.Get();
    return canvas != nullptr ? &canvas->Object() : nullptr;
}

std::vector<Platform::Transform*> GameView::PopupContainers() const {
    std::vector<Platform::Transform*> containers;
    for (const auto& container : _popupContainerList)
        if (Platform::SceneObject* object = container.Get()) containers.push_back(&object->GetTransform());
    return containers;
}

void GameView::OnShow() {
    ApplyCanvasSettings();
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->Init();
    if (auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>()) {
        popups->SetContainer(PopupContainers());
        popups->Init();
    } else {
        Core::Missing(OWNER, "OnShow", "PopupManager");
    }
    Init();
    Core::Missing(OWNER, "OnShow", "TutorialArea, TutorialUIContainer");
}

void GameView::ApplyCanvasSettings() {
    Platform::Camera* camera = Platform::Camera::Main();
    for (const auto& canvas : _canvasList)
        if (Platform::Canvas* c = canvas.Get()) c->SetWorldCamera(camera);
    SetCanvas(_scaleCanvas.Get(), camera, CANVAS_SORTING_LAYER, SCALE_CANVAS_ORDER);
    SetCanvas(_popupScaleCanvas.Get(), camera, CANVAS_SORTING_LAYER, POPUP_CANVAS_ORDER);
    SetCanvas(_overlayScaleCanvas.Get(), camera, CANVAS_SORTING_LAYER, OVERLAY_CANVAS_ORDER);
    SetCanvas(_tutorialScaleCanvas.Get(), camera, TUTORIAL_SORTING_LAYER, TUTORIAL_CANVAS_ORDER);
    // The popup area's overlay is a full-screen image that takes every tap itself, so it
    // needs no collider sized to it.
}

void GameView::Init() {
    if (GameplayCardControllerModule* hand = _gameplayCardControllerModule.Get()) hand->Show();
    if (GameplaySettingsMenuUI* menu = _gameplaySettingsMenuUI.Get()) {
        auto data = std::make_shared<GameplaySettingsMenuUIData>();
        data->QuitButtonClicked = [view = Platform::Weak<GameView>(this)] {
            if (GameView* self = view.Get()) self->BtnQuitClicked();
        };
        menu->SetData(data);
        menu->Show();
    }
    if (Application::Helpers::TutorialHelper::IsPartInProgress(Common::TutorialPartId::PlayNormalMode, OWNER)) {
        Analytics::FirebaseAnalyticEventData_TutorialStep step;
        step.StepId = Analytics::FirebaseAnalyticHelper::Tutorial_Step_11;
        step.StepName = Analytics::FirebaseAnalyticHelper::TutorialIdNamePair().at(step.StepId);
        step.Skip = "False";
        if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "Init")) firebase->TutorialStep(step);
    }
}

void GameView::OnHide() {
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->DeInit();
    if (GameplayCardControllerModule* hand = _gameplayCardControllerModule.Get()) hand->Hide();
    if (GameplaySettingsMenuUI* menu = _gameplaySettingsMenuUI.Get()) menu->Hide();
    Core::Missing(OWNER, "OnHide", "TutorialArea, TutorialUIContainer");
}

void GameView::BtnQuitClicked() {
    auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    if (popups == nullptr) {
        Core::Missing(OWNER, "BtnQuitClicked", "PopupManager");
        return;
    }
    popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(QUIT_GAME_POPUP, {}, true));
}

void GameView::SetLoadingOverlayState(bool active) {
    if (Platform::SceneObject* overlay = _loadingOverlay.Get()) overlay->SetActive(active);
}

}  // namespace Tessaly::Swishvale::Game
