#pragma once

namespace Tessaly::Swishvale::Lobby {

// What the lobby's store overlay asks of the store menu placed in it: the store registers
// the menu's template under TEMPLATE_NAME, and the overlay shows the menu's screens with
// fresh lists when it opens and hides them when it closes.
class ILobbyStoreMenu {
public:
    static constexpr const char* TEMPLATE_NAME = "StoreMenu";

    virtual ~ILobbyStoreMenu() = default;
    virtual void ShowStoreMenu() = 0;
    virtual void HideStoreMenu() = 0;
};

}  // namespace Tessaly::Swishvale::Lobby
