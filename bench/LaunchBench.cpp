// A headless launch from "01-Init" to the first scene against the local backend with no
// backend latency: a fresh install, so it logs in, mirrors every repository and opens the
// tutorial. One figure: the wall time of the whole launch.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppScenes.h"
#include "backendsim/BackendService.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/playfab/BackendClient.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// A launch that has not reached its first scene after this much frame time is a failure.
constexpr double LAUNCH_LIMIT_SECONDS = 60.0;

std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "swishvale-launch-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void LaunchToFirstScene(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string root = MakeTempFolder();
        Platform::ProcessReset::All();  // each launch as a fresh process
        Platform::DataFolder::Set(root + "/data");
        Platform::Clock::SetManual(1'767'268'800'000);
        Platform::Random::SetSeed(1);
        Platform::BackendClient::SetLatency(0.0f);
        BackendSim::BackendServiceOptions options;
        options.databasePath = root + "/backend.sqlite";
        auto backend = std::make_unique<BackendSim::BackendService>(options);
        Platform::BackendClient::SetTransport(backend.get());
        state.ResumeTiming();

        bool reached = false;
        {
            Platform::Engine engine;
            engine.SetAdvanceClockWithFrames(true);
            Swishvale::App::AppScenes::Register(engine.Scenes());
            engine.Scenes().LoadImmediately("01-Init");
            while (engine.UnscaledTime() < LAUNCH_LIMIT_SECONDS) {
                Platform::Scene* scene = engine.Scenes().ActiveScene();
                if (scene != nullptr && scene->Name() != "01-Init") {
                    reached = true;
                    break;
                }
                engine.Tick(FRAME);
            }
            state.counters["frames"] = static_cast<double>(engine.FrameCount());
            engine.Quit();
        }

        state.PauseTiming();
        Platform::ProcessReset::All();  // nothing left pointing at the backend or the folder
        backend.reset();
        std::error_code error;
        std::filesystem::remove_all(root, error);
        if (!reached) state.SkipWithError("the launch did not reach its first scene");
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchToFirstScene)->Unit(benchmark::kMillisecond);

}  // namespace
