#pragma once

#include "lobby/application/LobbyMenu.h"

namespace Tessaly::Swishvale::Lobby {

// The menus the lobby opens on when it begins; the restart and the ways back from a match
// set them before the lobby loads.
struct LobbySceneDataStore {
    static inline LobbyMenu InitialLobbyMenu = LobbyMenu::Home;
    static inline HomeMenu InitialHomeMenu = HomeMenu::Main;
    static inline PlayAreaMenu InitialPlayAreaMenu = PlayAreaMenu::Main;
};

}  // namespace Tessaly::Swishvale::Lobby
