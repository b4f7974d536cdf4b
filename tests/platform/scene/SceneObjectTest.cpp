/*
 * Exercises scene objects and the behaviours on them: hook order, activity through the hierarchy,
 * lookup by name and path, transforms, templates and deferred destruction. Most tests attach Probe
 * behaviours, which write each hook they receive into one shared log, then tick the engine and
 * compare the log with the expected sequence. Some hooks run inside the call that causes them,
 * such as create and enable, while start and the update hooks wait for a tick. Destroy likewise
 * only marks an object, and the object goes at the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

// Shared by all probes so that the order between different behaviours can be seen. It is a global,
// so it outlives each fixture's engine and can take lines written during tear-down.
std::vector<std::string> g_log;

// Logs each hook as "name:hook", for example "p:create". The name tells several probes in one test
// apart.
class Probe : public Behaviour {
public:
    explicit Probe(std::string name = "p") : _name(std::move(name)) {}
    // Optional extra step that runs inside the create hook, after its log line, so a test can look
    // at the object's state at that moment.
    std::function<void()> onCreate;

protected:
    void OnCreate() override {
        Note("create");
        if (onCreate) onCreate();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { g_log.push_back(_name + ":" + hook); }
    std::string _name;
};

class SceneObjectTest : public ::testing::Test {
protected:
    // Drops whatever the previous test or its engine's tear-down left in the log.
    void SetUp() override { g_log.clear(); }
    // Templates are registered through static calls and are not tied to the fixture's engine, so
    // without this a test's "Ball" would still be known to the next one.
    void TearDown() override { ObjectTemplates::Clear(); }
    Engine engine;
};

}  // namespace

TEST_F(SceneObjectTest, HookOrderAcrossEnableDisableAndDestroy) {
    SceneObject* object = SceneObject::Create("Thing");
    object->AddBehaviour<Probe>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:create", "p:enable"}));

    g_log.clear();
    // A fixed step as long as the frame gives exactly one fixed hook in the tick. The start hook
    // comes before it, as the first thing in the behaviour's first frame.
    engine.SetFixedDeltaTime(0.02f);
    engine.Tick(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:start", "p:fixed", "p:update", "p:late"}));

    g_log.clear();
    object->SetActive(false);
    engine.Tick(0.02f);
    object->SetActive(true);
    // The tick in between left no line: an inactive object gets no frame hooks. Disable and enable
    // come from the SetActive calls themselves.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:disable", "p:enable"}));

    g_log.clear();
    SceneObject::Destroy(object);
    EXPECT_TRUE(g_log.empty()) << "destruction waits for the end of the frame";
    EXPECT_NE(SceneObject::Find("Thing"), nullptr);
    engine.Tick(0.02f);
    // Although the object could still be found by name, it got no fixed, update or late hook in
    // the frame that removed it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:disable", "p:destroy"}));
    EXPECT_EQ(SceneObject::Find("Thing"), nullptr);
}

TEST_F(SceneObjectTest, ActiveSelfAndActiveInHierarchy) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = parent->CreateChild("Child");
    child->AddBehaviour<Probe>("c");
    parent->SetActive(false);
    // The parent's state does not touch the child's own flag; only the value worked out through
    // the hierarchy changes, and that is enough to send the disable hook.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(g_log.back(), "c:disable");

    // A behaviour added under an inactive parent is created on first activation.
    child->AddBehaviour<Probe>("late");
    EXPECT_EQ(g_log.back(), "c:disable");
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:create", "c:enable", "c:disable", "c:enable", "late:create",
                                               "late:enable"}));
}

TEST_F(SceneObjectTest, DisabledBehaviourGetsNoFrameHooks) {
    auto* probe = SceneObject::Create("A")->AddBehaviour<Probe>();
    // Disabled before its first frame, the behaviour has not had its start hook yet. The hook is
    // put off, not lost, and follows the enable hook in the first frame after enabling.
    probe->SetEnabled(false);
    g_log.clear();
    engine.Tick(0.1f);
    EXPECT_TRUE(g_log.empty());
    probe->SetEnabled(true);
    engine.Tick(0.1f);
    EXPECT_EQ(g_log.front(), "p:enable");
    EXPECT_EQ(g_log[1], "p:start");
}

TEST_F(SceneObjectTest, FindByNameAndPathAndSiblingOrder) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* popup = canvas->CreateChild("Popup");
    popup->CreateChild("Title");
    SceneObject* second = canvas->CreateChild("Second");
    EXPECT_EQ(SceneObject::Find("Canvas/Popup/Title")->Path(), "Canvas/Popup/Title");
    // A bare name finds an object at any depth, not only among the roots.
    EXPECT_EQ(SceneObject::Find("Title"), popup->FindChild("Title"));
    popup->SetActive(false);
    EXPECT_EQ(SceneObject::Find("Canvas/Popup/Title"), nullptr) << "find sees active objects only";
    EXPECT_NE(canvas->FindChild("Popup/Title"), nullptr) << "a child path finds inactive children";

    EXPECT_EQ(second->SiblingIndex(), 1);
    second->SetAsFirstSibling();
    EXPECT_EQ(canvas->Child(0), second);
    // Popup is inactive here but still holds a place in the sibling order.
    EXPECT_EQ(popup->SiblingIndex(), 1);
}

TEST_F(SceneObjectTest, WorldTransformThroughParents) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0});
    parent->GetTransform().SetLocalRotation(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    SceneObject* child = parent->CreateChild("Child");
    child->GetTransform().SetLocalPosition({1, 0});
    // The parent's transform applies scale, then rotation, then position: (1, 0) becomes (2, 0),
    // turns by 90 degrees to (0, 2), and moves to (10, 2).
    Vec3 world = child->GetTransform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);

    // Re-parenting keeps the world position by default.
    child->SetParent(nullptr);
    // Without a parent, local and world position are the same, so the local y becomes the former
    // world y.
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 2.0f, 1e-5f);
    EXPECT_EQ(child->Parent(), nullptr);
}

TEST_F(SceneObjectTest, TemplateInstanceIsBuiltWholeBeforeAnyCreateHook) {
    ObjectTemplates::Register("Ball", [](SceneObject& root) {
        auto* probe = root.AddBehaviour<Probe>("root");
        SceneObject* net = root.CreateChild("Net");
        net->AddBehaviour<Probe>("net");
        // Set after AddBehaviour has returned, and after Net was added. It can only run, and find
        // Net, if the create hooks wait until the whole builder is done.
        probe->onCreate = [&root] { g_log.push_back(root.FindChild("Net") ? "net-found" : "net-missing"); };
    });
    SceneObject* parent = SceneObject::Create("Pool");
    SceneObject* ball = ObjectTemplates::Instantiate("Ball", parent);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Name(), "Ball(Clone)");
    EXPECT_EQ(ball->Parent(), parent);
    // Hooks go object by object from the root down: the root is created and enabled before Net is
    // created.
    EXPECT_EQ(g_log, (std::vector<std::string>{"root:create", "net-found", "root:enable", "net:create",
                                               "net:enable"}));
    EXPECT_EQ(ObjectTemplates::Instantiate("Missing"), nullptr);
}

TEST_F(SceneObjectTest, DestroyingAParentInsideAHookIsSafe) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = parent->CreateChild("Child");
    auto* probe = child->AddBehaviour<Probe>("c");
    // Tells whether the probe still exists without keeping it alive; the raw pointer must not be
    // used after the tick.
    Weak<Probe> weak(probe);
    struct Destroyer : Behaviour {
        SceneObject* target = nullptr;
        void OnUpdate() override {
            SceneObject::Destroy(target);
            SceneObject::Destroy(target);  // twice is harmless
        }
    };
    SceneObject::Create("Killer")->AddBehaviour<Destroyer>()->target = parent;
    // A single tick is enough, and it keeps Destroyer from using target again after that object is
    // gone.
    engine.Tick(0.1f);
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_EQ(g_log.back(), "c:destroy");
}

namespace {
// Derived from Probe so that Get<Probe> matches both types, while Get<OtherProbe> must pass over a
// plain Probe.
class OtherProbe : public Probe {};
}  // namespace

// Get keeps its answers; each must follow the behaviours as they are added and destroyed.
TEST_F(SceneObjectTest, GetFollowsBehavioursAddedAndDestroyed) {
    SceneObject* object = SceneObject::Create("Thing");
    // Asked on purpose while there is nothing to find, so that an empty answer could be remembered
    // before the first behaviour is added.
    EXPECT_EQ(object->Get<Probe>(), nullptr);
    Probe* first = object->AddBehaviour<Probe>("first");
    EXPECT_EQ(object->Get<Probe>(), first) << "an answer of nothing is not kept past an added behaviour";
    EXPECT_EQ(object->Get<OtherProbe>(), nullptr);
    OtherProbe* second = object->AddBehaviour<OtherProbe>();
    EXPECT_EQ(object->Get<Probe>(), first) << "the first match still answers";
    EXPECT_EQ(object->Get<OtherProbe>(), second);

    Behaviour::Destroy(first);
    // No tick has run since Destroy, so the first probe still exists; the lookup has to skip it
    // already and move on to the next match.
    EXPECT_EQ(object->Get<Probe>(), second) << "a behaviour being destroyed is not found";
    engine.Tick(0.02f);
    EXPECT_EQ(object->Get<Probe>(), second);
    const SceneObject* constObject = object;
    EXPECT_EQ(constObject->Get<const OtherProbe>(), second);

    SceneObject* child = object->CreateChild("Child");
    Probe* inChild = child->AddBehaviour<Probe>();
    EXPECT_EQ(child->Get<Probe>(), inChild);
    // No tick follows, so both pointers stay valid for the checks below. Marking the parent is
    // enough to hide the child's behaviours as well.
    SceneObject::Destroy(object);
    EXPECT_EQ(object->Get<Probe>(), nullptr) << "nothing of an object being destroyed is found";
    EXPECT_EQ(child->Get<Probe>(), nullptr);
}
