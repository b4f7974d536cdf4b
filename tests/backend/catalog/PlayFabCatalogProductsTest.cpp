#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "backend/catalog/PlayFabCatalogProducts.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "backendsim/BackendService.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendClient.h"
#include "platform/storage/TempFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Engine.h"

namespace Backend = Tessaly::Swishvale::Backend;
namespace Platform = Tessaly::Platform;
namespace PlayFab = Tessaly::Platform::PlayFab;
using Backend::PlayFabCatalogProducts;
using Backend::PlayFabDataStore;
using Platform::BackendClient;
using Platform::BackendError;
using Platform::Json;

namespace {

PlayFab::CatalogItem Item(const std::string& id, const std::string& itemClass, const std::string& currency,
                          std::uint32_t price) {
    PlayFab::CatalogItem item;
    item.ItemId = id;
    item.ItemClass = itemClass;
    item.VirtualCurrencyPrices = std::map<std::string, std::uint32_t>{{currency, price}};
    item.CustomData = R"({"ProductType": 1, "Other": "x"})";
    return item;
}

PlayFab::GetStoreItemsResult Store(
    const std::string& id, const std::string& type,
    std::vector<std::pair<std::string, std::map<std::string, std::uint32_t>>> items) {
    PlayFab::GetStoreItemsResult store;
    store.StoreId = id;
    store.MarketingData.emplace();
    store.MarketingData->Metadata = Json{{"StoreType", type}};
    for (auto& [itemId, prices] : items) {
        PlayFab::StoreItem item;
        item.ItemId = itemId;
        item.VirtualCurrencyPrices = prices;
        store.Store.push_back(item);
    }
    return store;
}

class PlayFabCatalogProductsTest : public ::testing::Test {};

TEST_F(PlayFabCatalogProductsTest, ProductsAreSortedByClassAndPricedByTheirStore) {
    PlayFab::CatalogItem offer = Item("offer_x", "OfferStoreProductData", "RM", 299);
    offer.Bundle.emplace();
    // The bundle names the rare box first: its entry stays first, counted twice.
    offer.Bundle->BundledItems = std::vector<std::string>{"StoreRareBox", "StoreCommonBox", "StoreRareBox"};
    offer.Bundle->BundledVirtualCurrencies = std::map<std::string, std::uint32_t>{{"GO", 500}};
    PlayFab::CatalogItem gold = Item("gold_1", "GoldStoreProductData", "GM", 50);
    gold.Bundle.emplace();
    gold.Bundle->BundledVirtualCurrencies = std::map<std::string, std::uint32_t>{{"GO", 1000}};
    PlayFabCatalogProducts::Build({gold, Item("StoreRareBox", "BoxStoreProductData", "GM", 1), offer,
                                   Item("mystery", "boxstoreproductdata", "GM", 1)});

    ASSERT_EQ(PlayFabDataStore::GoldProducts.size(), 1u);
    EXPECT_EQ(PlayFabDataStore::GoldProducts[0].Amount, 1000);
    EXPECT_EQ(PlayFabDataStore::GoldProducts[0].ProductType, Backend::KStoreProductType::NonConsumable);
    EXPECT_EQ(PlayFabDataStore::GoldProducts[0].ProductItemType, "Gold");
    ASSERT_EQ(PlayFabDataStore::BoxProducts.size(), 1u);  // the class is compared exactly
    ASSERT_EQ(PlayFabDataStore::OfferProducts.size(), 1u);
    EXPECT_EQ(PlayFabDataStore::OfferProducts[0].Items,
              (std::vector<std::pair<std::string, int>>{{"StoreRareBox", 2}, {"StoreCommonBox", 1}}));
    EXPECT_EQ(PlayFabDataStore::OfferProducts[0].VCItems, (std::map<std::string, int>{{"GO", 500}}));
    EXPECT_EQ(PlayFabDataStore::OfferProducts[0].ProductPurchaseType, "RM");

    PlayFabCatalogProducts::ApplyStore(
        "store_box", Store("store_box", "Box", {{"StoreRareBox", {{"GM", 150}}}, {"unknown", {{"GM", 9}}}}));
    PlayFabCatalogProducts::ApplyStore("store_offer",
                                       Store("store_offer", "Offer", {{"offer_x", {{"RM", 299}}}}));
    EXPECT_EQ(PlayFabDataStore::BoxProducts[0].Price, 150);
    EXPECT_EQ(PlayFabDataStore::BoxProducts[0].LocalizedPrice, "150");
    EXPECT_EQ(PlayFabDataStore::OfferProducts[0].Price, 299);
    EXPECT_EQ(PlayFabDataStore::OfferProducts[0].LocalizedPrice, "");  // the platform store fills it
    EXPECT_EQ(PlayFabDataStore::FindStore("store_box")->size(), 2u);
    EXPECT_EQ(PlayFabDataStore::StoreTypes.at("store_box"), "Box");

    // Sold in two stores: the reply applied last decides.
    PlayFabCatalogProducts::ApplyStore("store_other",
                                       Store("store_other", "Box", {{"StoreRareBox", {{"GM", 120}}}}));
    EXPECT_EQ(PlayFabDataStore::BoxProducts[0].LocalizedPrice, "120");
    EXPECT_EQ(PlayFabDataStore::GetKStoreProductData("offer_x"), &PlayFabDataStore::OfferProducts[0]);
    EXPECT_EQ(PlayFabDataStore::GetKStoreProductData("mystery"), nullptr);
}

// The game's side against the local backend over its shipped content: login, title data,
// catalogue with its nine stores, read-only data, each answered on a later frame.
class LaunchAgainstTheLocalBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tessaly::BackendSim::BackendServiceOptions options;
        options.databasePath = folder.File("backend.sqlite");
        options.contentFolder = ::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend";
        service = std::make_unique<Tessaly::BackendSim::BackendService>(options);
        ASSERT_TRUE(service->IsReady());
        BackendClient::SetTransport(service.get());
    }
    void Settle() { engine.RunFor(BackendClient::DEFAULT_LATENCY + 0.05, 1.0f / 60.0f); }

    Platform::LogCapture log;
    Platform::Testing::TempFolder folder;
    std::unique_ptr<Tessaly::BackendSim::BackendService> service;
    Platform::Engine engine;
    std::optional<BackendError> error;
};

