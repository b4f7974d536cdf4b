/*
 * Supplies the gem side of a store-shortcut bar: the parts go to the base class, the amount comes
 * fresh from the currency manager, and the gem event leads to the inherited OnBalanceChanged.
 */
#include "lobby/presentation/profilebar/GemBarUI.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"

namespace Tessaly::Swishvale::Lobby {

void GemBarUI::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    // The gem icon is left out here and read through ImageGem() instead.
    SetParts({references.TxtGem, references.BtnGem, references.ImgPlus});
}

int GemBarUI::Balance() const {
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(Owner(), "InitTexts"))
        return currency->Gem().Value;
    return 0;
}

void GemBarUI::AddBalanceChanged(Platform::Subscriptions& subscriptions) {
    // When the manager is missing this call subscribes to nothing, and Balance() returns 0.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(Owner(), "AddEvents"))
        subscriptions.Add(currency->OnGemValueChangedEvent, this,
                          [this](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
                              OnBalanceChanged();
                          });
}

}  // namespace Tessaly::Swishvale::Lobby
