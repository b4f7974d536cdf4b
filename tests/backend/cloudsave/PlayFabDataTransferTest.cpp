#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/PlayFabService.h"
#include "backend/api/PFCommandTimerSource.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "backend/cloudsave/PlayFabDataTransferQueue.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backendsim/BackendService.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"

namespace Backend = Tessaly::Swishvale::Backend;
namespace Platform = Tessaly::Platform;
namespace PlayFab = Tessaly::Platform::PlayFab;
using Backend::PlayFabDataTransferModuleState;
using Backend::PlayFabDataTransferProvider;
using Backend::PlayFabDataTransferQueue;
using Platform::BackendClient;
using Platform::Json;

namespace {

TEST(PlayFabDataTransferProviderTest, NamesAndWhitespace) {
    EXPECT_EQ(PlayFabDataTransferProvider::EntryName("Data/Common/", "AppState"), "Data.Common.AppState");
    EXPECT_EQ(PlayFabDataTransferProvider::StripWhitespace("{ \"a\" :\t[1, 2],\n \"b\": \"x  \\\" y\" }\r\n"),
              "{\"a\":[1,2],\"b\":\"x  \\\" y\"}");
    EXPECT_EQ(PlayFabDataTransferProvider::StripWhitespace("[\"\\\\\", \" \"]"), "[\"\\\\\",\" \"]");
}

TEST(PlayFabDataTransferWriterTest, BatchesOfTenInOrder) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 27; ++i) entries.emplace_back(std::string("k").append(std::to_string(100 + i)), "{}");
    auto batches = Backend::PlayFabDataTransferWriter::Batches(entries);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].size(), 10u);
    EXPECT_EQ(batches[1].size(), 10u);
    EXPECT_EQ(batches[2].size(), 7u);
    EXPECT_EQ(batches[2].begin()->first, "k120");
    EXPECT_EQ(Backend::PlayFabDataTransferWriter::Batches({}).size(), 1u);
}

// The 29 player repositories over a fresh data folder, a logged-in player of the local
// backend, and the cloud save between them; its commands are timed by the game's timer
// service over the test's frames.
class PlayFabDataTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        Backend::PFCommandTimerSource::Set(
            Platform::SceneObject::Create("Timers")
                ->AddBehaviour<Tessaly::Swishvale::Infrastructure::Services::TimerService>());
        Tessaly::BackendSim::BackendServiceOptions options;
        options.databasePath = backendFolder.File("backend.sqlite");
        options.contentFolder = ::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend";
        service = std::make_unique<Tessaly::BackendSim::BackendService>(options);
        ASSERT_TRUE(service->IsReady());
        BackendClient::SetTransport(service.get());
        container.Init();
        container.Launch();
        ASSERT_TRUE(container.Ready());
        container.SaveRepositories();
        for (auto& info : container.RepositoryInfoList()) info.Repository->SetIsDirty(false);
        module = std::make_unique<PlayFabDataTransferQueue>();
        module->Init();
        module->SetReports([this](bool ok) { reads.push_back(ok); },
                           [this](bool ok) { writes.push_back(ok); });
    }
    void TearDown() override {
        module.reset();
        container.DeInit();
    }
    void Login() {
        PlayFab::LoginWithCustomIDRequest login;
        login.CustomId = "device-cloud";
        login.CreateAccount = true;
        BackendClient::LoginWithCustomID(
            login, [](const auto&) {}, [](const auto&) {});
        Settle();
        ASSERT_TRUE(BackendClient::IsClientLoggedIn());
        // What the game's login leaves for every later request.
        Backend::PlayFabLoginDataStore::LoggedIn = true;
        Backend::PlayFabLoginDataStore::SetPlayFabId(BackendClient::PlayFabId());
    }
    void Settle(double seconds = 1.0) { engine.RunFor(seconds, FRAME); }
    void RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine.UnscaledTime() + seconds;
        while (!done() && engine.UnscaledTime() < end) engine.Tick(FRAME);
    }
    static int SentCount(const std::string& callName) {
        int count = 0;
        for (const auto& call : BackendClient::SentCalls()) count += call.Name == callName ? 1 : 0;
        return count;
    }

    static constexpr float FRAME = 1.0f / 60.0f;
    std::vector<Json> Updates() const {
        std::vector<Json> updates;
        for (const auto& call : BackendClient::SentCalls()) {
            if (call.Name == "UpdateUserData") updates.push_back(call.Request["Data"]);
        }
        return updates;
    }
    Tessaly::Data::IKRepository* Repository(const std::string& key) {
        for (auto& info : container.RepositoryInfoList()) {
            if (info.Repository->Config().Key() == key) return info.Repository;
        }
        return nullptr;
    }

    Platform::LogCapture log;
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::Testing::TempFolder backendFolder;
    std::unique_ptr<Tessaly::BackendSim::BackendService> service;
    Platform::Engine engine;
    Tessaly::Swishvale::App::RepositoryContainer& container =
        Tessaly::Swishvale::App::RepositoryContainer::Instance();
    std::unique_ptr<PlayFabDataTransferQueue> module;
    std::vector<bool> reads;
    std::vector<bool> writes;
};

