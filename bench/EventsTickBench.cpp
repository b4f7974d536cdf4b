// One tick of the one-second clock for both timed events, as the lobby runs it: the app is
// launched into the lobby once, both events are given a running window with a full board of
// twenty rows and their nineteen targets, then each iteration runs King's Cup's and GOAT's
// tick steps, which check the windows' dates and write the events file (every tick saves
// while a window runs). One figure: the wall time of one tick of both events.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/application/EventsManager.h"
#include "events/application/data/EventsDataRepository.h"
#include "framework/core/KEventArgs.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

using Swishvale::App::AppManagerContainer;
using Swishvale::App::AppManagerSlot;

// A running window from today's midnight for two days: the player and nineteen opponents,
// their targets from 190 down.
template <typename TRecord>
TRecord FullWindow(Swishvale::Data::EventType type) {
    TRecord record;
    record.Type = type;
    record.State = Swishvale::Data::EventState::Active;
    record.StartDate = Platform::DateTime::Today();
    record.EndDate = record.StartDate.AddDays(2);
    Swishvale::Data::LeaderboardEntryData player;
    player.PlayFabId = Swishvale::Backend::PlayFabLoginDataStore::PlayFabId();
    player.DisplayName = "Player";
    record.LeaderboardEntryDataList.push_back(player);
    record.PlayerLeaderboardEntryData = player;
    for (int n = 0; n < 19; ++n) {
        Swishvale::Data::LeaderboardEntryData row;
        row.PlayFabId = "ai" + std::to_string(n);
        row.DisplayName = "Bot " + std::to_string(n);
        row.Position = n + 1;
        record.AIPlayFabIdList.push_back(row.PlayFabId);
        record.LeaderboardEntryDataList.push_back(row);
        row.Position = n;
        row.StatValue = 190 - 10 * n;
        record.TargetLeaderboardEntryDataList.push_back(row);
    }
    return record;
}

void EventsClockTick(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("events");
    {
        Platform::Engine engine;
        const bool inLobby = Bench::LaunchIntoLobby(engine);
        auto* events = inLobby ? AppManagerContainer::Find<AppManagerSlot::Events>() : nullptr;
        auto* repository =
            Swishvale::App::RepositoryContainer::Instance().Get<Swishvale::App::RepositorySlot::Events>();
        if (events == nullptr || repository == nullptr || repository->DataCollection() == nullptr) {
            state.SkipWithError("the launch did not reach the lobby with the events manager and its file");
            engine.Quit();
            return;
        }
        Swishvale::Data::EventsDataRepositoryCollection& stored = *repository->DataCollection();
        stored.KingsCupUserActiveData =
            FullWindow<Swishvale::Data::KingsCupEventUserData>(Swishvale::Data::EventType::KingsCup);
        stored.GOATUserActiveData =
            FullWindow<Swishvale::Data::GOATEventUserData>(Swishvale::Data::EventType::GOAT);
        for (auto _ : state) {
            events->KingsCup().OnDurationManagerTimerTicked(nullptr, Core::KEventArgs::Empty());
            events->GOAT().OnDurationManagerTimerTicked(nullptr, Core::KEventArgs::Empty());
        }
        engine.Quit();
    }
}
BENCHMARK(EventsClockTick)->Unit(benchmark::kMicrosecond);

}  // namespace
