// One load of the lobby scene, headless, for a player past the tutorial: the scene's builder,
// the lobby manager, the root with its bars, menus and popups, the first frame (music, app
// state, root shown, packs released) and the frame after it, when the start-up checks run.
// The app is launched into the lobby once; before each load the lobby is taken down as when
// another scene becomes active. One figure: the wall time of a load.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "app/AppSceneChangedEventArgs.h"
#include "app/AppSceneController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

using Bench::FRAME;
using Bench::InLobby;
using Bench::LOBBY;

void LobbyLoad(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("lobby");
    {
        Platform::Engine engine;
        if (!Bench::LaunchIntoLobby(engine)) {
            state.SkipWithError("the launch did not reach the lobby");
            engine.Quit();
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            if (Swishvale::App::AppSceneController* scenes = Swishvale::App::AppSceneController::Instance())
                scenes->OnAppSceneChanged.Raise(nullptr,
                                                Swishvale::App::AppSceneChangedEventArgs("05-Training"));
            state.ResumeTiming();

            engine.Scenes().LoadImmediately(LOBBY);
            engine.Tick(FRAME);  // the first frame
            engine.Tick(FRAME);  // the start-up checks

            state.PauseTiming();
            if (!InLobby(engine)) state.SkipWithError("the lobby did not come up");
            state.ResumeTiming();
        }
        engine.Quit();
    }
}
BENCHMARK(LobbyLoad)->Unit(benchmark::kMillisecond);

}  // namespace
