// One tick of the one-second clock for the season pass and daily pass managers, as the lobby
// runs it: the app is launched into the lobby once (the shipped 30-tier season and the three
// daily passes), then each iteration raises the duration manager's tick, which both managers
// check their dates on (the lobby's countdown views listen too). One figure: the wall time of
// one tick.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "app/AppManagerContainer.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KExtensions.h"
#include "passes/application/DailyPassManager.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

using Swishvale::App::AppManagerContainer;
using Swishvale::App::AppManagerSlot;

void PassesClockTick(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("passes");
    {
        Platform::Engine engine;
        const bool inLobby = Bench::LaunchIntoLobby(engine);
        auto* clock = inLobby ? AppManagerContainer::Find<AppManagerSlot::Duration>() : nullptr;
        if (clock == nullptr || AppManagerContainer::Find<AppManagerSlot::DailyPass>() == nullptr ||
            AppManagerContainer::Find<AppManagerSlot::SeasonPass>() == nullptr) {
            state.SkipWithError("the launch did not reach the lobby with its clock and both pass managers");
            engine.Quit();
            return;
        }
        for (auto _ : state)
            Extensions::KExtensions::Raise(clock->OnDurationManagerTimerTickedEvent, clock);
        engine.Quit();
    }
}
BENCHMARK(PassesClockTick)->Unit(benchmark::kMicrosecond);

}  // namespace
