#include "lobby/presentation/profilebar/CoinBarUI.h"

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"

namespace Tessaly::Swishvale::Lobby {

void CoinBarUI::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    SetParts({references.TxtSoftCurrency, references.BtnCoin, references.ImgPlus});
}

int CoinBarUI::Balance() const {
    if (auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>())
        return currency->Coin().Value;
    Core::Missing(Owner(), "InitTexts", "CurrencyManager");
    return 0;
}

void CoinBarUI::AddBalanceChanged(Platform::Subscriptions& subscriptions) {
    if (auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>())
        subscriptions.Add(
            currency->OnCoinValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
                OnBalanceChanged();
            });
    else
        Core::Missing(Owner(), "AddEvents", "CurrencyManager");
}

}  // namespace Tessaly::Swishvale::Lobby
