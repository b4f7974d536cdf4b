// The launch as a player meets it: the built executable, a fresh data folder and backend,
// and an input script of taps and network faults.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

// These tests start the game executable through GameProcess and judge each launch from what it
// leaves behind: exit status, log text, dumped scene tree, analytics records and saved files.
// Script lines pair a time in seconds with a step, so faults, taps and the run's length share one
// timeline. Runs of the same GameProcess share a data folder and a backend database, which is how
// a test gets a second launch; a new GameProcess starts over. The option test at the end starts
// processes directly with its own argument list and expects them to be refused.
const std::string RETRY = "InitView/NoServerConnectionView/Panel/BtnRetry";
const std::string NO_SERVER_VIEW = "InitView/NoServerConnectionView";

TEST(LaunchProcessTest, OfflineFromTheStartStopsOnTheNoServerViewWithTheAppWideObjectsInPlace) {
    GameProcess game;
    GameRun run = game.RunHeadless("0.0 offline\n", {"--seconds", "3"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Shows(NO_SERVER_VIEW)) << run.log;
    // The first login already met the script's offline step.
    EXPECT_TRUE(run.Logged("[PlayFabService] - PlayFabServiceLogin: Fail"));
    EXPECT_FALSE(run.Logged("PFCommand_Login: OnRequestSuccess"));

    std::vector<std::string> kept = run.KeptRoots();
    // Exactly one: 0 means the root was not kept across scene loads, 2 that it was made twice.
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "KMono"), 1);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "EventSystemContainer"), 1);
    EXPECT_FALSE(run.Logged("KMono is NULL"));
}

