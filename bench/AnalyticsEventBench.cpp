// Events per second through the analytics module into its SDK stand-in, which keeps each
// event and appends it as one JSON line to the data folder: a session event with only the two
// common parameters, and a box event with seven parameters and a card block.

#include <benchmark/benchmark.h>

#include "FreshInstall.h"
#include "platform/core/Log.h"
#include "platform/sdk/Analytics.h"
#include "platform/time/Engine.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"
#include "services/analytics/FirebaseAnalyticModule.h"

using namespace Tessaly;
using Swishvale::Infrastructure::Services::Analytics::FirebaseAnalyticModule;
namespace Analytics = Swishvale::Infrastructure::Services::Analytics;

namespace {

// A module whose dependency check has answered, so every event goes through.
template <typename Send>
void RunEvents(benchmark::State& state, const char* name, Send send) {
    Bench::FreshInstall install(name);
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    Platform::Engine engine;
    FirebaseAnalyticModule module;
    module.Init();
    engine.Tick(0.02f);
    for (auto _ : state) {
        send(module);
        Platform::Analytics::ClearLoggedEvents();  // the stand-in's memory stays flat
    }
    state.SetItemsProcessed(state.iterations());
}

void SessionEvent(benchmark::State& state) {
    Analytics::FirebaseAnalyticEventData_Session data;
    data.EventName = Analytics::FirebaseAnalyticEventName::SessionStart;
    RunEvents(state, "analytics-session", [&](FirebaseAnalyticModule& module) { module.SessionStart(data); });
}

void BoxEventWithCards(benchmark::State& state) {
    Analytics::FirebaseAnalyticEventData_BoxOpenedTimeSkip data;
    data.BoxName = "GoldBox";
    data.PriceGem = 48;
    data.SpentGem = 30;
    data.OpenTime = 28800;
    data.RemainingTime = 17996;
    data.EarnGem = 5;
    data.EarnGold = 240;
    data.CardCountInfo.SlowMo = 2;
    data.CardCountInfo.Pistons = 1;
    data.CardCountInfo.Magnet = 3;
    RunEvents(state, "analytics-box",
              [&](FirebaseAnalyticModule& module) { module.BoxOpenedTimeSkip(data); });
}

}  // namespace

BENCHMARK(SessionEvent);
BENCHMARK(BoxEventWithCards);
