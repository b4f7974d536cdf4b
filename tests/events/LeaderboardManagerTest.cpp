// The leaderboard manager's answers, flags and local re-rank, and the helper's reward look-ups.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/PlayFabServiceEventArgs.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "common/CourtConfigData.h"
#include "events/application/LeaderboardManager.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application {
namespace {

using Common::LeaderboardType;
using Helpers::LeaderboardHelper;
using Managers::LeaderboardManager;

constexpr const char* PLAYER = "ME";

// Leaves the display name empty, as these tests compare ids, positions and stats only.
Data::LeaderboardEntryData Row(const std::string& id, int position, int stat) {
    Data::LeaderboardEntryData row;
    row.PlayFabId = id;
    row.Position = position;
    row.StatValue = stat;
    return row;
}

// Builds the currency subtype but returns it as the base type, the form in which reward lists own
// their rows. Both bounds of the standing belong to it.
std::unique_ptr<Data::LeaderboardRewardData> Reward(int min, int max, int amount) {
    auto row = std::make_unique<Data::LeaderboardCurrencyRewardData>();
    row->Type = "Currency";
    row->SubType = "GM";
    row->Amount = amount;
    row->Standing = {min, max};
    return row;
}

TEST(LeaderboardHelperTest, ARewardIsTheFirstRowWhoseStandingHoldsThePlacement) {
    LeaderboardHelper::RewardRows rows;
    rows.push_back(Reward(1, 1, 100));
    rows.push_back(Reward(2, 3, 50));
    rows.push_back(Reward(4, 10, 20));
    rows.push_back(Reward(4, 4, 999));  // hidden behind the earlier 4-10
    // Placement 4 fits both 4-10 and 4-4, and the earlier row wins with 20. Placements 11 and 0
    // lie outside every row and pay 0.
    const std::pair<int, int> cases[] = {{1, 100}, {3, 50}, {4, 20}, {10, 20}, {11, 0}, {0, 0}};
    for (const auto& [placement, amount] : cases)
        EXPECT_EQ(LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(rows, placement), amount)
            << placement;
    // No match is null when asking for the row, but 0 when asking for the amount.
    EXPECT_EQ(LeaderboardHelper::GetLeaderboardRewardDataWithPlacement(rows, 11), nullptr);
    // This look-up wants the exact bounds, unlike the one by placement. Leaving out the upper
    // bound means a single place: 4 finds the 4-4 row that no placement reaches, and 2 finds
    // nothing although 2-3 covers it.
    EXPECT_EQ(LeaderboardHelper::GetLeaderboardRewardDataWithStandings(rows, 2, 3), rows[1].get());
    EXPECT_EQ(LeaderboardHelper::GetLeaderboardRewardDataWithStandings(rows, 4), rows[3].get());
    EXPECT_EQ(LeaderboardHelper::GetLeaderboardRewardDataWithStandings(rows, 2), nullptr);

    EXPECT_EQ(LeaderboardHelper::GetLeaderboardType("Ring"), LeaderboardType::Ring);
    // A court's own board takes its type from the start of its name.
    EXPECT_EQ(LeaderboardHelper::GetLeaderboardType("Crown_Blacktop_3"), LeaderboardType::Crown);
    EXPECT_EQ(LeaderboardHelper::GetLeaderboardTextHexColor(LeaderboardType::Ring), "#4FD6F8");
    EXPECT_EQ(LeaderboardHelper::GetLeaderboardTextHexColor(LeaderboardType::GOAT), "#FDE701");
}

class LeaderboardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Backend::PlayFabLoginDataStore::SetPlayFabId(PLAYER);
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        Data::LeaderboardConfigData crown;
        crown.LeaderboardName = "Crown";
        crown.LeaderboardType = LeaderboardType::Crown;
        crown.RewardTableData.RewardDataList.push_back(Reward(1, 1, 100));
        // Moved in, because the configuration owns its reward rows.
        configs.push_back(std::move(crown));
        // Only now that configs is complete, as the Crown board keeps a pointer into it.
        Boards().InjectConfigData(configs);
        // Counts how often the manager asks for the previous period; the tests read its requests
        // from this number, as no backend is attached.
        manager.OnRequestLastLeaderboardSentEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++lastSent; });
    }

    Data::LeaderboardDataRepository& Boards() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Leaderboard>();
    }

    // One answer as the backend service hands it on.
    void Answer(bool top, const std::string& name, int version, bool active, bool success = true) {
        // The data is filled in the same way for a failed answer, so a test can show that the
        // manager does not store it. The active flag tells whether the answer belongs to the
        // current or to the previous period.
        Backend::GetLeaderboardResultData data;
        data.LeaderboardName = name;
        data.Version = version;
        data.IsActive = active;
        Platform::PlayFab::PlayerLeaderboardEntry row;
        row.PlayFabId = PLAYER;
        row.StatValue = 7;
        row.Position = 3;
        data.Leaderboard.push_back(row);
        if (top) {
            Backend::PlayFabLeaderboardGatheredEventArgs e;
            e.Data = data;
            e.IsSuccess = success;
            manager.OnPlayFabLeaderboardGathered(nullptr, e);
        } else {
            Backend::PlayFabLeaderboardAroundPlayerGatheredEventArgs e;
            e.Data = data;
            e.IsSuccess = success;
            manager.OnPlayFabLeaderboardAroundPlayerGathered(nullptr, e);
        }
    }

    Tessaly::Testing::ContainerTestFolders folders;
    std::vector<Data::LeaderboardConfigData> configs;
    // Declared after the folders and configs and so destroyed before them, while what it works on
    // still exists.
    LeaderboardManager manager;
    int lastSent = 0;
    Platform::LogCapture log;
};

