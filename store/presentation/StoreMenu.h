#pragma once

#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/ILobbyStoreMenu.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Store {

class StoreMenuScreenGemUI;
class StoreMenuScreenGoldUI;

// The lobby's store overlay holds this row of the store's screens until the full store menu
// is built: the gem screen over the gold screen, each shown with the catalogue's packs
// (ascending by amount) when the overlay opens and hidden when it closes.
class StoreMenu : public Platform::Behaviour, public Lobby::ILobbyStoreMenu {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // ILobbyStoreMenu::TEMPLATE_NAME

    void SetSceneReferences(StoreMenuScreenGemUI* gem, StoreMenuScreenGoldUI* gold);
    StoreMenuScreenGemUI* GemScreenUI() const { return _gemScreenUI.Get(); }
    StoreMenuScreenGoldUI* GoldScreenUI() const { return _goldScreenUI.Get(); }

    void ShowStoreMenu() override;
    void HideStoreMenu() override;

private:
    Platform::Weak<StoreMenuScreenGemUI> _gemScreenUI;
    Platform::Weak<StoreMenuScreenGoldUI> _goldScreenUI;
};

}  // namespace Tessaly::Swishvale::Store
