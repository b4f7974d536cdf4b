// One load of the lobby scene, headless, for a player past the tutorial: the scene's builder,
// the lobby manager, the root with its bars, menus and popups, the first frame (music, app
// state, root shown, packs released) and the frame after it, when the start-up checks run.
// The app is launched into the lobby once; before each load the lobby is taken down as when
// another scene becomes active. One figure: the wall time of a load.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "FreshInstall.h"
#include "app/AppSceneChangedEventArgs.h"
#include "app/AppSceneController.h"
#include "app/AppScenes.h"
#include "lobby/presentation/LobbyController.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr double LAUNCH_LIMIT_SECONDS = 60.0;
constexpr const char* LOBBY = "03-Lobby";

// Every tutorial part complete in the player's folder, so the launch opens the lobby.
void SaveTutorialComplete() {
    nlohmann::json tutorial = nlohmann::json::parse(
        std::ifstream(std::string(SWISHVALE_DATA_DIR) + "/Data/Common/Tutorial.json"), nullptr, false);
    nlohmann::json& data = tutorial["TutorialData"];
    data["ScenePartState"] = 3;
    for (const char* part : {"BoxPartData", "PlayNormalModePartData"}) {
        data[part]["State"] = 3;
        for (auto& step : data[part]["StepDataList"]) step["State"] = 3;
    }
    const std::filesystem::path folder = std::filesystem::path(Platform::DataFolder::Path()) / "Data/Common";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Tutorial.json") << tutorial.dump();
}

bool InLobby(Platform::Engine& engine) {
    Platform::Scene* scene = engine.Scenes().ActiveScene();
    return scene != nullptr && scene->Name() == LOBBY &&
           Swishvale::Lobby::LobbyController::Instance() != nullptr;
}

void LobbyLoad(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("lobby");
    SaveTutorialComplete();
    {
        Platform::Engine engine;
        engine.SetAdvanceClockWithFrames(true);
        Swishvale::App::AppScenes::Register(engine.Scenes());
        engine.Scenes().LoadImmediately("01-Init");
        while (engine.UnscaledTime() < LAUNCH_LIMIT_SECONDS && !InLobby(engine)) engine.Tick(FRAME);
        if (!InLobby(engine)) {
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
