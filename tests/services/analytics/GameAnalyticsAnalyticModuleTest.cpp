/*
 * Pins down when the analytics module may start the GameAnalytics SDK: during Init if a PlayFab id
 * is already stored, otherwise at the first login, and not at all when disabled. The fixture wires
 * up a service container, and its login helper stores an id and raises the PlayFab success event
 * that an initialised module listens for. The tests then compare the SDK's start count and custom
 * id, the captured log and the SDK's own call file. The stored id and the SDK's counters are
 * static, so each test sets the id it needs before Init.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnalyticsTestFixture.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/GameAnalytics.h"
#include "services/analytics/GameAnalyticsAnalyticModule.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

using Platform::GameAnalytics;

// The game's service container, so the module listens to the real backend service's login.
class GameAnalyticsAnalyticModuleTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        Testing::AnalyticsFixture::SetUp();
        Platform::SceneObject* object = Platform::SceneObject::Create("ServiceContainer");
        _container = object->AddBehaviour<App::ServiceContainer>();
        _container->SetSceneServices(nullptr,
                                     object->CreateChild("TimerService")->AddBehaviour<TimerService>(),
                                     object->CreateChild("AudioService")->AddBehaviour<AudioService>());
        engine.Tick(0.02f);
        _container->Init();
    }
    void TearDown() override { _container->DeInit(); }

    // A login succeeds with `playFabId`, stored as the login stores it.
    void LogIn(const std::string& playFabId) {
        // The id has to be stored before the event goes out, because the event carries just the
        // service and a listener must look the id up.
        Backend::PlayFabLoginDataStore::SetPlayFabId(playFabId);
        Backend::PlayFabService* playFab = _container->Get<App::ServiceSlot::PlayFab>();
        Extensions::KExtensions::Raise(playFab->OnPlayFabLoginSuccessEvent, playFab);
    }

    App::ServiceContainer* _container = nullptr;
};

TEST_F(GameAnalyticsAnalyticModuleTest, TheSdkStartsOnceAtTheFirstMomentItMay) {
    struct Case {
        const char* name;
        bool enabled;
        std::string storedId;   // from an earlier launch's login
        int startsAtInit;       // SDK starts once the module is initialised
        int startsAfterLogins;  // ... and after two logins of this launch
        std::string customId;   // the id the SDK was given
    };
    const Case cases[] = {
        {"first launch", true, "", 0, 1, "PF-FIRST"},
        {"later launch", true, "PF-STORED", 1, 1, "PF-STORED"},
        {"disabled", false, "PF-STORED", 0, 0, ""},
    };
    for (const Case& c : cases) {
        // Drops the starts counted in the previous case; without it the disabled row, which
        // expects 0, would still see the later launch's 1.
        GameAnalytics::Reset();
        Platform::Device::SetAppVersion("1.4.2");
        Backend::PlayFabLoginDataStore::SetPlayFabId(c.storedId);
        Platform::LogCapture log;
        GameAnalyticsAnalyticModule module(c.enabled);
        module.Init();
        EXPECT_EQ(GameAnalytics::InitializeCount(), c.startsAtInit) << c.name;
        LogIn("PF-FIRST");
        // Overwrites the stored id again. In the later launch the SDK began with PF-STORED at
        // Init, so neither PF-FIRST nor PF-SECOND may replace it.
        LogIn("PF-SECOND");
        EXPECT_EQ(GameAnalytics::InitializeCount(), c.startsAfterLogins) << c.name;
        EXPECT_EQ(module.IsInitialized(), c.startsAfterLogins == 1) << c.name;
        EXPECT_EQ(GameAnalytics::CustomId(), c.customId) << c.name << ": a later login changes nothing";
        EXPECT_EQ(log.Count("InitGameAnalytics - GameAnalytics Initialized!"), c.startsAfterLogins) << c.name;
        if (c.startsAfterLogins == 1) {
            EXPECT_EQ(GameAnalytics::Build(), "1.4.2") << c.name;
        }
        EXPECT_EQ(Core::MissingLine::Count(log, "GameAnalyticsAnalyticModule"), 0) << c.name;
    }
}

TEST_F(GameAnalyticsAnalyticModuleTest, EveryRefusalNamesItsReason) {
    // With the id empty too, the disabled module has two reasons to refuse; the log shows that the
    // enabled check wins.
    Backend::PlayFabLoginDataStore::SetPlayFabId("");
    {
        Platform::LogCapture log;
        GameAnalyticsAnalyticModule disabled(false);
        disabled.Init();
        disabled.GameAnalyticsATTListenerAuthorized();
        // One refusal comes from Init and one from the authorized callback, so consent runs
        // through the same check.
        EXPECT_EQ(log.Count("[GameAnalyticsAnalyticModule] AllowInit[False] - GameAnalytics is not enabled!"),
                  2);
    }
    Platform::LogCapture log;
    GameAnalyticsAnalyticModule module(true);
    module.Init();
    EXPECT_EQ(log.Count("[GameAnalyticsAnalyticModule] AllowInit[False] - PlayFab Id is null or empty!"), 1);
    LogIn("PF-1");
    EXPECT_EQ(log.Count("[GameAnalyticsAnalyticModule] AllowInit[True]"), 1);
    LogIn("PF-2");
    // The two are the refusal at Init and the acceptance at PF-1; PF-2 adds no line at all.
    EXPECT_EQ(log.Count("AllowInit"), 2) << "the second login is not heard";
    module.GameAnalyticsATTListenerDenied();
    EXPECT_EQ(log.Count("[GameAnalyticsAnalyticModule] AllowInit[False] - Already Initialized!"), 1);

    // What the stand-in was asked, in order.
    std::vector<std::string> calls;
    // The file holds one JSON object per line. Exactly three calls shows that refusals never
    // reached the SDK, and that build and custom id were set before Initialize.
    std::ifstream in(GameAnalytics::LogFilePath());
    for (std::string line; std::getline(in, line);)
        calls.push_back(nlohmann::json::parse(line)["call"].get<std::string>());
    EXPECT_EQ(calls, (std::vector<std::string>{"SetBuildAllPlatforms", "SetCustomId", "Initialize"}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
