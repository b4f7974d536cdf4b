// One held-touch frame of the player's shot: the drag's own velocity inside the angular
// limits, the assisted velocity computed anew (as every frame does) and the snap choice.
// The drag sweeps a small circle around the assisted shot so both outcomes of the choice run.

#include <benchmark/benchmark.h>

#include <cmath>

#include "game/application/modules/ShotVelocity.h"

using Tessaly::Platform::Vec2;
using Tessaly::Swishvale::Common::HoopSide;
using Tessaly::Swishvale::Game::ShotVelocity;

namespace {

void SetVelocityWithAssistedVelocity(benchmark::State& state) {
    const ShotVelocity::SnapTarget target{{-7.4f, 3.8f, 0.0f}, {-3.0f, -3.0f, 0.0f}, -1.5f, 9.81f};
    float phase = 0.0f;
    int snapped = 0;
    for (auto _ : state) {
        phase += 0.1f;
        const Vec2 pull{std::cos(phase), std::sin(phase)};
        const Vec2 assisted = ShotVelocity::SnapVelocity(target);
        const ShotVelocity::Result result =
            ShotVelocity::Calculate(pull, 20.0f, HoopSide::Left, assisted, true);
        snapped += result.IsSnapped ? 1 : 0;
        benchmark::DoNotOptimize(result);
    }
    benchmark::DoNotOptimize(snapped);
}

}  // namespace

BENCHMARK(SetVelocityWithAssistedVelocity)->Unit(benchmark::kNanosecond);
