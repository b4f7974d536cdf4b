// One whole match on court 1 at 60 frames a second, headless, from a fresh install: the
// launch, the --match entry, the countdown, the period and whatever follows the horn, the
// player flicking a shot every half second with a pull that drops in from nearly every spot
// and the computer opponent shooting on its own timer. A match in which either user never
// shot is an error, not a figure.
// One figure: simulated frames per second of wall time over the match scene's frames.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "FreshInstall.h"
#include "MatchEntry.h"
#include "app/AppScenes.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameBallModule.h"
#include "platform/core/Log.h"
#include "platform/headless/InputScript.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// Launch, countdown, period, buzzer beater and extra time fit well inside this.
constexpr double MATCH_LIMIT_SECONDS = 600.0;

// A drag of 0.3 s every 0.5 s, pulling 30 px right and 86 px down from the screen's middle.
Platform::InputScript Shots() {
    std::string text;
    for (int i = 0; i < static_cast<int>(MATCH_LIMIT_SECONDS * 2); ++i)
        text += std::to_string(i * 0.5) + " drag 960 540 990 460 0.3\n";
    std::string error;
    return *Platform::InputScript::Parse(text, error);
}

// Counts each user's shots of the match in this scene, once its ball module is there.
bool CountShots(std::map<Swishvale::Common::UserType, int>& shots) {
    auto* balls = Swishvale::Game::GameManagerContainer::FindModule<Swishvale::Game::GameModuleSlot::Ball>();
    if (balls == nullptr) return false;
    balls->OnBallShotRequestedEvent.Add(
        [&shots](Core::KEventSender, const Swishvale::Game::GameBallShotRequestedEventArgs& e) {
            ++shots[e.UserType];
        });
    return true;
}

bool MatchEnded() {
    Swishvale::Game::GameManagerContainer* container = Swishvale::Game::GameManagerContainer::Instance();
    Swishvale::Game::GameStateManager* state = container ? container->State() : nullptr;
    return state != nullptr && state->State() == Swishvale::Game::GameState::Ended;
}

void WholeMatch(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    for (auto _ : state) {
        auto install = std::make_unique<Bench::FreshInstall>("match");

        bool ended = false;
        bool bothShot = false;
        std::int64_t matchFrames = 0;
        std::chrono::duration<double> matchWall{};
        {
            Platform::Engine engine;
            engine.SetAdvanceClockWithFrames(true);
            Swishvale::App::AppScenes::Register(engine.Scenes());
            engine.Scenes().LoadImmediately("01-Init");
            Swishvale::Main::MatchEntry entry("1");
            Platform::InputScript shots = Shots();
            const Platform::InputScript::Hooks hooks;
            std::optional<double> matchStart;
            std::map<Swishvale::Common::UserType, int> shotCounts;
            bool counting = false;
            std::chrono::steady_clock::time_point wallStart;
            while (engine.UnscaledTime() < MATCH_LIMIT_SECONDS) {
                entry.Update();
                const Platform::Scene* scene = engine.Scenes().ActiveScene();
                if (!matchStart && scene != nullptr && scene->Name() == "04-Game") {
                    matchStart = engine.UnscaledTime();
                    wallStart = std::chrono::steady_clock::now();
                }
                if (matchStart && !counting) counting = CountShots(shotCounts);
                if (matchStart) {
                    if (MatchEnded()) {
                        ended = true;
                        break;
                    }
                    shots.Apply(engine.UnscaledTime() - *matchStart, hooks);
                    ++matchFrames;
                }
                engine.Tick(FRAME);
            }
            if (matchStart) matchWall = std::chrono::steady_clock::now() - wallStart;
            engine.Quit();
            bothShot = shotCounts[Swishvale::Common::UserType::Player] > 0 &&
                       shotCounts[Swishvale::Common::UserType::Enemy] > 0;
        }

        install.reset();
        if (!ended) {
            state.SkipWithError("the match did not end");
            break;
        }
        if (!bothShot) {
            state.SkipWithError("a user never shot");
            break;
        }
        state.counters["simulated_fps"] = static_cast<double>(matchFrames) / matchWall.count();
    }
}
BENCHMARK(WholeMatch)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
