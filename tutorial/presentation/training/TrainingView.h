#pragma once

#include <vector>

#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "tutorial/presentation/training/TrainingModel.h"

namespace Tessaly::Platform {
class Canvas;
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Application::Managers {
class PopupArea;
}

namespace Tessaly::Swishvale::Game {
class GameplaySettingsMenuUI;
}

namespace Tessaly::Swishvale::Tutorial {

class TrainingGameplayView;

// The training scene's one screen: the play field, the match's in-play menu (open and close,
// sound and music, quit), the snap-assist button, and the scene's popup layer with the quit
// popup. The popup area's overlay lies on the input manager's blocking layer, so a press on
// an open popup starts no drag.
class TrainingView : public Tessaly::Mvc::KView<TrainingModel> {
public:
    // "TrainingView" of the "Training" group.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    static constexpr const char* CANVAS_SORTING_LAYER = "Popup";
    static constexpr int SCALE_CANVAS_ORDER = 100;
    static constexpr int POPUP_CANVAS_ORDER = 1000;
    // In front of the court's colliders, where the pointer's ray meets it first.
    static constexpr float OVERLAY_COLLIDER_Z = -1.0f;
    static constexpr const char* QUIT_POPUP = "QuitTrainingPopup";
    static constexpr const char* BUTTON_CLIP = "CommonButton_SfxAudioData";

    struct SceneReferences {
        TrainingGameplayView* GameplayView = nullptr;
        Game::GameplaySettingsMenuUI* GameplaySettingsMenuUI = nullptr;
        UI::Controls::KButton* BtnHelper = nullptr;
        Application::Managers::PopupArea* PopupArea = nullptr;
        std::vector<Platform::Transform*> PopupContainers;
        Platform::Canvas* ScaleCanvas = nullptr;
        Platform::Canvas* PopupScaleCanvas = nullptr;
        std::vector<Platform::Canvas*> Canvases;
    };
    void SetSceneReferences(const SceneReferences& references);

    TrainingGameplayView* GameplayView() const { return _gameplayView.Get(); }
    Game::GameplaySettingsMenuUI* GameplaySettingsMenuUI() const { return _gameplaySettingsMenuUI.Get(); }
    UI::Controls::KButton* BtnHelper() const { return _btnHelper.Get(); }
    Application::Managers::PopupArea* PopupArea() const { return _popupArea.Get(); }

    void Init() {
        InitUIs();
        InitButtons();
    }
    void InitCanvasSettings();
    void InitUIs();
    // The assist button's look follows the snap assistance: normal while on, disabled while off.
    void InitButtons();
    void OnBtnHelperClicked();
    void BtnQuitClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    std::vector<Platform::Transform*> PopupContainers() const;
    void PlaceAssistButton();

    Platform::Weak<TrainingGameplayView> _gameplayView;
    Platform::Weak<Game::GameplaySettingsMenuUI> _gameplaySettingsMenuUI;
    Platform::Weak<UI::Controls::KButton> _btnHelper;
    Platform::Weak<Application::Managers::PopupArea> _popupArea;
    std::vector<Platform::Weak<Platform::SceneObject>> _popupContainerList;
    Platform::Weak<Platform::Canvas> _scaleCanvas;
    Platform::Weak<Platform::Canvas> _popupScaleCanvas;
    std::vector<Platform::Weak<Platform::Canvas>> _canvasList;
    bool _helperListening = false;
    bool _assistMirrored = false;
};

}  // namespace Tessaly::Swishvale::Tutorial
