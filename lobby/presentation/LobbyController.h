#pragma once

#include <memory>
#include <vector>

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "lobby/application/LobbyMenu.h"
#include "lobby/presentation/LobbyModel.h"
#include "lobby/presentation/LobbyView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/screens/IScreenPart.h"
#include "ui/screens/ScreenPartRegistry.h"
#include "ui/screens/ScreenPlace.h"

namespace Tessaly::Swishvale::Matchmaking {
class MatchmakingMenuController;
}

namespace Tessaly::Swishvale::Lobby {

class HomeMenuController;
class ProfileMenuController;
class SettingsMenuController;

// The lobby's root: keeps exactly the tab the lobby manager's LobbyMenu names visible, opens
// and closes the store overlay on the lobby manager's store event and hides the menu bar
// while the store is open. The lobby scene's initializer makes it once per lobby load, shows
// it on the scene's first frame and de-initialises it when another scene is loaded.
//
// Its tabs, in order: Home, Profile, Matchmaking, Settings, the store overlay, then the tabs
// declared for the lobby by their LobbyMenu value (Cards, Free TV). The store overlay is its
// backdrop with the menus declared for it (the store menu's triplet), shown as the overlay
// opens and hidden as it closes; the backdrop is what shows the overlay open. A declared
// menu's controller is made over the view the lobby's template placed for it.
class LobbyController : public Tessaly::Mvc::KController<LobbyModel, LobbyView> {
public:
    LobbyController();
    ~LobbyController() override;

    // The live root controller, from its Init to its DeInit; else nullptr.
    static LobbyController* Instance() { return _instance.Get(); }

    Lobby::HomeMenuController* HomeMenuController() const { return _homeMenuController.get(); }
    Lobby::ProfileMenuController* ProfileMenuController() const { return _profileMenuController.get(); }
    Lobby::SettingsMenuController* SettingsMenuController() const { return _settingsMenuController.get(); }
    Matchmaking::MatchmakingMenuController* MatchmakingMenuController() const {
        return _matchmakingMenuController.get();
    }

    // Hides every tab and the store overlay, then shows the tab of `menu` (the Matchmaking tab
    // with a freshly filled model). The lobby manager's StoreVisibilityState is not changed.
    void SetLobbyMenuState(LobbyMenu menu);
    // Open and close the store overlay; other parts go through the lobby manager's ShowStore
    // and HideStore instead.
    void ShowStore();
    void HideStore();
    // Whether the store overlay is open (its backdrop is up).
    bool StoreVisible() const;

    void OnProfileBarBtnConnectClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLobbyStateChanged(Core::KEventSender sender, const LobbyMenuChangedEventArgs& e);
    void OnStoreStateChanged(Core::KEventSender sender, const StoreStateChangedEventArgs& e);

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeInnerMVCs();
    void DeInitializeInnerMVCs();
    void ShowMatchmakingMenu();

    // A menu declared for the lobby, with its controller.
    struct DeclaredMenu {
        const Tessaly::UI::ScreenPartRegistry::Declaration* Declared = nullptr;
        std::unique_ptr<Tessaly::UI::IScreenMenu> Menu;
    };
    std::vector<DeclaredMenu> MakeMenus(Tessaly::UI::ScreenPlace place) const;

    static inline Platform::Weak<LobbyController> _instance;

    std::unique_ptr<Lobby::HomeMenuController> _homeMenuController;
    std::unique_ptr<Lobby::ProfileMenuController> _profileMenuController;
    std::unique_ptr<Lobby::SettingsMenuController> _settingsMenuController;
    std::unique_ptr<Matchmaking::MatchmakingMenuController> _matchmakingMenuController;
    std::vector<DeclaredMenu> _storeMenus;
    std::vector<DeclaredMenu> _tabMenus;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
