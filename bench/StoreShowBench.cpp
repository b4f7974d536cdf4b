// One show and hide of the lobby's store, headless, for a player past the tutorial with the
// shipped catalogue: every screen built with its cards (card packs, boxes with the free box,
// gems, gold), the row laid out, then every card hidden and destroyed at the frame's end.
// One figure: the wall time of a show, one frame and a hide.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "backend/data/PlayFabDataStore.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

using Bench::FRAME;

void StoreShowAndHide(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("store");
    {
        Platform::Engine engine;
        if (!Bench::LaunchIntoLobby(engine)) {
            state.SkipWithError("the launch did not reach the lobby");
            engine.Quit();
            return;
        }
        auto* lobby = Swishvale::Lobby::LobbyManagerContainer::Instance()->Lobby();
        if (Swishvale::Backend::PlayFabDataStore::GetGemProductDataList().empty())
            state.SkipWithError("the catalogue did not arrive");
        for (auto _ : state) {
            lobby->ShowStore();
            engine.Tick(FRAME);
            lobby->HideStore();
            engine.Tick(FRAME);  // the cards are destroyed at the frame's end
        }
        engine.Quit();
    }
}
BENCHMARK(StoreShowAndHide)->Unit(benchmark::kMillisecond);

}  // namespace
