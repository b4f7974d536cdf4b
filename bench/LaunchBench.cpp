// A headless launch from "01-Init" to the first scene against the local backend with no
// backend latency: a fresh install, so it logs in, mirrors every repository and opens the
// tutorial. One figure: the wall time of the whole launch.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "app/AppScenes.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// A launch that has not reached its first scene after this much frame time is a failure.
constexpr double LAUNCH_LIMIT_SECONDS = 60.0;

void LaunchToFirstScene(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    for (auto _ : state) {
        state.PauseTiming();
        auto install = std::make_unique<Bench::FreshInstall>("launch");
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
        install.reset();
        if (!reached) state.SkipWithError("the launch did not reach its first scene");
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchToFirstScene)->Unit(benchmark::kMillisecond);

}  // namespace