TEST_F(LaunchAgainstTheLocalBackendTest, LoginTitleDataCatalogueAndReadOnlyDataSucceed) {
    auto fail = [this](const BackendError& e) { error = e; };
    PlayFab::LoginWithCustomIDRequest login;
    login.CustomId = "device-1";
    login.CreateAccount = true;
    BackendClient::LoginWithCustomID(
        login, [](const PlayFab::LoginResult&) {}, fail);
    Settle();
    ASSERT_TRUE(BackendClient::IsClientLoggedIn());

    std::optional<PlayFab::GetTitleDataResult> titleData;
    BackendClient::GetTitleData(
        PlayFab::GetTitleDataRequest{}, [&](const auto& r) { titleData = r; }, fail);
    Settle();
    ASSERT_TRUE(titleData);
    EXPECT_EQ(titleData->Data.size(), 32u);
    Backend::PlayFabTitleDataStore::Save(&titleData->Data);
    ASSERT_NE(Backend::PlayFabTitleDataStore::PlayFabVersionConfigTitleData, nullptr);
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "SaveTitleData"));

    PlayFab::GetCatalogItemsRequest catalogRequest;
    catalogRequest.CatalogVersion = PlayFabCatalogProducts::PLAYFAB_CATALOG_NAME;
    BackendClient::GetCatalogItems(
        catalogRequest, [&](const auto& r) { PlayFabCatalogProducts::Build(r.Catalog); }, fail);
    Settle();
    ASSERT_EQ(PlayFabDataStore::GoldProducts.size(), 6u);
    EXPECT_EQ(PlayFabDataStore::GemProducts.size(), 6u);
    int stores = 0;
    for (const std::string& id : PlayFabDataStore::StoreIds) {
        PlayFab::GetStoreItemsRequest request;
        request.CatalogVersion = PlayFabCatalogProducts::PLAYFAB_CATALOG_NAME;
        request.StoreId = id;
        BackendClient::GetStoreItems(
            request, [&, id](const auto& r) { PlayFabCatalogProducts::ApplyStore(id, r), ++stores; }, fail);
    }
    Settle();
    EXPECT_EQ(stores, 9);
    EXPECT_EQ(PlayFabDataStore::Stores.size(), 9u);
    EXPECT_EQ(PlayFabDataStore::GoldProducts[0].LocalizedPrice,
              std::to_string(PlayFabDataStore::GoldProducts[0].Price));
    EXPECT_GT(PlayFabDataStore::GoldProducts[0].Price, 0);
    for (const auto& offer : PlayFabDataStore::OfferProducts)
        EXPECT_FALSE(offer.Items.empty()) << offer.ProductId;

    std::optional<PlayFab::GetUserDataResult> readOnly;
    BackendClient::GetUserReadOnlyData(
        PlayFab::GetUserDataRequest{}, [&](const auto& r) { readOnly = r; }, fail);
    Settle();
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(error) << error->GenerateErrorReport();
}

}  // namespace