// The manager needs one answer for the top list and one for the rows around the player before it
// ends the automatic request and asks for the previous period. After that, further current answers
// repeat the question until a previous-period answer comes in.
TEST_F(LeaderboardManagerTest, TheFirstPairOfCurrentAnswersAsksForThePreviousPeriodUntilOneArrives) {
    std::vector<bool> sent;
    int panels = 0;
    manager.OnRequestLeaderboardSentEvent.Add(
        [&](Core::KEventSender, const Managers::RequestLeaderboardSentEventArgs& e) {
            sent.push_back(e.IsRequestAuto);
        });
    manager.OnShowLeaderboardEntityPanelRequestedEvent.Add(
        [&](Core::KEventSender, const Managers::ShowLeaderboardEntityPanelRequestedEventArgs&) { ++panels; });
    manager.RequestLeaderboardAuto();
    EXPECT_TRUE(manager.IsAutoRequest());
    EXPECT_EQ(sent, std::vector<bool>{true});
    Answer(false, "Crown", 3, true);
    EXPECT_TRUE(manager.IsAutoRequest()) << "one list has never answered";
    EXPECT_EQ(lastSent, 0);
    Answer(true, "Crown", 3, true);
    EXPECT_FALSE(manager.IsAutoRequest());
    EXPECT_EQ(lastSent, 1);
    // A merge leaves the version of a configured board alone, so the 3 shows that the manager sets
    // it in a step of its own.
    EXPECT_EQ(manager.GetLeaderboardData("Crown")->Version, 3);
    EXPECT_EQ(manager.GetLeaderboardData("Crown")->LeaderboardAroundPlayerEntryDataList.at(0).StatValue, 7);

    // A different board's answer is enough to ask again: the state of the request is kept for the
    // manager as a whole, not per board.
    Answer(true, "Ring", 1, true);
    EXPECT_EQ(lastSent, 2) << "asked again after each current answer";
    // Inactive, so it goes to the previous period's board; the current Crown keeps version 3.
    Answer(false, "Crown", 2, false);
    EXPECT_EQ(manager.GetLastLeaderboardData("Crown")->Version, 2);
    EXPECT_EQ(manager.GetLastLeaderboardData("Crown")->LeaderboardAroundPlayerEntryDataList.size(), 1u);
    Answer(true, "Crown", 3, true);
    EXPECT_EQ(lastSent, 2) << "a previous-period answer has arrived";
    EXPECT_EQ(panels, 0) << "the start-up pair, and no lobby";
}

// Both lists have answered after the second call, which in the test above led to a request. Here
// the version holds it back, and the third answer shows that it stays that way.
TEST_F(LeaderboardManagerTest, WithoutAPreviousPeriodNothingIsAskedForAgainAndAgain) {
    // Version 0: the backend would answer the running period without end.
    Answer(true, "Crown", 0, true);
    Answer(false, "Crown", 0, true);
    Answer(true, "Crown", 0, true);
    EXPECT_EQ(lastSent, 0);
}

