#pragma once

// The launch of a player past the tutorial into the lobby, headless, for the benchmarks that
// measure something the lobby holds. Call inside a FreshInstall.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppScenes.h"
#include "lobby/presentation/LobbyController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Engine.h"

namespace Tessaly::Bench {

inline constexpr float FRAME = 1.0f / 60.0f;
inline constexpr const char* LOBBY = "03-Lobby";

// Every tutorial part complete in the player's folder, so the launch opens the lobby.
inline void SaveTutorialComplete() {
    nlohmann::json tutorial = nlohmann::json::parse(
        std::ifstream(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Tutorial.json"), nullptr,
        false);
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

inline bool InLobby(Platform::Engine& engine) {
    Platform::Scene* scene = engine.Scenes().ActiveScene();
    return scene != nullptr && scene->Name() == LOBBY &&
           Swishvale::Lobby::LobbyController::Instance() != nullptr;
}

// Saves the finished tutorial, registers the game's scenes and runs frames from "01-Init" until
// the lobby is up (at most `limitSeconds` of frame time); false when it never came.
inline bool LaunchIntoLobby(Platform::Engine& engine, double limitSeconds = 60.0) {
    SaveTutorialComplete();
    engine.SetAdvanceClockWithFrames(true);
    Swishvale::App::AppScenes::Register(engine.Scenes());
    engine.Scenes().LoadImmediately("01-Init");
    while (engine.UnscaledTime() < limitSeconds && !InLobby(engine)) engine.Tick(FRAME);
    return InLobby(engine);
}

}  // namespace Tessaly::Bench
