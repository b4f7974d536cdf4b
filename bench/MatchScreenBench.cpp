// One frame of a running match on court 1 with the match screen shown: the scoreboard, the
// card hand, the hoop-block button, the settings menu and the match animations all follow
// the match while both users play. From a fresh install, the --match entry is run until the
// period has started; then each iteration is one 60 Hz frame of play (the player flicking a
// shot every half second, the opponent on its own timer), drawn into the draw list.
// One figure: wall time per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FreshInstall.h"
#include "MatchEntry.h"
#include "app/AppScenes.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameStateManager.h"
#include "game/presentation/GameController.h"
#include "platform/core/Log.h"
#include "platform/headless/InputScript.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr double START_LIMIT_SECONDS = 120.0;
// Well inside the first match's period, so every measured frame is one of play.
constexpr int FRAMES = 1200;

Platform::InputScript Shots() {
    std::string text;
    for (int i = 0; i < FRAMES; ++i) text += std::to_string(i * 0.5) + " drag 960 540 990 460 0.3\n";
    std::string error;
    return *Platform::InputScript::Parse(text, error);
}

bool Playing() {
    Swishvale::Game::GameManagerContainer* container = Swishvale::Game::GameManagerContainer::Instance();
    Swishvale::Game::GameStateManager* state = container ? container->State() : nullptr;
    return state != nullptr && state->State() == Swishvale::Game::GameState::Playing;
}

void MatchScreenFrame(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("match-screen");
    Platform::Engine engine;
    engine.SetAdvanceClockWithFrames(true);
    Swishvale::App::AppScenes::Register(engine.Scenes());
    engine.Scenes().LoadImmediately("01-Init");
    Swishvale::Main::MatchEntry entry("1");
    while (engine.UnscaledTime() < START_LIMIT_SECONDS && !Playing()) {
        entry.Update();
        engine.Tick(FRAME);
    }
    if (!Playing() || Swishvale::Game::GameController::Instance() == nullptr) {
        state.SkipWithError("the match did not start with its screen");
        return;
    }
    Platform::InputScript shots = Shots();
    const Platform::InputScript::Hooks hooks;
    const double start = engine.UnscaledTime();
    Platform::DrawList list;
    for (auto _ : state) {
        shots.Apply(engine.UnscaledTime() - start, hooks);
        engine.Tick(FRAME);
        list.Clear();
        Platform::DrawRegistry::Current().RecordFrame(list);
        benchmark::DoNotOptimize(list);
    }
    if (!Playing()) state.SkipWithError("the match left the period while measured");
    engine.Quit();
}
BENCHMARK(MatchScreenFrame)->Unit(benchmark::kMicrosecond)->Iterations(FRAMES);

}  // namespace
