// Making and showing the season pass menu, as the lobby's Home tab does it: the app is
// launched into the lobby once (the shipped 30-tier season), then each iteration places the
// menu's screen, makes its triplet (which builds the 30 tier rows with their containers and
// reward widgets) and shows it, then tears it down again. One figure: the wall time of one
// make-and-show.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "app/AppManagerContainer.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/SeasonPassMenuController.h"
#include "passes/presentation/SeasonPassMenuModel.h"
#include "passes/presentation/SeasonPassMenuView.h"
#include "passes/presentation/SeasonPassTierController.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/mvc/MvcFactory.h"

using namespace Tessaly;

namespace {

using Swishvale::App::AppManagerContainer;
using Swishvale::App::AppManagerSlot;

void SeasonPassMenuMakeAndShow(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("season-pass-menu");
    {
        Platform::Engine engine;
        const bool inLobby = Bench::LaunchIntoLobby(engine);
        auto* season = inLobby ? AppManagerContainer::Find<AppManagerSlot::SeasonPass>() : nullptr;
        if (season == nullptr || season->SeasonPassUserData() == nullptr ||
            season->SeasonPassUserData()->TierUserDataList.size() != 30) {
            state.SkipWithError("the launch did not reach the lobby with a 30-tier season record");
            engine.Quit();
            return;
        }
        const Swishvale::Mvc::MvcFactory& factory = Swishvale::Mvc::MvcFactory::Instance();
        Platform::Scene& scene = *engine.Scenes().ActiveScene();
        std::size_t rows = 0;
        for (auto _ : state) {
            auto* view = factory.PlaceView<Swishvale::Passes::SeasonPassMenuView>(scene);
            auto model = factory.CreateModel<Swishvale::Passes::SeasonPassMenuModel>();
            model->SeasonPassUserData = season->SeasonPassUserData();
            auto menu = factory.CreateController<Swishvale::Passes::SeasonPassMenuController>(model, view);
            menu->Show();
            rows = menu->TierController()->TierEntityControllers().size();
            state.PauseTiming();
            menu->DeInit();
            Platform::SceneObject::Destroy(&view->Object());
            engine.RunFor(0.02, 0.02);  // the destruction at the end of the frame
            state.ResumeTiming();
        }
        state.counters["rows"] = static_cast<double>(rows);
        engine.Quit();
    }
}
BENCHMARK(SeasonPassMenuMakeAndShow)->Unit(benchmark::kMillisecond);

}  // namespace
