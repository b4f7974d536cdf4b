// Building the leaderboard table as a full board shows it: the app is launched into the lobby
// once, then each iteration shows a table of 100 entries without the player, which sorts the
// rows, fills the recycled rows on screen and pins the player's row under the list, and hides
// it again. One figure: the wall time of one build.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/mvc/MvcFactory.h"

using namespace Tessaly;

namespace {

using Swishvale::Events::LeaderboardEntityPanelController;
using Swishvale::Events::LeaderboardEntityPanelModel;
using Swishvale::Events::LeaderboardEntityPanelView;

void LeaderboardPanelBuild(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("leaderboard-panel");
    {
        Platform::Engine engine;
        if (!Bench::LaunchIntoLobby(engine)) {
            state.SkipWithError("the launch did not reach the lobby");
            engine.Quit();
            return;
        }
        const Swishvale::Mvc::MvcFactory& factory = Swishvale::Mvc::MvcFactory::Instance();
        Platform::SceneObject* canvas = Platform::SceneObject::Create("BenchCanvas");
        UI::Controls::ScreenBuilder::Canvas(*canvas, "Default", 0);
        Platform::SceneObject& area =
            UI::Controls::ScreenBuilder::Rect(*canvas, {.name = "Table", .size = {1200.0f, 760.0f}})
                ->Object();
        LeaderboardEntityPanelView* view = factory.PlaceView<LeaderboardEntityPanelView>(area);
        auto model = factory.CreateModel<LeaderboardEntityPanelModel>();
        for (int p = 0; p < 100; ++p) {
            Swishvale::Data::LeaderboardEntryData entry;
            entry.Position = p;
            entry.PlayFabId = "CPU" + std::to_string(p);
            entry.DisplayName = "Player " + std::to_string(p);
            entry.StatValue = 5000 - p;
            model->EntryDataList.push_back(entry);
        }
        Swishvale::Data::LeaderboardEntryData player;
        player.Position = 240;
        player.PlayFabId = Swishvale::Backend::PlayFabLoginDataStore::PlayFabId();
        model->PlayerEntryData = player;
        auto table = factory.CreateController<LeaderboardEntityPanelController>(model, view);
        bool pinned = false;
        for (auto _ : state) {
            table->Show();
            pinned = view->OutOfListEntityController() != nullptr;
            state.PauseTiming();
            table->Hide();
            engine.RunFor(0.02, 0.02);  // the recycled rows' destruction at the end of the frame
            state.ResumeTiming();
        }
        if (!pinned) state.SkipWithError("the player's row was not pinned");
        table->DeInit();
        engine.Quit();
    }
}
BENCHMARK(LeaderboardPanelBuild)->Unit(benchmark::kMillisecond);

}  // namespace