TEST(LaunchProcessTest, RetryTappedOnceOnlineAgainGoesOnIntoTheFirstScene) {
    GameProcess game;
    GameRun run =
        game.RunHeadless("0.0 offline\n2.0 online\n2.5 tap-object " + RETRY + "\n", {"--seconds", "8"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("[InputScript] - tap-object")) << "the tap reached its button";
    // This is a substring search, but earlier steps such as 0.85 and 0.9 have a 0 after the colon,
    // so they cannot match it.
    EXPECT_TRUE(run.Logged("[AppController] - Loading progress: 1")) << run.log;
    EXPECT_TRUE(run.SceneLoaded("02-Tutorial")) << run.tree.dump();
    EXPECT_FALSE(run.Shows(NO_SERVER_VIEW));
}

TEST(LaunchProcessTest, APlainTapAtTheButtonsPixelIsAClick) {
    GameProcess game;
    GameRun offline = game.RunHeadless("0.0 offline\n", {"--seconds", "2"});
    const nlohmann::json* button = offline.Object(RETRY);
    // Object gives nullptr for a path the dump lacks, and the button must have its rectangle
    // before it is indexed below. The pointer and the reference taken from it lead into the first
    // run's tree, so that run has to stay alive while they are used.
    ASSERT_TRUE(button && button->contains("screenRect")) << offline.tree.dump();
    const auto& r = (*button)["screenRect"];
    // The rectangle is x, y, width, height, so the centre is the corner plus half the size: [100,
    // 40, 200, 60] would give 200, 70.
    float x = r[0].get<float>() + r[2].get<float>() / 2, y = r[1].get<float>() + r[3].get<float>() / 2;

    // A separate data folder and backend, so nothing the measuring run saved affects this launch.
    // The position carries over because both runs begin offline and stop on the same view.
    GameProcess fresh;
    GameRun run = fresh.RunHeadless(
        "0.0 offline\n2.0 online\n2.5 tap " + std::to_string(x) + " " + std::to_string(y) + "\n",
        {"--seconds", "8"});
    EXPECT_TRUE(run.Logged("[AppController] - Loading progress: 1")) << run.log;
}

TEST(LaunchProcessTest, RetryWhileStillOfflineShowsTheViewAgainAndReportsTheRetry) {
    GameProcess game;
    GameRun run = game.RunHeadless("0.0 offline\n2.0 tap-object " + RETRY + "\n", {"--seconds", "4"});
    ASSERT_EQ(run.status, 0) << run.log;
    // One failure from the launch's own login at 0.0 and one from the retry at 2.0; a count of 1
    // would mean that the tap started no new login.
    EXPECT_EQ(run.CountLogged("[PlayFabService] - PlayFabServiceLogin: Fail"), 2);
    EXPECT_TRUE(run.Shows(NO_SERVER_VIEW));
    // The first failure came before analytics was ready and was dropped; the retry's is sent.
    const std::vector<nlohmann::json> retries = game.Analytics("PlayFabService_Retry");
    ASSERT_EQ(retries.size(), 1u);
    // The failed step is the parameter's name, its seconds the value.
    EXPECT_FALSE(AnalyticsParameter(retries[0], "PlayFabServiceLogin").is_null()) << retries[0].dump();
}

TEST(LaunchProcessTest, ABackendThatNeverAnswersTimesTheLoginOutAndRetryRecovers) {
    GameProcess game;
    // The login has to time out by itself before 21, because the Retry button must be on screen
    // for the tap. Answers are back from 20, and the 7 seconds after the tap are for the rest of
    // the launch.
    GameRun run =
        game.RunHeadless("0.0 no-answer\n20 answer\n21 tap-object " + RETRY + "\n", {"--seconds", "28"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Logged("[PlayFabLogin] - OnLoginRequestTimeOut"));
    EXPECT_TRUE(run.Logged("[AppController] - Loading progress: 1")) << run.log;
}

TEST(LaunchProcessTest, ACloudWriteThatIsNeverAnsweredTimesOutAndTheLaunchGoesOn) {
    GameProcess game;
    // Naming a request holds back the answers to that one alone; login and the other steps still
    // get theirs.
    GameRun run = game.RunHeadless("0.0 no-answer UpdateUserData\n", {"--seconds", "25"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Logged("AddServiceInitDuration: PlayFabCloudDataWriteInitializer")) << run.log;
    EXPECT_TRUE(run.Logged("[AppController] - Loading progress: 1")) << run.log;
    EXPECT_FALSE(game.Analytics("Loading_Complete").empty());
}

TEST(LaunchProcessTest, TheLaunchAppliesTheServersDataAndInventoryBeforeTheManagersStart) {
    GameProcess game;
    GameRun run = game.RunHeadless("", {"--seconds", "6"});
    ASSERT_EQ(run.status, 0) << run.log;
    // Gives the position of the first match, or npos, the largest value, when the text is absent.
    auto at = [&](const std::string& text) { return run.log.find(text); };
    const std::size_t data = at("[AppController] - Loading progress: 0.85");
    const std::size_t inventory = at("[AppController] - Loading progress: 0.9");
    const std::size_t managers = at("[AppController] - Loading progress: 1");
    // A missing line on the left of a less-than check fails by itself, since npos is less than
    // nothing. The final progress line stands only on the right, where npos would pass, so its
    // presence is checked first.
    ASSERT_NE(managers, std::string::npos) << run.log;
    EXPECT_LT(at("DataProcessor: OnRequestSuccess_InitializeCharacters"), data);
    EXPECT_LT(data, at("InventoryProcessor: OnPlayFabInventoryGathered: IsSuccess: true"));
    EXPECT_LT(at("InventoryProcessor: OnPlayFabInventoryGathered: IsSuccess: true"), inventory);
    EXPECT_LT(inventory, managers);

    const std::vector<nlohmann::json> complete = game.Analytics("Loading_Complete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_TRUE(AnalyticsParameter(complete[0], "DataProcessorInitializer").is_number());
    EXPECT_TRUE(AnalyticsParameter(complete[0], "InventoryProcessorInitializer").is_number());

    // The server's characters are on the device: one record per configured character.
    const nlohmann::json characters = game.Saved("Data/Common/Character")["UserData"];
    // A set makes the order of the records irrelevant. A list missing from the file counts as
    // empty, and a record without an Id adds an empty string, which the comparison rejects.
    std::set<std::string> ids;
    for (const char* list : {"DefaultCharacterDataList", "PremiumCharacterDataList"})
        for (const auto& record : characters.value(list, nlohmann::json::array()))
            ids.insert(record.value("Id", std::string()));
    EXPECT_EQ(ids, (std::set<std::string>{"rookie_ray", "skyhook_sam", "blaze", "frost", "titan"}))
        << characters.dump();
    EXPECT_EQ(characters.value("EquippedCharacterId", std::string()), "rookie_ray");
}

TEST(LaunchProcessTest, ASecondLaunchUploadsNoCoinsAndStartsNoFreeBox) {
    GameProcess game;
    GameRun first = game.RunHeadless("", {"--seconds", "6"});
    ASSERT_EQ(first.status, 0) << first.log;
    // Untimed sends log their replies only.
    EXPECT_EQ(first.CountLogged("FreeBoxAction_Initialize_v2: OnRequest_Success: jsonResult"), 1) << first.log;

    GameRun second = game.RunHeadless("", {"--seconds", "6"});
    ASSERT_EQ(second.status, 0) << second.log;
    // Shows that this launch got through the inventory step; without it the two absence checks
    // below would also pass for a launch that stalled early.
    EXPECT_TRUE(second.Logged("[AppController] - Loading progress: 0.9")) << second.log;
    // The text stops at OnRequest so that it matches a reply line such as OnRequest_Success too.
    EXPECT_FALSE(second.Logged("InventoryVCAction_UpdateVirtualCurrency: OnRequest")) << second.log;
    EXPECT_FALSE(second.Logged("FreeBoxAction_Initialize_v2: OnRequest")) << second.log;
    // The characters are asked for at every launch.
    EXPECT_EQ(second.CountLogged("Characters_Initialize_v2: OnRequest_Success: jsonResult"), 1);
}

TEST(LaunchProcessTest, TheForceUpdateButtonOpensTheStoreAndQuits) {
    GameProcess game;
    std::string content = game.CopyBackendContent();
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the game starts. It replaces the copy's version file, not the shipped one.
    std::ofstream(content + "/TitleData/VersionConfig.json")
        << R"({"ApiVersion": 1, "MinApiVersion_Android": "99.0.0", "MinApiVersion_IOS": "99.0.0"})";
    GameRun run = game.RunHeadless("3.0 tap-object InitView/ForceUpdateView/Panel/BtnUpdate\n",
                                   {"--seconds", "10", "--backend-content", content});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Logged("[Device] - OpenUrl: (Url: https://")) << run.log;
    double ended = run.EndSeconds();
    // EndSeconds is -1 without its log line, so this also fails when no end was reported. An end
    // between the tap at 3 and the limit of 10 means the app quit by itself.
    EXPECT_GT(ended, 3.0);
    EXPECT_LT(ended, 10.0) << "the app quits after opening the store";
}

TEST(LaunchProcessTest, TwoLaunchesOfOneDataFolderWithOneSeedHaveTheirOwnSessions) {
    GameProcess game;
    ASSERT_EQ(game.RunHeadless("", {"--seconds", "3", "--seed", "7"}).status, 0);
    ASSERT_EQ(game.RunHeadless("", {"--seconds", "3", "--seed", "7"}).status, 0);
    std::set<std::string> sessions, players;
    for (const auto& event : game.Analytics()) {
        // An event without the parameter adds the text null, which would be a third entry and fail
        // the count of 2.
        sessions.insert(AnalyticsParameter(event, "Session_Id").dump());
        players.insert(AnalyticsParameter(event, "Player_Id").dump());
    }
    EXPECT_EQ(sessions.size(), 2u);
    // With one seed for both launches, a session id could also repeat a player id, so the two sets
    // must not overlap.
    for (const std::string& session : sessions) EXPECT_EQ(players.count(session), 0u) << session;
}

// Options a careless or hostile caller may pass: each is a clear error with status 2, never
// a hang or a silent run.
TEST(RunnerOptionsProcessTest, NumbersOutOfRangeAndUnreadableScriptsAreRefused) {
    GameProcess game;
    // Writing a file inside it makes "folder" a directory, which one case then passes as the input
    // script.
    game.Folder().Write("folder/x", "");
    // Every case needs at least an option and its value, because the failure message prints the
    // first two entries. NaN compares false with any number, so a plain range check can let it
    // through, and /dev/zero never reaches an end of file.
    const std::vector<std::vector<std::string>> cases = {
        {"--frame-dt", "nan"},
        {"--frame-dt", "NaN", "--frames", "30"},
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--frame-dt", "inf"},
        {"--frame-dt", "0"},
        {"--input", game.Folder().File("folder")},
        {"--input", "/dev/zero"},
        {"--input", game.Folder().File("none")},
    };
    for (const auto& args : cases) {
        std::vector<std::string> all = {"--headless", "--data-dir", game.DataDir(), "--backend-db",
                                        game.BackendDb()};
        all.insert(all.end(), args.begin(), args.end());
        std::string log = game.Folder().File("refused.txt");
        // Wait returns only after the process has ended, so the log is complete when it is read. A
        // process ended by a signal gives -1, so a crash does not count as a refusal.
        EXPECT_EQ(GameProcess::Wait(GameProcess::Spawn(all, log)), 2) << args[0] << " " << args[1];
        const std::string text = ReadFile(log);
        EXPECT_NE(text.find("swishvale: "), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Tessaly::Testing
