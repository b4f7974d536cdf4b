/*
 * Drives the leaderboard module through a logged-in service and checks both the request sent and
 * the event raised, for the top of a board and for the places around the player. A "last" request
 * depends on the version stored in the repository, so the set-up stores Crown at 0 and Ring at 5
 * and brings the backend's Ring statistic to the same season. The two handlers added there fill
 * top and around, which the tests read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/BackendTestFixture.h"
#include "backend/leaderboard/PlayFabServiceModuleLeaderboard.h"
#include "events/application/data/LeaderboardDataRepository.h"

// The leaderboard reads against the local backend, with the game's own module factory.
namespace Tessaly::Swishvale::Backend::Testing {
namespace {

using Platform::Json;

class PlayFabServiceModuleLeaderboardTest : public BackendTestFixture {
protected:
    void SetUp() override {
        // The repositories come first because the module takes the stored version of a board from
        // them when a "last" request is made.
        repositories.Init();
        repositories.Launch();
        ASSERT_TRUE(repositories.Ready());
        auto& boards =
            repositories.Get<App::RepositorySlot::Leaderboard>()->DataCollection()->LeaderboardList;
        // Leaves exactly the two boards below in the list; the test for a board the repository
        // lacks relies on this.
        boards.clear();
        boards.push_back(Board("Crown", 0));
        boards.push_back(Board("Ring", 5));

        LocalBackend();
        // The "Ring" statistic has run five seasons, so version 4 is a past one.
        for (int i = 0; i < 5; ++i) backend->Store().ResetStatistic("Ring");
        service = std::make_unique<PlayFabService>();
        recorder.ReportTo(*service);
        service->Build();
        service->Begin();
        // Both handlers are added before the login, so no event raised from then on goes unseen.
        service->OnPlayFabLeaderboardGatheredEvent.Add(
            [this](Core::KEventSender, const PlayFabLeaderboardGatheredEventArgs& e) { top.push_back(e); });
        service->OnPlayFabLeaderboardAroundPlayerGatheredEvent.Add(
            [this](Core::KEventSender, const PlayFabLeaderboardAroundPlayerGatheredEventArgs& e) {
                around.push_back(e);
            });
        service->Login();
        ASSERT_TRUE(RunUntil([] { return PlayFabService::PLAYFAB_LOGIN_SUCCESS; }, 3.0));
        // Gives calls set off by the login time to go out before the list of sent calls is
        // cleared; otherwise they could be counted as a test's own.
        engine.RunFor(0.5, 0.1f);
        BackendClient::ClearSentCalls();
    }

    static Data::LeaderboardData Board(const std::string& name, int version) {
        Data::LeaderboardData board;
        board.LeaderboardName = name;
        board.Version = version;
        return board;
    }

    // The one call of that name sent since the set-up.
    static Json OnlyRequest(const std::string& callName) {
        // A wrong count is reported but does not stop the test: with no call the result is a null
        // Json, with several it is the latest.
        std::vector<BackendClient::SentCall> calls = Sent(callName);
        EXPECT_EQ(calls.size(), 1u) << callName;
        return calls.empty() ? Json() : calls.back().Request;
    }

    KPlayFabServiceModuleLeaderboard& Module() { return *service->LeaderboardModule(); }

    Tessaly::Testing::ContainerTestFolders folders;
    // The container is shared by the whole process, so its contents can outlive a test and the
    // set-up has to put them in a known state.
    App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
    LaunchRecorder recorder;
    std::unique_ptr<PlayFabService> service;
    std::vector<PlayFabLeaderboardGatheredEventArgs> top;
    std::vector<PlayFabLeaderboardAroundPlayerGatheredEventArgs> around;
};

TEST_F(PlayFabServiceModuleLeaderboardTest, ATopAndAnAroundRequestSentTogetherEachReportOnceUnderTheName) {
    ASSERT_NE(dynamic_cast<PlayFabServiceModuleLeaderboard*>(service->LeaderboardModule()), nullptr);
    // Both requests go out before the engine runs, so two reads of the same board are under way
    // together. Each reply must reach its own event, once, and not the other's.
    Module().RequestLeaderboard("Crown");
    Module().RequestLeaderboardAroundPlayer("Crown");
    engine.RunFor(0.5, 0.1f);

    const Json topRequest = OnlyRequest("GetLeaderboard");
    EXPECT_EQ(topRequest["StatisticName"], "Crown");
    EXPECT_EQ(topRequest["MaxResultsCount"], 100);
    EXPECT_EQ(topRequest["StartPosition"], 0);
    // A null version asks for the running season, which is why the reply is expected to be active.
    EXPECT_TRUE(topRequest["Version"].is_null());
    EXPECT_EQ(topRequest["ProfileConstraints"]["ShowAvatarUrl"], true);
    EXPECT_EQ(topRequest["ProfileConstraints"]["ShowDisplayName"], true);
    const Json aroundRequest = OnlyRequest("GetLeaderboardAroundPlayer");
    EXPECT_EQ(aroundRequest["StatisticName"], "Crown");
    EXPECT_EQ(aroundRequest["MaxResultsCount"], 100);
    EXPECT_EQ(aroundRequest["PlayFabId"], PlayFabLoginDataStore::PlayFabId());
    EXPECT_TRUE(aroundRequest["Version"].is_null());
    EXPECT_EQ(aroundRequest["ProfileConstraints"]["ShowAvatarUrl"], true);
    EXPECT_EQ(aroundRequest["ProfileConstraints"]["ShowDisplayName"], true);

    ASSERT_EQ(top.size(), 1u);
    EXPECT_TRUE(top[0].IsSuccess);
    EXPECT_EQ(top[0].Data.LeaderboardName, "Crown");
    EXPECT_TRUE(top[0].Data.IsActive);
    ASSERT_EQ(around.size(), 1u);
    EXPECT_TRUE(around[0].IsSuccess);
    EXPECT_EQ(around[0].Data.LeaderboardName, "Crown");
    // 40 computer players and the player make 41. The assertion also protects the back() call
    // below, which is undefined on an empty list.
    ASSERT_EQ(around[0].Data.Leaderboard.size(), 41u)
        << "the player stands on the board, last, below 40 computer players";
    EXPECT_EQ(around[0].Data.Leaderboard.back().PlayFabId, PlayFabLoginDataStore::PlayFabId());
    EXPECT_TRUE(PlayFabService::PLAYFAB_LEADERBOARD_INITIALIZED);
    EXPECT_TRUE(PlayFabService::PLAYFAB_LEADERBOARD_AROUNDPLAYER_INITIALIZED);
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Info,
                     "PlayFabService.PlayFabServiceModuleLeaderboard.RequestCommand -> GetLeadeboard"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info,
                             "PlayFabService.RequestCommand -> GetLeaderboardAroundPlayer"));
}

TEST_F(PlayFabServiceModuleLeaderboardTest, ALastRequestAsksForTheVersionBeforeTheStoredOne) {
    struct Case {
        const char* name;
        bool aroundPlayer;
        Json version;  // as sent
        // The version in the reply, which can differ from the one sent: Crown is asked for with
        // null and answers 0, the number of its running season.
        int answeredVersion;
        bool isActive;
    };
    // Ring was reset five times, so its running season is 5 and the request asks for 5 - 1 = 4, a
    // closed season that is not active. For Crown 0 - 1 would be no season at all, so no version
    // is sent.
    const Case cases[] = {
        {"Crown", false, nullptr, 0, true},  // stored 0: the running season instead
        {"Crown", true, nullptr, 0, true},
        {"Ring", false, 4, 4, false},  // stored 5: the season before
        {"Ring", true, 4, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.aroundPlayer ? " around" : " top"));
        // Sent calls and received events are emptied for each case, so the single request and
        // element 0 below belong to this case and not to the one before.
        BackendClient::ClearSentCalls();
        top.clear();
        around.clear();
        if (c.aroundPlayer)
            Module().RequestLastLeaderboardAroundPlayer(c.name);
        else
            Module().RequestLastLeaderboard(c.name);
        engine.RunFor(0.5, 0.1f);
        const Json request = OnlyRequest(c.aroundPlayer ? "GetLeaderboardAroundPlayer" : "GetLeaderboard");
        EXPECT_EQ(request["Version"], c.version);
        EXPECT_EQ(request["MaxResultsCount"], 100);
        // at(0) throws when no event arrived, which fails the test instead of reading past the
        // end.
        const GetLeaderboardResultData& result = c.aroundPlayer ? around.at(0).Data : top.at(0).Data;
        EXPECT_EQ(c.aroundPlayer ? around.size() : top.size(), 1u);
        EXPECT_EQ(result.LeaderboardName, c.name);
        EXPECT_EQ(result.Version, c.answeredVersion);
        EXPECT_EQ(result.IsActive, c.isActive);
    }
}

TEST_F(PlayFabServiceModuleLeaderboardTest, ALastRequestForALeaderboardTheRepositoryLacksFailsAtOnce) {
    Module().RequestLastLeaderboard("Crown_Blacktop_9");
    // Checked before the engine runs: the failure event is raised before the request returns, so a
    // handler must be ready for it while the caller is still inside the call.
    ASSERT_EQ(top.size(), 1u) << "reported inside the call";
    EXPECT_FALSE(top[0].IsSuccess);
    Module().RequestLastLeaderboardAroundPlayer("Crown_Blacktop_9");
    ASSERT_EQ(around.size(), 1u);
    EXPECT_FALSE(around[0].IsSuccess);
    // Time passes only to show that nothing follows: no call goes out late and no second event is
    // added to top.
    engine.RunFor(0.5, 0.1f);
    EXPECT_TRUE(Sent("GetLeaderboard").empty()) << "the running season is never read in its place";
    EXPECT_TRUE(Sent("GetLeaderboardAroundPlayer").empty());
    EXPECT_EQ(top.size(), 1u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "no leaderboard Crown_Blacktop_9"));
}

TEST_F(PlayFabServiceModuleLeaderboardTest, AnErrorReplyReportsAFailureAndNothingIsRetried) {
    // Only one call is set to fail, so a retry would get through and show up as a second sent call
    // and a second event.
    BackendClient::FailNextCalls(
        Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1,
        "GetLeaderboard");
    Module().RequestLeaderboard("Crown");
    // Twenty seconds instead of the usual half, to leave room for a delayed retry to appear.
    engine.RunFor(20.0, 0.5f);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_FALSE(top[0].IsSuccess);
    // A failed read leaves the flag down, so code that waits on it cannot take the failure event
    // for loaded data.
    EXPECT_FALSE(PlayFabService::PLAYFAB_LEADERBOARD_INITIALIZED);
    EXPECT_EQ(Sent("GetLeaderboard").size(), 1u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info,
                             "PlayFabService.PlayFabServiceModuleLeaderboard.OnRequestFail_GetLeaderboard"));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
