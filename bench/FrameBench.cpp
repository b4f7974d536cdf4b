// One frame of a scene with 1,000 active objects that each have a per-frame hook.

#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

struct Spinner : Behaviour {
    float angle = 0.0f;
    void OnUpdate() override {
        angle += 90.0f * Time::DeltaTime();
        GetTransform().SetLocalRotation(angle);
    }
};

void FrameWithThousandObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) SceneObject::Create("Object" + std::to_string(i))->AddBehaviour<Spinner>();
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
}

}  // namespace

BENCHMARK(FrameWithThousandObjects);
