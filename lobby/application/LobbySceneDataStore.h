#pragma once

#include "lobby/application/LobbyMenu.h"

namespace Tessaly::Swishvale::Lobby {

// The menus the next lobby opens on when its lobby manager begins; the restart and the ways
// back from a match or training set them before the lobby loads, and the lobby never resets
// them. Process lifetime, not saved; all Home/Main at process start.
struct LobbySceneDataStore {
    static LobbyMenu InitialLobbyMenu;
    static HomeMenu InitialHomeMenu;
    static PlayAreaMenu InitialPlayAreaMenu;
};

}  // namespace Tessaly::Swishvale::Lobby