TEST_F(PlayFabDataTransferTest, AnUploadOfAllSendsTheSavableRepositoriesInBatchesOfTenTenAndEight) {
    Login();
    folders.Store("Data/Common/Review", "{\n  \"Version\": \"1.0\",\t\"Note\": \"two  spaces\"\n}\n");
    BackendClient::ClearSentCalls();
    module->SendWriteRequestAll();
    Settle();
    ASSERT_EQ(writes, std::vector<bool>{true});
    std::vector<Json> updates = Updates();
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0].size(), 10u);
    EXPECT_EQ(updates[1].size(), 10u);
    EXPECT_EQ(updates[2].size(), 8u);
    EXPECT_TRUE(updates[0].contains("Data.Common.AppState"));
    EXPECT_EQ(updates[0]["Data.Common.Review"], "{\"Version\":\"1.0\",\"Note\":\"two  spaces\"}");
    bool freeTV = false;
    for (const Json& update : updates) freeTV = freeTV || update.contains("Data.Common.FreeTVReward");
    EXPECT_FALSE(freeTV);
    EXPECT_EQ(module->State(), PlayFabDataTransferModuleState::Idle);
}

TEST_F(PlayFabDataTransferTest, AnInvalidFileIsLeftOutAndStaysDirtyWhileTheRestIsSent) {
    Login();
    folders.Store("Data/Common/Currency", "not json");
    Repository("Currency")->SetIsDirty(true);
    Repository("Level")->SetIsDirty(true);
    BackendClient::ClearSentCalls();
    module->SendWriteRequest();
    Settle();
    ASSERT_EQ(writes, std::vector<bool>{true});
    std::vector<Json> updates = Updates();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_TRUE(updates[0].contains("Data.Common.Level"));
    EXPECT_FALSE(updates[0].contains("Data.Common.Currency"));
    EXPECT_TRUE(Repository("Currency")->IsDirty());
    EXPECT_FALSE(Repository("Level")->IsDirty());
}

