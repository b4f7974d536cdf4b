// Making and showing the Blacktop menu, as the play area does it: the app is launched into the
// lobby once (the shipped three courts, the launch's "Blacktop_Initialize" answered by the local
// backend), then each iteration places the menu's screen, makes its triplet (which instantiates
// the three court cards with their six state views), fills it from the Blacktop manager's data
// and shows it, then tears it down again. One figure: the wall time of one make-and-show.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "app/AppManagerContainer.h"
#include "events/application/BlacktopManager.h"
#include "events/presentation/blacktop/BlacktopMenuController.h"
#include "events/presentation/blacktop/BlacktopMenuModel.h"
#include "events/presentation/blacktop/BlacktopMenuView.h"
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

void BlacktopMenuMakeAndShow(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("blacktop-menu");
    {
        Platform::Engine engine;
        const bool inLobby = Bench::LaunchIntoLobby(engine);
        auto* blacktop = inLobby ? AppManagerContainer::Find<AppManagerSlot::Blacktop>() : nullptr;
        if (blacktop == nullptr || blacktop->BlacktopCourtConfigDataList().size() != 3) {
            state.SkipWithError("the launch did not reach the lobby with the three shipped courts");
            engine.Quit();
            return;
        }
        const Swishvale::Mvc::MvcFactory& factory = Swishvale::Mvc::MvcFactory::Instance();
        Platform::Scene& scene = *engine.Scenes().ActiveScene();
        std::size_t cards = 0;
        for (auto _ : state) {
            auto* view = factory.PlaceView<Swishvale::Events::BlacktopMenuView>(scene);
            auto model = factory.CreateModel<Swishvale::Events::BlacktopMenuModel>();
            const Swishvale::Data::BlacktopData* data = blacktop->BlacktopData();
            model->UserData = data != nullptr && data->UserData ? &*data->UserData : nullptr;
            auto menu = factory.CreateController<Swishvale::Events::BlacktopMenuController>(model, view);
            menu->RefreshInnerMvcData();
            menu->Show();
            cards = menu->CourtControllers().size();
            state.PauseTiming();
            menu->DeInit();
            Platform::SceneObject::Destroy(&view->Object());
            engine.RunFor(0.02, 0.02);  // the destruction at the end of the frame
            state.ResumeTiming();
        }
        state.counters["cards"] = static_cast<double>(cards);
        engine.Quit();
    }
}
BENCHMARK(BlacktopMenuMakeAndShow)->Unit(benchmark::kMillisecond);

}  // namespace
