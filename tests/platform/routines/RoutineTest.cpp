/*
 * Drives coroutines through an Engine stepped by hand and checks on which frame each wait lets
 * them go on. A routine is started on a behaviour, runs at once up to its first co_await, and is
 * then resumed by the engine's ticks, so the tests compare counters, logs and recorded times
 * around a known number of frames. The later tests tie a routine's life to its host: it ends when
 * the host is deactivated or destroyed, and goes on when the host is kept through a scene load.
 */
#include "platform/routines/Routine.h"

#include <gtest/gtest.h>

#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

struct Host : Behaviour {};

// Records unscaled time after a scaled wait, so a test can see how much real time the wait took.
// Callers start markedAt at -1, which stands for "not resumed yet".
Routine WaitThenMark(double seconds, double& markedAt) {
    co_await WaitForSeconds(seconds);
    markedAt = Engine::Current().UnscaledTime();
}

// Counts before it waits, so ticks is 1 right after the start and grows by one per resumed frame.
// The loop has no exit; the routine has to be ended from outside.
Routine Counter(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner-start");
    co_await NextFrame();
    log.push_back("inner-end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer-start");
    co_await Inner(log);
    log.push_back("outer-end");
}

}  // namespace

TEST(RoutineTest, ScaledWaitUnderHalfTimeScaleTakesTwiceTheFrames) {
    Engine engine;
    auto* host = SceneObject::Create("Host")->AddBehaviour<Host>();
    engine.SetTimeScale(0.5f);
    double markedAt = -1;
    host->StartRoutine(WaitThenMark(2.0, markedAt));
    // Each frame adds 0.25 * 0.5 = 0.125 s of scaled time: 15 frames give 1.875 s, and the 16th
    // reaches 2.0 s at 4.0 s unscaled.
    engine.Run(15, 0.25f);
    EXPECT_LT(markedAt, 0);
    engine.Tick(0.25f);
    EXPECT_DOUBLE_EQ(markedAt, 4.0);
}

TEST(RoutineTest, ZeroWaitResumesOnALaterFrameAndUnscaledRunsUnderTimeScaleZero) {
    Engine engine;
    auto* host = SceneObject::Create("Host")->AddBehaviour<Host>();
    double zeroAt = -1, realAt = -1;
    host->StartRoutine(WaitThenMark(0.0, zeroAt));
    EXPECT_LT(zeroAt, 0);
    engine.Tick(0.1f);
    EXPECT_GT(zeroAt, 0);

    engine.SetTimeScale(0.0f);
    // The closure is a temporary that dies with this statement while the coroutine lives on, so it
    // captures nothing and takes the reference as a parameter, which the coroutine frame keeps.
    host->StartRoutine([](double& at) -> Routine {
        co_await WaitForRealSeconds(0.5);
        at = Engine::Current().UnscaledTime();
    }(realAt));
    // The wait starts at 0.1 s unscaled, so 0.5 s more ends it at 0.6 s, on the fifth frame.
    engine.Run(5, 0.1f);
    EXPECT_NEAR(realAt, 0.6, 1e-6);
}

TEST(RoutineTest, StopsWhenHostDeactivatedOrDestroyed) {
    Engine engine;
    SceneObject* object = SceneObject::Create("Host");
    auto* host = object->AddBehaviour<Host>();
    int ticks = 0;
    RoutineHandle handle = host->StartRoutine(Counter(ticks));
    EXPECT_EQ(ticks, 1) << "runs at once up to its first wait";
    engine.Run(2, 0.1f);
    EXPECT_EQ(ticks, 3);
    object->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    object->SetActive(true);
    engine.Run(2, 0.1f);
    EXPECT_EQ(ticks, 3) << "reactivating does not bring a routine back";

    host->StartRoutine(Counter(ticks));
    SceneObject::Destroy(object);
    engine.Run(3, 0.1f);
    // The second routine counted from 3 to 4 when it started, and got no further step once its
    // host was marked for destruction.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST(RoutineTest, NestedRoutineAndWaitUntil) {
    Engine engine;
    auto* host = SceneObject::Create("Host")->AddBehaviour<Host>();
    std::vector<std::string> log;
    host->StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start"}));
    engine.Tick(0.1f);
    // The end of Inner resumes Outer within the same tick; nesting costs no extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));

    bool flag = false;
    bool done = false;
    host->StartRoutine([](bool& f, bool& d) -> Routine {
        co_await WaitUntil([&f] { return f; });
        d = true;
    }(flag, done));
    engine.Run(3, 0.1f);
    EXPECT_FALSE(done);
    flag = true;
    engine.Tick(0.1f);
    EXPECT_TRUE(done);
}

TEST(RoutineTest, RoutineThatDeactivatesItsOwnHostEndsSafely) {
    Engine engine;
    SceneObject* object = SceneObject::Create("Host");
    auto* host = object->AddBehaviour<Host>();
    int after = 0;
    host->StartRoutine([](SceneObject* o, int& a) -> Routine {
        co_await NextFrame();
        // The routine is stopped while its own body is running: it still gets to its next
        // co_await, but is not resumed from there.
        o->SetActive(false);
        co_await NextFrame();
        ++a;
    }(object, after));
    engine.Run(3, 0.1f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST(RoutineTest, SurvivorOfSceneLoadsKeepsItsRoutines) {
    Engine engine;
    engine.Scenes().Register("A", [](Scene&) {});
    engine.Scenes().Register("B", [](Scene&) {});
    engine.Scenes().LoadImmediately("A");
    SceneObject* object = SceneObject::Create("KMono");
    engine.Scenes().KeepAcrossLoads(object);
    auto* host = object->AddBehaviour<Host>();
    int ticks = 0;
    host->StartRoutine(Counter(ticks));
    engine.Scenes().Load("B");
    engine.Run(3, 0.1f);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "B");
    // One count at the start and one in each of three frames, so the load cost the routine no
    // frame.
    EXPECT_EQ(ticks, 4);
}
