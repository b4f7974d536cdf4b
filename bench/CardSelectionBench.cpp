// One showing and hiding of the pre-match card selection on the first scene of a fresh
// install (the game's own managers, services and card configs): each iteration shows the
// selection (deck row reset, grid built from the slot template, countdown started), draws one
// frame, and hides it again (grid given back, countdown dropped). One figure: wall time per
// show and hide.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "app/AppScenes.h"
#include "cards/presentation/CardSelectionMenuController.h"
#include "cards/presentation/CardSelectionMenuView.h"
#include "ui/mvc/MvcFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr double LAUNCH_LIMIT_SECONDS = 60.0;

void CardSelectionShowAndHide(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("card-selection");
    Platform::Engine engine;
    engine.SetAdvanceClockWithFrames(true);
    Swishvale::App::AppScenes::Register(engine.Scenes());
    engine.Scenes().LoadImmediately("01-Init");
    while (engine.UnscaledTime() < LAUNCH_LIMIT_SECONDS) {
        const Platform::Scene* scene = engine.Scenes().ActiveScene();
        if (scene != nullptr && scene->Name() != "01-Init") break;
        engine.Tick(FRAME);
    }
    Platform::Scene* scene = engine.Scenes().ActiveScene();
    if (scene == nullptr || scene->Name() == "01-Init") {
        state.SkipWithError("the launch did not reach its first scene");
        return;
    }
    const Swishvale::Mvc::MvcFactory& factory = Swishvale::Mvc::MvcFactory::Instance();
    auto* view = factory.PlaceView<Swishvale::Cards::CardSelectionMenuView>(*scene);
    auto controller = factory.CreateController<Swishvale::Cards::CardSelectionMenuController>(
        factory.CreateModel<Swishvale::Cards::CardSelectionMenuModel>(), view);
    engine.Tick(FRAME);

    for (auto _ : state) {
        controller->SetModel(factory.CreateModel<Swishvale::Cards::CardSelectionMenuModel>());
        controller->Show();
        engine.Tick(FRAME);
        controller->Hide();
        engine.Tick(FRAME);
    }
    controller->DeInit();
    engine.Quit();
}
BENCHMARK(CardSelectionShowAndHide)->Unit(benchmark::kMicrosecond);

}  // namespace
