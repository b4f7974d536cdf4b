#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/AppController.h"
#include "app/init/InitView.h"
#include "backendsim/BackendService.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/device/Device.h"
#include "platform/playfab/BackendClient.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Button.h"

namespace Tessaly::Swishvale::App::Testing {

// The whole app launched from "01-Init" against the local backend, as the executable runs
// it headless, through the game harness: a data folder and a backend database of the test's
// own, the clock held and moved by the frames, a fixed seed. A test may run the app several
// times over the same folders (a player starting the game again), and put its own parts into
// the containers' slots before each launch (`harness->Set<Slot>` in `beforeLaunch`).
class AppLaunchTestFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t START_MS = 1'767'268'800'000;  // 2026-01-01T12:00:00Z
    static constexpr float FRAME = 1.0f / 60.0f;

    AppLaunchTestFixture() {
        Platform::DataFolder::Set(folder.File("data"));
        Platform::Clock::SetManual(START_MS);
        BackendSim::BackendServiceOptions options;
        options.databasePath = folder.File("backend.sqlite");
        backend = std::make_unique<BackendSim::BackendService>(options);
    }

    ~AppLaunchTestFixture() override { StopApp(); }

    // Starts the app as a fresh process would: every static back to a new process's (the
    // one process reset), then the test's data folder, the wall clock where it had got to,
    // the local backend and the seed, as the headless runner sets them. `beforeLaunch` runs
    // after that and before "01-Init" loads (the launch's first requests go out while it loads).
    void StartApp(const std::function<void()>& beforeLaunch = {}) {
        StopApp();
        const std::int64_t nowMs = Platform::Clock::UtcNowMs();
        Platform::ProcessReset::All();
        Platform::DataFolder::Set(folder.File("data"));
        Platform::Clock::SetManual(nowMs);
        Platform::BackendClient::SetTransport(backend.get());
        Platform::Random::SetSeed(7);
        engine = std::make_unique<Platform::Engine>();
        engine->SetAdvanceClockWithFrames(true);
        harness = std::make_unique<Swishvale::Testing::GameHarness>(*engine);
        if (beforeLaunch) beforeLaunch();
        harness->LoadInit();
    }

    // Quits the running app (the quit notification, then the engine goes).
    void StopApp() {
        if (!engine) return;
        if (!engine->QuitRequested()) engine->Quit();
        harness.reset();
        engine.reset();
    }

    std::string CurrentScene() const { return harness ? harness->CurrentScene() : ""; }

    // Runs frames of `frameSeconds` until `done` holds or `seconds` of frame time have passed;
    // true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return harness->RunUntil(done, seconds, frameSeconds);
    }
    bool RunUntilScene(const std::string& scene, double seconds = 30.0) {
        return RunUntil([&] { return CurrentScene() == scene; }, seconds);
    }
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // A part of the init scene's view ("NoServerConnectionView"), or nullptr.
    Platform::SceneObject* InitViewPart(const std::string& path) const {
        InitView* view = InitView::Instance();
        return view ? view->Object().FindChild(path) : nullptr;
    }
    bool NoServerViewShown() const {
        Platform::SceneObject* view = InitViewPart("NoServerConnectionView");
        return view != nullptr && view->ActiveInHierarchy();
    }
    // The no-server view shows; a press on its Retry (the button calls back 0.1 s later).
    void RetryFromNoServerView() {
        Platform::SceneObject* view = InitViewPart("NoServerConnectionView");
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->ActiveInHierarchy());
        view->FindChild("Panel/BtnRetry")->Get<Platform::Button>()->Click();
        RunFor(0.2);
        EXPECT_FALSE(view->ActiveSelf());
    }

    // The loading progress values the launch logged, in order.
    std::vector<float> LoggedProgress() const {
        const std::string marker = "[AppController] - Loading progress: ";
        std::vector<float> values;
        for (const Platform::LogLine& line : log.Lines()) {
            std::size_t at = line.text.find(marker);
            if (at != std::string::npos) values.push_back(std::stof(line.text.substr(at + marker.size())));
        }
        return values;
    }

    // How many calls of one name the client sent since the app started.
    static int SentCount(const std::string& callName) {
        int count = 0;
        for (const auto& call : Platform::BackendClient::SentCalls())
            if (call.Name == callName) ++count;
        return count;
    }

    // The names of the analytics events sent since the app started, in order.
    static std::vector<std::string> AnalyticsEventNames() {
        std::vector<std::string> names;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
            names.push_back(event.name);
        return names;
    }
    static const Platform::AnalyticsEvent* FindAnalyticsEvent(const std::string& name) {
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
            if (event.name == name) return &event;
        return nullptr;
    }

    bool Logged(const std::string& text) const {
        for (const Platform::LogLine& line : log.Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    // The frame time RunUntil ticks with; a test of long waits may take longer frames.
    float frameSeconds = FRAME;
    Platform::LogCapture log;
    Platform::Testing::TempFolder folder;
    std::unique_ptr<BackendSim::BackendService> backend;
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<Swishvale::Testing::GameHarness> harness;
};

}  // namespace Tessaly::Swishvale::App::Testing
