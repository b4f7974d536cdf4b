/*
 * Tests the start-up chain of the service: login, title data, catalogue, player read-only data.
 * Only the login is real, against the local backend; fakes take the other modules' requests, and
 * the test answers by calling the service's own Success and Fail methods. A success sets its
 * static flag and, as a rule, starts the next step, while a failed step reports a retry and waits
 * for RetryStartUpStep. A LaunchRecorder collects what the service reports, in order. Later tests
 * cover a service without a login module, when requests are allowed, the cloud callback and the
 * version comparison behind a forced update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BackendTestFixture.h"
#include "platform/playfab/BackendCallNames.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

using Platform::BackendCallNames;
using Platform::BackendErrorCode;

// Stand-ins of the module kinds that are not built yet: each counts what it was asked; the
// test answers for it through the service's result twins.
class FakeCatalogModule : public KPlayFabServiceModuleCatalog {
public:
    using KPlayFabServiceModuleCatalog::KPlayFabServiceModuleCatalog;
    int requests = 0;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnRequestCatalog() override { ++requests; }
};

class FakeTitleDataModule : public KPlayFabServiceModuleTitleData {
public:
    using KPlayFabServiceModuleTitleData::KPlayFabServiceModuleTitleData;
    int requests = 0;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnRequestTitleData() override { ++requests; }
};

class FakeInventoryModule : public KPlayFabServiceModuleInventory {
public:
    using KPlayFabServiceModuleInventory::KPlayFabServiceModuleInventory;
    int requests = 0;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnRequestInventory() override { ++requests; }
};

class FakeLeaderboardModule : public KPlayFabServiceModuleLeaderboard {
public:
    using KPlayFabServiceModuleLeaderboard::KPlayFabServiceModuleLeaderboard;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnRequestLeaderboard(const std::string&) override {}
    void OnRequestLeaderboardAroundPlayer(const std::string&) override {}
    void OnRequestLastLeaderboard(const std::string&) override {}
    void OnRequestLastLeaderboardAroundPlayer(const std::string&) override {}
};

class FakeStatisticsModule : public KPlayFabServiceModuleStatistics {
public:
    using KPlayFabServiceModuleStatistics::KPlayFabServiceModuleStatistics;
    int requests = 0;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnRequestPlayerStatistics() override { ++requests; }
};

class FakePlayerDataModule : public KPlayFabServiceModulePlayerData {
public:
    using KPlayFabServiceModulePlayerData::KPlayFabServiceModulePlayerData;
    int readOnlyRequests = 0;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnAccountInfoGet() override {}
    void OnGetPlayerReadOnlyData() override { ++readOnlyRequests; }
    void OnUpdateTitleDisplayName(const std::string&) override {}
    void OnUpdateAvatarUrl(const std::string&) override {}
};

class FakeDataTransferModule : public KPlayFabServiceModuleDataTransfer {
public:
    using KPlayFabServiceModuleDataTransfer::KPlayFabServiceModuleDataTransfer;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnSendReadRequest() override {}
    void OnSendReadRequestAll() override {}
    void OnSendWriteRequest() override {}
    void OnSendWriteRequestAll() override {}
};

// The fakes have no constructors of their own: their using declarations pass on the base's, which
// takes the service that make_unique hands over here.
template <typename T>
auto Maker() {
    return [](PlayFabService& service) { return std::make_unique<T>(service); };
}

// The real login against the local backend, the other seven kinds faked.
PlayFabService::ModuleFactory FakeFactory() {
    // Starting from the default factory is what keeps the login real. A maker set to null leaves
    // its module out, as the test without a login module does.
    PlayFabService::ModuleFactory factory = PlayFabService::DefaultFactory();
    factory.Catalog = Maker<FakeCatalogModule>();
    factory.TitleData = Maker<FakeTitleDataModule>();
    factory.Inventory = Maker<FakeInventoryModule>();
    factory.Leaderboard = Maker<FakeLeaderboardModule>();
    factory.Statistics = Maker<FakeStatisticsModule>();
    factory.PlayerData = Maker<FakePlayerDataModule>();
    factory.DataTransfer = Maker<FakeDataTransferModule>();
    return factory;
}

class PlayFabServiceChainTest : public BackendTestFixture {
protected:
    void SetUp() override {
        LocalBackend();
        // A low minimum keeps the title-data step from forcing an update, which would end the
        // chain before the catalogue.
        PlayFabDataStore::MinApiVersion_Android = "1.0.0";
        Start(FakeFactory());
    }

    // Tests call this again to run with a fresh service or another factory. The new service is
    // constructed before the assignment destroys the old one, and the recorder is attached before
    // Build and Begin so that it misses nothing they report.
    void Start(PlayFabService::ModuleFactory factory) {
        service = std::make_unique<PlayFabService>(std::move(factory));
        recorder.ReportTo(*service);
        service->Build();
        service->Begin();
    }

    // static_cast checks nothing, so these accessors hold only for a service whose modules came
    // from FakeFactory.
    FakeTitleDataModule& TitleData() {
        return static_cast<FakeTitleDataModule&>(*service->TitleDataModule());
    }
    FakeCatalogModule& Catalog() { return static_cast<FakeCatalogModule&>(*service->CatalogModule()); }
    FakePlayerDataModule& PlayerData() {
        return static_cast<FakePlayerDataModule&>(*service->PlayerDataModule());
    }
    FakeStatisticsModule& Statistics() {
        return static_cast<FakeStatisticsModule&>(*service->StatisticsModule());
    }

    // Logs in and waits for the title-data request.
    void LogIn() {
        service->Login();
        // A failed login raises ready without asking for title data, so waiting for either ends
        // the wait early; the flag checked next then tells which it was.
        ASSERT_TRUE(RunUntil([&] { return TitleData().requests > 0 || recorder.ready > 0; }, 2.0));
        ASSERT_TRUE(PlayFabService::PLAYFAB_LOGIN_SUCCESS);
    }
    // Runs to the catalogue request, one second per step.
    void RunToCatalog() {
        LogIn();
        engine.RunFor(1.0, 0.1f);
        service->TitleDataModuleSuccess();
        ASSERT_EQ(Catalog().requests, 1);
    }

    // Declared before the service, so it is destroyed after it and outlives whatever reports to
    // it.
    LaunchRecorder recorder;
    std::unique_ptr<PlayFabService> service;
};

TEST_F(PlayFabServiceChainTest, EachStepReportsItsDurationProgressAndFlagInTurn) {
    int loginEvents = 0;
    service->OnPlayFabLoginSuccessEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++loginEvents; });
    LogIn();
    EXPECT_EQ(Statistics().requests, 1) << "statistics are asked for beside the title data";
    EXPECT_EQ(loginEvents, 1);
    engine.RunFor(1.0, 0.1f);
    service->TitleDataModuleSuccess();
    EXPECT_TRUE(PlayFabService::PLAYFAB_TITLEDATA_INITIALIZED);
    engine.RunFor(2.0, 0.1f);
    service->CatalogModuleSuccess();
    EXPECT_TRUE(PlayFabService::PLAYFAB_CATALOG_INITIALIZED);
    ASSERT_EQ(PlayerData().readOnlyRequests, 1);
    engine.RunFor(3.0, 0.1f);
    EXPECT_EQ(recorder.ready, 0) << "the container hears nothing before the last step";
    service->RequestPlayerReadOnlyDataSuccess();

    EXPECT_TRUE(PlayFabService::PLAYFAB_PLAYER_READONLYDATA_INITIALIZED);
    EXPECT_TRUE(PlayFabService::AreStartUpStepsDone());
    const std::string id = PlayFabLoginDataStore::PlayFabId();
    ASSERT_FALSE(id.empty());
    // A step adds its duration and then its progress, rising by 0.1 from 0.3 to 0.6; the login
    // puts the player id between the two, and Ready comes once, after the fourth step.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"Duration:PlayFabLoginInitializer", "IdText:" + id, "Progress:0.3",
                                        "Duration:PlayFabTitleDataInitializer", "Progress:0.4",
                                        "Duration:PlayFabCatalogInitializer", "Progress:0.5",
                                        "Duration:PlayFabReadOnlyDataInitializer", "Progress:0.6", "Ready"}));
    ASSERT_EQ(recorder.durations.size(), 4u);
    // A duration runs from the end of the step before, giving 1, 2 and 3 seconds rather than the
    // running totals 1, 3 and 6. The login's own, at index 0, is not set by the test and so not
    // checked.
    EXPECT_NEAR(recorder.durations[1].seconds, 1.0, 0.05);
    EXPECT_NEAR(recorder.durations[2].seconds, 2.0, 0.05);
    EXPECT_NEAR(recorder.durations[3].seconds, 3.0, 0.05);
    EXPECT_TRUE(recorder.retries.empty());
}

TEST_F(PlayFabServiceChainTest, OfflineTheLoginIsRefusedAtOnceAndTheNoServerPathIsTaken) {
    std::vector<int> loginErrors;
    service->LoginModule()->LoginProcessor().Login()->OnLoginFailEvent.Add(
        [&](Core::KEventSender, const PlayFabLoginFailEventArgs& e) {
            loginErrors.push_back(e.Error.ErrorCode);
        });
    BackendClient::SetOffline(true);

    service->Login();  // no frame runs
    EXPECT_EQ(loginErrors, (std::vector<int>{static_cast<int>(BackendErrorCode::ConnectionError)}));
    ASSERT_EQ(recorder.retries.size(), 1u);
    EXPECT_EQ(recorder.retries[0].EventName, "PlayFabService_Retry");
    EXPECT_EQ(recorder.retries[0].Service_Name, "PlayFabServiceLogin");
    // Ready is reported after a failure too, following the retry, so the recorder's ready count
    // tells that a run ended and not that it succeeded. No progress is reported for the failed
    // step.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Duration:PlayFabLoginInitializer",
                                                        "Retry:PlayFabServiceLogin", "Ready"}));
    EXPECT_FALSE(PlayFabService::PLAYFAB_LOGIN_SUCCESS);
    EXPECT_FALSE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_TRUE(BackendClient::SentCalls().empty());
    EXPECT_EQ(TitleData().requests, 0);

    // A retry still offline fails again at once; back online it goes on to the title data.
    EXPECT_TRUE(service->RetryStartUpStep());
    EXPECT_EQ(recorder.retries.size(), 2u);
    EXPECT_EQ(recorder.ready, 2);
    BackendClient::SetOffline(false);
    EXPECT_TRUE(service->RetryStartUpStep());
    ASSERT_TRUE(RunUntil([&] { return TitleData().requests > 0; }, 2.0));
    EXPECT_TRUE(PlayFabService::PLAYFAB_LOGIN_SUCCESS);
}

TEST_F(PlayFabServiceChainTest, AnUnansweredLoginTimesOutAfterItsThreeTries) {
    BackendClient::SetNoAnswer(true);
    service->Login();
    // 20 seconds leave room for three unanswered tries; the elapsed time below, about 15 seconds
    // for three sends, covers all of them, roughly 5 seconds each.
    ASSERT_TRUE(RunUntil([&] { return recorder.ready > 0; }, 20.0));
    EXPECT_EQ(Sent(BackendCallNames::LOGIN_WITH_CUSTOM_ID).size(), 3u);
    ASSERT_EQ(recorder.retries.size(), 1u);
    EXPECT_EQ(recorder.retries[0].Service_Name, "PlayFabServiceLogin");
    EXPECT_NEAR(recorder.retries[0].Elapsed_Time, 15.0, 0.7);
    EXPECT_FALSE(PlayFabService::PLAYFAB_LOGIN_SUCCESS);
    EXPECT_FALSE(PlayFabLoginDataStore::LoggedIn);
}

TEST_F(PlayFabServiceChainTest, ARetryAfterACatalogueFailureAsksForTheCatalogueNotTheTitleData) {
    RunToCatalog();
    service->CatalogModuleFail();
    ASSERT_EQ(recorder.retries.size(), 1u);
    EXPECT_EQ(recorder.retries[0].Service_Name, "PlayFabServiceCatalog");
    EXPECT_EQ(recorder.ready, 1);
    EXPECT_TRUE(PlayFabService::PLAYFAB_TITLEDATA_INITIALIZED);
    EXPECT_FALSE(PlayFabService::PLAYFAB_CATALOG_INITIALIZED);

    // The title-data flag stays set and the catalogue's is still clear, and the retry starts at
    // the catalogue: its count goes from 1 to 2 while the title data stays at 1.
    EXPECT_TRUE(service->RetryStartUpStep());
    EXPECT_EQ(Catalog().requests, 2);
    EXPECT_EQ(TitleData().requests, 1);
    service->CatalogModuleSuccess();
    EXPECT_EQ(PlayerData().readOnlyRequests, 1);
}

TEST_F(PlayFabServiceChainTest, ARetryAfterAReadOnlyDataFailureAsksForItAgainAndThenNothing) {
    RunToCatalog();
    service->CatalogModuleSuccess();
    service->RequestPlayerReadOnlyDataFail();
    EXPECT_EQ(recorder.retries.back().Service_Name, "PlayFabServiceReadOnlyData");
    EXPECT_FALSE(PlayFabService::PLAYFAB_INVENTORY_INITIALIZED);
    EXPECT_TRUE(service->RetryStartUpStep());
    EXPECT_EQ(PlayerData().readOnlyRequests, 2);
    service->RequestPlayerReadOnlyDataSuccess();
    // All four done: the container's retry goes on to the inventory itself.
    EXPECT_FALSE(service->RetryStartUpStep());
    EXPECT_EQ(PlayerData().readOnlyRequests, 2);
}

TEST_F(PlayFabServiceChainTest, AForcedUpdateEndsTheChainWithoutAskingForTheCatalogue) {
    for (bool older : {true, false}) {
        SCOPED_TRACE(older ? "older app" : "newer app");
        // The flags and the minimum version are static, so a fresh service alone would carry the
        // first case's results into the second. The recorder is emptied before Start attaches it
        // to the new service.
        ResetBackendState();
        recorder = {};
        Start(FakeFactory());
        Device::SetAppVersion(older ? "1.9.5" : "2.0.0");
        // Set after Start but before the title-data answer, which is where the comparison takes
        // effect. By numbers 1.9.5 is below 1.10.0, since 9 is less than 10, though as text it
        // would sort above.
        PlayFabDataStore::MinApiVersion_Android = "1.10.0";
        LogIn();
        service->TitleDataModuleSuccess();
        EXPECT_TRUE(PlayFabService::PLAYFAB_TITLEDATA_INITIALIZED);
        EXPECT_EQ(recorder.forceUpdate, older ? 1 : 0);
        EXPECT_EQ(Catalog().requests, older ? 0 : 1);
        // 0 for two reasons: the forced update ends the chain without a Ready, and in the newer
        // case the catalogue has been asked for but not answered.
        EXPECT_EQ(recorder.ready, 0);
        EXPECT_FALSE(PlayFabService::PLAYFAB_CATALOG_INITIALIZED);
    }
}

TEST_F(PlayFabServiceChainTest, AFailedStatisticsReadLeavesTheChainRunning) {
    int failures = 0;
    service->OnPlayFabGetPlayerStatisticsFailEvent.Add(
        [&](Core::KEventSender, const PlayFabGetPlayerStatisticsFailEventArgs&) { ++failures; });
    LogIn();
    // Statistics are asked for beside the chain, so their failure only raises the service's event:
    // no retry, no Ready, and the title-data answer still leads to the catalogue.
    service->GetPlayerStatisticsFail();
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(recorder.retries.empty());
    EXPECT_EQ(recorder.ready, 0);
    service->TitleDataModuleSuccess();
    EXPECT_EQ(Catalog().requests, 1);
}

TEST_F(PlayFabServiceChainTest, WithoutALoginModuleLoginOnlyRaisesTheReadyEvent) {
    PlayFabService::ModuleFactory factory = FakeFactory();
    factory.Login = nullptr;
    Start(std::move(factory));
    // Set by hand so that the check below shows Login() clearing it even with no module to log in.
    PlayFabLoginDataStore::LoggedIn = true;
    int readyEvents = 0;
    service->OnPlayFabServiceReadyEvent.Add(
        [&](Core::KEventSender, const PlayFabServiceReadyEventArgs&) { ++readyEvents; });
    service->Login();
    EXPECT_EQ(readyEvents, 1);
    EXPECT_FALSE(PlayFabLoginDataStore::LoggedIn);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(PlayFabService::PLAYFAB_LOGIN_SUCCESS);
}

TEST_F(PlayFabServiceChainTest, ARequestIsAllowedOnlyOnlineAndLoggedIn) {
    // All four combinations of the two conditions. AllowRequest is compared after the call, since
    // it has to hold the same answer as the latest check.
    const struct {
        bool offline, loggedIn, allowed;
    } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    for (const auto& c : cases) {
        BackendClient::SetOffline(c.offline);
        PlayFabLoginDataStore::LoggedIn = c.loggedIn;
        EXPECT_EQ(service->CheckAllowRequest(), c.allowed);
        EXPECT_EQ(service->AllowRequest, c.allowed);
    }
}

TEST_F(PlayFabServiceChainTest, CloudRequestsKeepTheirCallbackForTheModulesAnswer) {
    std::vector<bool> answers;
    service->WriteCloudDataAll([&](bool ok) { answers.push_back(ok); });
    // The fake module does nothing, so the test plays both answers. One request gets its callback
    // called twice, which means a callback must bear repeated calls and what it captures must
    // still exist then.
    service->WriteCloudDataSuccess();
    service->WriteCloudDataFail();  // the stored callback is not cleared
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

// --- the version decision ---

TEST(PlayFabServiceVersionTest, AnUpdateIsForcedOnlyForAnAppBelowAReadableMinimum) {
    struct Case {
        const char* app;
        const char* minimum;
        bool forced;
    };
    // Missing parts count as 0, so 1.10 is below 1.10.1 and 2.0 equals 2.0.0, and an equal version
    // is not forced. Where either text cannot be read as a version, the answer is false.
    const Case cases[] = {
        {"1.9.5", "1.10.0", true}, {"2.0.0", "1.10.0", false},  {"2.0", "2.0.0", false},
        {"2.0.0", "2.0", false},   {"1.10.0", "1.10.0", false}, {"1.10", "1.10.1", true},
        {"1.0.0", "", false},      {"1.0.0", "1.x", false},     {"dev-build", "9.0.0", false},
    };
    Platform::LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(PlayFabService::IsNeedForceUpdate(c.app, c.minimum), c.forced)
            << c.app << " vs " << c.minimum;
    EXPECT_TRUE(log.Contains("the minimum version \"1.x\" is unreadable"));
    EXPECT_TRUE(log.Contains("no minimum version is published"));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
