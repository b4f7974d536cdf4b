/*
 * Runs the launch through its title-data step against the local backend, with the title-data
 * module put into an otherwise default factory. SetUp builds and begins the service; each test
 * then logs in and waits with RunUntil until the request has succeeded or failed. The outcome is
 * read from the recorder and from static state: the initialized flag, the stores and the list of
 * sent calls.
 */
#include <gtest/gtest.h>

#include "backend/BackendTestFixture.h"
#include "backend/titledata/PlayFabServiceModuleTitleData.h"
#include "backend/titledata/PlayFabTitleDataStore.h"

// The title-data step of the launch against the local backend's shipped title data.
namespace Tessaly::Swishvale::Backend::Testing {
namespace {

class PlayFabServiceModuleTitleDataTest : public BackendTestFixture {
protected:
    void SetUp() override {
        LocalBackend();
        PlayFabService::ModuleFactory factory = PlayFabService::DefaultFactory();
        factory.TitleData = [](PlayFabService& s) {
            return std::make_unique<PlayFabServiceModuleTitleData>(s);
        };
        service = std::make_unique<PlayFabService>(std::move(factory));
        // The recorder is attached before Build and Begin, so it is in place for whatever they
        // report.
        recorder.ReportTo(*service);
        service->Build();
        service->Begin();
    }

    Platform::LogCapture log;
    LaunchRecorder recorder;
    // Declared last and so destroyed first, while the recorder it reports to still exists.
    std::unique_ptr<PlayFabService> service;
};

TEST_F(PlayFabServiceModuleTitleDataTest, OneRequestStoresAllKeysAndTheVersionReachesTheDataStore) {
    service->Login();
    ASSERT_TRUE(RunUntil([] { return PlayFabService::PLAYFAB_TITLEDATA_INITIALIZED; }, 3.0));
    int titleDataCalls = 0;
    for (const auto& call : BackendClient::SentCalls()) {
        if (call.Name != "GetTitleData") continue;
        ++titleDataCalls;
        // A GetTitleData request that names no keys asks for the whole table, and a missing, null
        // or empty list all count as that. contains() comes first because indexing a const JSON
        // object needs the key to exist.
        EXPECT_TRUE(!call.Request.contains("Keys") || call.Request["Keys"].is_null() ||
                    call.Request["Keys"].empty());
    }
    EXPECT_EQ(titleDataCalls, 1);
    for (const std::string& key : PlayFabTitleDataStore::Keys()) {
        EXPECT_NE(PlayFabTitleDataStore::Instance().Find(key), nullptr) << key;
    }
    EXPECT_TRUE(PlayFabTitleDataStore::UpdateRepository);
    EXPECT_EQ(PlayFabDataStore::MinApiVersion_Android, "1.0.0");
    EXPECT_EQ(PlayFabDataStore::ApiVersion, 1);
    EXPECT_EQ(recorder.forceUpdate, 0);
}

TEST_F(PlayFabServiceModuleTitleDataTest, AFailedRequestReportsOnceAndKeepsTheStore) {
    // The 9 marks the earlier record, so finding it after the failure shows that nothing replaced
    // it.
    std::map<std::string, std::string> earlier = {{"RateConfig", R"({"MinLevelToShowGameEndRatePopup": 9})"}};
    PlayFabTitleDataStore::Save(&earlier);
    // Set up before Login, because the login leads to the request that has to fail.
    BackendClient::FailNextCalls(
        Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1,
        "GetTitleData");
    service->Login();
    // The initialized flag stays false on a failure, so the wait is for the reported retry
    // instead.
    ASSERT_TRUE(RunUntil([&] { return !recorder.retries.empty(); }, 3.0));
    EXPECT_FALSE(PlayFabService::PLAYFAB_TITLEDATA_INITIALIZED);
    EXPECT_EQ(recorder.retries.size(), 1u);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabRateConfigTitleData->MinLevelToShowGameEndRatePopup, 9);
    EXPECT_TRUE(log.Contains("PlayFabServiceModuleTitleData.OnRequestFail_TitleDataGet"));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
