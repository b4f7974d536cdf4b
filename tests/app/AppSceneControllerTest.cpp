/*
 * Checks the controller that names, announces and loads the app's scenes, and the restart that
 * runs from the reset scene. Naming a scene, raising the event and showing the scene happen at
 * different moments, so the fixture's subscriber stores in `seen` what it finds at the moment of
 * the event, and the tests step the engine by frames and compare. The tests start in the lobby
 * scene with a new controller. The derived fixture adds a counting init scene and objects kept
 * across loads, to see which of them the restart destroys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestFakes.h"
#include "app/AppResetController.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppScenes.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::App;
using Tessaly::Swishvale::App::Testing::CallLog;
using Tessaly::Swishvale::App::Testing::FakeAppController;
using Tessaly::Swishvale::App::Testing::FakeAppManagerContainer;

namespace {

constexpr float FRAME = 0.02f;

// What a subscriber saw when the event came.
struct Seen {
    std::string eventScene;
    std::string currentAppScene;
    std::string shownScene;
    // -1 marks an event that came with no pending load operation; it cannot be mistaken for a real
    // progress, which starts at 0.
    float progress = -1.0f;
    std::int64_t frame = 0;
};

class AppSceneControllerTest : public ::testing::Test {
protected:
    AppSceneControllerTest() {
        // Comes first because the three play scenes are registered again below under the same
        // names, and those simpler builders are the ones that have to remain.
        AppScenes::Register(engine.Scenes());
        // Each play scene holds one root object named after it, so a test sees which is shown.
        for (const std::string* name : {&AppSceneName::Lobby, &AppSceneName::Game, &AppSceneName::Training})
            engine.Scenes().Register(*name, [name](Platform::Scene& s) { s.CreateObject("Root " + *name); });
        engine.Scenes().LoadImmediately(AppSceneName::Lobby);
        // The lobby was loaded past the controller, so CurrentAppScene still gives its initial
        // "01-Init" while the lobby is shown. Tests use that difference to see when a change is
        // named.
        controller = Platform::SceneObject::Create("AppSceneController")->AddBehaviour<AppSceneController>();
        engine.Tick(FRAME);
        // Reads the controller and the engine inside the event. Afterwards it could no longer be
        // told whether the name was set before the event or whether the old scene was still up.
        controller->OnAppSceneChanged.Add([this](Core::KEventSender, const AppSceneChangedEventArgs& e) {
            const Platform::SceneLoadOperation* load = controller->PendingLoad();
            seen.push_back(Seen{e.AppSceneName, controller->CurrentAppScene(), Shown(),
                                load ? load->Progress() : -1.0f, engine.FrameCount()});
        });
    }

    // The engine's view of the current scene, as against the controller's CurrentAppScene; the two
    // differ while a change is under way.
    std::string Shown() { return engine.Scenes().ActiveScene()->Name(); }

    Platform::Engine engine;
    AppSceneController* controller = nullptr;
    std::vector<Seen> seen;
};

TEST_F(AppSceneControllerTest, TheFirstControllerStaysAndKeepsItsSceneAndSubscribers) {
    EXPECT_EQ(AppSceneController::Instance(), controller);
    EXPECT_EQ(controller->CurrentAppScene(), "01-Init");
    controller->SetCurrentAppScene("03-Lobby");

    auto* second = Platform::SceneObject::Create("AppSceneController")->AddBehaviour<AppSceneController>();
    // The second controller is gone after the next frame, so from there on it may be asked after
    // through this handle but not through `second`.
    Platform::Weak<AppSceneController> weakSecond(second);
    engine.Tick(FRAME);
    EXPECT_FALSE(weakSecond.IsAlive());
    EXPECT_EQ(AppSceneController::Instance(), controller);
    EXPECT_EQ(controller->CurrentAppScene(), "03-Lobby");

    controller->ChangeScene("04-Game");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(AppSceneControllerTest, AnAsyncChangeRaisesOnceAtNineTenthsWhileTheOldSceneIsStillShown) {
    // A load of five frames leaves a stretch in which the new scene is already named and the old
    // one is still shown, which the loop below counts.
    engine.Scenes().SetAsyncLoadFrames(5);
    controller->ChangeSceneAsync("04-Game", 0.0f);
    EXPECT_EQ(controller->CurrentAppScene(), "01-Init") << "named when the load starts, after the delay";

    int framesNamedButNotShown = 0;
    std::int64_t shownOnFrame = 0;
    for (int i = 0; i < 20; ++i) {
        engine.Tick(FRAME);
        if (controller->CurrentAppScene() == "04-Game" && Shown() == "03-Lobby") ++framesNamedButNotShown;
        // Zero means "not shown yet", so the first frame with the new scene is kept and later
        // passes do not overwrite it.
        if (shownOnFrame == 0 && Shown() == "04-Game") shownOnFrame = engine.FrameCount();
    }

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].eventScene, "04-Game");
    EXPECT_EQ(seen[0].currentAppScene, "04-Game");
    EXPECT_EQ(seen[0].shownScene, "03-Lobby");
    EXPECT_FLOAT_EQ(seen[0].progress, 0.9f);
    EXPECT_EQ(shownOnFrame, seen[0].frame) << "the scene takes over at the end of the frame of the event";
    EXPECT_GE(framesNamedButNotShown, 5);
    EXPECT_FALSE(controller->IsSceneChangePending());
}

TEST_F(AppSceneControllerTest, TheDelayPassesBeforeTheSceneIsNamed) {
    controller->ChangeSceneAsync("05-Training", 1.0f);
    // At 0.02 s a frame this is 45 frames, five short of the 50 that make up the delay; the
    // further 0.2 s brings it to 55. Five frames of margin on both sides keep rounding out of the
    // result.
    engine.RunFor(0.9, FRAME);
    EXPECT_EQ(controller->CurrentAppScene(), "01-Init");
    EXPECT_TRUE(controller->IsSceneChangePending());
    engine.RunFor(0.2, FRAME);
    EXPECT_EQ(controller->CurrentAppScene(), "05-Training");
    engine.Run(10, FRAME);
    EXPECT_EQ(Shown(), "05-Training");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(AppSceneControllerTest, AnyChangeRequestedWhileOneIsPendingIsLoggedAndIgnored) {
    controller->ChangeSceneAsync("04-Game", 0.0f);
    engine.Run(2, FRAME);
    // Capturing starts after the accepted change, so the lines counted below come from the three
    // refused calls.
    Platform::LogCapture log;
    controller->ChangeSceneAsync("05-Training", 0.0f);
    controller->ChangeScene("99-Reset");
    controller->LoadSceneAsync("03-Lobby", 0.0f);
    engine.Run(12, FRAME);

    // The asynchronous, the synchronous and the two-phase call are all refused while a change is
    // pending. None is queued: twelve frames later the shown scene is still the first request's,
    // so even a reset asked for in that time is dropped.
    EXPECT_EQ(log.Count("a scene change is pending, ignored"), 3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].eventScene, "04-Game");
    EXPECT_EQ(Shown(), "04-Game");
    EXPECT_EQ(controller->CurrentAppScene(), "04-Game");

    // Once the scene is up, the next change is taken.
    controller->ChangeSceneAsync("03-Lobby", 0.0f);
    engine.Run(10, FRAME);
    EXPECT_EQ(Shown(), "03-Lobby");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AppSceneControllerTest, ASynchronousChangeRaisesBeforeTheLoadAndLoadsAtTheEndOfTheFrame) {
    controller->ChangeScene("04-Game");
    // No frame has run since the call, so the event is raised inside ChangeScene itself.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].currentAppScene, "04-Game");
    EXPECT_EQ(seen[0].shownScene, "03-Lobby");
    EXPECT_TRUE(controller->IsSceneChangePending());
    engine.Tick(FRAME);
    EXPECT_EQ(Shown(), "04-Game");
    EXPECT_FALSE(controller->IsSceneChangePending());
}

TEST_F(AppSceneControllerTest, AChangeWithNobodyListeningWarnsAndStillLoads) {
    // Takes away the fixture's own subscriber, which leaves the event without handlers.
    controller->OnAppSceneChanged.Clear();
    Platform::LogCapture log;
    controller->ChangeScene("05-Training");
    engine.Tick(FRAME);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Handler is NULL"));
    EXPECT_EQ(Shown(), "05-Training");
}

TEST_F(AppSceneControllerTest, AnUnknownSceneIsHandedToTheEngineAndLeavesNothingPending) {
    Platform::LogCapture log;
    controller->ChangeScene("77-Nowhere");
    controller->ChangeSceneAsync("78-Nowhere", 0.0f);
    engine.Run(3, FRAME);
    // Two lines also prove that the first request left nothing pending; otherwise the second would
    // have been refused before reaching the engine and the count would be 1.
    EXPECT_EQ(log.Count("unknown scene"), 2);
    EXPECT_FALSE(controller->IsSceneChangePending());
    EXPECT_EQ(Shown(), "03-Lobby");
}

TEST_F(AppSceneControllerTest, TheRoutineRunOnAnotherHostChangesTheSceneTheSameWay) {
    struct Host : Platform::Behaviour {};
    auto* host = Platform::SceneObject::Create("AppController")->AddBehaviour<Host>();
    // The routine runs on this host, so the host has to survive the change of scene; left in the
    // lobby scene, it would go with it.
    engine.Scenes().KeepAcrossLoads(&host->Object());
    // The change counts as pending as soon as the routine starts: the next call is refused
    // although no frame has passed in between.
    host->StartRoutine(controller->ChangeSceneAsyncRoutine("04-Game", 0.0f));
    controller->ChangeSceneAsync("05-Training", 0.0f);  // refused: the host's change is pending
    engine.Run(10, FRAME);
    EXPECT_EQ(Shown(), "04-Game");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(AppSceneControllerTest, TheTwoPhaseLoadHoldsUntilAllowedAndRaisesOnce) {
    controller->SetAllowSceneActivation();  // no held load: nothing
    // Names the scene but holds back both the event and the switch until activation is allowed,
    // however many frames go by.
    controller->LoadSceneAsync("04-Game", 0.0f);
    engine.Run(10, FRAME);
    EXPECT_EQ(Shown(), "03-Lobby");
    EXPECT_EQ(controller->CurrentAppScene(), "04-Game");
    EXPECT_TRUE(seen.empty());

    // The first call releases the held load and raises the event; the second, in the same frame,
    // finds nothing held and must not raise it again.
    controller->SetAllowSceneActivation();
    controller->SetAllowSceneActivation();
    EXPECT_EQ(seen.size(), 1u);
    engine.Run(3, FRAME);
    EXPECT_EQ(Shown(), "04-Game");
    controller->SetAllowSceneActivation();
    EXPECT_EQ(seen.size(), 1u) << "the load is over; nothing is held";
}

// --- the restart ---

class AppResetControllerTest : public AppSceneControllerTest {
protected:
    AppResetControllerTest() {
        // Replaces the init scene's builder with a bare counter. The restart's load then creates
        // no objects, so whatever is found alive afterwards has survived and was not made anew.
        engine.Scenes().Register(AppSceneName::Init, [this](Platform::Scene&) { ++initLoads; });
        // The order gives the indexes passed to Alive: 0 AppController, 1 ServiceContainer, 2
        // AppManagerContainer, 3 KMono. The restart destroys the first three by name and leaves
        // the fourth.
        for (const char* name : {"AppController", "ServiceContainer", "AppManagerContainer", "KMono"}) {
            Platform::SceneObject* object = Platform::SceneObject::Create(name);
            engine.Scenes().KeepAcrossLoads(object);
            kept.emplace_back(object);
        }
        engine.Tick(FRAME);
    }

    bool Alive(int index) const { return kept[static_cast<std::size_t>(index)].IsAlive(); }

    int initLoads = 0;
    std::vector<Platform::Weak<Platform::SceneObject>> kept;
};

TEST_F(AppResetControllerTest, TheRestartTearsDownDestroysTheListedObjectsAndLoadsInitWithoutTheEvent) {
    CallLog calls;
    // The fakes log the teardown calls, while the plain objects of the same names made by the
    // fixture show the destruction.
    FakeAppManagerContainer managers(&calls);
    FakeAppController app(&calls);

    controller->ChangeScene(AppSceneName::Reset);
    EXPECT_EQ(seen.size(), 1u);
    engine.Tick(FRAME);  // the reset scene loads at the end of this frame
    EXPECT_EQ(Shown(), "99-Reset");
    EXPECT_TRUE(calls.calls.empty()) << "the restart runs on the reset scene's first frame";

    engine.Tick(FRAME);
    // Comparing the whole list fixes the order as well: the managers end before the layers, and
    // nothing else is logged.
    EXPECT_EQ(calls.calls,
              (std::vector<std::string>{"AppManagerContainer.DeInit", "AppController.DeInitLayers"}));
    EXPECT_FALSE(Alive(0));
    EXPECT_FALSE(Alive(1));
    EXPECT_FALSE(Alive(2));
    EXPECT_TRUE(Alive(3)) << "an object the list does not name survives";
    EXPECT_EQ(AppSceneController::Instance(), controller);
    EXPECT_EQ(Shown(), "01-Init");
    EXPECT_EQ(initLoads, 1);
    EXPECT_EQ(seen.size(), 1u) << "the restart's own load raises nothing";
    EXPECT_EQ(controller->CurrentAppScene(), "99-Reset");

    // Further frames on the init scene show that the restart runs once and does not set itself off
    // again.
    engine.Run(5, FRAME);
    EXPECT_EQ(initLoads, 1);
    EXPECT_EQ(calls.calls.size(), 2u);
}

TEST_F(AppResetControllerTest, AListedChildIsDestroyedWhereverItIs) {
    auto* holder = Platform::SceneObject::Create("Holder");
    engine.Scenes().KeepAcrossLoads(holder);
    Platform::Weak<Platform::SceneObject> child(holder->CreateChild("ServiceContainer"));
    Platform::Weak<Platform::SceneObject> weakHolder(holder);
    engine.Tick(FRAME);

    auto* reset = Platform::SceneObject::Create("Reset")->AddBehaviour<AppResetController>();
    reset->SetFixedObjectNameList({"ServiceContainer"});
    // Called directly, without a teardown or reload, to look at the search by name alone: it
    // reaches a child of an object that is not on the list and leaves the parent.
    reset->DestroyAllObjects();
    engine.Tick(FRAME);
    EXPECT_FALSE(child.IsAlive());
    EXPECT_TRUE(weakHolder.IsAlive());
}

TEST_F(AppResetControllerTest, WithoutTheRootControllerAndTheManagerContainerTheRestartLogsAndStillReloads) {
    Platform::LogCapture log;
    // No fakes are made here, and the fixture's objects have the right names but no behaviours, so
    // both lookups fail. One line is logged for each, and the reload still goes ahead.
    controller->ChangeScene(AppSceneName::Reset);
    engine.Run(2, FRAME);
    EXPECT_EQ(Core::MissingLine::Count(log, "AppResetController", "AppManagerContainer"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "AppResetController", "AppController"), 1);
    EXPECT_EQ(Shown(), "01-Init");
    EXPECT_EQ(initLoads, 1);
}

}  // namespace
