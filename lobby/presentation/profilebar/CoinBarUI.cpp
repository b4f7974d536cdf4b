/*
 * Feeds a store-shortcut bar with the coin amount: the scene parts go to the base class, the
 * balance is read from the currency manager at each call, and the manager's coin event leads to
 * the inherited OnBalanceChanged.
 */
#include "lobby/presentation/profilebar/CoinBarUI.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"

namespace Tessaly::Swishvale::Lobby {

void CoinBarUI::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    // ImgCoin is not handed on; callers reach it through ImageCoin().
    SetParts({references.TxtSoftCurrency, references.BtnCoin, references.ImgPlus});
}

int CoinBarUI::Balance() const {
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(Owner(), "InitTexts"))
        return currency->Coin().Value;
    // With no currency manager the balance counts as zero.
    return 0;
}

void CoinBarUI::AddBalanceChanged(Platform::Subscriptions& subscriptions) {
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(Owner(), "AddEvents"))
        subscriptions.Add(
            currency->OnCoinValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
                OnBalanceChanged();
            });
}

}  // namespace Tessaly::Swishvale::Lobby
