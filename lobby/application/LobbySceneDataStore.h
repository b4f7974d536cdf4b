#pragma once

#include "app/AppStateNeighbours.h"

namespace Tessaly::Swishvale::Lobby {

// The menus the lobby opens on when it begins; the restart and the ways back from a match
// set them before the lobby loads.
struct LobbySceneDataStore {
    static inline App::LobbyMenu InitialLobbyMenu = App::LobbyMenu::Home;
    static inline App::HomeMenu InitialHomeMenu = App::HomeMenu::Main;
    static inline App::PlayAreaMenu InitialPlayAreaMenu = App::PlayAreaMenu::Main;
};

}  // namespace Tessaly::Swishvale::Lobby
