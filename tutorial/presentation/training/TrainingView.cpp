/*
 * Runs the training screen's widgets: canvases, popup layer, in-play menu and snap-assist button.
 * Showing sets the canvases up, hands the popup containers to the app's popup manager, then fills
 * the menu and dresses the button. Clicks go to the ball module or open the quit popup. Scene
 * parts are held weakly, so each use resolves them again and skips those that have gone.
 */
#include "tutorial/presentation/training/TrainingView.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/audio/HapticPreset.h"
#include "game/application/input/InputManager.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "game/presentation/settings/GameplaySettingsMenuUIData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayView.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

constexpr const char* OWNER = "TrainingView";

void SetCanvas(Platform::Canvas* canvas, Platform::Camera* camera, const char* layer, int order) {
    if (canvas == nullptr) return;
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(order);
}

}  // namespace

// Takes the template's raw pointers into weak ones. Both lists are emptied first, so a second call
// replaces the parts instead of adding to them. Popup containers are kept by their owning scene
// object, and PopupContainers() goes back from the object to its transform.
void TrainingView::SetSceneReferences(const SceneReferences& r) {
    _gameplayView = r.GameplayView;
    _gameplaySettingsMenuUI = r.GameplaySettingsMenuUI;
    _btnHelper = r.BtnHelper;
    _popupArea = r.PopupArea;
    _popupContainerList.clear();
    for (Platform::Transform* container : r.PopupContainers)
        if (container != nullptr) _popupContainerList.emplace_back(&container->Owner());
    _scaleCanvas = r.ScaleCanvas;
    _popupScaleCanvas = r.PopupScaleCanvas;
    _canvasList.clear();
    for (Platform::Canvas* canvas : r.Canvases) _canvasList.emplace_back(canvas);
}

// Built afresh on each call, so containers destroyed since SetSceneReferences drop out of the
// result.
std::vector<Platform::Transform*> TrainingView::PopupContainers() const {
    std::vector<Platform::Transform*> containers;
    for (const auto& container : _popupContainerList)
        if (Platform::SceneObject* object = container.Get()) containers.push_back(&object->GetTransform());
    return containers;
}

// --- life ---

void TrainingView::OnShow() {
    InitCanvasSettings();
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->Init();
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnShow")) {
        // The containers are set before Init, so the popup manager already has this scene's when
        // it initializes.
        popups->SetContainer(PopupContainers());
        popups->Init();
    }
    InitUIs();
    InitButtons();
    // Placed on each show because the player's hoop side is read anew and may differ from the last
    // time.
    PlaceAssistButton();
}

void TrainingView::OnHide() {
    if (Application::Managers::PopupArea* area = _popupArea.Get()) area->DeInit();
    if (Game::GameplaySettingsMenuUI* menu = _gameplaySettingsMenuUI.Get()) menu->Hide();
}

void TrainingView::OnAddEvents() {
    // Removing first keeps this view at one click listener, however often events are added.
    OnRemoveEvents();
    if (UI::Controls::KButton* helper = _btnHelper.Get()) {
        // The button may outlive the view, so the listener holds a weak reference and a late click
        // does nothing.
        helper->AddOnClickListener([self = Platform::Weak<TrainingView>(this)] {
            if (TrainingView* view = self.Get()) view->OnBtnHelperClicked();
        });
        _helperListening = true;
    }
}

void TrainingView::OnRemoveEvents() {
    // RemoveOnClickListener names no listener, so the flag limits the call to the case where this
    // view has added one.
    if (!_helperListening) return;
    _helperListening = false;
    if (UI::Controls::KButton* helper = _btnHelper.Get()) helper->RemoveOnClickListener();
}

void TrainingView::InitCanvasSettings() {
    Platform::Camera* camera = Platform::Camera::Main();
    for (const auto& canvas : _canvasList)
        if (Platform::Canvas* c = canvas.Get()) c->SetWorldCamera(camera);
    // The popup canvas gets order 1000 against 100 on the same sorting layer, which puts popups
    // above the menu and the assist button.
    SetCanvas(_scaleCanvas.Get(), camera, CANVAS_SORTING_LAYER, SCALE_CANVAS_ORDER);
    SetCanvas(_popupScaleCanvas.Get(), camera, CANVAS_SORTING_LAYER, POPUP_CANVAS_ORDER);
    // Presses on an open popup meet the overlay on the input manager's blocking layer.
    if (Application::Managers::PopupArea* area = _popupArea.Get())
        area->FitOverlayCollider(Game::InputManager::INPUT_BLOCKER_LAYER, OVERLAY_COLLIDER_Z);
}

void TrainingView::PlaceAssistButton() {
    // The assist button stands in the bottom corner away from the player's hoop, as the in-play
    // menu mirrors itself for a player on the right.
    UI::Controls::KButton* helper = _btnHelper.Get();
    const bool mirrored = TutorialFieldLookups::PlayerHoopSide() == Common::HoopSide::Right;
    // MirrorX is applied on a change of side only. The button starts unmirrored: a first show with
    // the hoop on the right mirrors it, a second with the same side returns here, and a later one
    // with the hoop on the left mirrors it back. Without the remembered flag each show would flip
    // it again.
    if (helper == nullptr || mirrored == _assistMirrored) return;
    _assistMirrored = mirrored;
    Platform::SceneObject* canvas = helper->Object().Parent();
    // The shadow is a sibling of the button, not its child, so it is found through the parent by
    // name and mirrored separately.
    for (Platform::SceneObject* object :
         {&helper->Object(),
          canvas != nullptr ? canvas->FindChild(helper->Object().Name() + "Shadow") : nullptr})
        if (object != nullptr) UI::Controls::ScreenBuilder::MirrorX(Platform::RectTransform::Of(*object));
}

void TrainingView::InitUIs() {
    Game::GameplaySettingsMenuUI* menu = _gameplaySettingsMenuUI.Get();
    if (menu == nullptr) return;
    auto data = std::make_shared<Game::GameplaySettingsMenuUIData>();
    data->QuitButtonClicked = [self = Platform::Weak<TrainingView>(this)] {
        if (TrainingView* view = self.Get()) view->BtnQuitClicked();
    };
    // The data goes in before Show, so the menu has its quit callback when it appears.
    menu->SetData(data);
    menu->Show();
}

void TrainingView::InitButtons() {
    UI::Controls::KButton* helper = _btnHelper.Get();
    if (helper == nullptr) return;
    const TrainingBallModule* ball = TrainingManagerContainer::Find<TrainingManagerSlot::Ball>();
    // Clickable either way: only the look changes.
    helper->SetDisable(ball != nullptr && !ball->AllowSnap());
}

void TrainingView::OnBtnHelperClicked() {
    App::Feedback::PlayClip(OWNER, BUTTON_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnHelperClicked", Services::Haptic::HapticPreset::SoftImpact);
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "OnBtnHelperClicked"))
        ball->ReverseAllowSnap();
    // The look is read back from the module instead of being flipped here, so the two cannot drift
    // apart. If the module was missing, nothing was reversed.
    InitButtons();
}

void TrainingView::BtnQuitClicked() {
    auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "BtnQuitClicked");
    if (popups == nullptr) return;
    // Quitting only opens the popup; the screen and the managers stay as they are.
    popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(QUIT_POPUP, {}, true));
}

}  // namespace Tessaly::Swishvale::Tutorial
