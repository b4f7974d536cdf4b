/*
 * Coin and gem balances reach the collection by three routes: the backend's map overwrites them in
 * memory, a version change picks each from the player's file or the shipped default, and a load
 * clamps both. The choice at a version change rests on the presence flags noted while the file was
 * read.
 */
#include "lobby/application/data/CurrencyDataRepository.h"

#include "framework/core/KMissing.h"
#include "framework/data/KCounterFields.h"
#include "lobby/application/CurrencyManager.h"

namespace Tessaly::Swishvale::Data {

using Application::Managers::CurrencyManager;

void CurrencyDataRepository::UpdateVirtualCurrencies(const std::map<std::string, int>& virtualCurrencies) {
    CurrencyDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) {
        Core::Missing("CurrencyDataRepository", "UpdateVirtualCurrencies", "CurrencyDataCollection");
        return;
    }
    // A code missing from the map leaves its balance as it was, so a partial map does not zero the
    // other currency.
    for (const auto& [code, amount] : virtualCurrencies) {
        if (code == CurrencyManager::VIRTUAL_CURRENCY_GOLD)
            collection->CoinData.Value = amount;
        else if (code == CurrencyManager::VIRTUAL_CURRENCY_GEM)
            collection->GemData.Value = amount;
    }
}

std::shared_ptr<CurrencyDataRepositoryCollection> CurrencyDataRepository::OnUpdateDataCollection(
    std::shared_ptr<CurrencyDataRepositoryCollection> local,
    std::shared_ptr<CurrencyDataRepositoryCollection> persistent) {
    auto kept = std::make_shared<CurrencyDataRepositoryCollection>();
    // Presence decides, not the amount: a stored balance of 0 beats a shipped default of 100.
    kept->CoinData = persistent->HasCoinData.Held ? persistent->CoinData : local->CoinData;
    kept->GemData = persistent->HasGemData.Held ? persistent->GemData : local->GemData;
    kept->HasCoinData.Held = true;
    kept->HasGemData.Held = true;
    kept->Version = local->Version;
    return kept;
}

void CurrencyDataRepository::OnInjectDataCollection(CurrencyDataRepositoryCollection& collection) {
    using Tessaly::Data::KCounterFields;
    KCounterFields::ClampLoaded(collection.CoinData, ClassName(), "CoinData");
    KCounterFields::ClampLoaded(collection.GemData, ClassName(), "GemData");
}

}  // namespace Tessaly::Swishvale::Data
