/*
 * Reads and changes the coin and gem balances in the currency repository and tells the views about
 * them. A change edits the loaded collection in place, then goes through CoinChanged or
 * GemChanged, which save first and raise the event second. The refresh methods raise the same
 * events without changing or saving anything, so a view can be filled on request. Each method
 * looks the collection up afresh and holds no pointer to it between calls. Coins and gems follow
 * the same path side by side, so a change to one usually belongs in the other too.
 */
#include "lobby/application/CurrencyManager.h"

#include <algorithm>

#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KExtensions.h"
#include "platform/numeric/Saturating.h"

namespace Tessaly::Swishvale::Application::Managers {

using Data::CurrencyDataRepositoryCollection;

// --- the records ---

Data::CurrencyCoinData CurrencyManager::Coin() const {
    const CurrencyDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "Coin");
    // Returned by value, so editing the result does not touch the balance; it has to be written
    // back with SetCoin.
    return collection ? collection->CoinData : Data::CurrencyCoinData{};
}

void CurrencyManager::SetCoin(const Data::CurrencyCoinData& coin) {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "SetCoin"))
        collection->CoinData = coin;
}

Data::CurrencyGemData CurrencyManager::Gem() const {
    const CurrencyDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "Gem");
    return collection ? collection->GemData : Data::CurrencyGemData{};
}

void CurrencyManager::SetGem(const Data::CurrencyGemData& gem) {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "SetGem"))
        collection->GemData = gem;
}

// --- tests ---

bool CurrencyManager::AllowBuyWithCoin(int amount) const {
    const CurrencyDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "AllowBuyWithCoin");
    // A price equal to the balance passes: 50 coins buy something for 50 but not for 51. While the
    // repository is not loaded the answer is false, even for a price of 0. This only tests;
    // nothing is reserved or taken.
    return collection != nullptr && collection->CoinData.Value >= amount;
}

bool CurrencyManager::AllowBuyWithGem(int amount) const {
    const CurrencyDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "AllowBuyWithGem");
    return collection != nullptr && collection->GemData.Value >= amount;
}

// --- changes: the value in place, save, the change event ---

void CurrencyManager::IncreaseCoin(int value) {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "IncreaseCoin")) {
        // The value is changed inside the collection itself, so CoinChanged, which gets the same
        // collection, reads the new balance.
        Platform::Saturating::Increase(collection->CoinData.Value, value);
        CoinChanged(*collection);
    }
}

void CurrencyManager::DecreaseCoin(int value) {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "DecreaseCoin")) {
        // Spending more than the balance ends at 0 and is not refused: 30 coins less 50 gives -20,
        // which max raises to 0. A caller that must refuse such a purchase has to ask
        // AllowBuyWithCoin first.
        collection->CoinData.Value =
            std::max(0, Platform::Saturating::Subtract(collection->CoinData.Value, value));
        CoinChanged(*collection);
    }
}

void CurrencyManager::UpdateCoin(int value) {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "UpdateCoin")) {
        // Stored exactly as given, without the floor of 0 that DecreaseCoin applies. The save and
        // the event follow even when the value equals the old one.
        collection->CoinData.Value = value;
        CoinChanged(*collection);
    }
}

void CurrencyManager::ResetCoin() {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "ResetCoin")) {
        // Goes through CoinChanged like any other change, so the zero is saved and shown at once;
        // SetCoin with an empty record would do neither.
        collection->CoinData.Value = 0;
        CoinChanged(*collection);
    }
}

void CurrencyManager::IncreaseGem(int value) {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "IncreaseGem")) {
        Platform::Saturating::Increase(collection->GemData.Value, value);
        GemChanged(*collection);
    }
}

void CurrencyManager::DecreaseGem(int value) {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "DecreaseGem")) {
        // The same floor as for coins: 5 gems less 8 gives -3, stored as 0. The event then carries
        // the balance 0, not the amount taken.
        collection->GemData.Value =
            std::max(0, Platform::Saturating::Subtract(collection->GemData.Value, value));
        GemChanged(*collection);
    }
}

void CurrencyManager::UpdateGem(int value) {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "UpdateGem")) {
        // Replaces the balance and does not add to it: with 20 gems, a value of 15 leaves 15.
        collection->GemData.Value = value;
        GemChanged(*collection);
    }
}

void CurrencyManager::ResetGem() {
    if (CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "ResetGem")) {
        collection->GemData.Value = 0;
        GemChanged(*collection);
    }
}

void CurrencyManager::CoinChanged(const CurrencyDataRepositoryCollection& collection) {
    // Saving comes before the event, so a listener that changes the balance again starts from one
    // already passed to Save, and its own save comes later.
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>()->Save();
    RaiseCoinValueChanged(collection.CoinData.Value);
}

void CurrencyManager::GemChanged(const CurrencyDataRepositoryCollection& collection) {
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>()->Save();
    // The event carries the new total, so a view can show it without asking for the balance again.
    RaiseGemValueChanged(collection.GemData.Value);
}

// --- the views ---

void CurrencyManager::RefreshCoinUI() {
    // No save here, because the balance has not changed; listeners get the same event as after a
    // real change and cannot tell the two apart.
    if (const CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "RefreshCoinUI"))
        RaiseCoinValueChanged(collection->CoinData.Value);
}

void CurrencyManager::RefreshGemUI() {
    if (const CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "RefreshGemUI"))
        RaiseGemValueChanged(collection->GemData.Value);
}

void CurrencyManager::RefreshCurrencyUI() {
    if (const CurrencyDataRepositoryCollection* collection =
            App::NeedData<App::RepositorySlot::Currency>("CurrencyManager", "RefreshCurrencyUI")) {
        // One lookup serves both events. The gem balance is read only after the coin listeners
        // have run, so a gem change made by one of them is already in the second event.
        RaiseCoinValueChanged(collection->CoinData.Value);
        RaiseGemValueChanged(collection->GemData.Value);
    }
}

// Views subscribe only while shown: a change with nobody listening is not worth a line.
void CurrencyManager::RaiseCoinValueChanged(int value) {
    if (OnCoinValueChangedEvent.HasHandlers())
        OnCoinValueChangedEvent.Raise(this, CoinValueChangedEventArgs(value));
}

void CurrencyManager::RaiseGemValueChanged(int value) {
    if (OnGemValueChangedEvent.HasHandlers())
        OnGemValueChangedEvent.Raise(this, GemValueChangedEventArgs(value));
}

void CurrencyManager::OnRequestCoinBarFlipAnimation() {
    // Carries no balance and needs no loaded repository; it only asks the listening coin bar to
    // play its animation.
    Tessaly::Extensions::KExtensions::Raise(OnRequestPlayCoinBarUIFlipAnimationEvent, this);
}

void CurrencyManager::OnRequestGemBarFlipAnimation() {
    Tessaly::Extensions::KExtensions::Raise(OnRequestPlayGemBarUIFlipAnimationEvent, this);
}

}  // namespace Tessaly::Swishvale::Application::Managers
