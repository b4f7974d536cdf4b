/*
 * Checks how scenes are swapped under a running Engine: at once, at the end of a frame, or in the
 * background with activation held back. Each scene is registered as a name and a builder function
 * that creates its root objects, so a test can tell which scene is loaded by looking for those
 * objects. Load and LoadAsync only make progress when the engine ticks, while LoadImmediately has
 * finished when it returns. Markers that count their destruction show which objects a load removed
 * and which it kept.
 */
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

// Adds one to a counter owned by the test when its object is destroyed. The pointer is set after
// AddBehaviour, so it may still be null, and then nothing is counted.
struct Marker : Behaviour {
    int* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenes.Register("01-Init", [](Scene& s) { s.CreateObject("InitView"); });
        scenes.Register("03-Lobby", [](Scene& s) { s.CreateObject("LobbyView")->CreateChild("Menu"); });
    }
    // Markers count here; declared before the engine, whose tear-down destroys the kept
    // objects after the test's body has returned.
    int destroyed = 0;
    Engine engine;
    // Bound to the engine's own manager, so it must stay declared after engine, because members
    // are initialised in declaration order.
    SceneManager& scenes = engine.Scenes();
};

}  // namespace

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    scenes.LoadImmediately("01-Init");
    int loaded = 0;
    scenes.SceneLoaded.Add([&](Scene& s) {
        EXPECT_EQ(s.Name(), "03-Lobby");
        ++loaded;
    });
    auto op = scenes.LoadAsync("03-Lobby");
    op->SetAllowSceneActivation(false);
    float last = 0.0f;
    // Progress may stand still but must not fall. With activation withheld it stops at 0.9,
    // however many frames pass.
    for (int i = 0; i < 10; ++i) {
        engine.Tick(0.016f);
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(SceneObject::Find("InitView"), nullptr) << "the old scene stays until activation";

    op->SetAllowSceneActivation(true);
    engine.Tick(0.016f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    // Further frames must not raise SceneLoaded a second time.
    engine.Run(3, 0.016f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SceneObject::Find("InitView"), nullptr);
    EXPECT_NE(SceneObject::Find("LobbyView/Menu"), nullptr);
}

TEST_F(SceneManagerTest, LoadReplacesScenesButKeepsSurvivors) {
    scenes.LoadImmediately("01-Init");
    SceneObject* survivor = SceneObject::Create("AppController");
    survivor->AddBehaviour<Marker>()->destroyed = &destroyed;
    scenes.KeepAcrossLoads(survivor);
    // Both markers share one counter, so the value 1 after the load means that InitView went and
    // the survivor stayed.
    SceneObject::Find("InitView")->AddBehaviour<Marker>()->destroyed = &destroyed;

    std::string unloaded;
    // Removed before `unloaded` goes: the engine's tear-down unloads the kept objects' scene too.
    EventToken token = scenes.SceneUnloaded.Add([&](const std::string& name) { unloaded = name; });
    scenes.Load("03-Lobby");
    EXPECT_NE(SceneObject::Find("InitView"), nullptr) << "a load waits for the end of the frame";
    engine.Tick(0.016f);
    EXPECT_EQ(unloaded, "01-Init");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scenes.PersistentObjects(), std::vector<SceneObject*>{survivor});
    EXPECT_EQ(scenes.AllRootObjects().size(), 2u);  // LobbyView and the survivor
    scenes.SceneUnloaded.Remove(token);
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused) {
    scenes.Load("nope");
    EXPECT_EQ(scenes.LoadAsync("nope"), nullptr);
    engine.Tick(0.016f);
    // Neither refused load changed the active scene, which still has the name it bears before
    // anything is loaded.
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Untitled");
}
