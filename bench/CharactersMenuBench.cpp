// The characters menu opened and closed in the lobby as the home screen's character button and
// the menu's back button do it: the Home sub-screen changes to Character, which shows the panel
// of the equipped character with its picture and re-shows every item of the three lists (built
// once, at the lobby's start); one frame is drawn; then back to Main, which hides them again.
// The app is launched into the lobby once. One figure: the wall time of one show, its frame and
// its hide.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

constexpr const char* MENU = "LobbyView/HomeMenuView/CharacterMenuView";

void ShowAndHideCharactersMenu(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("characters-menu");
    {
        Platform::Engine engine;
        const bool inLobby = Bench::LaunchIntoLobby(engine);
        auto* lobby =
            Swishvale::Lobby::LobbyManagerContainer::Find<Swishvale::Lobby::LobbyManagerSlot::Lobby>();
        if (!inLobby || lobby == nullptr) {
            state.SkipWithError("the launch did not reach the lobby");
            engine.Quit();
            return;
        }
        for (int frame = 0; frame < 60; ++frame) engine.Tick(Bench::FRAME);
        int shown = 0;
        for (auto _ : state) {
            lobby->ChangeHomeMenu(Swishvale::Lobby::HomeMenu::Character);
            engine.Tick(Bench::FRAME);
            if (Platform::SceneObject::Find(MENU) != nullptr) ++shown;
            lobby->ChangeHomeMenu(Swishvale::Lobby::HomeMenu::Main);
            engine.Tick(Bench::FRAME);
        }
        // Every show found the menu on screen, and the last hide took it away.
        state.counters["shown"] = shown == static_cast<int>(state.iterations()) ? 1 : 0;
        if (Platform::SceneObject::Find(MENU) == nullptr) state.counters["hidden"] = 1;
        engine.Quit();
    }
}
BENCHMARK(ShowAndHideCharactersMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