// The previous version must be the current one minus one: 6 fits 7 but not 8. The check is more
// than a query, for a mismatch also sends a new request for the previous period.
TEST_F(LeaderboardManagerTest, ThePreviousPeriodIsRightOnlyJustBeforeTheCurrent) {
    // Only the top list answers, so the pair is incomplete and the count is still 0 when the check
    // begins.
    Answer(true, "Crown", 7, true);
    Boards().UpdateLastLeaderboardVersion("Crown", 6);
    EXPECT_TRUE(manager.IsLastLeaderboardVersionCorrect("Crown"));
    EXPECT_EQ(lastSent, 0);
    Boards().UpdateLeaderboardVersion("Crown", 8);
    EXPECT_FALSE(manager.IsLastLeaderboardVersionCorrect("Crown"));
    EXPECT_EQ(lastSent, 1) << "asked again";
    // An unknown board counts as not correct and is reported in the log.
    EXPECT_FALSE(manager.IsLastLeaderboardVersionCorrect("Unknown"));
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error,
                     "LeaderboardManager: IsLastLeaderboardVersionCorrect: lastLeaderboardData is null!"));
}

TEST_F(LeaderboardManagerTest, AFailedAnswerRaisesItsListsEventAndKeepsTheRows) {
    int failed = 0;
    manager.OnRequestLeaderboardAroundPlayerFailedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++failed; });
    Answer(false, "Crown", 3, true);
    // Carries version 4 and a row of its own, yet the board keeps version 3 and its single row
    // from the answer before.
    Answer(false, "Crown", 4, true, false);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(manager.GetLeaderboardData("Crown")->Version, 3);
    EXPECT_EQ(manager.GetLeaderboardData("Crown")->LeaderboardAroundPlayerEntryDataList.size(), 1u);
    // Looked up by name, the rewards come from the configuration linked to that board. A court's
    // board without a configuration gives 0 and does not fall back on Crown, although its type is
    // Crown.
    EXPECT_EQ(LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement("Crown", 1), 100);
    EXPECT_EQ(LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement("Crown_Blacktop_1", 1), 0);
}

// (position, stat) rows around the player, the player's marked.
struct RerankCase {
    // Added to the player's starting stat of 20, so 25 means a new stat of 45.
    int value;
    std::vector<std::pair<std::string, int>> expected;  // id, position, in list order
};

// With 25 the player reaches 45, behind A's 50 but past B's 40, and takes 11. With 10 the stat
// ties with C's 30 and the player goes in front. The block keeps its first position, 10, and is
// numbered upwards from there.
TEST_F(LeaderboardManagerTest, AWonMatchMovesThePlayerPastEveryRowNotStrictlyAhead) {
    const RerankCase cases[] = {
        {25, {{"A", 10}, {PLAYER, 11}, {"B", 12}, {"C", 13}}},
        {10, {{"A", 10}, {"B", 11}, {PLAYER, 12}, {"C", 13}}},   // passes the row that also has 30
        {100, {{PLAYER, 10}, {"A", 11}, {"B", 12}, {"C", 13}}},  // nobody ahead: the first position
        {0, {{"A", 10}, {"B", 11}, {"C", 12}, {PLAYER, 13}}},
    };
    for (const RerankCase& c : cases) {
        SCOPED_TRACE(c.value);
        Data::LeaderboardData* board = Boards().GetLeaderboardData("Crown");
        // Filled anew for each case, because the update reorders and renumbers the rows in place.
        board->LeaderboardAroundPlayerEntryDataList = {Row("A", 10, 50), Row("B", 11, 40), Row("C", 12, 30),
                                                       Row(PLAYER, 13, 20)};
        Data::CourtLeaderboardStatisticsConfig config{"Crown", c.value};
        manager.UpdatePlayerLeaderboardEntryDataOnMatchWin(&config);
        std::vector<std::pair<std::string, int>> got;
        for (const auto& row : board->LeaderboardAroundPlayerEntryDataList)
            got.emplace_back(row.PlayFabId, row.Position);
        EXPECT_EQ(got, c.expected);
        // The top list is empty here, so the look-up falls through to the rows that were just
        // ranked.
        EXPECT_EQ(board->GetPlayerLeaderboardEntryData()->StatValue, 20 + c.value);
    }
    manager.UpdatePlayerLeaderboardEntryDataOnMatchWin(nullptr);  // nothing to do
    Data::CourtLeaderboardStatisticsConfig other{"Ring", 5};
    // Only Crown was injected, so there is no Ring board to update; like the null configuration,
    // this must simply return.
    manager.UpdatePlayerLeaderboardEntryDataOnMatchWin(&other);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application
