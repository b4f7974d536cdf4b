// The launch step of the leaderboards against the local backend: the configuration, the reset
// of the repository and the two reads of "Ring".

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/BackendTestFixture.h"
#include "events/application/LeaderboardDataProcessor.h"
#include "events/application/data/LeaderboardConfigDataRepository.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataTable.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

using Application::LeaderboardDataProcessor;
using Platform::Json;

// The title data, container and backend are real collaborators here; the tests judge the launch by
// the calls sent, the callbacks counted and the boards left in the repository.
class LeaderboardDataProcessorTest : public BackendTestFixture {
protected:
    // Leaves the service begun but not logged in, since one test needs the refusal that follows
    // from that.
    void SetUp() override {
        // Crown has no rewards and Ring has one, so a filled reward list on Ring shows that its
        // configuration came from here.
        table.Set("LeaderboardConfig", Json::parse(R"({"LeaderboardConfigList": [
            {"LeaderboardName": "Crown", "LeaderboardType": "Crown", "RewardTableConfig": {"RewardList": []}},
            {"LeaderboardName": "Ring", "LeaderboardType": "Ring", "RewardTableConfig": {"RewardList": [
                {"Type": "Currency", "SubType": "GM", "Amount": 30, "Standing": {"Min": 1, "Max": 1}}]}}]})"));
        // The source is set before the configuration container launches, so that the launch finds
        // this table. The table is a member because its address is handed over and has to stay
        // valid after SetUp returns.
        Tessaly::Data::KTitleData::SetSource(&table);
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
        repositories.Init();
        repositories.Launch();
        ASSERT_TRUE(repositories.Ready());
        // A row from an earlier run, which the launch drops.
        Boards().UpdateLeaderboard("Crown", Common::LeaderboardType::Crown, {Data::LeaderboardEntryData{}});

        LocalBackend();
        service = std::make_unique<PlayFabService>();
        recorder.ReportTo(*service);
        service->Build();
        service->Begin();
    }
    // Runs on for half a second after the login so that calls following it are already out, then
    // clears the record. The tests' call counts therefore start at zero.
    void LogIn() {
        service->Login();
        ASSERT_TRUE(RunUntil([] { return PlayFabService::PLAYFAB_LOGIN_SUCCESS; }, 3.0));
        engine.RunFor(0.5, 0.1f);
        BackendClient::ClearSentCalls();
    }

    Data::LeaderboardDataRepository& Boards() {
        return *repositories.Get<App::RepositorySlot::Leaderboard>();
    }

    // Declared first, so the folders are created before the other members and destroyed after
    // them.
    Tessaly::Testing::ContainerTestFolders folders;
    Tessaly::Data::KTitleDataTable table;
    App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
    LaunchRecorder recorder;
    std::unique_ptr<PlayFabService> service;
    // A counter and not a flag, because a second callback would otherwise go unnoticed.
    int ready = 0;
};

TEST_F(LeaderboardDataProcessorTest, ALaunchReadsTheRingTopThenAroundThePlayerAndCallsBackOnce) {
    LogIn();
    LeaderboardDataProcessor::Instance().Launch([this] { ++ready; });
    EXPECT_EQ(ready, 0) << "waits for the answers";
    ASSERT_TRUE(RunUntil([this] { return ready > 0; }, 3.0));
    // One more second after the first callback gives a late second one time to show up.
    engine.RunFor(1.0, 0.1f);
    EXPECT_EQ(ready, 1);

    const std::vector<BackendClient::SentCall> calls = BackendClient::SentCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Name, "GetLeaderboard");
    EXPECT_EQ(calls[1].Name, "GetLeaderboardAroundPlayer");
    for (const auto& call : calls) {
        EXPECT_EQ(call.Request["StatisticName"], "Ring");
        EXPECT_EQ(call.Request["MaxResultsCount"], 100);
        // A null version means that neither read names a period.
        EXPECT_TRUE(call.Request["Version"].is_null());
    }

    // The shipped configuration's five boards, the title data's two refreshed; only "Ring" has rows.
    const std::vector<Data::LeaderboardData>& boards = Boards().DataCollection()->LeaderboardList;
    // Five boards although the table names two: the title data refreshes entries of the shipped
    // configuration and does not replace the list.
    ASSERT_EQ(boards.size(), 5u);
    ASSERT_EQ(Boards().DataCollection()->LastLeaderboardList.size(), 5u);
    for (const Data::LeaderboardData& board : boards) {
        EXPECT_NE(board.LeaderboardConfigData, nullptr) << board.LeaderboardName;
        if (board.LeaderboardName != "Ring")
            EXPECT_TRUE(board.LeaderboardEntryDataList.empty())
                << board.LeaderboardName << ": the old row is gone";
    }
    const Data::LeaderboardData& ring = *Boards().GetLeaderboardData("Ring");
    EXPECT_EQ(ring.LeaderboardType, Common::LeaderboardType::Ring);
    ASSERT_NE(ring.LeaderboardConfigData, nullptr);
    EXPECT_FALSE(ring.LeaderboardConfigData->RewardTableData.RewardDataList.empty()) << "from the title data";
    EXPECT_FALSE(ring.LeaderboardEntryDataList.empty()) << "the computer players";
    // Found without an id, so the look-up uses the logged-in player, whose row the second read
    // brings.
    EXPECT_NE(ring.GetPlayerLeaderboardEntryData(), nullptr) << "the player stands around the player";
    EXPECT_TRUE(ring.NextResetDate.has_value());
}

// In numbers: the first try goes out at 0 s and is given up at 5 s, the second goes out then, and
// the answers arrive at about 7 s and 12 s.
TEST_F(LeaderboardDataProcessorTest, ATopListThatTimesOutAndIsSentAgainIsHandledOnce) {
    LogIn();
    // Each try answers after 7 s: the first times out at 5 s, is sent again, and then both
    // answers arrive, the first during the second try.
    BackendClient::SetLatency("GetLeaderboard", 7.0f);
    LeaderboardDataProcessor::Instance().Launch([this] { ++ready; });
    ASSERT_TRUE(RunUntil([this] { return ready > 0; }, 20.0));
    // The callback comes with the first answer, so ten more seconds carry the run past the second
    // one.
    engine.RunFor(10.0, 0.1f);
    EXPECT_EQ(Sent("GetLeaderboard").size(), 2u) << "the first try timed out";
    // The second read follows a handled top list, so a count of one shows that the duplicate
    // answer did not start the chain again.
    EXPECT_EQ(Sent("GetLeaderboardAroundPlayer").size(), 1u) << "one answer handled";
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(Boards().GetLeaderboardData("Ring")->LeaderboardEntryDataList.empty());
}

// The callback runs before Launch returns, so a caller must have everything it needs ready before
// calling. A failed read still counts as a finished launch.
TEST_F(LeaderboardDataProcessorTest, ARefusedTopListCallsBackAtOnceWithoutTheSecondRead) {
    // Not logged in: the read is refused inside the send.
    LeaderboardDataProcessor::Instance().Launch([this] { ++ready; });
    EXPECT_EQ(ready, 1);
    engine.RunFor(1.0, 0.1f);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Sent("GetLeaderboardAroundPlayer").empty());
    // The reset does not depend on the backend: the five boards stand and the old Crown row is
    // gone even though no answer came.
    EXPECT_EQ(Boards().DataCollection()->LeaderboardList.size(), 5u);
    EXPECT_TRUE(Boards().GetLeaderboardData("Crown")->LeaderboardEntryDataList.empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
