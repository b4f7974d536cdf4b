#pragma once

#include <vector>

#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/GameModel.h"
#include "platform/core/Lifetime.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Platform {
class Canvas;
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Application::Managers {
class PopupArea;
}

namespace Tessaly::Swishvale::Game {

class GameHoopBlockActivationView;
class GameplayCardControllerModule;
class GameplaySettingsMenuUI;
class ScoreboardView;

// The match screen's view "GameView": the scene's canvases, the popup area and containers
// (the quit popup and the error popup), the loading overlay shown while an advert is
// prepared, the scoreboard, the card hand, the settings menu, the hoop-block button and the
// slot of the match-end screen, and the tutorial layer with the parts declared for it (the
// tutorial's overlay), which it inits after its own parts as it shows and de-inits last as it
// hides. The court's play field is placed under it by the controller.
class GameView : public Tessaly::Mvc::KView<GameModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GameView"
    static constexpr const char* QUIT_GAME_POPUP = "QuitGamePopup";

    // The layers of the screen, each on the main camera.
    static constexpr const char* CANVAS_SORTING_LAYER = "Popup";
    static constexpr int SCALE_CANVAS_ORDER = 100;
    static constexpr int POPUP_CANVAS_ORDER = 900;
    static constexpr int OVERLAY_CANVAS_ORDER = 10000;
    static constexpr const char* TUTORIAL_SORTING_LAYER = "Tutorial";
    static constexpr int TUTORIAL_CANVAS_ORDER = 90;
    // The popup overlay's tap catcher: a layer that touches nothing, nearer the camera than
    // the court's colliders.
    static constexpr const char* OVERLAY_LAYER = "PopupOverlay";
    static constexpr float OVERLAY_COLLIDER_Z = -1.0f;

    struct SceneReferences {
        ScoreboardView* Scoreboard = nullptr;
        // Where the match-end screen is placed; empty until that screen exists.
        Platform::SceneObject* GameEnd = nullptr;
        GameHoopBlockActivationView* HoopBlockActivation = nullptr;
        GameplayCardControllerModule* CardHand = nullptr;
        GameplaySettingsMenuUI* SettingsMenu = nullptr;
        Platform::SceneObject* LoadingOverlay = nullptr;
        Application::Managers::PopupArea* PopupArea = nullptr;
        std::vector<Platform::Transform*> PopupContainers;
        // The parts declared for the tutorial layer, as placed.
        std::vector<Tessaly::UI::ScreenPartRegistry::PlacedPart> TutorialParts;
        Platform::Canvas* ScaleCanvas = nullptr;
        Platform::Canvas* PopupScaleCanvas = nullptr;
        Platform::Canvas* OverlayScaleCanvas = nullptr;
        Platform::Canvas* TutorialScaleCanvas = nullptr;
        // Other canvases that need the camera.
        std::vector<Platform::Canvas*> Canvases;
    };
    // --- scene references, set by the template ---
    void SetSceneReferences(const SceneReferences& references);

    ScoreboardView* Scoreboard() const { return _scoreboardView.Get(); }
    Platform::SceneObject* GameEnd() const { return _gameEnd.Get(); }
    GameHoopBlockActivationView* HoopBlockActivationView() const { return _hoopBlockActivationView.Get(); }
    GameplayCardControllerModule* CardHand() const { return _gameplayCardControllerModule.Get(); }
    GameplaySettingsMenuUI* SettingsMenu() const { return _gameplaySettingsMenuUI.Get(); }
    Platform::SceneObject* LoadingOverlay() const { return _loadingOverlay.Get(); }
    // The screen's layer of buttons, meters and tiles.
    Platform::SceneObject* ScaleCanvasObject() const;

    // Shows the card hand and the settings menu (whose quit button opens the quit popup), and
    // reports the tutorial's first match step while that part is in progress.
    void Init();
    // Opens the quit popup at once, without data, with history.
    void BtnQuitClicked();
    void SetLoadingOverlayState(bool active);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    void ApplyCanvasSettings();
    void FitOverlayCollider();
    std::vector<Platform::Transform*> PopupContainers() const;

    Platform::Weak<ScoreboardView> _scoreboardView;
    Platform::Weak<Platform::SceneObject> _gameEnd;
    Platform::Weak<GameHoopBlockActivationView> _hoopBlockActivationView;
    Platform::Weak<GameplayCardControllerModule> _gameplayCardControllerModule;
    Platform::Weak<GameplaySettingsMenuUI> _gameplaySettingsMenuUI;
    Platform::Weak<Platform::SceneObject> _loadingOverlay;
    Platform::Weak<Application::Managers::PopupArea> _popupArea;
    std::vector<Platform::Weak<Platform::SceneObject>> _popupContainerList;
    std::vector<Tessaly::UI::ScreenPartRegistry::PlacedPart> _tutorialParts;
    Platform::Weak<Platform::Canvas> _scaleCanvas;
    Platform::Weak<Platform::Canvas> _popupScaleCanvas;
    Platform::Weak<Platform::Canvas> _overlayScaleCanvas;
    Platform::Weak<Platform::Canvas> _tutorialScaleCanvas;
    std::vector<Platform::Weak<Platform::Canvas>> _canvasList;
};

}  // namespace Tessaly::Swishvale::Game
