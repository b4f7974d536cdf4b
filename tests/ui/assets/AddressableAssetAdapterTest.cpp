/*
 * Drives the adapter that runs a set of asset groups as one, from AddGroup and Init, through the
 * downloads, to the ready event and then loading, look-up and release. A test installs a
 * catalogue, adds groups, calls Init and ticks the engine by hand at 0.1 s a frame, so times can
 * be checked as exact frame numbers. The recorder subscribes when the fixture is built, because
 * Init can raise events before it returns. A group must be initialised before it loads, and loaded
 * before its assets are looked up or released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "ui/assets/AddressableAssetAdapter.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::Infrastructure::Addressables;
using Swishvale::Testing::TestGroup;
using Fault = Platform::AssetStore::DownloadFault;

namespace {

// The adapter's events in the order raised.
struct AdapterRecorder {
    // Holds started, initialized, ready and failed only; progress and speed reports go to their
    // own lists below, so that tests can compare this list whole without the per-frame reports in
    // it.
    std::vector<std::string> events;
    std::vector<AssetDownloadProgressEventArgs> progress;
    // Runs parallel to progress: entry i is the frame on which progress[i] was raised. speeds and
    // speedFrames pair up the same way.
    std::vector<std::int64_t> progressFrames;
    std::vector<float> speeds;
    std::vector<std::int64_t> speedFrames;
    std::vector<AssetDownloadStartedEventArgs> started;
    std::vector<AssetDownloadsFailedEventArgs> failures;

    // The handlers capture this, so a recorder has to stay at the address where it was built;
    // copying or moving one would leave the adapter writing to the old object.
    explicit AdapterRecorder(AddressableAssetAdapter& adapter) {
        auto frame = [] { return Platform::Engine::Current().FrameCount(); };
        adapter.OnAssetDownloadStartedEvent.Add(
            [this](Core::KEventSender, const AssetDownloadStartedEventArgs& e) {
                started.push_back(e);
                events.push_back("started " + e.MainKey);
            });
        adapter.OnAssetDownloadProgressEvent.Add(
            [this, frame](Core::KEventSender, const AssetDownloadProgressEventArgs& e) {
                progress.push_back(e);
                progressFrames.push_back(frame());
            });
        adapter.OnAssetDownloadSpeedUpdatedEvent.Add(
            [this, frame](Core::KEventSender, const AssetDownloadSpeedUpdatedEventArgs& e) {
                speeds.push_back(e.DownloadByteSpeed);
                speedFrames.push_back(frame());
            });
        adapter.OnAssetGroupInitializedEvent.Add(
            [this](Core::KEventSender, const AssetGroupInitializedEventArgs& e) {
                events.push_back("initialized " + e.MainKey);
            });
        adapter.OnReadyEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { events.push_back("ready"); });
        adapter.OnDownloadFailedEvent.Add([this](Core::KEventSender, const AssetDownloadsFailedEventArgs& e) {
            failures.push_back(e);
            events.push_back("failed");
        });
    }
};

class AdapterTest : public Swishvale::Testing::AssetTest {
protected:
    std::shared_ptr<Services::Timer::KTimer> ProgressTimer() {
        return timers->CreateTimer(AddressableAssetAdapter::PROGRESS_TIMER_ID);
    }

    AddressableAssetAdapter adapter{[this] { return static_cast<Services::Timer::KTimerService*>(timers); }};
    // Has to come after adapter: members are built in declaration order and this one subscribes to
    // it in its constructor.
    AdapterRecorder recorder{adapter};
};

TestGroup Remote(const std::string& key, std::int64_t spriteBytes) {
    return TestGroup{key, true, {}, {{"Image_" + key, spriteBytes}}, {}, {}};
}
TestGroup Local(const std::string& key) {
    return TestGroup{key, false, {}, {{"Image_" + key, 10}}, {{key + "View", 10}}, {}};
}

}  // namespace

// At 1,000,000 bytes a frame the 50,000,000 bytes take 50 frames, so both rates can be seen over
// five seconds. Progress is expected on frames 1, 2, 3 and so on, speed on frames 10, 20, 30, 40
// and 50.
TEST_F(AdapterTest, ProgressComesEveryTenthOfASecondAndSpeedEverySecond) {
    UseCatalogue({Remote("Court_1", 50'000'000)});
    store.SetBytesPerFrame(1'000'000);  // 10,000,000 bytes a second at 0.1 s a frame
    adapter.AddGroup("Court_1");
    ASSERT_TRUE(adapter.Init());
    RunUntil([&] { return adapter.IsInitialized(); });

    ASSERT_GE(recorder.progress.size(), 40u);
    for (std::size_t i = 0; i < recorder.progress.size(); ++i) {
        EXPECT_EQ(recorder.progressFrames[i], static_cast<std::int64_t>(i) + 1)
            << "one report a frame of 0.1 s";
        EXPECT_EQ(recorder.progress[i].TotalDownloadSize, 50'000'000);
        EXPECT_TRUE(recorder.progress[i].MainKey.empty());
    }
    // The timer ticks before the frame's bytes arrive, so a report shows the bytes of the
    // frames before it.
    EXPECT_EQ(recorder.progress[20].TotalDownloadedBytes, 20'000'000);

    // The tenth tick sees the bytes of nine frames, 9,000,000 - 0. The twentieth sees nineteen
    // frames, 19,000,000 - 9,000,000 = 10,000,000, and the later seconds give the same difference.
    EXPECT_EQ(recorder.speedFrames, (std::vector<std::int64_t>{10, 20, 30, 40, 50}));
    ASSERT_EQ(recorder.speeds.size(), 5u);
    EXPECT_FLOAT_EQ(recorder.speeds[0], 9'000'000.0f)
        << "the first measures from 0: the bytes seen in that second";
    for (std::size_t i = 1; i < recorder.speeds.size(); ++i)
        EXPECT_FLOAT_EQ(recorder.speeds[i], 10'000'000.0f);

    EXPECT_FALSE(ProgressTimer()->IsWorking()) << "stopped with the ready event";
    std::size_t reports = recorder.progress.size();
    engine.Run(20, FRAME);
    EXPECT_EQ(recorder.progress.size(), reports);
}

// Speed is the sum now less a reference, and the reference moves only when a report is made. Here
// it goes 5,000,000 - 0 = 5,000,000, then 3,000,000 against 5,000,000 with no report, then
// 8,000,000 - 5,000,000 = 3,000,000. Had the reference followed the sum down, the last figure
// would be 5,000,000.
TEST_F(AdapterTest, ASecondWhoseSummedBytesFellGivesNoSpeedReport) {
    // One stalled download keeps the timer running; the test reports another group's bytes
    // itself, between frames, as a second download of that group would.
    UseCatalogue({Remote("Court_1", 1000), Local("Court_2")});
    store.SetDownloadFault("Court_1", Fault::Stall);
    adapter.AddGroup("Court_1");
    adapter.AddGroup("Court_2");
    ASSERT_TRUE(adapter.Init());
    auto report = [&](std::int64_t bytes) {
        Extensions::KExtensions::Raise(adapter.Provider().OnAssetDownloadProgressEvent, &adapter.Provider(),
                                       AssetDownloadProgressEventArgs("Court_2", 0, bytes));
    };
    report(5'000'000);
    // Ten frames make one second, so one speed check falls after each report. Three seconds in
    // total stay far below the 15 s after which a stalled download is failed.
    engine.Run(10, FRAME);
    report(3'000'000);  // the sum falls
    engine.Run(10, FRAME);
    report(8'000'000);
    engine.Run(10, FRAME);
    EXPECT_EQ(recorder.speeds, (std::vector<float>{5'000'000.0f, 3'000'000.0f}))
        << "no report at 2 s; the third second measures from the last reference";
}

TEST_F(AdapterTest, WithNothingToDownloadReadyFollowsTheLastGroupWithoutAnyReport) {
    UseCatalogue({Local("Local_Common"), Local("Lobby"), Local("Game")});
    for (const char* key : {"Local_Common", "Lobby", "Game"}) adapter.AddGroup(key);
    ASSERT_TRUE(adapter.Init());
    // Compared before a frame has run, so the whole sequence must happen inside Init, with the
    // groups in the order they were added and ready after the last.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"initialized Local_Common", "initialized Lobby",
                                                         "initialized Game", "ready"}));
    EXPECT_TRUE(adapter.IsInitialized());
    engine.Run(30, FRAME);
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_TRUE(recorder.speeds.empty());
    EXPECT_FALSE(ProgressTimer()->IsWorking());
    EXPECT_EQ(recorder.events.size(), 4u);
}

// Court_1 has one asset of each of the four kinds and Court_2 one sprite, which makes 4 + 1 = 5
// packages and 5 * 100 = 500 bytes. Lobby is local and counts for neither, yet it is launched like
// the others.
TEST_F(AdapterTest, StartedRecordsCarryPackNumberZeroAndThePackageTotal) {
    UseCatalogue({TestGroup{"Court_1",
                            true,
                            {{"Atlas_1", 100, {"Floor"}}},
                            {{"Logo", 100}},
                            {{"View", 100}},
                            {{"Mat", 100}}},
                  Remote("Court_2", 100), Local("Lobby")});
    for (const char* key : {"Court_1", "Court_2", "Lobby"}) adapter.AddGroup(key);
    ASSERT_TRUE(adapter.Init());
    EXPECT_EQ(adapter.GetTotalDownloadablePackageCount(), 5);
    EXPECT_EQ(adapter.GetTotalDownloadSize(), 500);
    ASSERT_EQ(recorder.started.size(), 5u);
    for (const auto& e : recorder.started) {
        EXPECT_EQ(e.CurrentPackNo, 0);
        EXPECT_EQ(e.TotalPackCount, 5);
    }
    EXPECT_TRUE(log.Contains("AddressableAssetAdapter: Court_1 Initializing..."));
    EXPECT_TRUE(log.Contains("AddressableAssetAdapter: Lobby Launching..."));
}

// Three groups stand for three states: Nowhere was never added, Court_1 stalls and so stays
// uninitialised, and Lobby is initialised but not yet loaded. Court_1 is not loaded either, but
// the message names initialisation, so that check comes before the loaded one.
TEST_F(AdapterTest, LoadsReleasesAndLookUpsRefuseGroupsInTheWrongState) {
    UseCatalogue({Local("Lobby"), Remote("Court_1", 1000)});
    store.SetDownloadFault("Court_1", Fault::Stall);
    adapter.AddGroup("Lobby");
    adapter.AddGroup("Court_1");
    ASSERT_TRUE(adapter.Init());

    struct Case {
        std::function<void()> call;
        const char* line;
    };
    const Case cases[] = {
        {[&] { RunRoutine(adapter.LoadGroup("Nowhere")); },
         "AddressableAssetAdapter: LoadGroup: Group is NULL! (MainKey: Nowhere)"},
        {[&] { RunRoutine(adapter.LoadGroup("Court_1")); },
         "AddressableAssetAdapter: LoadGroup: Group is not initialized! (MainKey: Court_1)"},
        {[&] { EXPECT_EQ(adapter.GetAsset<Platform::Sprite>("Lobby", "Image_Lobby"), nullptr); },
         "AddressableAssetAdapter: GetAsset: Group is not loaded! (MainKey: Lobby)"},
        {[&] { EXPECT_EQ(adapter.GetAsset<Platform::Sprite>("Court_1", "Image_Court_1"), nullptr); },
         "AddressableAssetAdapter: GetAsset: Group is not initialized! (MainKey: Court_1)"},
        {[&] { EXPECT_EQ(adapter.GetAsset<Platform::Sprite>("Nowhere", "Image"), nullptr); },
         "AddressableAssetAdapter: GetAsset: Group is NULL! (MainKey: Nowhere)"},
        {[&] { adapter.ReleaseGroup("Lobby"); },
         "AddressableAssetAdapter: Release: Group is not loaded! (MainKey: Lobby)"},
        {[&] { adapter.ReleaseGroup("Court_1"); },
         "AddressableAssetAdapter: Release: Group is not initialized! (MainKey: Court_1)"},
        {[&] { adapter.ReleaseGroup("Nowhere"); },
         "AddressableAssetAdapter: Release: Group is NULL! (MainKey: Nowhere)"},
        {[&] { EXPECT_FALSE(adapter.InitGroup("Nowhere")); },
         "AddressableAssetAdapter: InitGroup: Group is NULL! (MainKey: Nowhere)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.call();
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, c.line)) << c.line;
    }

    log.Clear();
    adapter.ReleaseAllGroups();
    EXPECT_TRUE(log.Lines().empty()) << "nothing loaded: nothing done, nothing logged";

    RunRoutine(adapter.LoadGroup("Lobby"));
    ASSERT_TRUE(adapter.IsGroupLoaded("Lobby"));
    // 0 means that the routine ended inside StartRoutine, before a single frame was ticked.
    EXPECT_EQ(RunRoutine(adapter.LoadGroup("Lobby")), 0) << "completes at once";
    EXPECT_TRUE(
        log.Contains("AddressableAssetAdapter: LoadGroup: Group is already loaded! (MainKey: Lobby)"));
    EXPECT_EQ(adapter.GetAsset<Platform::ObjectTemplateAsset>("Lobby", "LobbyView")->name, "LobbyView");
}

// Both routines start before a frame is ticked, so the second meets a load in progress and logs
// that at once.
TEST_F(AdapterTest, ASecondLoadOfAGroupStillLoadingWaitsForTheFirst) {
    UseCatalogue({Local("Lobby")});
    adapter.AddGroup("Lobby");
    ASSERT_TRUE(adapter.Init());
    Platform::RoutineHandle first = host->StartRoutine(adapter.LoadGroup("Lobby"));
    Platform::RoutineHandle second = host->StartRoutine(adapter.LoadGroup("Lobby"));
    EXPECT_TRUE(
        log.Contains("AddressableAssetAdapter: LoadGroup: Group is already loading! (MainKey: Lobby)"));
    RunUntil([&] { return !first.IsRunning() && !second.IsRunning(); });

    EXPECT_TRUE(adapter.IsGroupLoaded("Lobby"));
    auto view = store.Find("Lobby", Platform::AssetKind::ObjectTemplate, "LobbyView");
    // A second real load would leave the count at 2, and a single release would then keep the
    // asset resident.
    EXPECT_EQ(store.ReferenceCount(*view), 1) << "loaded once, so one release gives everything back";
    EXPECT_EQ(log.Count("AddressableAssetGroup: LoadAssetsAsync: Key: Lobby - ObjectTemplate: Completed!"),
              1);
}

// The text lacks its closing brace, so the store is left without a catalogue and both look-ups
// fail. The failures come in one event that lists the groups in the order they were added.
TEST_F(AdapterTest, FailedLookUpsAreReportedAndARetryStartsAgain) {
    ASSERT_FALSE(store.LoadCatalogueText("{\"version\": 1", "broken"));
    adapter.AddGroup("Lobby");
    adapter.AddGroup("Court_1");
    EXPECT_FALSE(adapter.Init());
    ASSERT_EQ(recorder.failures.size(), 1u);
    ASSERT_EQ(recorder.failures[0].FailedGroups.size(), 2u);
    EXPECT_EQ(recorder.failures[0].FailedGroups[0].MainKey, "Lobby");
    EXPECT_NE(recorder.failures[0].FailedGroups[0].Error.find("no asset catalogue"), std::string::npos);
    EXPECT_FALSE(log.Contains("Launching...")) << "nothing is launched";

    UseCatalogue({Local("Lobby"), Remote("Court_1", 1000)});
    EXPECT_TRUE(adapter.RetryFailedGroups());
    RunUntil([&] { return adapter.IsInitialized(); });
    EXPECT_EQ(recorder.events.back(), "ready");
    EXPECT_FALSE(adapter.RetryFailedGroups()) << "nothing left to retry";
}
