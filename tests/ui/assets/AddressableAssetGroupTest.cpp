/*
 * Drives a single asset group against a provider and a fixed catalogue: location look-up, launch,
 * download, load, asset look-up, release, and retry after a failure. MakeGroup does the first step
 * and subscribes the event lists, Launch starts what has to be downloaded, and the group becomes
 * initialised once its downloads are complete, or within Launch when there are none. Load comes
 * after that and fills the group from the store. Tests read the outcome from the group, the event
 * lists, the store's resident assets and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "ui/assets/AddressableAssetGroup.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::Infrastructure::Addressables;
using Platform::AssetKind;
using Platform::Material;
using Platform::ObjectTemplateAsset;
using Platform::Sprite;
using Platform::SpriteAtlas;
using Fault = Platform::AssetStore::DownloadFault;

namespace {

// "Props" is local: a loose "Ball" beside an atlas "Ball", an atlas-only "Net" and a "Hoop"
// in both atlases (the first atlas's is 10 wide). "Court_1" is remote with all four kinds;
// "Court_2" remote with sprites and materials only.
const char* const GROUP_CATALOGUE = R"({"version": 1, "groups": [
  {"key": "Props", "remote": false,
   "spriteAtlases": [
     {"name": "Atlas_A", "bytes": 10, "sprites": [
        {"name": "Ball", "size": [10, 10]}, {"name": "Hoop", "size": [10, 10]}, {"name": "Net", "size": [10, 10]}]},
     {"name": "Atlas_B", "bytes": 10, "sprites": [{"name": "Hoop", "size": [20, 20]}]},
     {"name": "Atlas_C", "bytes": 10, "sprites": [{"name": "Hoop", "size": [30, 30]}]}],
   "sprites": [{"name": "Ball", "bytes": 10, "size": [64, 64]}],
   "objectTemplates": [{"name": "PropsView", "bytes": 10}],
   "materials": [{"name": "Material_Net", "bytes": 10, "floats": {"_Arc2": 360}}]},
  {"key": "Court_1", "remote": true,
   "spriteAtlases": [{"name": "Atlas_Court_1", "bytes": 1000, "sprites": [{"name": "Floor", "size": [8, 8]}]}],
   "sprites": [{"name": "Logo", "bytes": 1000, "size": [8, 8]}],
   "objectTemplates": [{"name": "GameplayView_1", "bytes": 1000}],
   "materials": [{"name": "Material_Court_1", "bytes": 1000}]},
  {"key": "Court_2", "remote": true,
   "sprites": [{"name": "Logo2", "bytes": 1000, "size": [8, 8]}],
   "materials": [{"name": "Material_Court_2", "bytes": 1000}]}
]})";

class GroupTest : public Swishvale::Testing::AssetTest {
protected:
    // The catalogue has to be loaded first, because the source manifests are written from it; the
    // store is then pointed at the folder that holds them.
    void SetUp() override {
        ASSERT_TRUE(store.LoadCatalogueText(GROUP_CATALOGUE, "test"));
        Platform::Testing::WriteSourceManifests(*store.Catalogue(), folder, "remote");
        store.SetRemoteSource(folder.File("remote"));
        provider.OnAssetDownloadStartedEvent.Add(
            [this](Core::KEventSender, const AssetDownloadStartedEventArgs&) { ++downloadsStarted; });
    }

    // A group that has looked up its locations, with its events counted.
    std::unique_ptr<AddressableAssetGroup> MakeGroup(const std::string& key) {
        auto group = std::make_unique<AddressableAssetGroup>(key, provider);
        group->OnAssetGroupInitializedEvent.Add(
            [this](Core::KEventSender, const AssetGroupInitializedEventArgs& e) {
                initialized.push_back(e.MainKey);
            });
        group->OnAssetGroupDownloadFailedEvent.Add(
            [this](Core::KEventSender, const AssetGroupDownloadFailedEventArgs& e) {
                failed.push_back(e.MainKey);
            });
        std::string error;
        EXPECT_TRUE(group->Init(error)) << error;
        return group;
    }
    void Load(AddressableAssetGroup& group) {
        RunRoutine(group.LoadAllAssetsAsync());
        ASSERT_TRUE(group.IsLoaded());
    }

    AddressableAssetResourceProvider provider;
    int downloadsStarted = 0;
    std::vector<std::string> initialized;
    std::vector<std::string> failed;
};

}  // namespace

TEST_F(GroupTest, AGroupOnTheDeviceIsInitialisedByItsLaunchWithoutADownload) {
    auto group = MakeGroup("Props");
    EXPECT_EQ(group->GetTotalDownloadSize(), 0);
    EXPECT_EQ(group->GetTotalDownloadablePackageCount(), 0);
    EXPECT_FALSE(group->IsInitialized());
    // No frame is ticked here, so with nothing to download the initialised event must come from
    // within this call.
    group->Launch();
    EXPECT_TRUE(group->IsInitialized());
    EXPECT_EQ(initialized, std::vector<std::string>{"Props"});
    EXPECT_EQ(downloadsStarted, 0);
    EXPECT_TRUE(
        log.Contains("AddressableAssetGroup: DownloadResourceAsync: Key: Props - Sprite: Download Size: 0)"));
    EXPECT_TRUE(log.Contains("AddressableAssetGroup: GroupInitialized: Key: Props"));
}

// A package is one kind with bytes to fetch, not one asset or one group: Court_1 has four kinds of
// 1000 bytes, 4 * 1000 = 4000, and Court_2 two, 2 * 1000 = 2000. The sprite inside Court_1's atlas
// belongs to the atlas's package.
TEST_F(GroupTest, PackagesAreTheKindsWithSomethingToDownload) {
    auto court1 = MakeGroup("Court_1");
    auto court2 = MakeGroup("Court_2");
    EXPECT_EQ(court1->GetTotalDownloadablePackageCount(), 4);
    EXPECT_EQ(court1->GetTotalDownloadSize(), 4000);
    EXPECT_EQ(court2->GetTotalDownloadablePackageCount(), 2) << "sprites and materials only";
    EXPECT_EQ(court2->GetTotalDownloadSize(), 2000);
}

TEST_F(GroupTest, OnlyItsOwnCompletedDownloadsCountAndTheFourthInitialisesItOnce) {
    auto group = MakeGroup("Court_1");
    group->Launch();
    EXPECT_EQ(downloadsStarted, 4);
    // Four is just the number of completions this group waits for, so counting them without
    // checking the key would initialise it here.
    for (int i = 0; i < 4; ++i)
        Extensions::KExtensions::Raise(provider.OnAssetDownloadCompletedEvent, &provider,
                                       AssetDownloadCompletedEventArgs("Court_2"));
    EXPECT_FALSE(group->IsInitialized()) << "another group's completions change nothing";

    RunUntil([&] { return group->IsInitialized(); });
    EXPECT_EQ(initialized, std::vector<std::string>{"Court_1"});
    // Holds because this is the only group on the provider and the fixture listens to the started
    // event only: the group has unsubscribed itself.
    EXPECT_FALSE(provider.OnAssetDownloadCompletedEvent.HasHandlers())
        << "a fifth would find nobody listening";
    Extensions::KExtensions::Raise(provider.OnAssetDownloadCompletedEvent, &provider,
                                   AssetDownloadCompletedEventArgs("Court_1"));
    EXPECT_EQ(initialized.size(), 1u);
}

// A loose asset is preferred to an atlas sprite of the same name. Ball is 64 wide as a loose
// sprite and 10 in Atlas_A, so the width tells which was found; Net exists only in Atlas_A.
TEST_F(GroupTest, ALooseSpriteBeatsAnAtlasSpriteAndAtlasSpritesAreOnlySprites) {
    auto group = MakeGroup("Props");
    group->Launch();
    Load(*group);

    auto ball = group->GetAsset<Sprite>("Ball");
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->width, 64) << "the loose sprite, not the atlas's";
    auto net = group->GetAsset<Sprite>("Net");
    ASSERT_TRUE(net) << "found inside the atlas";
    EXPECT_EQ(net->name, "Net");
    EXPECT_EQ(group->GetAsset<Material>("Net"), nullptr) << "an atlas sprite is no material";
    EXPECT_TRUE(log.Contains("AddressableAssetGroup: GetAsset: Key: Props - Material: Net Asset is NULL!"));
    EXPECT_EQ(group->GetAsset<Sprite>("net"), nullptr) << "names compare exactly";

    EXPECT_EQ(group->GetAsset<SpriteAtlas>("Atlas_B")->SpriteCount(), 1u);
    EXPECT_EQ(group->GetAsset<ObjectTemplateAsset>("PropsView")->name, "PropsView");
    EXPECT_FLOAT_EQ(group->GetAsset<Material>("Material_Net")->Float("_Arc2"), 360.0f);
}

// Hoop is 10 wide in Atlas_A, 20 in Atlas_B and 30 in Atlas_C, so the width shows which copy was
// kept, and the two that came later give the two log lines.
TEST_F(GroupTest, TheFirstAtlasWinsADuplicateNameAndEachExtraCopyIsLogged) {
    auto group = MakeGroup("Props");
    group->Launch();
    Load(*group);
    EXPECT_EQ(group->GetAsset<Sprite>("Hoop")->width, 10);
    EXPECT_EQ(
        log.Count("AddressableAssetGroup: OnAtlasLoaded: Key: Props Sprite: Hoop - Sprite already added!"),
        2);
}

TEST_F(GroupTest, ReleaseEmptiesEverythingButKeepsItInitialisedForTheNextLoad) {
    auto group = MakeGroup("Props");
    group->Launch();
    Load(*group);
    // Three atlases, one loose sprite, one template and one material make 6; the sprites inside an
    // atlas are not counted separately.
    EXPECT_EQ(store.ResidentCount(), 6u);

    group->ReleaseAll();
    EXPECT_FALSE(group->IsLoaded());
    EXPECT_TRUE(group->IsInitialized());
    EXPECT_EQ(store.ResidentCount(), 0u) << "every reference given back and the unused unloaded";
    EXPECT_EQ(group->GetAsset<Sprite>("Net"), nullptr) << "the atlas-sprite map is empty";
    EXPECT_EQ(group->GetAsset<Sprite>("Ball"), nullptr);
    EXPECT_EQ(log.Count("AddressableAssetGroup: Release: Key: Props - "), 4);

    Load(*group);
    EXPECT_EQ(group->GetAsset<Sprite>("Net")->name, "Net");
    EXPECT_EQ(group->GetAsset<Sprite>("Ball")->width, 64);
    // Two lines from each load, for the extra Hoops. Had the atlas sprites survived the release,
    // the second load would have met all five of them again and logged 5, giving 7.
    EXPECT_EQ(log.Count("Sprite already added!"), 4) << "built again from scratch, not on top";
}

TEST_F(GroupTest, AKindWhoseLoadGivesNoListLeavesTheGroupLoadedWithoutIt) {
    auto group = MakeGroup("Court_2");
    group->Launch();
    RunUntil([&] { return group->IsInitialized(); });
    // A remote kind can be loaded only once it is in the cache, so emptying the cache after
    // initialisation makes the material load fail while the sprites are untouched.
    store.ClearCache(group->Locations(AssetKind::Material));

    Load(*group);
    EXPECT_TRUE(
        log.Contains("AddressableAssetGroup: LoadAssetsAsync: Key: Court_2 - Material: assetList null"));
    EXPECT_EQ(group->GetAsset<Material>("Material_Court_2"), nullptr);
    EXPECT_EQ(group->GetAsset<Sprite>("Logo2")->name, "Logo2");
}

// Sprites and materials both fail, so the retry has two kinds to fetch: 2 starts before it and 2
// after make 4. The fault must be lifted first, or the retry would fail as well.
TEST_F(GroupTest, AFailedKindIsReportedOnceNothingRunsAndARetryFetchesOnlyIt) {
    store.SetDownloadFault("Court_2", Fault::Fail, "offline");
    auto group = MakeGroup("Court_2");
    group->Launch();
    RunUntil([&] { return group->HasDownloadFailed(); });
    EXPECT_EQ(failed, std::vector<std::string>{"Court_2"}) << "one report for the two failed kinds";
    EXPECT_EQ(group->DownloadError(), "offline");
    EXPECT_FALSE(group->IsInitialized());

    store.SetDownloadFault("Court_2", Fault::None);
    group->RetryFailedDownloads();
    // The failed state is dropped as soon as the retry starts, before a frame is ticked, so a new
    // wait on HasDownloadFailed can't see the old failure.
    EXPECT_FALSE(group->HasDownloadFailed());
    RunUntil([&] { return group->IsInitialized(); });
    EXPECT_EQ(initialized, std::vector<std::string>{"Court_2"});
    EXPECT_EQ(downloadsStarted, 4) << "two kinds, twice";
}
