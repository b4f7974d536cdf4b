// One opening and closing of the card-burn screen in the lobby, headless, for a player past the
// tutorial with the shipped cards: the inventory list rebuilt, the grid's 12 cells taken from
// the lobby's pool and drawn, one frame, then every cell given back to its pool. One figure:
// the wall time of an opening, one frame and a closing.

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
using Swishvale::Lobby::CardsMenu;
using Swishvale::Lobby::LobbyMenu;

void CardBurnMenuOpenAndClose(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("card-burn");
    {
        Platform::Engine engine;
        if (!Bench::LaunchIntoLobby(engine)) {
            state.SkipWithError("the launch did not reach the lobby");
            engine.Quit();
            return;
        }
        auto* lobby = Swishvale::Lobby::LobbyManagerContainer::Instance()->Lobby();
        lobby->ChangeLobbyMenu(LobbyMenu::Cards);
        engine.Tick(FRAME);
        for (auto _ : state) {
            lobby->ChangeCardsMenu(CardsMenu::CardBurn);
            engine.Tick(FRAME);
            lobby->ChangeCardsMenu(CardsMenu::Info);
            engine.Tick(FRAME);
        }
        engine.Quit();
    }
}
BENCHMARK(CardBurnMenuOpenAndClose)->Unit(benchmark::kMicrosecond);

}  // namespace
