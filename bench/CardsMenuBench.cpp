// One showing of the lobby's Cards tab, headless, for a player past the tutorial with the
// shipped cards: the collection's 12 slots destroyed and built again from the card manager (by
// rarity and unlock level), the two entry buttons set up, one frame drawn, then Home again.
// One figure: the wall time of a Cards tab show, one frame and the way back to Home.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

using Bench::FRAME;
using Swishvale::Lobby::LobbyMenu;

void CardsMenuShow(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("cards-menu");
    {
        Platform::Engine engine;
        if (!Bench::LaunchIntoLobby(engine)) {
            state.SkipWithError("the launch did not reach the lobby");
            engine.Quit();
            return;
        }
        auto* lobby = Swishvale::Lobby::LobbyManagerContainer::Instance()->Lobby();
        for (auto _ : state) {
            lobby->ChangeLobbyMenu(LobbyMenu::Cards);
            engine.Tick(FRAME);
            lobby->ChangeLobbyMenu(LobbyMenu::Home);
            engine.Tick(FRAME);
        }
        engine.Quit();
    }
}
BENCHMARK(CardsMenuShow)->Unit(benchmark::kMicrosecond);

}  // namespace
