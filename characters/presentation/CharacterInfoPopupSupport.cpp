/*
 * Gives the character info popups their shared steps: toggling buttons, writing texts, finding the
 * cost of the next level, colouring its price and leading the player to the store. Managers are
 * looked up on each call and nothing is kept here. The owner and step strings tell App::Need who
 * is asking. SnapStore acts on a store that is already open, so OpenStore comes first.
 */
#include "characters/presentation/CharacterInfoPopupSupport.h"

#include "app/AppManagerSlot.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "characters/application/CharacterManager.h"
#include "common/CharacterData.h"
#include "common/StoreProductType.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerSlot.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Characters::CharacterInfoPopupSupport {

void SetButtonShown(UI::Controls::KButton* button, bool shown) {
    if (button != nullptr) button->Object().SetActive(shown);
}

void SetText(Components::UI::BorderedTextUIComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// A null stands both for a missing manager and for no further level, and the caller can't tell the
// two apart.
const Data::CharacterLevelUpRequirementsConfigData* Requirement(const Data::CharacterData& character,
                                                                const char* owner) {
    const auto* characters =
        App::Need<App::AppManagerSlot::Character>(owner, "GetNextLevelRequirementsConfigData");
    return characters != nullptr
               ? characters->GetNextLevelRequirementsConfigData(character.Type, character.Id)
               : nullptr;
}

void SetUpgradePrice(Components::UI::BorderedTextUIComponent* text, int gold, const char* owner) {
    if (text == nullptr) return;
    // The price is written before the currency lookup, so it appears even without that manager,
    // then in the short colour.
    text->SetText(std::to_string(gold));
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(owner, "SetUpgradePrice");
    text->SetTextColor(currency != nullptr && currency->AllowBuyWithCoin(gold) ? PRICE_COLOR
                                                                               : PRICE_SHORT_COLOR);
}

// The popups hide before the store is shown. The two steps are independent: without a popup
// manager the lobby still opens its store.
void OpenStore(const char* owner, const char* step) {
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(owner, step)) popups->HideAll();
    if (auto* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(owner, step)) lobby->ShowStore();
}

// The purchase slot is used through its IPurchases interface; when it yields nothing, the request
// is dropped.
void SnapStore(Store::StoreProductType type) {
    if (auto* store = App::FindAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>())
        store->StoreMenuSnapRequest(type);
}

}  // namespace Tessaly::Swishvale::Characters::CharacterInfoPopupSupport
