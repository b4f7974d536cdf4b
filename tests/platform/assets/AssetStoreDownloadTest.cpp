/*
 * Checks how the store fetches the assets of remote groups, spreads the bytes over frames and
 * keeps the results in a cache on disk. A test looks up locations, asks DownloadSize what is still
 * to fetch, starts a download and ticks the engine, which hands a fixed number of bytes per frame
 * to the active downloads. Faults and altered source manifests stop or fail a group. The fixture's
 * engine, store and folder are shared by the steps of a test, so later sizes depend on what
 * earlier steps cached.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/AssetStoreFixture.h"

using namespace Tessaly::Platform;
using Tessaly::Platform::Testing::AssetStoreTest;
using Fault = AssetStore::DownloadFault;

// Covers three reasons for an empty fetch: a local group, a remote group without assets of the
// kind, and a label that matches nothing.
TEST_F(AssetStoreTest, AKindWithNothingToFetchNeverStartsADownload) {
    struct Case {
        const char* label;
        AssetKind kind;
    };
    const Case cases[] = {{"Local", AssetKind::SpriteAtlas},    {"Local", AssetKind::Sprite},
                          {"Local", AssetKind::ObjectTemplate}, {"Local", AssetKind::Material},
                          {"Court_2", AssetKind::SpriteAtlas},  {"Court_2", AssetKind::Material},
                          {"Court_1", AssetKind::Material},     {"Nowhere", AssetKind::Sprite}};
    for (const Case& c : cases) {
        std::vector<AssetLocation> locations = Of(c.label, c.kind);
        EXPECT_EQ(store.DownloadSize(locations), 0) << c.label << " " << AssetKindName(c.kind);
        DownloadHandle download = store.Download(locations);
        EXPECT_TRUE(download->Succeeded()) << "done at once: " << c.label;
        EXPECT_EQ(download->TotalBytes(), 0);
        // With 0 of 0 bytes the percentage counts as 100, so progress reads as complete.
        EXPECT_FLOAT_EQ(download->Percent(), 100.0f);
    }
    EXPECT_EQ(store.DownloadsStarted(), 0);
    EXPECT_EQ(store.ActiveDownloadCount(), 0u);
    EXPECT_FALSE(log.Contains("Download: started"));
}

TEST_F(AssetStoreTest, AFiveFrameDownloadRaisesItsBytesEveryFrameAndFillsTheCache) {
    // The logo has 2000 bytes, so 400 per frame takes five frames and adds 20 percent per frame.
    store.SetBytesPerFrame(400);
    std::vector<AssetLocation> sprites = Of("Court_1", AssetKind::Sprite);
    ASSERT_EQ(store.DownloadSize(sprites), 2000);
    DownloadHandle download = store.Download(sprites);
    EXPECT_FALSE(download->IsDone());
    EXPECT_EQ(download->TotalBytes(), 2000);
    EXPECT_EQ(download->DownloadedBytes(), 0) << "bytes arrive on frames, not in the call";
    EXPECT_EQ(store.DownloadsStarted(), 1);

    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_FALSE(store.IsCached(sprites[0])) << "an asset is cached only with its last byte";
        engine.Tick(FRAME);
        EXPECT_EQ(download->DownloadedBytes(), 400 * frame) << "frame " << frame;
        EXPECT_FLOAT_EQ(download->Percent(), 20.0f * frame);
        EXPECT_EQ(download->IsDone(), frame == 5) << "frame " << frame;
    }
    EXPECT_EQ(download->Status(), AssetOperationStatus::Succeeded);
    EXPECT_TRUE(download->Error().empty());
    EXPECT_EQ(store.ActiveDownloadCount(), 0u);
    EXPECT_TRUE(store.IsCached(sprites[0]));
    // The path under the cache folder is group, kind and asset name.
    EXPECT_TRUE(folder.Exists("data/AssetCache/Court_1/Sprite/Logo.json"));
    EXPECT_EQ(store.DownloadSize(sprites), 0);
    EXPECT_EQ(store.DownloadSize(AllOf("Court_1")), 3500) << "the other kinds are still to come";

    DownloadHandle inFrame;
    // The callback runs while a frame is under way; the share for that frame must not reach a
    // download it starts.
    DuringNextFrame([&] { inFrame = store.Download(Of("Court_2", AssetKind::Sprite)); });
    ASSERT_TRUE(inFrame);
    EXPECT_EQ(inFrame->DownloadedBytes(), 0) << "started inside a frame, its bytes come from the next one";
    engine.Tick(FRAME);
    EXPECT_EQ(inFrame->DownloadedBytes(), 400);
}

TEST_F(AssetStoreTest, AFilledCacheMeansSizeZeroOnTheNextStart) {
    std::vector<AssetLocation> court = AllOf("Court_1");
    ASSERT_EQ(store.DownloadSize(court), 5500);
    DownloadHandle download = store.Download(court);
    Finish(download);
    ASSERT_TRUE(download->Succeeded()) << download->Error();

    {
        // A second engine over the same data folder stands for a restart: its store has its own
        // catalogue and counters, but finds the files cached by the first.
        Engine restarted;
        AssetStore& next = AssetStore::Current();
        ASSERT_TRUE(next.LoadCatalogueText(Tessaly::Platform::Testing::TEST_CATALOGUE, "test"));
        std::vector<AssetLocation> again;
        for (AssetKind kind : ASSET_KINDS)
            for (const AssetLocation& location : next.Locations("Court_1", kind).locations)
                again.push_back(location);
        EXPECT_EQ(next.DownloadSize(again), 0);
        EXPECT_TRUE(next.Download(again)->Succeeded());
        EXPECT_EQ(next.DownloadsStarted(), 0) << "a cache hit raises no download";

        // A catalogue that gives the logo another size makes its cached copy stale.
        std::string changed = Tessaly::Platform::Testing::TEST_CATALOGUE;
        // Both texts are 13 characters long, so the replacement leaves the rest of the JSON as it
        // was.
        changed.replace(changed.find("\"bytes\": 2000"), 13, "\"bytes\": 2100");
        ASSERT_TRUE(next.LoadCatalogueText(changed, "changed"));
        // The cached copy counts for a location only while the sizes agree, and the whole 2100
        // bytes are due again, not the 100 that differ.
        EXPECT_EQ(next.DownloadSize(next.Locations("Court_1", AssetKind::Sprite).locations), 2100);
    }

    // Back in the fixture's store. Clearing the template drops its 500 bytes; the atlas and the
    // logo stay cached.
    store.ClearCache(Of("Court_1", AssetKind::ObjectTemplate));
    EXPECT_EQ(store.DownloadSize(court), 500);
    store.ClearCache();
    EXPECT_EQ(store.DownloadSize(court), 5500);
    EXPECT_FALSE(folder.Exists("data/AssetCache"));
}

TEST_F(AssetStoreTest, TheBudgetIsSharedAndWhatOneDownloadDoesNotNeedGoesToTheOthers) {
    store.SetBytesPerFrame(1500);
    // 1500 bytes for two downloads is 750 each. In the second frame court2 needs just 250 of its
    // share, so court1 gets 750 + 500 = 1250 and both finish together.
    DownloadHandle court1 = store.Download(Of("Court_1", AssetKind::Sprite));  // 2000
    DownloadHandle court2 = store.Download(Of("Court_2", AssetKind::Sprite));  // 1000
    engine.Tick(FRAME);
    EXPECT_EQ(court1->DownloadedBytes(), 750);
    EXPECT_EQ(court2->DownloadedBytes(), 750);
    engine.Tick(FRAME);
    EXPECT_EQ(court2->DownloadedBytes(), 1000);
    EXPECT_EQ(court1->DownloadedBytes(), 2000) << "750 of its own share and the 500 the other left";
    EXPECT_TRUE(court1->Succeeded());
    EXPECT_TRUE(court2->Succeeded());

    // The same locations twice are fetched once.
    std::vector<AssetLocation> atlas = Of("Court_1", AssetKind::SpriteAtlas);
    atlas.push_back(atlas.front());
    EXPECT_EQ(store.DownloadSize(atlas), 3000);
    EXPECT_EQ(store.Download(atlas)->TotalBytes(), 3000);
}

TEST_F(AssetStoreTest, AStalledGroupReceivesNoBytesUntilTheStallEnds) {
    store.SetBytesPerFrame(1000);
    store.SetDownloadFault("Court_1", Fault::Stall);
    DownloadHandle stalled = store.Download(Of("Court_1", AssetKind::Sprite));
    DownloadHandle other = store.Download(Of("Court_2", AssetKind::Sprite));
    engine.Tick(FRAME);
    EXPECT_EQ(other->DownloadedBytes(), 1000) << "the whole budget goes to the download that moves";
    engine.Run(20 * 60, FRAME);
    EXPECT_EQ(stalled->DownloadedBytes(), 0);
    EXPECT_EQ(stalled->Status(), AssetOperationStatus::Running) << "a stall is not a failure";
    // The other download finished within the first frame; the stalled one stays active.
    EXPECT_EQ(store.ActiveDownloadCount(), 1u);

    store.SetDownloadFault("Court_1", Fault::None);
    engine.Tick(FRAME);
    EXPECT_EQ(stalled->DownloadedBytes(), 1000);
    // Finish returns the number of frames it ticked: 1000 of 2000 bytes are in, so one more is
    // enough.
    EXPECT_EQ(Finish(stalled), 1);
    EXPECT_TRUE(stalled->Succeeded());
}

TEST_F(AssetStoreTest, AFailingGroupFailsItsDownloadsAndKeepsTheAssetsAlreadyFinished) {
    store.SetBytesPerFrame(1000);
    // Assets are fetched in list order, so at 1000 bytes per frame the atlas is complete after
    // exactly three frames and the fault strikes before the logo has begun.
    std::vector<AssetLocation> court = AllOf("Court_1");  // atlas 3000, logo 2000, template 500
    DownloadHandle download = store.Download(court);
    engine.Run(3, FRAME);
    ASSERT_TRUE(store.IsCached(court[0])) << "the atlas came first";

    store.SetDownloadFault("Court_1", Fault::Fail, "connection reset");
    engine.Tick(FRAME);
    EXPECT_TRUE(download->IsDone());
    EXPECT_EQ(download->Status(), AssetOperationStatus::Failed);
    EXPECT_EQ(download->Error(), "connection reset");
    EXPECT_EQ(download->DownloadedBytes(), 3000);
    EXPECT_EQ(store.ActiveDownloadCount(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "connection reset"));
    EXPECT_EQ(store.DownloadSize(court), 2500);

    DownloadHandle retry = store.Download(court);
    EXPECT_FALSE(retry->IsDone()) << "a failure is reported on a frame, not in the call";
    engine.Tick(FRAME);
    EXPECT_TRUE(retry->Failed());

    store.SetDownloadFault("Court_1", Fault::None);
    DownloadHandle last = store.Download(court);
    EXPECT_EQ(last->TotalBytes(), 2500);
    // 2500 bytes at 1000 per frame: two full frames and a half-used third.
    EXPECT_EQ(Finish(last), 3);
    EXPECT_TRUE(last->Succeeded());
}

TEST_F(AssetStoreTest, AMissingOrDifferentSourceFailsOnTheNextFrameWithTheReason) {
    const std::string manifest = "remote/Court_1/manifest.json";
    // Read before the loop, because the cases overwrite or remove the file. The altered copies
    // differ from it in one value and keep its length.
    const std::string good = folder.Read(manifest);
    struct Case {
        std::string text;  // empty: no manifest at all
        std::string fragment;
    };
    std::string otherBytes = good;
    otherBytes.replace(otherBytes.find("2000"), 4, "1999");
    std::string otherName = good;
    otherName.replace(otherName.find("\"Logo\""), 6, "\"Lago\"");
    const Case cases[] = {
        {"", "no source for group Court_1"},
        {"{\"group\": \"Court_2\", \"assets\": []}", "the source manifest of group Court_1 is not valid"},
        {"not json", "the source manifest of group Court_1 is not valid"},
        {otherBytes, "the source of group Court_1 has 1999 bytes for Sprite Logo, the catalogue 2000"},
        {otherName, "the source of group Court_1 has no Sprite Logo"},
    };
    for (const Case& c : cases) {
        if (c.text.empty()) {
            // This case comes first in the table, while the file still exists; the next case
            // writes it anew.
            std::filesystem::remove(folder.File(manifest));
        } else {
            folder.Write(manifest, c.text);
        }
        // The manifest is read anew for a new download, so what the case put in place takes effect
        // without a new store.
        DownloadHandle download = store.Download(Of("Court_1", AssetKind::Sprite));
        EXPECT_FALSE(download->IsDone());
        engine.Tick(FRAME);
        EXPECT_TRUE(download->Failed()) << c.fragment;
        EXPECT_NE(download->Error().find(c.fragment), std::string::npos) << download->Error();
        EXPECT_EQ(download->DownloadedBytes(), 0);
    }
    EXPECT_EQ(store.DownloadSize(Of("Court_1", AssetKind::Sprite)), 2000) << "nothing was cached";
}

TEST_F(AssetStoreTest, TheShippedRemoteGroupsDownloadFromTheShippedSources) {
    Engine shipping;
    AssetStore& shipped = AssetStore::Current();
    ASSERT_TRUE(shipped.LoadCatalogue()) << shipped.CatalogueError();
    ASSERT_EQ(shipped.BytesPerFrame(), AssetStore::DEFAULT_BYTES_PER_FRAME);
    std::vector<DownloadHandle> downloads;
    std::int64_t total = 0;
    for (const AssetGroupEntry& group : shipped.Catalogue()->Groups()) {
        for (AssetKind kind : ASSET_KINDS) {
            std::vector<AssetLocation> locations = shipped.Locations(group.key, kind).locations;
            std::int64_t size = shipped.DownloadSize(locations);
            // Local groups must report 0, which also keeps them out of the downloads list.
            EXPECT_EQ(size, group.remote ? group.Bytes(kind) : 0) << group.key << " " << AssetKindName(kind);
            total += size;
            if (size > 0) downloads.push_back(shipped.Download(locations));
        }
    }
    int frames = 0;
    // The cap of 1000 frames ends the loop if a download does not finish.
    while (shipped.ActiveDownloadCount() > 0 && frames < 1000) {
        shipping.Tick(FRAME);
        ++frames;
    }
    // Whole-number division rounded up: 2500 bytes at 1000 per frame would be (2500 + 999) / 1000
    // = 3. The count matches only if shares left over by finishing downloads go to the others.
    EXPECT_EQ(frames, (total + AssetStore::DEFAULT_BYTES_PER_FRAME - 1) / AssetStore::DEFAULT_BYTES_PER_FRAME)
        << "every frame's budget is used until the end";
    for (const DownloadHandle& download : downloads) EXPECT_TRUE(download->Succeeded()) << download->Error();
}
