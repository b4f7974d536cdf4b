/*
 * Checks KMono as a host that runs delayed calls for plain objects, and as a single instance that
 * outlives scene loads. The fixture creates the first host; tests hand it a caller, a function and
 * a delay, then tick the engine to let time pass. A later host finds the instance taken and
 * destroys its own object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/KMono.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Tessaly::Core::KMono;

namespace {

// A plain object that asks the host for a delayed call, as managers do.
struct Caller : Platform::Trackable {
    int calls = 0;
};

class KMonoTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    // Declared after the engine, so the engine exists before the host's object is created.
    KMono* host = Platform::SceneObject::Create("KMono")->AddBehaviour<KMono>();
};

}  // namespace

TEST_F(KMonoTest, TheFirstHostIsTheInstanceAndKeepsItsObjectAcrossLoads) {
    EXPECT_EQ(KMono::Instance(), host);
    auto persistent = engine.Scenes().PersistentObjects();
    ASSERT_EQ(persistent.size(), 1u);
    EXPECT_EQ(persistent[0], &host->Object());
}

TEST_F(KMonoTest, ACallWaitsItsDelayInGameTime) {
    Caller caller;
    std::vector<int> calledOnFrame;
    int frame = 0;
    host->Call(
        &caller,
        [&] {
            calledOnFrame.push_back(frame);
            ++caller.calls;
        },
        1.0f);
    // At half speed a tick of 0.25 adds 0.125 of game time, so a delay of 1 is reached on frame 8.
    // These numbers are exact in binary, so rounding cannot move the frame, and the four ticks
    // after it would show a repeated call.
    engine.SetTimeScale(0.5f);
    for (frame = 1; frame <= 12; ++frame) engine.Tick(0.25f);
    EXPECT_EQ(calledOnFrame, std::vector<int>{8});
}

TEST_F(KMonoTest, ACallWithNoDelayRunsOnALaterFrameNeverDuringTheCall) {
    Caller caller;
    host->Call(
        &caller, [&] { ++caller.calls; }, 0.0f);
    EXPECT_EQ(caller.calls, 0);
    engine.Tick(0.016f);
    EXPECT_EQ(caller.calls, 1);
    engine.Run(5, 0.016f);
    EXPECT_EQ(caller.calls, 1);
}

TEST_F(KMonoTest, ACallWhoseCallerIsGoneDoesNotRun) {
    auto caller = std::make_unique<Caller>();
    bool ran = false;
    host->Call(
        caller.get(), [&ran] { ran = true; }, 0.5f);
    // The caller goes before its 0.5 seconds are up. The function sets a separate flag, so a wrong
    // call would be noticed without touching the freed caller.
    caller.reset();
    engine.Run(10, 0.1f);
    EXPECT_FALSE(ran);
}

TEST_F(KMonoTest, CallsGoOnThroughASceneChange) {
    engine.Scenes().Register("03-Lobby", [](Platform::Scene& s) { s.CreateObject("Menu"); });
    engine.Scenes().Register("04-Game", [](Platform::Scene& s) { s.CreateObject("Court"); });
    engine.Scenes().LoadImmediately("03-Lobby");
    Caller caller;
    host->Call(
        &caller, [&] { ++caller.calls; }, 0.5f);
    // Asked for while the call is still waiting, so the wait spans the change of scene.
    engine.Scenes().Load("04-Game");
    engine.Run(10, 0.1f);
    EXPECT_EQ(caller.calls, 1);
    EXPECT_EQ(KMono::Instance(), host);
}

TEST_F(KMonoTest, ASecondHostInALaterSceneDestroysItsOwnObject) {
    engine.Scenes().Register("03-Lobby", [](Platform::Scene& s) {
        s.CreateObject("KMono")->AddBehaviour<KMono>();
        s.CreateObject("Menu");
    });
    engine.Scenes().LoadImmediately("03-Lobby");
    engine.Tick(0.016f);

    EXPECT_EQ(KMono::Instance(), host);
    // The one root left is Menu: the duplicate host is gone after the tick, and the persistent
    // object is still the first host's.
    EXPECT_EQ(engine.Scenes().ActiveScene()->RootCount(), 1u);
    EXPECT_EQ(engine.Scenes().PersistentObjects().size(), 1u);
}

// Disabled until the scene loader enables its roots from a snapshot: today it walks the
// root list by index, so a root that moves itself out of the loading scene in its create
// hook (as every scene singleton kept across loads does) makes the next root stay inactive.
TEST_F(KMonoTest, AHostPlacedInASceneKeepsItselfWithoutHidingTheOtherRoots) {
    // While the fixture's host lives, the one from the scene would be a duplicate and destroy its
    // own object, so the first has to be gone before the load.
    Platform::SceneObject::Destroy(&host->Object());
    engine.Tick(0.016f);
    ASSERT_EQ(KMono::Instance(), nullptr);

    engine.Scenes().Register("01-Init", [](Platform::Scene& s) {
        s.CreateObject("KMono")->AddBehaviour<KMono>();
        s.CreateObject("AppController");
    });
    engine.Scenes().LoadImmediately("01-Init");
    ASSERT_NE(KMono::Instance(), nullptr);
    Platform::SceneObject* other = Platform::SceneObject::Find("AppController");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->ActiveInHierarchy());
}

TEST_F(KMonoTest, WaitForAFrameReturnsAtOnceAndItsRoutineEndsAfterOneFrame) {
    host->WaitForAFrame();
    EXPECT_EQ(engine.Routines().Count(), 1u);
    engine.Tick(0.016f);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}
