// One showing of the DezaZevor board in the lobby, headless, during a run of the shipped
// config's 12 rounds: the strip's 12 slots destroyed and made again from their template, the
// hidden cards reset, one frame drawn, then the board hidden (back to the Cards tab's main
// screen) and one more frame. One figure: the wall time of a showing, a hiding and two frames.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "app/AppManagerContainer.h"
#include "cards/application/DezaZevorManager.h"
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

void DezaZevorBoardShow(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("dezazevor-board");
    {
        Platform::Engine engine;
        auto* dezaZevor =
            Bench::LaunchIntoLobby(engine)
                ? Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::DezaZevor>()
                : nullptr;
        if (dezaZevor == nullptr || dezaZevor->TotalRoundCount() != 12) {
            state.SkipWithError("the launch did not reach the lobby with DezaZevor's 12 rounds");
            engine.Quit();
            return;
        }
        auto* lobby = Swishvale::Lobby::LobbyManagerContainer::Instance()->Lobby();
        lobby->ChangeLobbyMenu(LobbyMenu::Cards);
        dezaZevor->StartGame();
        engine.Tick(FRAME);
        for (auto _ : state) {
            lobby->ChangeCardsMenu(CardsMenu::DezaZevor);
            engine.Tick(FRAME);
            lobby->ChangeCardsMenu(CardsMenu::Info);
            engine.Tick(FRAME);
        }
        engine.Quit();
    }
}
BENCHMARK(DezaZevorBoardShow)->Unit(benchmark::kMicrosecond);

}  // namespace
