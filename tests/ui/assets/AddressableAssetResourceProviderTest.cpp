/*
 * Follows a provider's downloads and loads frame by frame. DownloadResourceAsync raises started at
 * once, then progress on each frame until the bytes are in, and ends in either completed or
 * failed; with nothing to fetch, started and completed come together. The recorder keeps the
 * events of all downloads in one list with their frames, so tests can check order, timing and byte
 * counts, for one group or for several at once. Loads are separate: they finish on a later frame,
 * and a remote group must be downloaded before it is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "ui/assets/AddressableAssetResourceProvider.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::Infrastructure::Addressables;
using Platform::AssetKind;
using Platform::AssetLocation;
using Fault = Platform::AssetStore::DownloadFault;

namespace {

// Every event of the provider, in the order raised, with the frame it came on.
struct Recorder {
    // bytes and size are filled for progress only and are 0 otherwise. what is the event's name,
    // with the error text after a colon for a failure, as in failed:the source went away.
    struct Entry {
        std::string what;
        std::string key;
        std::int64_t bytes;
        std::int64_t size;
        std::int64_t frame;
    };
    std::vector<Entry> entries;

    explicit Recorder(AddressableAssetResourceProvider& provider) {
        auto frame = [] { return Platform::Engine::Current().FrameCount(); };
        provider.OnAssetDownloadStartedEvent.Add(
            [this, frame](Core::KEventSender, const AssetDownloadStartedEventArgs& e) {
                entries.push_back({"started", e.MainKey, 0, 0, frame()});
            });
        provider.OnAssetDownloadProgressEvent.Add([this, frame](Core::KEventSender,
                                                                const AssetDownloadProgressEventArgs& e) {
            entries.push_back({"progress", e.MainKey, e.TotalDownloadedBytes, e.TotalDownloadSize, frame()});
        });
        provider.OnAssetDownloadCompletedEvent.Add(
            [this, frame](Core::KEventSender, const AssetDownloadCompletedEventArgs& e) {
                entries.push_back({"completed", e.MainKey, 0, 0, frame()});
            });
        provider.OnAssetDownloadFailedEvent.Add(
            [this, frame](Core::KEventSender, const AssetDownloadFailedEventArgs& e) {
                entries.push_back({"failed:" + e.Error, e.MainKey, 0, 0, frame()});
            });
    }
    // Leaves out what follows the colon, so failed:offline comes back as failed, and text without
    // a colon passes whole because find gives npos. An empty key takes the entries of all groups.
    std::vector<std::string> Kinds(const std::string& key = {}) const {
        std::vector<std::string> kinds;
        for (const Entry& e : entries)
            if (key.empty() || e.key == key) kinds.push_back(e.what.substr(0, e.what.find(':')));
        return kinds;
    }
};

class ProviderTest : public Swishvale::Testing::AssetTest {
protected:
    void SetUp() override {
        UseCatalogue({{"Local", false, {}, {{"Icon_Coin", 100}}, {}, {}},
                      {"Court_1", true, {}, {{"Logo", 2000}}, {}, {}},
                      {"Court_2", true, {}, {{"Logo2", 1000}}, {}, {}}});
    }
    std::vector<AssetLocation> Of(const std::string& group) {
        return provider.LoadResourceLocationsAsync(group, AssetKind::Sprite).locations;
    }

    AddressableAssetResourceProvider provider;
    Recorder recorder{provider};
};

}  // namespace

TEST_F(ProviderTest, NothingToFetchRaisesStartedAndCompletedInTheSameFrame) {
    // Goes straight to the store, so Court_2 gets into the cache without an event from the
    // provider.
    Platform::DownloadHandle first = store.Download(Of("Court_2"));
    RunUntil([&] { return first->IsDone(); });
    // A local group, and a remote one already in the cache.
    for (const std::string group : {"Local", "Court_2"}) {
        ASSERT_EQ(provider.GetDownloadSizeAsync(Of(group)), 0) << group;
        provider.DownloadResourceAsync(Of(group), group);
        ASSERT_EQ(recorder.Kinds(), (std::vector<std::string>{"started", "completed"})) << group;
        EXPECT_EQ(recorder.entries[0].key, group);
        EXPECT_EQ(recorder.entries[1].key, group);
        EXPECT_EQ(recorder.entries[0].frame, recorder.entries[1].frame);
        engine.Run(2, FRAME);
        EXPECT_EQ(recorder.entries.size(), 2u) << "and nothing later";
        recorder.entries.clear();
    }
}

// 2000 bytes at 400 a frame take 5 frames. Progress number i comes on frame start + i - 1 with 400
// * (i - 1) bytes: 0 on the starting frame, 1600 on the last. The full 2000 is not seen as
// progress; completed takes its place on frame start + 5.
TEST_F(ProviderTest, AFiveFrameDownloadReportsProgressEveryFrameUntilItsBytesAreIn) {
    store.SetBytesPerFrame(400);
    provider.DownloadResourceAsync(Of("Court_1"), "Court_1");
    // back() needs an entry, and started, raised within the call above, provides it.
    RunUntil([&] { return recorder.Kinds().back() == "completed"; });

    EXPECT_EQ(recorder.Kinds(), (std::vector<std::string>{"started", "progress", "progress", "progress",
                                                          "progress", "progress", "completed"}));
    std::int64_t startFrame = recorder.entries.front().frame;
    for (std::size_t i = 1; i <= 5; ++i) {
        const auto& e = recorder.entries[i];
        EXPECT_EQ(e.frame, startFrame + static_cast<std::int64_t>(i) - 1) << "one a frame";
        EXPECT_EQ(e.bytes, 400 * static_cast<std::int64_t>(i - 1)) << "growing with the frames";
        EXPECT_EQ(e.size, 0) << "a single download's report carries no total";
        EXPECT_EQ(e.key, "Court_1");
    }
    EXPECT_EQ(recorder.entries.back().frame, startFrame + 5);
    EXPECT_TRUE(store.IsCached(Of("Court_1")[0]));
}

TEST_F(ProviderTest, TwoGroupsDownloadingAtOnceInterleaveTheirOwnReports) {
    store.SetBytesPerFrame(400);
    provider.DownloadResourceAsync(Of("Court_1"), "Court_1");
    provider.DownloadResourceAsync(Of("Court_2"), "Court_2");
    engine.Run(3, FRAME);
    std::vector<std::string> keys;
    for (const auto& e : recorder.entries) keys.push_back(e.key);
    // Each start gives two entries at once, started and a first progress. The three frames then
    // add one entry a group, in the order the downloads began: 4 + 3 * 2 = 10 keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"Court_1", "Court_1", "Court_2", "Court_2", "Court_1",
                                              "Court_2", "Court_1", "Court_2", "Court_1", "Court_2"}));
    RunUntil([&] { return recorder.Kinds("Court_1").back() == "completed"; });
    EXPECT_EQ(recorder.Kinds("Court_2").back(), "completed") << "the smaller one finished first";
}

TEST_F(ProviderTest, ADownloadThatStallsOrFailsEndsInOneFailedReport) {
    store.SetDownloadFault("Court_1", Fault::Stall);
    store.SetDownloadFault("Court_2", Fault::Fail, "the source went away");
    provider.DownloadResourceAsync(Of("Court_1"), "Court_1");
    provider.DownloadResourceAsync(Of("Court_2"), "Court_2");

    engine.Run(2, FRAME);
    ASSERT_EQ(recorder.Kinds("Court_2"), (std::vector<std::string>{"started", "progress", "failed"}))
        << "the store's failure ends the download on the next frame";
    for (const auto& e : recorder.entries) {
        if (e.key == "Court_2" && e.what.rfind("failed", 0) == 0) {
            EXPECT_EQ(e.what, "failed:the source went away");
        }
    }

    // 15 s of frames without a byte.
    int frames = RunUntil([&] { return recorder.Kinds("Court_1").back() == "failed"; });
    // The 2 frames already run count too: 148 + 2 = 150 frames of 0.1 s are 15 s.
    EXPECT_EQ(frames, 148) << "15 s from the start at 0.1 s a frame";
    std::vector<std::string> kinds = recorder.Kinds("Court_1");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "failed"), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "completed"), 0);
    engine.Run(5, FRAME);
    EXPECT_EQ(recorder.Kinds("Court_1").back(), "failed") << "nothing after the failure";
}

TEST_F(ProviderTest, LoadsCompleteOnALaterFrameAndGiveTheirReferencesBack) {
    // A finished load holds a reference to the asset it returns, and the caller gives it back
    // through Release: the count is 1 after the load and 0 after the release.
    Platform::LoadHandle load = provider.LoadAssetAsync("Local", AssetKind::Sprite);
    EXPECT_FALSE(load->IsDone());
    engine.Tick(FRAME);
    ASSERT_TRUE(load->Succeeded());
    ASSERT_EQ(load->Assets().size(), 1u);
    // Refers into the asset, which load keeps alive, so it can still be used after the release
    // below.
    const AssetLocation& coin = load->Assets()[0]->Location();
    EXPECT_EQ(store.ReferenceCount(coin), 1);
    provider.Release(load->Assets());
    EXPECT_EQ(store.ReferenceCount(coin), 0);

    // Court_1 has not been downloaded, so the load still finishes on the next frame, but as a
    // failure that the caller has to check for.
    Platform::LoadHandle remote = provider.LoadAssetsAsync(Of("Court_1"), {});
    engine.Tick(FRAME);
    EXPECT_TRUE(remote->Failed()) << "a remote group must be downloaded before it loads";
}
