#pragma once

#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/LobbyModel.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Platform {
class Canvas;
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Application::Managers {
class PopupArea;
}

namespace Tessaly::Swishvale::Matchmaking {
class MatchmakingMenuView;
}

class OverlayArea;

namespace Tessaly::Swishvale::Lobby {

class HomeMenuView;
class MenuBarUI;
class ProfileMenuView;
class SettingsMenuView;
class ProfileBarUI;

// The lobby's root view "LobbyView" on a 1920 x 1080 canvas: the tab views (Home, Profile,
// Matchmaking, Settings, then the tabs declared for the lobby: Cards and Free TV), the
// store's backdrop with the menu declared for it (the store menu), the top bars and the
// bottom menu bar in their containers, the popup layer with its area, its container of the
// scene's popups, the parts declared for the layer (the tutorial reward's coin and gem
// flight) and the loading overlay, and the tutorial layer with the parts declared for it (the
// tutorial's overlay). Showing it sets the layers up on the main camera, inits the declared
// parts of the tutorial layer, then those of the popup layer, and hands the popup container
// to the popup manager; hiding it de-inits the same parts in the same order and hides both
// bars.
class LobbyView : public Tessaly::Mvc::KView<LobbyModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LobbyView"

    static constexpr const char* POPUP_SORTING_LAYER = "Popup";
    static constexpr int POPUP_CANVAS_ORDER = 90;
    static constexpr const char* TUTORIAL_SORTING_LAYER = "Tutorial";
    static constexpr int TUTORIAL_CANVAS_ORDER = 90;
    // The bars' layer, over the tabs.
    static constexpr const char* BAR_SORTING_LAYER = "Lobby";
    static constexpr int BAR_CANVAS_ORDER = 50;
    // The popup layer's container of the scene's popups.
    static constexpr const char* POPUP_CONTAINER = "PopupContainer";

    // Raised (sender the view, empty arguments) when the top bar's connect button is clicked
    // and somebody listens.
    Core::KEventHandler<> OnProfileBarBtnConnectClickedEvent;

    struct SceneReferences {
        Lobby::HomeMenuView* HomeMenuView = nullptr;
        Lobby::ProfileMenuView* ProfileMenuView = nullptr;
        Matchmaking::MatchmakingMenuView* MatchmakingMenuView = nullptr;
        Lobby::SettingsMenuView* SettingsMenuView = nullptr;
        Application::Managers::PopupArea* PopupArea = nullptr;
        std::vector<Platform::Transform*> PopupContainers;
        ::OverlayArea* OverlayArea = nullptr;
        // The bars' containers are what the safe-area rule places; the bars are built in them.
        Platform::SceneObject* MenuBarUIContainer = nullptr;
        Lobby::MenuBarUI* MenuBarUI = nullptr;
        Platform::SceneObject* ProfileBarUIContainer = nullptr;
        Lobby::ProfileBarUI* ProfileBarUI = nullptr;
        Platform::Canvas* PopupScaleCanvas = nullptr;
        Platform::Canvas* TutorialScaleCanvas = nullptr;
        // Every other canvas of the lobby.
        std::vector<Platform::Canvas*> Canvases;
        Platform::SceneObject* StoreBackgroundContainer = nullptr;
        // The parts declared for the lobby, as placed (tabs, store backdrop, popup layer,
        // tutorial layer).
        std::vector<Tessaly::UI::ScreenPartRegistry::PlacedPart> Parts;
    };
    // --- scene references, set by the template ---
    void SetSceneReferences(const SceneReferences& references);

    Lobby::HomeMenuView* HomeMenuView() const { return _homeMenuView.Get(); }
    Matchmaking::MatchmakingMenuView* MatchmakingMenuView() const { return _matchmakingMenuView.Get(); }
    Lobby::ProfileMenuView* ProfileMenuView() const { return _profileMenuView.Get(); }
    Lobby::SettingsMenuView* SettingsMenuView() const { return _settingsMenuView.Get(); }
    Lobby::MenuBarUI* MenuBarUI() const { return _menuBarUI.Get(); }
    Lobby::ProfileBarUI* ProfileBarUI() const { return _profileBarUI.Get(); }
    Platform::SceneObject* MenuBarUIContainer() const { return _menuBarUIContainer.Get(); }
    Platform::SceneObject* ProfileBarUIContainer() const { return _profileBarUIContainer.Get(); }
    Platform::SceneObject* StoreBackgroundContainer() const { return _storeBackgroundContainer.Get(); }
    // The object placed for a part declared for the lobby; nullptr when none was placed.
    Platform::SceneObject* PlacedObject(
        const Tessaly::UI::ScreenPartRegistry::Declaration& declaration) const;
    Platform::Canvas* PopupScaleCanvas() const { return _popupScaleCanvas.Get(); }
    Platform::Canvas* TutorialScaleCanvas() const { return _tutorialScaleCanvas.Get(); }

    // Activates or deactivates the backdrop behind the store.
    void SetStoreBackgroundState(bool active);
    // False hides the menu bar; true shows it when it is hidden.
    void SetMenuBarUIContainerState(bool active);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void ApplyCanvasSettings();
    // With the safe area spanning the screen's height, the top bar's container sits at the top
    // edge of the camera's view and the menu bar's at the bottom edge (world units); else both
    // keep their layout.
    void SetBarPositions();
    std::vector<Platform::Transform*> PopupContainers() const;
    // Init or DeInit on the declared parts the view drives, of the tutorial layer then the popup layer.
    void InitParts();
    void DeInitParts();
    void OnProfileBarBtnConnectClicked(Core::KEventSender sender, const Core::KEventArgs& e);

    Platform::Weak<Lobby::HomeMenuView> _homeMenuView;
    Platform::Weak<Matchmaking::MatchmakingMenuView> _matchmakingMenuView;
    Platform::Weak<Lobby::ProfileMenuView> _profileMenuView;
    Platform::Weak<Lobby::SettingsMenuView> _settingsMenuView;
    Platform::Weak<Application::Managers::PopupArea> _popupArea;
    std::vector<Platform::Weak<Platform::SceneObject>> _popupContainerList;
    Platform::Weak<::OverlayArea> _overlayArea;
    Platform::Weak<Platform::SceneObject> _menuBarUIContainer;
    Platform::Weak<Lobby::MenuBarUI> _menuBarUI;
    Platform::Weak<Platform::SceneObject> _profileBarUIContainer;
    Platform::Weak<Lobby::ProfileBarUI> _profileBarUI;
    Platform::Weak<Platform::Canvas> _popupScaleCanvas;
    Platform::Weak<Platform::Canvas> _tutorialScaleCanvas;
    std::vector<Platform::Weak<Platform::Canvas>> _canvasList;
    Platform::Weak<Platform::SceneObject> _storeBackgroundContainer;
    Platform::Subscriptions _subscriptions;
    std::vector<Tessaly::UI::ScreenPartRegistry::PlacedPart> _parts;
};

}  // namespace Tessaly::Swishvale::Lobby
