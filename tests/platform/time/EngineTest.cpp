/*
 * Checks how the engine drives a frame: the order of its stages, scaled and fixed time, delayed
 * calls, application notifications and systems added midway. Small behaviours, systems and
 * routines append a word to g_log when called, so a whole frame can be compared as one list. Tests
 * that need scene objects construct the Engine first, although SceneObject::Create is not handed
 * one.
 */
#include "platform/time/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"

using namespace Tessaly::Platform;

namespace {

std::vector<std::string> g_log;

struct RecordingSystem : EngineSystem {
    void FixedStep(float) override { g_log.push_back("physics"); }
    void Input() override { g_log.push_back("input"); }
    void Update() override { g_log.push_back("system-update"); }
    void Draw() override { g_log.push_back("draw"); }
};

struct Recorder : Behaviour {
    SceneObject* victim = nullptr;
    void OnStart() override { g_log.push_back("start"); }
    void OnFixedUpdate() override { g_log.push_back("fixed"); }
    void OnUpdate() override {
        g_log.push_back("update");
        if (victim) {
            SceneObject::Destroy(victim);
            // Clearing the pointer makes the request once only; a later frame would otherwise pass
            // on an object that is gone.
            victim = nullptr;
        }
    }
    void OnLateUpdate() override { g_log.push_back("late"); }
};

struct Victim : Behaviour {
    void OnDestroy() override { g_log.push_back("destroyed"); }
};

// The loop never ends, but each pass suspends at the wait and hands control back to the engine.
// Waiting before logging means that starting the routine adds no entry.
Routine EndOfFrameNote() {
    for (;;) {
        co_await EndOfFrame();
        g_log.push_back("end-of-frame");
    }
}

Routine FrameNote() {
    for (;;) {
        co_await NextFrame();
        g_log.push_back("routine");
    }
}

}  // namespace

TEST(EngineTest, FrameOrder) {
    g_log.clear();
    Engine engine;
    engine.System<RecordingSystem>();
    engine.SetFixedDeltaTime(0.01f);
    auto* recorder = SceneObject::Create("Recorder")->AddBehaviour<Recorder>();
    recorder->victim = SceneObject::Create("Victim");
    recorder->victim->AddBehaviour<Victim>();
    recorder->StartRoutine(EndOfFrameNote());
    recorder->StartRoutine(FrameNote());

    // 0.025 s at a 0.01 s step: two fixed steps, each hooks then physics.
    engine.Tick(0.025f);
    // The victim is given up during update, yet its entry comes last: destruction is held back
    // until the frame's other stages have run.
    EXPECT_EQ(g_log, (std::vector<std::string>{"start", "fixed", "physics", "fixed", "physics", "input", "update",
                                               "system-update", "routine", "late", "draw", "end-of-frame",
                                               "destroyed"}));

    // The remainder carries: 0.005 + 0.005 makes one more step.
    g_log.clear();
    engine.Tick(0.005f);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "fixed"), 1);
}

TEST(EngineTest, TimeScaleAndFixedStepBudget) {
    Engine engine;
    engine.SetTimeScale(0.5f);
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(engine.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine.UnscaledDeltaTime(), 0.1f);
    // The expected value is a float on purpose. Time adds up float deltas, and 0.05f widened to
    // double differs from 0.05 by about 7e-10, too much for this comparison.
    EXPECT_DOUBLE_EQ(engine.Time(), 0.05f);
    EXPECT_EQ(engine.FrameCount(), 1);

    struct Counter : Behaviour {
        int steps = 0;
        void OnFixedUpdate() override { ++steps; }
    };
    engine.SetTimeScale(1.0f);
    engine.SetFixedDeltaTime(0.02f);
    auto* counter = SceneObject::Create("Counter")->AddBehaviour<Counter>();
    engine.Tick(2.5f);  // a long frame runs at most a third of a second of physics
    // A third of a second holds 16 whole steps of 0.02 s, or 0.32 s. Without the limit, 2.5 s
    // would ask for about 125 steps.
    EXPECT_EQ(counter->steps, 16);
}

TEST(EngineTest, DelayedCallRunsOnLaterFrameAndSkipsDestroyedTarget) {
    Engine engine;
    SceneObject* target = SceneObject::Create("Button");
    int calls = 0;
    // The call is tied to the target through a weak reference, and even a delay of zero waits for
    // the next Tick.
    engine.CallLater(WeakAny(target), 0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0) << "never inside the call";
    engine.Tick(0.016f);
    EXPECT_EQ(calls, 1);

    engine.CallLater(WeakAny(target), 0.1f, [&] { ++calls; });
    target->SetActive(false);  // deactivated in between: still calls back
    // Seven frames make 0.112 s, just past the delay; six would make only 0.096 s.
    engine.Run(7, 0.016f);
    EXPECT_EQ(calls, 2);

    engine.CallLater(WeakAny(target), 0.1f, [&] { ++calls; });
    SceneObject::Destroy(target);
    // 0.16 s is well past the delay, so the unchanged count is due to the destroyed target and not
    // to a short wait.
    engine.Run(10, 0.016f);
    EXPECT_EQ(calls, 2);
}

TEST(EngineTest, AppNotificationsReachBehaviours) {
    Engine engine;
    struct App : Behaviour {
        std::vector<std::string> seen;
        void OnAppPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnAppFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
        void OnAppQuit() override { seen.push_back("quit"); }
    };
    auto* app = SceneObject::Create("App")->AddBehaviour<App>();
    engine.Tick(0.016f);
    int raised = 0;
    engine.PauseChanged.Add([&](bool) { ++raised; });
    engine.Pause(true);
    engine.Focus(false);
    engine.Pause(false);
    engine.Quit();
    EXPECT_EQ(app->seen, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
    // Pausing and resuming each raise the event once; focus and quit do not.
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(engine.QuitRequested());
}

namespace {
struct LateSystem : EngineSystem {
    int updates = 0;
    void Update() override { ++updates; }
};
// Order -1 puts this system ahead of OtherSystem's 5, although OtherSystem is registered first.
// LateSystem is thus created while the stage still has a system to run, which is when changing the
// list under the loop could repeat or skip one.
struct MakerSystem : EngineSystem {
    int Order() const override { return -1; }
    void Update() override { Engine::Current().System<LateSystem>(); }
};
struct OtherSystem : EngineSystem {
    int updates = 0;
    int Order() const override { return 5; }
    void Update() override { ++updates; }
};
}  // namespace

TEST(EngineTest, SystemMadeDuringAStageJoinsAtTheNextStage) {
    Engine engine;
    auto& other = engine.System<OtherSystem>();
    engine.System<MakerSystem>();
    engine.Tick(0.016f);
    EXPECT_EQ(other.updates, 1) << "no system runs twice in one stage";
    // The new system exists at once but gets no update in the stage that created it.
    EXPECT_EQ(engine.FindSystem<LateSystem>()->updates, 0);
    engine.Tick(0.016f);
    EXPECT_EQ(engine.FindSystem<LateSystem>()->updates, 1);
}
