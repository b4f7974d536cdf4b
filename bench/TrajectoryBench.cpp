// One refresh of the match's aim line while the player drags: the crawl step, the lead dot and
// the 100 dots placed along the flight (about 30 of them shown, the rest switched off). The drag
// sweeps the velocity a little every frame, as a finger does.

#include <benchmark/benchmark.h>

#include <cmath>

#include "app/Config.h"
#include "common/HoopSide.h"
#include "ui/mvc/MvcFactory.h"
#include "game/presentation/trajectory/GameplayTrajectoryController.h"
#include "game/presentation/trajectory/GameplayTrajectoryModel.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"

using Tessaly::Platform::Vec2;
using Tessaly::Platform::Vec3;
using Tessaly::Swishvale::App::Config;
using namespace Tessaly::Swishvale::Game;

namespace {

void AimLineRefresh(benchmark::State& state) {
    Tessaly::Platform::Engine engine;
    Tessaly::Swishvale::Mvc::MvcFactory& factory = Tessaly::Swishvale::Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<GameplayTrajectoryModel>();
    model->IsSnapContainer = false;
    model->TrajectoryLength = 2.5f;  // court 1
    model->TrajectoryPointDistance = Config::TRAJECTORY_POINT_DISTANCE;
    model->MaxPointCount = Config::TRAJECTORY_MAX_POINT_COUNT;
    model->TrajectoryPointAnimationSpeed = Config::TRAJECTORY_POINT_ANIMATION_SPEED;
    auto* view = factory.PlaceView<GameplayTrajectoryView>(*engine.Scenes().ActiveScene(),
                                                           GameplayTrajectoryView::AIM_TEMPLATE);
    auto controller = factory.CreateController<GameplayTrajectoryController>(model, view);
    controller->Show();
    engine.Tick(0.0f);

    const Vec3 ball{-4.0f, 1.2f, 0.0f};
    float phase = 0.0f;
    for (auto _ : state) {
        phase += 0.01f;
        const Vec2 velocity{-3.0f + 0.5f * std::sin(phase), 9.0f + 0.5f * std::cos(phase)};
        controller->SetPointPositions(Tessaly::Swishvale::Common::HoopSide::Left, ball, velocity);
    }
    benchmark::DoNotOptimize(view->Line().ExtraTimeForAnimation());
    controller->DeInit();
}

}  // namespace

BENCHMARK(AimLineRefresh)->Unit(benchmark::kMicrosecond);
