#pragma once

#include "framework/core/KEventHandler.h"
#include "lobby/application/LobbyMenu.h"

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the DezaZevor manager (`DezaZevor` of the app manager container), in
// the cards feature above it: the level the game opens at, and the store's opening and closing,
// after which its foul popup comes back. Reached as
// `App::NeedAs<App::AppManagerSlot::DezaZevor, ILobbyDezaZevor>`, which writes the one skip line
// naming "DezaZevorManager" while the slot is empty.
class ILobbyDezaZevor {
public:
    virtual ~ILobbyDezaZevor() = default;

    virtual int UnlockLevel() const = 0;
    virtual void OnStoreStateChanged(Core::KEventSender sender,
                                     const Lobby::StoreStateChangedEventArgs& e) = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
