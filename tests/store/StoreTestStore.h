#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/data/PlayFabDataStore.h"
#include "framework/store/RecordingStoreService.h"
#include "platform/sdk/InAppPurchases.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Engine.h"
#include "store/application/StoreServiceModuleNative.h"
#include "store/application/StoreServiceModuleRestore.h"

namespace Tessaly::Swishvale::Store::Testing {

// A catalogue of one product or two per section, the phone's product file, and a recording
// store service with the game's platform store and restore modules, over a data folder of
// its own. The sections, in this order, and their kinds:
//   store_currency_gold  RM  gold_pack_1 (gems)
//   store_currency_gem   RM  gem_pack_2 (real money)
//   store_box            RM  box_1 (real money)
//   store_card_pack...   RM  pack_gm (gems), pack_rm (real money)
//   store_no_ads         RM  no_ads (real money, non-consumable)
//   store_character      RM  char_1 (coins)
//   store_seasonpass     VC  season_pass_premium (real money)
class StoreTestStore {
public:
    StoreTestStore() {
        Platform::DataFolder::Set(_data.Path());
        _assets.Write("Sdk/InAppProducts.json", R"({"Products": [
            {"ProductId": "gold_pack_1", "Price": 1000, "IsoCurrencyCode": "USD"},
            {"ProductId": "gem_pack_2", "Price": 499, "IsoCurrencyCode": "USD"},
            {"ProductId": "box_1", "Price": 100, "IsoCurrencyCode": "USD"},
            {"ProductId": "pack_gm", "Price": 100, "IsoCurrencyCode": "USD"},
            {"ProductId": "pack_rm", "Price": 299, "IsoCurrencyCode": "USD"},
            {"ProductId": "no_ads", "Price": 499, "IsoCurrencyCode": "USD"},
            {"ProductId": "char_1", "Price": 150, "IsoCurrencyCode": "USD"},
            {"ProductId": "season_pass_premium", "Price": 999, "IsoCurrencyCode": "USD"}]})");
        Platform::TextAssets::SetRoot(_assets.Path());
        FillCatalogue();
        service.CreateModule(
            std::make_unique<Infrastructure::Services::Store::StoreServiceModuleNative>(service));
        service.CreateModule(
            std::make_unique<Infrastructure::Services::Store::StoreServiceModuleRestore>(service));
    }

    // Initialises the platform store and runs the frame that answers.
    void Initialize() {
        service.NativeModule()->Initialize();
        engine.Tick(0.02f);
    }
    // The platform store and the shared controller as a new process over the same folders.
    void Relaunch() {
        Platform::InAppPurchases::Reset();
        Tessaly::Services::Store::KStoreServiceModuleNative::ResetShared();
        service.journal.clear();
    }
    void Tick() { engine.Tick(0.02f); }

    Platform::Engine engine;
    Tessaly::Services::Store::Testing::RecordingStoreService service;

private:
    template <typename T>
    static T Product(const std::string& id, const std::string& purchaseType, int price,
                     Backend::KStoreProductType type = Backend::KStoreProductType::Consumable) {
        T product;
        product.ProductId = id;
        product.ProductPurchaseType = purchaseType;
        product.ProductType = type;
        product.Price = price;
        product.LocalizedPrice = std::to_string(price);
        return product;
    }
    static void Section(const std::string& storeId, const std::string& kind,
                        const std::vector<std::string>& ids) {
        std::vector<Platform::PlayFab::StoreItem> items;
        for (const std::string& id : ids) {
            Platform::PlayFab::StoreItem item;
            item.ItemId = id;
            items.push_back(std::move(item));
        }
        Backend::PlayFabDataStore::SetStore(storeId, items);
        Backend::PlayFabDataStore::StoreTypes[storeId] = kind;
    }
    static void FillCatalogue() {
        using Store = Backend::PlayFabDataStore;
        Section("store_currency_gold", "RM", {"gold_pack_1"});
        Section("store_currency_gem", "RM", {"gem_pack_2"});
        Section("store_box", "RM", {"box_1"});
        Section("store_card_pack_character_v2", "RM", {"pack_gm", "pack_rm"});
        Section("store_no_ads", "RM", {"no_ads"});
        Section("store_character", "RM", {"char_1"});
        Section("store_seasonpass", "VC", {"season_pass_premium"});
        Store::GoldProducts = {Product<Backend::GoldStoreProductData>("gold_pack_1", "GM", 10)};
        Store::GemProducts = {Product<Backend::GemStoreProductData>("gem_pack_2", "RM", 499)};
        Store::BoxProducts = {Product<Backend::BoxStoreProductData>("box_1", "RM", 100)};
        Store::CharacterCardPackProducts = {
            Product<Backend::CharacterCardPackStoreProductData>("pack_gm", "GM", 100),
            Product<Backend::CharacterCardPackStoreProductData>("pack_rm", "RM", 299)};
        Store::NoAdsProducts = {Product<Backend::NoAdsStoreProductData>(
            "no_ads", "RM", 499, Backend::KStoreProductType::NonConsumable)};
        Store::CharacterCardProducts = {
            Product<Backend::CharacterCardStoreProductData>("char_1", "GO", 1500)};
        Store::SeasonPassProducts = {
            Product<Backend::SeasonPassStoreProductData>("season_pass_premium", "RM", 999)};
    }

    Platform::Testing::TempFolder _data;
    Platform::Testing::TempFolder _assets;
};

}  // namespace Tessaly::Swishvale::Store::Testing
