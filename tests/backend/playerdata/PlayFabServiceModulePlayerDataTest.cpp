/*
 * Runs a backend service with its title data, catalogue and player data modules through a whole
 * login, then uses the player data module on its own. The fixture turns the service's events into
 * counters and lists, and the tests compare those with the settings the module writes. Nothing is
 * answered inside a call: each request needs the engine to run for a while before its result can
 * be checked.
 */
#include <gtest/gtest.h>

#include <optional>

#include "backend/BackendTestFixture.h"
#include "backend/catalog/PlayFabServiceModuleCatalog.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "backend/titledata/PlayFabServiceModuleTitleData.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "platform/storage/SettingsStore.h"

// The last backend steps of the launch, and the player's name and avatar, against the local
// backend.
namespace Tessaly::Swishvale::Backend::Testing {
namespace {

class PlayFabServiceModulePlayerDataTest : public BackendTestFixture {
protected:
    // The order counts: the factory is complete before the service takes it over by move, and the
    // recorder is attached before Build and Begin so that it hears the launch from the start.
    void SetUp() override {
        LocalBackend();
        PlayFabService::ModuleFactory factory = PlayFabService::DefaultFactory();
        factory.TitleData = [](PlayFabService& s) {
            return std::make_unique<PlayFabServiceModuleTitleData>(s);
        };
        factory.Catalog = [](PlayFabService& s) { return std::make_unique<PlayFabServiceModuleCatalog>(s); };
        factory.PlayerData = [](PlayFabService& s) {
            return std::make_unique<PlayFabServiceModulePlayerData>(s);
        };
        service = std::make_unique<PlayFabService>(std::move(factory));
        recorder.ReportTo(*service);
        service->Build();
        service->Begin();
        service->OnPlayFabUpdateTitleDisplayNameFailEvent.Add(
            [this](Core::KEventSender, const PlayFabUpdateTitleDisplayNameFailEventArgs& e) {
                reasons.push_back(e.FailReason);
            });
        service->OnPlayFabUpdateTitleDisplayNameSuccessEvent.Add(
            [this](Core::KEventSender, const PlayFabUpdateTitleDisplayNameSuccessEventArgs&) {
                ++nameSuccesses;
            });
    }
    // Runs the engine until the recorder has counted a ready report, for 6 seconds at most. An
    // ASSERT in a helper ends only the helper, so a test body goes on after a launch that failed
    // here.
    void Launch() {
        service->Login();
        ASSERT_TRUE(RunUntil([&] { return recorder.ready > 0; }, 6.0));
    }
    KPlayFabServiceModulePlayerData& PlayerData() { return *service->PlayerDataModule(); }
    // A key that was never written reads as 0, the same as one written as 0.
    int Setting(const char* key) { return Platform::SettingsStore::Shared().GetInt(key, 0); }

    Platform::LogCapture log;
    LaunchRecorder recorder;
    std::unique_ptr<PlayFabService> service;
    std::vector<UpdateTitleDisplayNameFailReason> reasons;
    // A counter and not a flag, so that a success reported twice would show.
    int nameSuccesses = 0;
};

TEST_F(PlayFabServiceModulePlayerDataTest, LoginTitleDataCatalogueAndReadOnlyDataMakeTheServiceReady) {
    Launch();
    EXPECT_EQ(recorder.ready, 1);
    EXPECT_TRUE(recorder.retries.empty());
    EXPECT_TRUE(PlayFabService::PLAYFAB_PLAYER_READONLYDATA_INITIALIZED);
    // A new player has none of the three entries.
    EXPECT_EQ(PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData, nullptr);
    EXPECT_NE(PlayFabTitleDataStore::PlayFabBoxConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabDataStore::Stores.size(), 9u);
}

TEST_F(PlayFabServiceModulePlayerDataTest, DisplayNameFailuresReportTheirReasonAndSetNothing) {
    Launch();
    using Code = Platform::BackendErrorCode;
    // One failure is queued per pass, for this call name alone, and the engine runs before the
    // next is queued. The reasons therefore arrive in the order of the codes: ProfaneDisplayName,
    // then AlreadyInUse for NameNotAvailable, then Other for ServiceUnavailable.
    for (Code code : {Code::ProfaneDisplayName, Code::NameNotAvailable, Code::ServiceUnavailable}) {
        BackendClient::FailNextCalls(Platform::BackendError::Make(code, "no"), 1,
                                     "UpdateUserTitleDisplayName");
        PlayerData().UpdateTitleDisplayName("Hooper");
        engine.RunFor(0.5, 0.1f);
    }
    // From here the call gets no reply at all, so the fourth reason can only come from the
    // module's own time limit, which has passed after 15.5 seconds.
    BackendClient::SetNoAnswer("UpdateUserTitleDisplayName", true);
    PlayerData().UpdateTitleDisplayName("Hooper");
    engine.RunFor(15.5, 0.1f);
    EXPECT_EQ(reasons,
              (std::vector<UpdateTitleDisplayNameFailReason>{
                  UpdateTitleDisplayNameFailReason::ProfaneDisplayName,
                  UpdateTitleDisplayNameFailReason::AlreadyInUse, UpdateTitleDisplayNameFailReason::Other,
                  UpdateTitleDisplayNameFailReason::Timeout}))
        << "a service fault is answered as Other";
    EXPECT_EQ(Setting(PlayFabServiceModulePlayerData::TITLE_DISPLAYNAME_SET), 0);

    // The same name goes through once the backend answers, so none of the four failures blocks a
    // later attempt.
    BackendClient::SetNoAnswer("UpdateUserTitleDisplayName", false);
    PlayerData().UpdateTitleDisplayName("Hooper");
    engine.RunFor(0.5, 0.1f);
    EXPECT_EQ(nameSuccesses, 1);
    EXPECT_EQ(Setting(PlayFabServiceModulePlayerData::TITLE_DISPLAYNAME_SET), 1);
}

TEST_F(PlayFabServiceModulePlayerDataTest, AvatarAndAccountInfo) {
    Launch();
    PlayerData().UpdateAvatarUrl("avatar_2");
    engine.RunFor(0.5, 0.1f);
    // The same key that the data processor's tests preset to 1 to leave out the avatar step.
    EXPECT_EQ(Setting(PlayFabServiceModulePlayerData::TITLE_AVATARNAME_SET), 1);

    // Empty until the event arrives, which tells a missing event from one with empty fields. The
    // handler writes to this local by reference, so the event has to come while the test body is
    // still running.
    std::optional<AccountInfoGetSuccessEventArgs> account;
    PlayerData().OnAccountInfoGetSuccessEvent.Add(
        [&](Core::KEventSender, const AccountInfoGetSuccessEventArgs& e) { account = e; });
    PlayerData().AccountInfoGet();
    engine.RunFor(0.5, 0.1f);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->PlayFabId, PlayFabLoginDataStore::PlayFabId());
    EXPECT_FALSE(account->CustomId.empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
