// A minute of training at 60 frames a second, headless, from a fresh install: the launch, then
// "05-Training" with its introduction, and every ball shot with the assisted velocity as soon
// as it may be (the snap's own aim, as a player drags onto it). A minute without a dozen shots
// is an error, not a figure.
// One figure: simulated frames per second of wall time over the training scene's frames.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "FreshInstall.h"
#include "app/AppScenes.h"
#include "app/Config.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"
#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingGameplayModule.h"
#include "tutorial/application/training/TrainingManagerContainer.h"

using namespace Tessaly;
using Swishvale::Tutorial::TrainingBallModule;
using Swishvale::Tutorial::TrainingManagerContainer;
using Swishvale::Tutorial::TrainingManagerSlot;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr double LAUNCH_LIMIT_SECONDS = 60.0;
constexpr int TRAINING_FRAMES = 60 * 60;
constexpr int LEAST_SHOTS = 12;

// The waiting ball, aimed onto the assist and shot; false when none waits.
bool ShootAssisted() {
    TrainingBallModule* ball = TrainingManagerContainer::Find<TrainingManagerSlot::Ball>();
    auto* gameplay = TrainingManagerContainer::Find<TrainingManagerSlot::Gameplay>();
    if (ball == nullptr || gameplay == nullptr || !gameplay->AllowShootBall()) return false;
    const Platform::Vec2 pull =
        ball->GetSnapVelocity() - Swishvale::App::Config::BALL_DIRECTION_ON_FIRST_TOUCH *
                                      Swishvale::App::Config::BALL_VELOCITY_ON_FIRST_TOUCH;
    const float length = pull.Length();
    if (length > 0.0f)
        ball->SetVelocity(pull / length, length / Swishvale::App::Config::BALL_FORCE_MULTIPLIER);
    gameplay->ShootBall();
    return true;
}

void MinuteOfTraining(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    for (auto _ : state) {
        auto install = std::make_unique<Bench::FreshInstall>("training");
        int shots = 0;
        std::chrono::duration<double> wall{};
        {
            Platform::Engine engine;
            engine.SetAdvanceClockWithFrames(true);
            Swishvale::App::AppScenes::Register(engine.Scenes());
            engine.Scenes().LoadImmediately("01-Init");
            // The launch ends in its first scene; training is loaded from there.
            while (engine.UnscaledTime() < LAUNCH_LIMIT_SECONDS) {
                const Platform::Scene* scene = engine.Scenes().ActiveScene();
                if (scene != nullptr && scene->Name() != "01-Init") break;
                engine.Tick(FRAME);
            }
            engine.Scenes().LoadImmediately("05-Training");
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < TRAINING_FRAMES; ++i) {
                engine.Tick(FRAME);
                if (ShootAssisted()) ++shots;
            }
            wall = std::chrono::steady_clock::now() - start;
        }
        install.reset();
        if (shots < LEAST_SHOTS) {
            state.SkipWithError("training shot too few balls");
            return;
        }
        state.counters["frames_per_second"] = TRAINING_FRAMES / wall.count();
        state.counters["shots"] = shots;
    }
}

}  // namespace

BENCHMARK(MinuteOfTraining)->Unit(benchmark::kMillisecond)->Iterations(1);