TEST_F(PlayFabDataTransferTest, AFailedBatchStopsTheUploadAndClearsNoFlag) {
    Login();
    Repository("Level")->SetIsDirty(true);
    // The second batch (from Box on) carries a value larger than the backend takes.
    folders.Store("Data/Common/Offer", "{\"Big\":\"" + std::string(300'001, 'x') + "\"}");
    BackendClient::ClearSentCalls();
    module->SendWriteRequestAll();
    Settle();
    EXPECT_EQ(writes, std::vector<bool>{false});
    EXPECT_EQ(Updates().size(), 2u);
    EXPECT_TRUE(Repository("Level")->IsDirty());
    EXPECT_TRUE(
        log.Contains("PlayFabDataTransferWriter.WriteStorageObjects.OnUpdateUserDataFail: ErrorCode: "));
}

TEST_F(PlayFabDataTransferTest, WithoutALoginNothingIsSentAndTheCallerHearsFalse) {
    module->SendWriteRequestAll();
    module->SendReadRequestAll();
    EXPECT_EQ(writes, std::vector<bool>{false});
    EXPECT_EQ(reads, std::vector<bool>{false});
    EXPECT_TRUE(Updates().empty());
}

TEST_F(PlayFabDataTransferTest, TheLaunchsReadBackFromInsideTheUploadCallbackIsRefused) {
    Login();
    module->SetReports([this](bool ok) { reads.push_back(ok); },
                       [this](bool ok) {
                           writes.push_back(ok);
                           module->SendReadRequestAll();  // the launch asks here; the module is still busy
                       });
    module->SendWriteRequestAll();
    Settle();
    EXPECT_EQ(writes, std::vector<bool>{true});
    EXPECT_EQ(reads, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("PlayFabDataTransferModule.SendReadRequest: Module is not Idle!"));
    for (const auto& call : BackendClient::SentCalls()) EXPECT_NE(call.Name, "GetUserData");
}

TEST_F(PlayFabDataTransferTest, ADownloadWritesOnlyTheNamesAskedForThatHoldJson) {
    Login();
    PlayFab::UpdateUserDataRequest stored;
    stored.Data = {{"Data.Common.FreeTVReward", "{\"Version\":\"cloud\"}"},
                   {"Data.Common.Level", "broken"},
                   {"Data.Evil", "{\"x\":1}"}};
    BackendClient::UpdateUserData(
        stored, [](const auto&) {}, [](const auto&) {});
    Settle();
    const std::string level = folders.ReadStored("Data/Common/Level");
    module->SendReadRequestAll();
    Settle();
    EXPECT_EQ(reads, std::vector<bool>{true});
    EXPECT_EQ(folders.ReadStored("Data/Common/FreeTVReward"), "{\"Version\":\"cloud\"}");
    EXPECT_EQ(folders.ReadStored("Data/Common/Level"), level);
    EXPECT_FALSE(folders.Player().Exists("Data/Evil.json"));
    Json asked;
    for (const auto& call : BackendClient::SentCalls()) {
        if (call.Name == "GetUserData") asked = call.Request["Keys"];
    }
    EXPECT_EQ(asked.size(), 29u);
}

// Through the backend service, as the launch calls it: the read-back asked for from inside the
// upload's completion is refused, so the launch never downloads over the files just sent.
TEST_F(PlayFabDataTransferTest, TheServicesLaunchWriteThenReadBackIsRefused) {
    Login();
    Backend::PlayFabService::ModuleFactory factory;
    factory.DataTransfer = [](Backend::PlayFabService& s) {
        return std::make_unique<Backend::PlayFabDataTransferModule>(s);
    };
    Backend::PlayFabService playFab(std::move(factory));
    playFab.Build();
    playFab.Begin();
    std::vector<bool> launchReads;
    std::vector<bool> launchWrites;
    playFab.WriteCloudDataAll([&](bool ok) {
        launchWrites.push_back(ok);
        playFab.ReadCloudDataAll([&](bool read) { launchReads.push_back(read); });
    });
    Settle();
    EXPECT_EQ(launchWrites, std::vector<bool>{true});
    EXPECT_EQ(launchReads, std::vector<bool>{false});
    for (const auto& call : BackendClient::SentCalls()) EXPECT_NE(call.Name, "GetUserData");
    playFab.End();
}

// A backend that takes the calls but never answers: each command tries three times, 5 s
// apiece, then the caller hears false; nothing is cleared or written, and the next request
// goes out again once the backend answers.
TEST_F(PlayFabDataTransferTest, AnUnansweredUploadOrDownloadTimesOutAfterThreeTriesAndIsAFailure) {
    Login();
    Repository("Level")->SetIsDirty(true);
    const std::string level = folders.ReadStored("Data/Common/Level");
    BackendClient::ClearSentCalls();
    BackendClient::SetNoAnswer(true);

    module->SendWriteRequestAll();
    Settle(14.0);
    EXPECT_TRUE(writes.empty());
    Settle(2.0);
    EXPECT_EQ(writes, std::vector<bool>{false});
    std::vector<Json> updates = Updates();
    ASSERT_EQ(updates.size(), 3u);  // the first batch three times, no later batch
    EXPECT_EQ(updates[1], updates[0]);
    EXPECT_EQ(updates[2], updates[0]);
    EXPECT_TRUE(Repository("Level")->IsDirty());
    EXPECT_TRUE(log.Contains("PlayFabDataTransferWriter.WriteStorageObjects.OnUserDataUpdateRequestTimeOut"));

    module->SendReadRequestAll();
    Settle(16.0);
    EXPECT_EQ(reads, std::vector<bool>{false});
    EXPECT_EQ(SentCount("GetUserData"), 3);
    EXPECT_EQ(folders.ReadStored("Data/Common/Level"), level);
    EXPECT_TRUE(log.Contains("PlayFabDataTransferReader.ReadStorageObjects: OnUserDataGetRequestTimeOut"));
    EXPECT_EQ(module->State(), PlayFabDataTransferModuleState::Idle);

    BackendClient::SetNoAnswer(false);
    module->SendWriteRequestAll();
    Settle();
    EXPECT_EQ(writes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Repository("Level")->IsDirty());
}

// Offline, the commands refuse before anything is sent, every time: the second refusal on
// the same command, right after the first, is still reported.
TEST_F(PlayFabDataTransferTest, OfflineEveryRequestIsRefusedAtOnceAndReported) {
    Login();
    BackendClient::ClearSentCalls();
    BackendClient::SetOffline(true);
    for (int round = 0; round < 2; ++round) {
        module->SendWriteRequestAll();
        module->SendReadRequestAll();
    }
    EXPECT_EQ(writes, (std::vector<bool>{false, false}));
    EXPECT_EQ(reads, (std::vector<bool>{false, false}));
    EXPECT_TRUE(BackendClient::SentCalls().empty());
    EXPECT_EQ(module->State(), PlayFabDataTransferModuleState::Idle);
}

// A slow first try of batch 1 answers after its retry did, while batch 2 is out: that late
// answer belongs to batch 1 and must not count as batch 2's. Batch 2 then fails, so no third
// batch may go out.
TEST_F(PlayFabDataTransferTest, ALateAnswerToAnEarlierBatchIsNotTakenForTheNextOne) {
    Login();
    folders.Store("Data/Common/Offer", "{\"Big\":\"" + std::string(300'001, 'x') + "\"}");
    BackendClient::ClearSentCalls();
    BackendClient::SetLatency("UpdateUserData", 6.0f);  // batch 1, try 1: answers at 6 s
    module->SendWriteRequestAll();
    Settle(4.5);
    BackendClient::SetLatency("UpdateUserData", 0.3f);  // batch 1, try 2 at 5 s: answers first
    RunUntil([] { return SentCount("UpdateUserData") == 2; }, 1.0);
    ASSERT_EQ(SentCount("UpdateUserData"), 2);
    BackendClient::SetLatency("UpdateUserData", 3.0f);  // batch 2 at 5.3 s: its error comes at 8.3 s
    Settle(4.0);
    EXPECT_EQ(writes, std::vector<bool>{false});
    std::vector<Json> updates = Updates();
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_TRUE(updates[2].contains("Data.Common.Offer"));
    EXPECT_TRUE(log.Contains("PFCommand_UserDataUpdate: Answer of an earlier request dropped"));
}

}  // namespace
