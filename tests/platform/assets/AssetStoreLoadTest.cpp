/*
 * Runs asset loads through real engine frames: a test starts loads, ticks the engine, then reads
 * the handles, the callbacks' effects and the store's reference counts. In the fixture's catalogue
 * the group Local can be loaded at once, while Court_1 needs a download first. The store is shared
 * state within a test, so each count checked is the sum of the loads and releases before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetStoreFixture.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

using namespace Tessaly::Platform;
using Tessaly::Platform::Testing::AssetStoreTest;

namespace {

// Has no behaviour of its own; it only gives StartRoutine a host to run the routine on.
struct Host : Behaviour {};

// Writes its results through references after it has been suspended, so the caller's variables
// must outlive the routine.
Routine LoadThenRecord(std::vector<std::string>& names, std::int64_t& resumedOn) {
    LoadHandle load = AssetStore::Current().LoadAssets("Local", AssetKind::Sprite);
    // By reference: g++ 12 destroys a lambda's by-value captures twice when the lambda is
    // written inside the co_await expression.
    co_await WaitUntil([&load] { return load->IsDone(); });
    // Read straight after the wait, before anything else can suspend, so it is the frame in which
    // the routine resumed.
    resumedOn = Engine::Current().FrameCount();
    for (const AssetPtr& asset : load->Assets()) names.push_back(asset->Name());
}

}  // namespace

TEST_F(AssetStoreTest, LoadsCompleteOnALaterFrameWithOneCallbackPerAssetInOrder) {
    std::vector<std::string> seen;
    LoadHandle load;
    // The lambda holds the variable, not its value, since the handle is assigned only when
    // LoadAssets returns. A callback run inside that call would find an empty handle.
    load = store.LoadAssets("Local", AssetKind::Sprite, [&](const AssetPtr& asset) {
        EXPECT_FALSE(load->IsDone()) << "callbacks run before the load is done";
        seen.push_back(asset->Name());
    });
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(seen.empty());
    engine.Tick(FRAME);
    EXPECT_TRUE(load->Succeeded());
    EXPECT_EQ(seen, (std::vector<std::string>{"Icon_Coin", "Icon_Gem"}));
    ASSERT_EQ(load->Assets().size(), 2u);
    EXPECT_EQ(load->First()->Name(), "Icon_Coin");
    const Sprite* gem = load->Assets()[1]->AsSprite();
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->width, 96);
    // Asking an asset for a kind it is not gives null, not a converted or default object.
    EXPECT_EQ(load->Assets()[1]->AsMaterial(), nullptr);

    // Started inside a frame, before the store's update: still not done until the next one.
    LoadHandle started;
    // DuringNextFrame ticks one frame itself and starts the load from OnUpdate, so the store's
    // update still follows in that frame. The store must pass over a load begun in the same frame,
    // and the next tick completes it.
    DuringNextFrame([&] { started = store.LoadAsset(At("Local", AssetKind::Material, "Material_Ring")); });
    ASSERT_TRUE(started);
    EXPECT_FALSE(started->IsDone());
    engine.Tick(FRAME);
    ASSERT_TRUE(started->Succeeded());
    EXPECT_FLOAT_EQ(started->First()->AsMaterial()->Float("_Arc2"), 360.0f);
}

TEST_F(AssetStoreTest, ARoutineWaitsForALoadWithWaitUntil) {
    auto* host = SceneObject::Create("Host")->AddBehaviour<Host>();
    std::vector<std::string> names;
    std::int64_t resumedOn = -1;
    // Frame 1 is only possible if the routine runs to its co_await here: a load first started
    // during frame 1 would not be done before frame 2.
    host->StartRoutine(LoadThenRecord(names, resumedOn));
    engine.Tick(FRAME);
    EXPECT_EQ(resumedOn, 1) << "the load completes in the update stage, before routines resume";
    EXPECT_EQ(names, (std::vector<std::string>{"Icon_Coin", "Icon_Gem"}));
}

TEST_F(AssetStoreTest, LoadingARemoteAssetBeforeItsDownloadFailsAndHoldsNothing) {
    AssetLocation coin = At("Local", AssetKind::Sprite, "Icon_Coin");
    AssetLocation logo = At("Court_1", AssetKind::Sprite, "Logo");
    int calls = 0;
    LoadHandle mixed = store.LoadAssets({coin, logo}, [&](const AssetPtr&) { ++calls; });
    // Built by hand because At would fail the test for a name the catalogue lacks.
    AssetLocation unknown{"Local", AssetKind::Sprite, "Icon_Star", 10, false};
    LoadHandle missing = store.LoadAsset(unknown);
    engine.Tick(FRAME);

    EXPECT_TRUE(mixed->Failed());
    EXPECT_EQ(mixed->Error(), "group Court_1 is not downloaded: Court_1/Sprite/Logo");
    EXPECT_TRUE(mixed->Assets().empty());
    // The coin is local and could load alone, yet its callback is not run either: one missing
    // asset fails the whole load.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(store.ReferenceCount(coin), 0) << "a failed load takes no reference";
    EXPECT_EQ(store.ResidentCount(), 0u);
    EXPECT_TRUE(missing->Failed());
    EXPECT_EQ(missing->Error(), "Local/Sprite/Icon_Star is not in the asset catalogue");

    DownloadHandle download = store.Download({logo});
    Finish(download);
    // The same request now succeeds, and its assets keep the order asked for, so index 1 is the
    // logo.
    LoadHandle again = store.LoadAssets({coin, logo});
    engine.Tick(FRAME);
    ASSERT_TRUE(again->Succeeded()) << again->Error();
    EXPECT_EQ(again->Assets()[1]->Location(), logo);
}

TEST_F(AssetStoreTest, ReleaseCountsReferencesAndUnloadDropsOnlyWhatNothingHolds) {
    AssetLocation coin = At("Local", AssetKind::Sprite, "Icon_Coin");
    AssetLocation lobby = At("Local", AssetKind::ObjectTemplate, "LobbyView");
    LoadHandle first = store.LoadAssets({coin, lobby});
    LoadHandle second = store.LoadAsset(coin);
    engine.Tick(FRAME);
    ASSERT_TRUE(first->Succeeded());
    ASSERT_TRUE(second->Succeeded());
    // This pointer keeps the object alive but is not counted by the store, which counts loads: two
    // for the coin, one for the lobby template.
    AssetPtr shared = first->First();
    EXPECT_EQ(second->First(), shared) << "one loaded copy for every load";
    EXPECT_EQ(store.ReferenceCount(coin), 2);
    EXPECT_EQ(first->Assets()[1]->AsObjectTemplate()->name, "LobbyView");

    // Lowers each listed asset by one: the coin goes from 2 to 1, the template from 1 to 0.
    store.Release(first->Assets());
    EXPECT_EQ(store.ReferenceCount(coin), 1);
    EXPECT_EQ(store.ReferenceCount(lobby), 0);
    EXPECT_EQ(store.UnloadUnusedAssets(), 1u) << "only the template has no reference left";
    EXPECT_FALSE(store.IsResident(lobby));
    EXPECT_TRUE(store.IsResident(coin));

    store.Release(second->First());
    EXPECT_EQ(store.ReferenceCount(coin), 0);
    EXPECT_TRUE(store.IsResident(coin)) << "released assets stay until unused ones are unloaded";
    // One release too many: it must warn and leave the count at 0, not take it to -1.
    store.Release(shared);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds no reference (Asset: Local/Sprite/Icon_Coin)"));
    EXPECT_EQ(store.ReferenceCount(coin), 0);
    EXPECT_EQ(store.UnloadUnusedAssets(), 1u);
    EXPECT_EQ(store.ResidentCount(), 0u);
    EXPECT_EQ(shared->Name(), "Icon_Coin") << "a pointer kept past the unload stays valid";

    LoadHandle reload = store.LoadAsset(coin);
    engine.Tick(FRAME);
    ASSERT_TRUE(reload->Succeeded());
    // Comparing addresses is sound only because the old copy is still held here, so its memory
    // cannot have been reused.
    EXPECT_NE(reload->First(), shared) << "a new copy after the unload";
    // The earlier warning has the same words and would satisfy the next check by itself.
    log.Clear();
    store.Release(shared);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds no reference"));
    EXPECT_EQ(store.ReferenceCount(coin), 1) << "an old copy cannot release the new one";
    // An empty pointer only has to be accepted; nothing is checked afterwards.
    store.Release(AssetPtr());
}

TEST_F(AssetStoreTest, ALoadedAtlasHandsOutClonesOfItsSprites) {
    LoadHandle load = store.LoadAssets("Local", AssetKind::SpriteAtlas);
    engine.Tick(FRAME);
    ASSERT_TRUE(load->Succeeded());
    const SpriteAtlas* atlas = load->First()->AsSpriteAtlas();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(load->First()->Kind(), AssetKind::SpriteAtlas);
    std::vector<std::string> names;
    for (const Sprite& sprite : atlas->GetSprites()) names.push_back(sprite.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ball(Clone)", "Hoop(Clone)", "Net(Clone)"}));
    EXPECT_EQ(atlas->GetSprite("Ball")->shape, Sprite::Shape::Circle);
}

TEST_F(AssetStoreTest, ACallbackWhoseOwnerIsGoneIsSkipped) {
    SceneObject* owner = SceneObject::Create("Owner");
    WeakAny weakOwner(owner);
    int calls = 0;
    LoadHandle load = store.LoadAssets(
        "Local", AssetKind::Sprite, [&](const AssetPtr&) { ++calls; }, weakOwner);
    // Destruction is deferred to the end of the frame, so both sprite callbacks still run in the
    // coming tick.
    SceneObject::Destroy(owner);
    engine.Tick(FRAME);  // the owner lives through this frame's update, and is gone at its end
    EXPECT_TRUE(load->Succeeded());
    EXPECT_EQ(calls, 2);
    // Adds 10 per call, so a callback that ran after all would show as 12 or 22 instead of 2.
    LoadHandle late = store.LoadAssets(
        "Local", AssetKind::Sprite, [&](const AssetPtr&) { calls += 10; }, weakOwner);
    engine.Tick(FRAME);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(late->Succeeded()) << "the load itself still completes";
    // Both loads took a reference on the coin, though the second had its callbacks skipped.
    EXPECT_EQ(store.ReferenceCount(At("Local", AssetKind::Sprite, "Icon_Coin")), 2);
}
