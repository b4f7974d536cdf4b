#include "lobby/application/CurrencyManager.h"

#include <algorithm>

#include "app/RepositoryContainer.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "platform/numeric/Saturating.h"

namespace Tessaly::Swishvale::Application::Managers {

using Data::CurrencyDataRepositoryCollection;

CurrencyDataRepositoryCollection* CurrencyManager::Collection(const char* step) {
    Data::CurrencyDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>();
    CurrencyDataRepositoryCollection* collection = repository ? repository->DataCollection() : nullptr;
    if (collection == nullptr) Core::Missing("CurrencyManager", step, "CurrencyDataRepository");
    return collection;
}

// --- the records ---

Data::CurrencyCoinData CurrencyManager::Coin() const {
    const CurrencyDataRepositoryCollection* collection = Collection("Coin");
    return collection ? collection->CoinData : Data::CurrencyCoinData{};
}

void CurrencyManager::SetCoin(const Data::CurrencyCoinData& coin) {
    if (CurrencyDataRepositoryCollection* collection = Collection("SetCoin")) collection->CoinData = coin;
}

Data::CurrencyGemData CurrencyManager::Gem() const {
    const CurrencyDataRepositoryCollection* collection = Collection("Gem");
    return collection ? collection->GemData : Data::CurrencyGemData{};
}

void CurrencyManager::SetGem(const Data::CurrencyGemData& gem) {
    if (CurrencyDataRepositoryCollection* collection = Collection("SetGem")) collection->GemData = gem;
}

// --- tests ---

bool CurrencyManager::AllowBuyWithCoin(int amount) const {
    const CurrencyDataRepositoryCollection* collection = Collection("AllowBuyWithCoin");
    return collection != nullptr && collection->CoinData.Value >= amount;
}

bool CurrencyManager::AllowBuyWithGem(int amount) const {
    const CurrencyDataRepositoryCollection* collection = Collection("AllowBuyWithGem");
    return collection != nullptr && collection->GemData.Value >= amount;
}

// --- changes: the value in place, save, the change event ---

void CurrencyManager::IncreaseCoin(int value) {
    if (CurrencyDataRepositoryCollection* collection = Collection("IncreaseCoin")) {
        Platform::Saturating::Increase(collection->CoinData.Value, value);
        CoinChanged(*collection);
    }
}

void CurrencyManager::DecreaseCoin(int value) {
    if (CurrencyDataRepositoryCollection* collection = Collection("DecreaseCoin")) {
        collection->CoinData.Value =
            std::max(0, Platform::Saturating::Subtract(collection->CoinData.Value, value));
        CoinChanged(*collection);
    }
}

void CurrencyManager::UpdateCoin(int value) {
    if (CurrencyDataRepositoryCollection* collection = Collection("UpdateCoin")) {
        collection->CoinData.Value = value;
        CoinChanged(*collection);
    }
}

void CurrencyManager::ResetCoin() {
    if (CurrencyDataRepositoryCollection* collection = Collection("ResetCoin")) {
        collection->CoinData.Value = 0;
        CoinChanged(*collection);
    }
}

void CurrencyManager::IncreaseGem(int value) {
    if (CurrencyDataRepositoryCollection* collection = Collection("IncreaseGem")) {
        Platform::Saturating::Increase(collection->GemData.Value, value);
        GemChanged(*collection);
    }
}

void CurrencyManager::DecreaseGem(int value) {
    if (CurrencyDataRepositoryCollection* collection = Collection("DecreaseGem")) {
        collection->GemData.Value =
            std::max(0, Platform::Saturating::Subtract(collection->GemData.Value, value));
        GemChanged(*collection);
    }
}

void CurrencyManager::UpdateGem(int value) {
    if (CurrencyDataRepositoryCollection* collection = Collection("UpdateGem")) {
        collection->GemData.Value = value;
        GemChanged(*collection);
    }
}

void CurrencyManager::ResetGem() {
    if (CurrencyDataRepositoryCollection* collection = Collection("ResetGem")) {
        collection->GemData.Value = 0;
        GemChanged(*collection);
    }
}

void CurrencyManager::CoinChanged(const CurrencyDataRepositoryCollection& collection) {
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>()->Save();
    RaiseCoinValueChanged(collection.CoinData.Value);
}

void CurrencyManager::GemChanged(const CurrencyDataRepositoryCollection& collection) {
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>()->Save();
    RaiseGemValueChanged(collection.GemData.Value);
}

// --- the views ---

void CurrencyManager::RefreshCoinUI() {
    if (const CurrencyDataRepositoryCollection* collection = Collection("RefreshCoinUI"))
        RaiseCoinValueChanged(collection->CoinData.Value);
}

void CurrencyManager::RefreshGemUI() {
    if (const CurrencyDataRepositoryCollection* collection = Collection("RefreshGemUI"))
        RaiseGemValueChanged(collection->GemData.Value);
}

void CurrencyManager::RefreshCurrencyUI() {
    if (const CurrencyDataRepositoryCollection* collection = Collection("RefreshCurrencyUI")) {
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
    Tessaly::Extensions::KExtensions::Raise(OnRequestPlayCoinBarUIFlipAnimationEvent, this);
}

void CurrencyManager::OnRequestGemBarFlipAnimation() {
    Tessaly::Extensions::KExtensions::Raise(OnRequestPlayGemBarUIFlipAnimationEvent, this);
}

}  // namespace Tessaly::Swishvale::Application::Managers
