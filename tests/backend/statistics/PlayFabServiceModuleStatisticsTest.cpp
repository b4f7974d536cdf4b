/*
 * Logs a PlayFabService in against the local backend and checks what its statistics reads leave in
 * PlayFabDataStore::Statistics and which event they end in. The fixture turns the success and fail
 * events into two counters, and each test waits with RunUntil for a counter before it looks at the
 * shared static state. The login starts a read of its own, so the first read a test asks for
 * itself brings the second answer.
 */
#include <gtest/gtest.h>

#include "backend/BackendTestFixture.h"
#include "backend/statistics/PlayFabServiceModuleStatistics.h"

// The player's statistics read against the local backend, with the game's own module factory.
namespace Tessaly::Swishvale::Backend::Testing {
namespace {

class PlayFabServiceModuleStatisticsTest : public BackendTestFixture {
protected:
    void SetUp() override {
        LocalBackend();
        service = std::make_unique<PlayFabService>();
        recorder.ReportTo(*service);
        service->Build();
        service->Begin();
        // Both handlers are added before a test logs in, so the read that the login starts is
        // counted as well.
        service->OnPlayFabGetPlayerStatisticsSuccessEvent.Add(
            [this](Core::KEventSender, const PlayFabGetPlayerStatisticsSuccessEventArgs&) { ++succeeded; });
        service->OnPlayFabGetPlayerStatisticsFailEvent.Add(
            [this](Core::KEventSender, const PlayFabGetPlayerStatisticsFailEventArgs&) { ++failed; });
    }

    // Writes straight into the backend's store, so the service sees the value at its next read.
    // The account is found by the id in PlayFabLoginDataStore, which is why the tests call this
    // after the login.
    void SetStatistic(const std::string& name, int value) {
        std::optional<BackendSim::Account> account =
            backend->Store().FindAccountByPlayFabId(PlayFabLoginDataStore::PlayFabId());
        ASSERT_TRUE(account);
        backend->Store().SetStatistic(account->Id, name, backend->Store().StatisticVersion(name), value,
                                      START_MS);
    }

    LaunchRecorder recorder;
    std::unique_ptr<PlayFabService> service;
    int succeeded = 0;
    int failed = 0;
};

TEST_F(PlayFabServiceModuleStatisticsTest, TheLoginReadsTheStatisticsAndAFailedReadKeepsTheOldList) {
    ASSERT_NE(dynamic_cast<PlayFabServiceModuleStatistics*>(service->StatisticsModule()), nullptr);
    service->Login();
    ASSERT_TRUE(RunUntil([this] { return succeeded == 1; }, 3.0)) << "asked for right after the login";
    EXPECT_TRUE(PlayFabService::PLAYFAB_STATISTICS_INITIALIZED);
    EXPECT_TRUE(PlayFabDataStore::Statistics.empty());

    SetStatistic("Crown", 12);
    service->RequestPlayerStatistics();
    ASSERT_TRUE(RunUntil([this] { return succeeded == 2; }, 3.0));
    ASSERT_EQ(PlayFabDataStore::Statistics.size(), 1u);
    EXPECT_EQ(PlayFabDataStore::Statistics[0].StatisticName, "Crown");
    EXPECT_EQ(PlayFabDataStore::Statistics[0].Value, 12);

    SetStatistic("Crown", 30);
    BackendClient::FailNextCalls(
        Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1,
        "GetPlayerStatistics");
    service->RequestPlayerStatistics();
    ASSERT_TRUE(RunUntil([this] { return failed == 1; }, 3.0));
    EXPECT_FALSE(PlayFabService::PLAYFAB_STATISTICS_INITIALIZED);
    // The backend holds 30 by now, yet the list still says 12: a failed read clears the
    // initialized flag but leaves the list alone.
    ASSERT_EQ(PlayFabDataStore::Statistics.size(), 1u);
    EXPECT_EQ(PlayFabDataStore::Statistics[0].Value, 12) << "the previous list stays";
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Info,
                     "PlayFabService.PlayFabServiceModuleStatistics.OnRequestFail_GetPlayerStatistics"));
}

TEST_F(PlayFabServiceModuleStatisticsTest, AnUnansweredReadIsTriedThreeTimesThenFails) {
    service->Login();
    ASSERT_TRUE(RunUntil([this] { return succeeded == 1; }, 3.0));
    // Forgets the calls the login sent, so that the count of 3 below belongs to this one request.
    BackendClient::ClearSentCalls();
    BackendClient::SetNoAnswer("GetPlayerStatistics", true);
    service->RequestPlayerStatistics();
    ASSERT_TRUE(RunUntil([this] { return failed == 1; }, 20.0));
    // Three calls have gone out by the time of the first fail event, so the earlier timeouts
    // raised none.
    EXPECT_EQ(Sent("GetPlayerStatistics").size(), 3u);
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Info,
                     "PlayFabService.PlayFabServiceModuleStatistics.OnRequestTimeOut_GetPlayerStatistics"));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
