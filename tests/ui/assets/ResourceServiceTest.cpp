/*
 * Drives the resource service through start-up, download, stall, retry, pack loading, release and
 * end, using catalogues of test groups. The loading view, the listener and the event handlers
 * write into one journal, so a single comparison checks the order across all of them. Group loads
 * are read back from the captured log, which is why some tests clear it between steps. Links are
 * set before Init where a test expects reports, and packs are loaded only after start-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceServiceFixture.h"
#include "ui/assets/MainKey.h"
#include "ui/assets/ResourceServiceExtensions.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::Infrastructure::Services;
using Swishvale::Infrastructure::Addressables::AssetDownloadProgressEventArgs;
using Swishvale::Infrastructure::Addressables::AssetDownloadSpeedUpdatedEventArgs;
using Swishvale::Testing::ResourceServiceTest;
using Fault = Platform::AssetStore::DownloadFault;

namespace {

// The order counts: registration is compared with it entry by entry, and the release test walks it
// to collect the surviving groups, so the expected lists there have to follow it as well.
const std::vector<std::string> ALL_KEYS{"Local_Common", "Tutorial", "Remote_Common", "Lobby",   "Game",
                                        "Court_1",      "Court_2",  "Court_3",       "Court_4", "Court_5",
                                        "Court_6",      "Court_7",  "Training"};

// The keys of the log lines "<prefix><key><suffix>", in log order.
std::vector<std::string> KeysLogged(const Platform::LogCapture& log, const std::string& prefix,
                                    const std::string& suffix) {
    std::vector<std::string> keys;
    for (const Platform::LogLine& line : log.Lines()) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a starts-with test.
        if (line.text.rfind(prefix, 0) != 0) continue;
        // The search begins behind the prefix, so the key is exactly the text in between:
        // "AddressableAssetAdapter: Lobby Launching..." gives "Lobby". A line with the prefix but
        // another ending is left out.
        std::size_t end = line.text.find(suffix, prefix.size());
        if (end != std::string::npos) keys.push_back(line.text.substr(prefix.size(), end - prefix.size()));
    }
    return keys;
}

// Groups whose sprites were loaded, in the order their loads completed.
std::vector<std::string> GroupsLoaded(const Platform::LogCapture& log) {
    return KeysLogged(log, "AddressableAssetGroup: LoadAssetsAsync: Key: ", " - Sprite: Completed!");
}

}  // namespace

TEST(MainKeyTest, OnlyTheSevenCourtIdsHaveACourtKey) {
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(MainKey::GetCourtKeyById(std::to_string(n)), "Court_" + std::to_string(n));
    // The padded ids show that the text itself must match: a number parser that skips blanks would
    // accept " 1" as court 1.
    for (const char* id : {"8", "", "-1", "0", "12", " 1", "1 "})
        EXPECT_EQ(MainKey::GetCourtKeyById(id), "") << id;
}

TEST_F(ResourceServiceTest, StartUpRegistersTheGroupsInOrderAndReportsReadyInItsOrder) {
    UseThirteenGroups();
    LinkEverything();
    StartUp();

    EXPECT_EQ(KeysLogged(log, "AddressableAssetAdapter: ", " Initializing..."), ALL_KEYS);
    EXPECT_EQ(KeysLogged(log, "AddressableAssetAdapter: ", " Launching..."), ALL_KEYS);
    // The "(ready)" mark is added by the listener when the service already answers ready, so
    // readiness has to be set before the finish report goes out. The "bar 1" entry appears only
    // for a progress of exactly 1.0.
    EXPECT_EQ(journal, (std::vector<std::string>{"AssetDownload_Start", "OnTutorialResourcesReady",
                                                 "AssetDownload_Finish (ready)", "bar 1", "OnResourcesReady",
                                                 "ready event"}));
    EXPECT_TRUE(log.Contains("(ResourceService - OnAdapterReady)"));
    EXPECT_GT(view.downloadStates, 0) << "the remote groups were downloaded";
    EXPECT_FALSE(view.progress.empty());

    // The common groups load on their own; no scene group does.
    for (const std::string& key : ALL_KEYS)
        EXPECT_EQ(service->Adapter()->IsGroupLoaded(key), key == "Local_Common" || key == "Remote_Common")
            << key;
    EXPECT_EQ(
        ResourceServiceExtensions::GetSprite(*service, "Image_InAtlas_Remote_Common", MainKey::RemoteCommon)
            ->name,
        "Image_InAtlas_Remote_Common");
}

TEST_F(ResourceServiceTest, AStartWithEverythingCachedRaisesNoDownloadReports) {
    UseThirteenGroups();
    // Puts the whole catalogue on the device before the service starts, one group after another,
    // with the assets of every kind gathered into one download.
    for (const Platform::AssetGroupEntry& group : store.Catalogue()->Groups()) {
        std::vector<Platform::AssetLocation> all;
        for (Platform::AssetKind kind : Platform::ASSET_KINDS)
            for (const auto& entry : group.Assets(kind)) all.push_back(entry.location);
        Platform::DownloadHandle download = store.Download(all);
        RunUntil([&] { return download->IsDone(); });
    }
    LinkEverything();
    service->Init();
    // No frame runs between Init and this check, so readiness has to come about inside Init
    // itself.
    EXPECT_TRUE(service->IsReady()) << "every group is on the device at once";
    EXPECT_EQ(journal, (std::vector<std::string>{"AssetDownload_Start", "OnTutorialResourcesReady",
                                                 "AssetDownload_Finish (ready)", "bar 1", "OnResourcesReady",
                                                 "ready event"}));
    // Gives a late download report twenty frames in which to show up before the counts are
    // checked.
    engine.Run(20, FRAME);
    EXPECT_EQ(view.downloadStates, 0);
    EXPECT_EQ(view.progress, std::vector<float>{1.0f}) << "only the ready bar";
    EXPECT_TRUE(view.speeds.empty());
}

TEST_F(ResourceServiceTest, TheLoadingViewGetsBytesOverTotalAndMegabytesPerSecond) {
    UseThirteenGroups();
    LinkEverything();
    service->Init();
    auto& adapter = *service->Adapter();
    // Both events are raised by hand to get known numbers. 2,500,000 bytes per second become 2.5,
    // so a megabyte is 1,000,000 bytes here; with 1,048,576 it would be about 2.38. In the
    // progress event the total comes first: 20,000,000 of 50,000,000 is 0.4.
    Extensions::KExtensions::Raise(adapter.OnAssetDownloadSpeedUpdatedEvent, &adapter,
                                   AssetDownloadSpeedUpdatedEventArgs(2'500'000.0f));
    Extensions::KExtensions::Raise(adapter.OnAssetDownloadProgressEvent, &adapter,
                                   AssetDownloadProgressEventArgs({}, 50'000'000, 20'000'000));
    EXPECT_FLOAT_EQ(view.speeds.back(), 2.5f);
    EXPECT_FLOAT_EQ(view.progress.back(), 0.4f);

    view.progress.clear();
    // The listener hands out this pointer when asked, so clearing it takes the screen away in the
    // middle of a start. The service must therefore ask again for later reports and cope with
    // null.
    listener.view = nullptr;
    RunUntil([&] { return service->IsReady(); });
    EXPECT_TRUE(view.progress.empty()) << "no loading screen, nothing to tell";
}

TEST_F(ResourceServiceTest, ResourcePacksLoadTheirScenesGroupsInOrder) {
    UseThirteenGroups();
    LinkEverything();
    StartUp();
    struct Case {
        const char* scene;
        const char* court;
        std::vector<std::string> loaded;
    };
    // The court counts only for the game scene: training and lobby ignore it, and "-1" stands for
    // no court. Scene names are case-sensitive, so "04-game" loads nothing, just like a scene
    // without a pack.
    const Case cases[] = {
        {"04-Game", "3", {"Game", "Court_3"}},
        {"05-Training", "3", {"Training"}},
        {"04-Game", "-1", {"Game"}},
        {"02-Tutorial", "-1", {"Tutorial"}},
        {"03-Lobby", "7", {"Lobby"}},
        {"01-Init", "3", {}},
        {"04-game", "3", {}},
    };
    for (const Case& c : cases) {
        log.Clear();
        RunRoutine(ResourceServiceExtensions::LoadResourcePack(*service, c.scene, c.court));
        EXPECT_EQ(GroupsLoaded(log), c.loaded) << c.scene << " " << c.court;
        for (const std::string& key : c.loaded) EXPECT_TRUE(service->Adapter()->IsGroupLoaded(key)) << key;

        log.Clear();
        // The same pack is asked for a second time while its groups are still loaded, so no sprite
        // load may be logged.
        EXPECT_LE(RunRoutine(ResourceServiceExtensions::LoadResourcePack(*service, c.scene, c.court)), 1)
            << "a pack already loaded completes at once";
        EXPECT_TRUE(GroupsLoaded(log).empty());
        // Unloads this case's groups before the next one. Otherwise Game, loaded by the first
        // case, would still be there in the third, and its expected load would never be logged.
        ResourceServiceExtensions::ReleaseAllResourcePacksExcept(*service, "01-Init", "-1");
    }
}

TEST_F(ResourceServiceTest, ReleasingPacksKeepsTheActiveScenesGroupsAndTheCommonOnes) {
    UseThirteenGroups();
    LinkEverything();
    StartUp();
    struct Case {
        const char* scene;
        const char* court;
        std::vector<std::string> kept;
    };
    // Unlike loading, releasing honours the court whatever the scene: the last row keeps Court_5
    // beside the lobby, while loading the lobby with court 7 brings in no court group.
    const Case cases[] = {
        {"03-Lobby", "-1", {"Local_Common", "Remote_Common", "Lobby"}},
        {"04-Game", "2", {"Local_Common", "Remote_Common", "Game", "Court_2"}},
        {"02-Tutorial", "-1", {"Local_Common", "Tutorial", "Remote_Common"}},
        {"05-Training", "-1", {"Local_Common", "Remote_Common", "Training"}},
        {"03-Lobby", "5", {"Local_Common", "Remote_Common", "Lobby", "Court_5"}},
    };
    for (const Case& c : cases) {
        // Every case starts with all groups loaded, so what is left afterwards was kept by the
        // release and is not a remnant of the case before.
        RunRoutine(service->Adapter()->LoadAllGroups());
        ResourceServiceExtensions::ReleaseAllResourcePacksExcept(*service, c.scene, c.court);
        std::vector<std::string> kept;
        for (const std::string& key : ALL_KEYS)
            if (service->Adapter()->IsGroupLoaded(key)) kept.push_back(key);
        EXPECT_EQ(kept, c.kept) << c.scene << " " << c.court;
    }
}

TEST_F(ResourceServiceTest, AStalledDownloadEndsInAFailureReportAndItsRetryCompletes) {
    UseThirteenGroups();
    LinkEverything();
    // One stalled group out of thirteen is enough to hold back readiness and to end the start in a
    // failure.
    store.SetDownloadFault("Court_3", Fault::Stall);
    service->Init();

    RunUntil([&] { return !view.failures.empty(); });
    EXPECT_GE(engine.Time(), 15.0) << "given up after 15 s without a byte";
    EXPECT_FALSE(service->IsReady());
    ASSERT_EQ(view.failures[0].FailedGroups.size(), 1u);
    EXPECT_EQ(view.failures[0].FailedGroups[0].MainKey, "Court_3");
    EXPECT_NE(view.failures[0].FailedGroups[0].Error.find("no bytes received for 15 s"), std::string::npos);
    // The loading view hears of the failure first, then the listener, then the event's handlers.
    // No finish entry appears, as the download did not end well.
    EXPECT_EQ(journal, (std::vector<std::string>{"AssetDownload_Start", "OnTutorialResourcesReady",
                                                 "loading view: failed", "OnResourcesDownloadFailed",
                                                 "failed event"}));
    std::size_t reports = view.progress.size();
    engine.Run(30, FRAME);
    EXPECT_EQ(view.progress.size(), reports) << "no progress while the screen waits for the retry";
    EXPECT_EQ(view.failures.size(), 1u) << "reported once";

    // The fault has to be lifted before the retry, or the group would stall again.
    store.SetDownloadFault("Court_3", Fault::None);
    journal.clear();
    int states = view.downloadStates;
    ASSERT_TRUE(view.retry);
    // This is the callback the service passed along with the failure, called as the loading screen
    // would call it.
    view.retry();
    RunUntil([&] { return service->IsReady(); });
    EXPECT_GT(view.downloadStates, states) << "the retry downloads again";
    EXPECT_GT(view.progress.size(), reports);
    // With the journal cleared, this shows that a retry repeats neither the start report nor the
    // tutorial one; it picks up at the finish.
    EXPECT_EQ(journal, (std::vector<std::string>{"AssetDownload_Finish (ready)", "bar 1", "OnResourcesReady",
                                                 "ready event"}));
    EXPECT_EQ(KeysLogged(log, "AddressableAssetAdapter: ", " Retrying..."),
              std::vector<std::string>{"Court_3"});
    EXPECT_FALSE(service->RetryDownload()) << "nothing to retry once ready";
}

TEST_F(ResourceServiceTest, EveryMissingLinkIsSkippedWithOneLineAndTheStartStillEnds) {
    UseThirteenGroups();
    // LinkEverything is left out on purpose, so there is no listener, container or handler. The
    // slow download makes the progress report miss its view many times, yet each link may be
    // logged only once.
    store.SetBytesPerFrame(100);  // long enough for many progress reports
    service->Init();
    RunUntil([&] { return service->IsReady(); });
    for (const char* link :
         {"AnalyticService (AssetDownload_Start)", "AnalyticService (AssetDownload_Finish)",
          "AppController (OnTutorialResourcesReady)", "AppController (OnResourcesReady)", "AppLoadingView"})
        EXPECT_EQ(log.Count(std::string(link) + " is not linked! The call is skipped."), 1) << link;
    EXPECT_EQ(log.Count("AddressableAssetAdapter: Init: TimerService is NULL!"), 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Handler is NULL"))
        << "nobody listens to the ready event";
}

TEST_F(ResourceServiceTest, ASecondInitIsRefusedAndTheEndReleasesEveryLoadedGroup) {
    UseThirteenGroups();
    LinkEverything();
    StartUp();
    RunRoutine(ResourceServiceExtensions::LoadResourcePack(*service, "03-Lobby", "-1"));
    service->Init();
    EXPECT_TRUE(log.Contains("ResourceService: Init: The groups are already registered!"));

    // The adapter can still be asked after the end, and it has to report every group as unloaded:
    // the common ones, and the lobby loaded above.
    service->End();
    for (const std::string& key : ALL_KEYS) EXPECT_FALSE(service->Adapter()->IsGroupLoaded(key)) << key;
    EXPECT_EQ(store.ResidentCount(), 0u);

    service->Begin();
    // Groups are registered by Init, so after a new Begin alone the adapter knows none of them.
    EXPECT_FALSE(service->Adapter()->IsGroupExists("Lobby")) << "a new begin makes a new adapter";
    EXPECT_TRUE(service->IsReady()) << "ready stays for the service's life";
}

TEST_F(ResourceServiceTest, TemplatesInstantiateFromALoadedGroupAndMissesGiveNothing) {
    struct LobbyView : Platform::Behaviour {};
    UseThirteenGroups();
    LinkEverything();
    StartUp();
    // The registered function builds the object on instantiation. Registering is not enough by
    // itself: the first call below still gives null, because the group holding the asset is not
    // loaded.
    Platform::ObjectTemplates::Register("LobbyView", [](Platform::SceneObject& root) {
        root.AddBehaviour<LobbyView>();
        root.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    });
    // Has no component on purpose, so that asking it for a LobbyView fails although the template
    // exists and its group is loaded.
    Platform::ObjectTemplates::Register("GameView", [](Platform::SceneObject&) {});

    EXPECT_EQ(ResourceServiceExtensions::InstantiateObjectTemplate<LobbyView>(*service, "LobbyView",
                                                                              MainKey::Lobby),
              nullptr)
        << "the lobby's pack is not loaded";
    RunRoutine(ResourceServiceExtensions::LoadResourcePack(*service, "03-Lobby", "-1"));
    RunRoutine(ResourceServiceExtensions::LoadResourcePack(*service, "04-Game", "-1"));

    LobbyView* view = ResourceServiceExtensions::InstantiateObjectTemplate<LobbyView>(*service, "LobbyView",
                                                                                      MainKey::Lobby);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Object().Name(), "LobbyView(Clone)");
    Platform::SceneObject* parent = Platform::SceneObject::Create("Canvas");
    parent->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    LobbyView* child = ResourceServiceExtensions::InstantiateObjectTemplate<LobbyView>(
        *service, "LobbyView", MainKey::Lobby, parent->GetTransform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Object().Parent(), parent);
    // The parent sits at x = 10 and the template at x = 1. The child keeps 1 as its local x; had
    // its world position been preserved, the local value would be -9.
    EXPECT_FLOAT_EQ(child->GetTransform().LocalPosition().x, 1.0f) << "the template's own local placement";

    log.Clear();
    EXPECT_EQ(
        ResourceServiceExtensions::InstantiateObjectTemplate<LobbyView>(*service, "GameView", MainKey::Game),
        nullptr);
    EXPECT_TRUE(log.Contains("The instance has no component of that type!"));
    EXPECT_EQ(
        ResourceServiceExtensions::InstantiateObjectTemplate<LobbyView>(*service, "NoView", MainKey::Lobby),
        nullptr);
    EXPECT_TRUE(
        log.Contains("AddressableAssetGroup: GetAsset: Key: Lobby - ObjectTemplate: NoView Asset is NULL!"));
    // A missing asset leaves two lines, one from the group and one from the instantiating call.
    EXPECT_TRUE(log.Contains("ObjectTemplate is NULL! (AssetName: NoView) (MainKey: Lobby)"));
    EXPECT_EQ(ResourceServiceExtensions::GetMaterial(*service, "Material_Lobby", MainKey::Lobby)->name,
              "Material_Lobby");
}
