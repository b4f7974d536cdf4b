#pragma once

#include "common/StoreProductType.h"

namespace Tessaly::Swishvale::Store {

// Reaches the store menu that is open in the current scene. Stateless.
class StoreHelper {
public:
    StoreHelper() = delete;

    // Scrolls the open store of the current app state to the screen of `type`: the lobby's
    // store in Lobby, the match end's in Game; nothing in any other state, before the app
    // controller exists or without an open store. It never opens the store: callers open it
    // first (the lobby manager's ShowStore, the match end's Store menu).
    static void StoreMenuSnapRequest(StoreProductType type);
    static void StoreMenuSnapRequestedFromLobbyScene(StoreProductType type);
    static void StoreMenuSnapRequestedFromGameScene(StoreProductType type);
    // Hides the match end's last-chance offer when it shows; nothing without a match end.
    static void HideLastChanceUI();
};

}  // namespace Tessaly::Swishvale::Store
