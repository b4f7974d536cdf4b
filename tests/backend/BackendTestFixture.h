#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/IPlayFabAppController.h"
#include "app/IPlayFabLoadingView.h"
#include "backend/IPlayFabServiceAnalytics.h"
#include "app/IPlayFabServiceContainer.h"
#include "backend/PlayFabConfig.h"
#include "backend/PlayFabService.h"
#include "backend/api/PFCommandTimerSource.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backendsim/BackendService.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/playfab/BackendClient.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Backend::Testing {

using Platform::BackendClient;
using Platform::Clock;
using Platform::Device;
using Platform::Engine;

// What the launch reported, in the order it came: the container's, the app controller's,
// the loading screen's and analytics' sides of the backend service in one stand-in.
class LaunchRecorder : public Platform::Trackable,
                       public IPlayFabServiceContainer,
                       public IPlayFabAppController,
                       public IPlayFabLoadingView,
                       public IPlayFabServiceAnalytics {
public:
    struct Duration {
        std::string step;
        double seconds;
    };

    std::vector<std::string> calls;
    std::vector<Duration> durations;
    std::vector<float> progress;
    std::vector<PlayFabServiceRetryEventData> retries;
    int ready = 0;
    int forceUpdate = 0;

    void OnPlayFabServiceReady() override {
        ++ready;
        calls.push_back("Ready");
    }
    void InitializeForceUpdate() override {
        ++forceUpdate;
        calls.push_back("ForceUpdate");
    }
    void AddServiceInitDuration(const std::string& stepName, double seconds) override {
        durations.push_back({stepName, seconds});
        calls.push_back("Duration:" + stepName);
    }
    double CalculateElapsedTime(const Platform::DateTime& utcTimeStamp) override {
        return Platform::DateTime::UtcNow().SecondsSince(utcTimeStamp);
    }
    void SetLoadingProcessInfo(float value) override {
        progress.push_back(value);
        calls.push_back("Progress:" + std::to_string(value).substr(0, 3));
    }
    void InitPlayFabIdText() override { calls.push_back("IdText:" + PlayFabLoginDataStore::PlayFabId()); }
    void PlayFabServiceRetry(const PlayFabServiceRetryEventData& data) override {
        retries.push_back(data);
        calls.push_back("Retry:" + data.Service_Name);
    }

    // Hands `service` this recorder as everything its launch reports to.
    void ReportTo(PlayFabService& service) {
        service.SetServiceContainer(Platform::Weak<IPlayFabServiceContainer>(this));
        service.SetAppController(Platform::Weak<IPlayFabAppController>(this));
        service.SetLoadingView(Platform::Weak<IPlayFabLoadingView>(this));
        service.SetAnalytics(Platform::Weak<IPlayFabServiceAnalytics>(this));
    }
};

// A fresh run for every test (every static starts as in a new process): a frame loop with the
// game's timer service, a temporary data folder, the wall clock held at START_MS and moved by
// the frames.
class BackendTestFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t START_MS = 1'767'268'800'000;  // 2026-01-01T12:00:00Z
    static inline const std::string DEV_TITLE_ID = "TEST-DEV";

    BackendTestFixture() {
        Platform::DataFolder::Set(folder.File("data"));
        Device::SetAppVersion("1.2.0");
        Clock::SetManual(START_MS);
        engine.SetAdvanceClockWithFrames(true);
        Platform::Random::SetSeed(12);
        PlayFabAppConfig config;
        config.TitleId = PlayFabTitle::Dev;
        config.PlayFabTitleId = {"TEST-PRODUCTION", "TEST-TEST", DEV_TITLE_ID};
        PlayFabConfig::SetAppConfig(config);
        timers =
            Platform::SceneObject::Create("Timers")->AddBehaviour<Infrastructure::Services::TimerService>();
        PFCommandTimerSource::Set(timers);
    }

    // A new run of the app within the test, over the same frame loop (so not a new process):
    // the flags and stores start over; the configuration and the timer service stay.
    static void ResetBackendState() {
        PlayFabService::ResetFlags();
        PlayFabLoginDataStore::Reset();
        PlayFabDataStore::Reset();
    }

    // The local backend over a database in the test's folder, plugged into the client.
    BackendSim::BackendService& LocalBackend() {
        if (!backend) {
            BackendSim::BackendServiceOptions options;
            options.databasePath = folder.File("backend.sqlite");
            options.titleId = DEV_TITLE_ID;
            backend = std::make_unique<BackendSim::BackendService>(options);
            EXPECT_TRUE(backend->IsReady());
        }
        BackendClient::SetTransport(backend.get());
        return *backend;
    }

    // Runs frames of `dt` until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds, float dt = 0.1f) {
        const double end = engine.UnscaledTime() + seconds;
        while (!done() && engine.UnscaledTime() < end) engine.Tick(dt);
        return done();
    }

    // The calls of one name the client sent, oldest first.
    static std::vector<BackendClient::SentCall> Sent(const std::string& callName) {
        std::vector<BackendClient::SentCall> found;
        for (const auto& call : BackendClient::SentCalls())
            if (call.Name == callName) found.push_back(call);
        return found;
    }

    Platform::LogCapture log;
    Platform::Testing::TempFolder folder;
    Engine engine;
    Infrastructure::Services::TimerService* timers = nullptr;
    std::unique_ptr<BackendSim::BackendService> backend;
};

}  // namespace Tessaly::Swishvale::Backend::Testing
