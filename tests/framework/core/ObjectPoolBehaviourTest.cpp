/*
 * Checks how an object pool makes its copies from a template, hands them out and grows. ProbePool
 * derives from the pool and records its hooks, so tests can compare their order and arguments. The
 * pool hands out a copy without activating it: the caller's SetActive(true) takes it, and
 * SetActive(false) gives it back. The template has to be registered before a pool is added, which
 * the fixture's constructor does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/ObjectPoolBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using namespace Tessaly::Swishvale::ObjectPool;

namespace {

// Writes down its hooks and what it was handed.
class ProbePool : public ObjectPoolBehaviour {
public:
    using ObjectPoolBehaviour::ObjectPoolBehaviour;
    std::vector<std::string> journal;
    // Taken inside the hook, to tell a pool filled before OnCreatePool from one filled after it.
    std::size_t copiesAtCreatePool = 0;

protected:
    void OnCreatePool() override {
        journal.push_back("OnCreatePool");
        copiesAtCreatePool = PooledObjects().size();
    }
    void OnGetObject(SceneObject& pooledObject) override {
        // Records the position in the pool, which a test can predict, unlike an address; -1 would
        // mean a copy that is not in the list.
        journal.push_back("OnGetObject " + std::to_string(IndexOf(pooledObject)));
    }

private:
    int IndexOf(const SceneObject& object) const {
        auto objects = PooledObjects();
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i] == &object) return static_cast<int>(i);
        return -1;
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    Platform::Engine engine;

    ObjectPoolTest() {
        Platform::ObjectTemplates::Register("Ball", [](SceneObject& root) {
            root.GetTransform().SetLocalPosition({2.0f, 3.0f, 0.0f});
        });
    }
    // Undoes the constructor's registration, which goes through static calls and not through the
    // engine member.
    ~ObjectPoolTest() override { Platform::ObjectTemplates::Unregister("Ball"); }

    // The pool fills itself while it is being added, so its data goes in with AddBehaviour, and
    // the journal already holds OnCreatePool when this returns.
    ProbePool* MakePool(int amount, bool expand, std::string templateName = "Ball") {
        return SceneObject::Create("BallPool")
            ->AddBehaviour<ProbePool>(ObjectPoolData{std::move(templateName), amount, expand});
    }
};

}  // namespace

TEST_F(ObjectPoolTest, CreationMakesTheInactiveCopiesAtTheSceneRootThenCallsTheHook) {
    ProbePool* pool = MakePool(3, false);
    EXPECT_EQ(pool->journal, std::vector<std::string>{"OnCreatePool"});
    EXPECT_EQ(pool->copiesAtCreatePool, 3u);
    for (SceneObject* copy : pool->PooledObjects()) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), nullptr);
        EXPECT_EQ(copy->GetScene(), pool->Object().GetScene());
        EXPECT_FLOAT_EQ(copy->GetTransform().Position().x, 2.0f);  // the template's own place
    }
}

TEST_F(ObjectPoolTest, HandsOutTheFirstFreeObjectUntilItIsActivated) {
    ProbePool* pool = MakePool(3, false);
    auto copies = pool->PooledObjects();

    SceneObject* first = pool->GetObject();
    EXPECT_EQ(first, copies[0]);
    EXPECT_FALSE(first->ActiveSelf());
    // GetObject reserves nothing: two callers that ask before either activates its copy get the
    // same one.
    EXPECT_EQ(pool->GetObject(), first);  // not activated in between

    first->SetActive(true);
    EXPECT_EQ(pool->GetObject(), copies[1]);
    EXPECT_EQ(pool->journal,
              (std::vector<std::string>{"OnCreatePool", "OnGetObject 0", "OnGetObject 0", "OnGetObject 1"}));

    first->SetActive(false);  // given back
    EXPECT_EQ(pool->GetObject(), copies[0]);
}

TEST_F(ObjectPoolTest, AnObjectLeftActiveUnderAnInactiveParentCountsAsFree) {
    ProbePool* pool = MakePool(2, false);
    SceneObject* item = pool->GetObject();
    item->SetActive(true);
    SceneObject* menu = SceneObject::Create("Menu");
    item->SetParent(menu);
    menu->SetActive(false);

    EXPECT_TRUE(item->ActiveSelf());
    // Free means not active in the hierarchy. The copy's own flag is still true, but the inactive
    // menu above it switches it off, so hiding a parent gives its pooled children back.
    EXPECT_EQ(pool->GetObject(), item);
}

TEST_F(ObjectPoolTest, AFullPoolGrowsByOneWithItsEventWhenAllowed) {
    ProbePool* pool = MakePool(1, true);
    pool->GetObject()->SetActive(true);
    std::vector<SceneObject*> expanded;
    pool->PoolExpandedEvent.Add([&](Core::KEventSender sender, SceneObject& copy) {
        EXPECT_EQ(sender, pool);
        expanded.push_back(&copy);
    });

    SceneObject* grown = pool->GetObject();
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(grown->ActiveSelf());
    EXPECT_EQ(expanded, std::vector<SceneObject*>{grown});
    EXPECT_EQ(pool->PooledObjects().size(), 2u);
    // The new copy is appended, so the hook already finds it at index 1.
    EXPECT_EQ(pool->PooledObjects()[1], grown);
    EXPECT_EQ(pool->journal.back(), "OnGetObject 1");  // the hook runs before the event
}

TEST_F(ObjectPoolTest, AnEmptyGrowingPoolMakesItsFirstObjectOnTheFirstRequest) {
    ProbePool* pool = MakePool(0, true);
    EXPECT_TRUE(pool->PooledObjects().empty());
    int expansions = 0;
    pool->PoolExpandedEvent.Add([&](Core::KEventSender, SceneObject&) { ++expansions; });
    EXPECT_NE(pool->GetObject(), nullptr);
    EXPECT_EQ(expansions, 1);
}

TEST_F(ObjectPoolTest, AFullPoolThatMayNotGrowReturnsNothing) {
    ProbePool* pool = MakePool(2, false);
    pool->GetObject()->SetActive(true);
    pool->GetObject()->SetActive(true);
    // Null is the normal answer of a fixed pool in full use, so callers have to check for it.
    EXPECT_EQ(pool->GetObject(), nullptr);
    EXPECT_EQ(pool->PooledObjects().size(), 2u);
}

TEST_F(ObjectPoolTest, AnObjectDestroyedElsewhereIsNeverHandedOut) {
    ProbePool* pool = MakePool(2, false);
    auto copies = pool->PooledObjects();
    SceneObject::Destroy(copies[0]);
    EXPECT_EQ(pool->GetObject(), copies[1]);  // pending destruction already counts
    engine.Tick(0.016f);
    // The tick carries out the destruction and the pool drops the entry. The local list still
    // holds the old pointer at index 0, which must not be followed any more.
    EXPECT_EQ(pool->PooledObjects(), std::vector<SceneObject*>{copies[1]});
}

TEST_F(ObjectPoolTest, TheCopiesLiveAndDieWithThePoolsScene) {
    engine.Scenes().Register("04-Game", [](Platform::Scene& s) {
        s.CreateObject("BallPool")->AddBehaviour<ProbePool>(ObjectPoolData{"Ball", 2, false});
    });
    engine.Scenes().Register("03-Lobby", [](Platform::Scene&) {});
    engine.Scenes().LoadImmediately("04-Game");
    Platform::Scene* game = engine.Scenes().ActiveScene();
    // The three roots are the pool's object and its two copies; the pool's object was created
    // first and is therefore root 0.
    EXPECT_EQ(game->RootCount(), 3u);
    auto* pool = game->Roots()[0]->Get<ProbePool>();
    ASSERT_NE(pool, nullptr);
    // A weak handle, because after the unload a plain pointer could not be asked whether its
    // object is alive.
    Platform::Weak<SceneObject> copy(pool->PooledObjects()[0]);

    engine.Scenes().LoadImmediately("03-Lobby");
    EXPECT_FALSE(copy.IsAlive());
}

TEST_F(ObjectPoolTest, AnUnknownTemplateGivesNoObjectsAndALoggedError) {
    Platform::LogCapture log;
    ProbePool* pool = MakePool(2, true, "NoSuchTemplate");
    EXPECT_TRUE(pool->PooledObjects().empty());
    // Growth is allowed, yet there is no template to copy, so the request gives null.
    EXPECT_EQ(pool->GetObject(), nullptr);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().front().level, Platform::LogLevel::Error);
}
