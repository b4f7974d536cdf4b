/*
 * Defines the menus the next lobby opens on and registers a reset that restores them.
 */
#include "lobby/application/LobbySceneDataStore.h"

#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Lobby {

LobbyMenu LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Home;
HomeMenu LobbySceneDataStore::InitialHomeMenu = HomeMenu::Main;
PlayAreaMenu LobbySceneDataStore::InitialPlayAreaMenu = PlayAreaMenu::Main;

namespace {

// Repeats the initial values above; change both together, or a reset would leave other menus than
// a fresh process start.
const Platform::ProcessReset::Registrar resetLobbySceneDataStore{
    "LobbySceneDataStore", [] {
        LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Home;
        LobbySceneDataStore::InitialHomeMenu = HomeMenu::Main;
        LobbySceneDataStore::InitialPlayAreaMenu = PlayAreaMenu::Main;
    }};

}  // namespace

}  // namespace Tessaly::Swishvale::Lobby
