#pragma once

#include <memory>

#include "app/AppSceneChangedEventArgs.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Application::Managers {
class PopupArea;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Matchmaking {
class MatchmakingMenuController;
}  // namespace Tessaly::Swishvale::Matchmaking

namespace Tessaly::Swishvale::Lobby {

// Brings the lobby scene up and down until its own initializer and root screen exist, and
// then goes. On creation it starts the scene's lobby manager (Init, Launch) and makes the
// matchmaking menu, hidden. On the first frame it marks the app as in the lobby, hands the
// scene's popup container to the popup manager, shows the tab the lobby manager is on and
// ends the scene transition. After every lobby-state event it shows that tab again: the
// play-area menu on Home, the matchmaking menu (with a freshly filled model) on
// Matchmaking, nothing on the others. When another scene is loaded it ends the lobby
// manager and lets its menus go.
class PlayAreaMenuController;

class LobbyTemporaryHost : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "LobbyTemporaryHost";

    LobbyTemporaryHost();
    ~LobbyTemporaryHost() override;

    Matchmaking::MatchmakingMenuController* MatchmakingMenuController() const {
        return _matchmakingMenuController.get();
    }
    Lobby::PlayAreaMenuController* PlayAreaMenuController() const { return _playAreaMenuController.get(); }

    // --- scene references, set by the scene builder ---
    void SetSceneReferences(Platform::SceneObject* popupContainer,
                            Application::Managers::PopupArea* popupArea);

    void OnAppSceneChanged(Core::KEventSender sender, const App::AppSceneChangedEventArgs& e);

protected:
    void OnCreate() override;
    void OnStart() override;

    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void CreateMatchmakingMenu();
    void CreatePlayAreaMenu();
    void SetUpPopups();
    void OnLobbyStateChanged(Core::KEventSender sender, const LobbyMenuChangedEventArgs& e);
    // Hides every tab this host shows, then shows `menu`'s.
    void SetLobbyMenuState(LobbyMenu menu);
    // The Home tab: its play-area menu.
    void ShowPlayAreaMenu();
    void ShowMatchmakingMenu();

    Platform::Weak<Platform::SceneObject> _popupContainer;
    Platform::Weak<Application::Managers::PopupArea> _popupArea;
    std::unique_ptr<Matchmaking::MatchmakingMenuController> _matchmakingMenuController;
    std::unique_ptr<Lobby::PlayAreaMenuController> _playAreaMenuController;
};

}  // namespace Tessaly::Swishvale::Lobby
