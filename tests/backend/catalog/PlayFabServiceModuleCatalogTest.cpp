#include <gtest/gtest.h>

#include "backend/BackendTestFixture.h"
#include "backend/catalog/PlayFabServiceModuleCatalog.h"
#include "backend/titledata/PlayFabServiceModuleTitleData.h"
#include "backend/titledata/PlayFabTitleDataStore.h"

// The catalogue step of the launch against the local backend's shipped catalogue.
namespace Tessaly::Swishvale::Backend::Testing {
namespace {

class PlayFabServiceModuleCatalogTest : public BackendTestFixture {
protected:
    void SetUp() override {
        LocalBackend();
        PlayFabService::ModuleFactory factory = PlayFabService::DefaultFactory();
        factory.TitleData = [](PlayFabService& s) {
            return std::make_unique<PlayFabServiceModuleTitleData>(s);
        };
        factory.Catalog = [](PlayFabService& s) { return std::make_unique<PlayFabServiceModuleCatalog>(s); };
        service = std::make_unique<PlayFabService>(std::move(factory));
        recorder.ReportTo(*service);
        service->Build();
        service->Begin();
    }

    int Sent(const std::string& name) const {
        int count = 0;
        for (const auto& call : BackendClient::SentCalls()) count += call.Name == name ? 1 : 0;
        return count;
    }

    Platform::LogCapture log;
    LaunchRecorder recorder;
    std::unique_ptr<PlayFabService> service;
};

TEST_F(PlayFabServiceModuleCatalogTest, TheNineStoresGoOutTogetherAndSuccessComesOnceAfterTheLast) {
    service->Login();
    ASSERT_TRUE(RunUntil([] { return PlayFabService::PLAYFAB_CATALOG_INITIALIZED; }, 5.0));
    EXPECT_EQ(log.Count("[PlayFabService] - OnCatalogModuleSuccess"), 1);
    EXPECT_EQ(Sent("GetCatalogItems"), 1);
    EXPECT_EQ(Sent("GetStoreItems"), 9);
    std::int64_t firstStoreFrame = -1;
    for (const auto& call : BackendClient::SentCalls()) {
        if (call.Name != "GetStoreItems") continue;
        if (firstStoreFrame < 0) firstStoreFrame = call.Frame;
        EXPECT_EQ(call.Frame, firstStoreFrame) << "sent together";
    }
    EXPECT_EQ(PlayFabDataStore::Stores.size(), 9u);
    EXPECT_EQ(PlayFabDataStore::GoldProducts.size(), 6u);
    ASSERT_NE(PlayFabDataStore::GetKStoreProductData("StoreRareBox"), nullptr);
    EXPECT_EQ(PlayFabDataStore::GetKStoreProductData("StoreRareBox")->LocalizedPrice, "150");
    EXPECT_EQ(PlayFabDataStore::StoreTypes.at("store_box"), "VC");
    EXPECT_EQ(PlayFabDataStore::StoreTypes.at("store_currency_gem"), "RM");
}

TEST_F(PlayFabServiceModuleCatalogTest, EightStoresAndOneFailureGiveOneFailureAndNoSuccess) {
    service->Login();
    ASSERT_TRUE(RunUntil([] { return PlayFabService::PLAYFAB_TITLEDATA_INITIALIZED; }, 3.0));
    BackendClient::FailNextCalls(
        Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1,
        "GetStoreItems");
    engine.RunFor(3.0, 0.1f);
    EXPECT_FALSE(PlayFabService::PLAYFAB_CATALOG_INITIALIZED);
    EXPECT_EQ(log.Count("PlayFabServiceModuleCatalog.OnRequestFail_StoreItemGet"), 1);
    EXPECT_EQ(log.Count("[PlayFabService] - OnCatalogModuleSuccess"), 0);
    EXPECT_EQ(recorder.retries.size(), 1u);
    EXPECT_EQ(PlayFabDataStore::Stores.size(), 8u) << "the other replies are still applied";
}

TEST_F(PlayFabServiceModuleCatalogTest, TheCatalogueWaitsSevenSecondsPerTryThenFailsOnce) {
    BackendClient::SetNoAnswer("GetCatalogItems", true);
    service->Login();
    ASSERT_TRUE(RunUntil([&] { return Sent("GetCatalogItems") == 1; }, 3.0));
    engine.RunFor(6.8, 0.1f);
    EXPECT_EQ(Sent("GetCatalogItems"), 1);
    engine.RunFor(0.4, 0.1f);
    EXPECT_EQ(Sent("GetCatalogItems"), 2);
    engine.RunFor(14.0, 0.1f);
    EXPECT_EQ(Sent("GetCatalogItems"), 3);
    EXPECT_EQ(log.Count("PlayFabServiceModuleCatalog.OnRequestTimeOut_CatalogGet"), 1);
    EXPECT_EQ(recorder.retries.size(), 1u);
    EXPECT_EQ(Sent("GetStoreItems"), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
