// The calendar boards: weekly versions from Monday 00:00 UTC, the computer players' rising rows,
// the ended period's placement gems, and the boards a client may not write.

#include <algorithm>
#include <string>
#include <vector>

#include "backendsim/BackendFixture.h"
#include "backendsim/LeaderboardSeasons.h"

namespace Tessaly::BackendSim::Testing {
namespace {

constexpr std::int64_t DAY_MS = 24LL * 60 * 60 * 1000;
// START_MS is Thursday 1 January 2026, 12:00 UTC: the period runs from Monday 29 December.
constexpr std::int64_t PERIOD_START_MS = 1'766'966'400'000;  // 2025-12-29T00:00:00Z

// Runs the Crown board over small content: a period of seven days, three computer players with
// targets from 70 to 140, and gems for the first three places. Tests move the manual clock to
// change how much of a period has passed.
class LeaderboardSeasonsTest : public BackendFixture {
protected:
    // Does not call the base SetUp: the clock is set and the content written first, so that Open()
    // already starts with this board at START_MS.
    void SetUp() override {
        Clock::SetManual(START_MS);
        WriteContent(folder);
        folder.Write("content/Leaderboards.json", R"({"Leaderboards": [
            {"StatisticName": "Crown", "PeriodDays": 7, "ComputerPlayerTargetMin": 70, "ComputerPlayerTargetMax": 140}]})");
        folder.Write("content/TitleData/AIConfig.json", R"({"AIPlayFabIdList": ["AI1", "AI2", "AI3"]})");
        // First place earns 50 gems, second and third 20 each; a lower place matches no row.
        folder.Write("content/TitleData/LeaderboardConfig.json", R"({"LeaderboardConfigList": [
            {"LeaderboardName": "Crown", "LeaderboardType": "Crown", "RewardTableConfig": {"RewardList": [
                {"Type": "Currency", "SubType": "GM", "Amount": 50, "Standing": {"Min": 1, "Max": 1}},
                {"Type": "Currency", "SubType": "GM", "Amount": 20, "Standing": {"Min": 2, "Max": 3}}]}}]})");
        Open();
    }

    // Without a version the request asks for the running period; an ended one is read by its
    // number, as with 0 once the second week has begun.
    Json Top(const Player& player, std::optional<int> version = std::nullopt) {
        Json request = {{"StatisticName", "Crown"}, {"MaxResultsCount", 100}};
        if (version) request["Version"] = *version;
        return Ok(BackendCallNames::GET_LEADERBOARD, request, player.Ticket);
    }
    // Keeps the order of the board's rows, which the sorting checks depend on.
    static std::vector<int> Values(const Json& board) {
        std::vector<int> values;
        for (const Json& row : board["Leaderboard"]) values.push_back(row["StatValue"].get<int>());
        return values;
    }
    // Writes to the store directly, since the client call for this statistic is refused. The value
    // goes to the version that is current at the time of the call.
    void SetCrowns(const Player& player, int value) {
        auto account = service->Store().FindAccountByPlayFabId(player.PlayFabId);
        ASSERT_TRUE(account);
        service->Store().SetStatistic(account->Id, "Crown", service->Store().StatisticVersion("Crown"), value,
                                      Clock::UtcNowMs());
    }
    int Gems(const Player& player) { return Balances(player)["GM"].get<int>(); }
};

TEST_F(LeaderboardSeasonsTest, TheComputerPlayersRiseWithThePeriodHighestFirst) {
    Player player = LogIn("device-1");
    Json first = Top(player);
    EXPECT_EQ(first["Version"], 0);
    ASSERT_EQ(first["Leaderboard"].size(), 3u) << "three computer players; the player has no value yet";
    const std::vector<int> early = Values(first);
    // Sorted when read backwards means highest first; equal values may stand side by side.
    EXPECT_TRUE(std::is_sorted(early.rbegin(), early.rend()));
    EXPECT_EQ(first["NextReset"], "2026-01-05T00:00:00.0000000Z");

    // 3.5 of 7 days gone: half of each target, truncated.
    const auto board = LeaderboardSeasons::Find(service->Content(), "Crown");
    ASSERT_TRUE(board);
    for (const Json& row : first["Leaderboard"]) {
        // Thursday noon is 3.5 days after Monday 00:00. A target of 71, for example, has to show
        // as 35.
        const int target = LeaderboardSeasons::ComputerPlayerTarget(*board, row["PlayFabId"], 0);
        EXPECT_EQ(row["StatValue"].get<int>(), target / 2) << row["PlayFabId"];
        EXPECT_GE(target, 70);
        EXPECT_LE(target, 140);
    }
    Clock::SetManual(START_MS + 2 * DAY_MS);
    player = LogIn("device-1");  // a new session two days on
    const std::vector<int> later = Values(Top(player));
    ASSERT_EQ(later.size(), early.size());
    int sumEarly = 0, sumLater = 0;
    // The sums are compared rather than the rows, because the players may change places between
    // the two readings.
    for (std::size_t i = 0; i < later.size(); ++i) sumEarly += early[i], sumLater += later[i];
    EXPECT_GT(sumLater, sumEarly);

    // The same database and clock read the same board.
    Open();
    // The ticket was issued before the service was reopened and must still be accepted.
    EXPECT_EQ(Values(Top(player)), later);
}

TEST_F(LeaderboardSeasonsTest, ANewWeekStartsVersionOneFreezesTheOldAndPaysItsPlacementsOnce) {
    Player winner = LogIn("device-1");
    Player third = LogIn("device-2");
    Top(winner);
    SetCrowns(winner, 1000);
    SetCrowns(third, 1);  // below the computer players: fifth
    const int winnerGems = Gems(winner);
    const int thirdGems = Gems(third);

    // One minute into the second period, 5 January 2026, 00:01 UTC. That is one of 10,080 minutes,
    // too small a share of a target of at most 140 to reach 1, so the new rows read 0.
    Clock::SetManual(PERIOD_START_MS + 7 * DAY_MS + 60'000);
    winner = LogIn("device-1");
    third = LogIn("device-2");
    Json fresh = Top(winner);
    EXPECT_EQ(fresh["Version"], 1);
    EXPECT_EQ(fresh["NextReset"], "2026-01-12T00:00:00.0000000Z");
    for (const Json& row : fresh["Leaderboard"]) EXPECT_EQ(row["StatValue"], 0) << "a minute into the week";

    Json old = Top(winner, 0);
    // The winner, the three computer players and the player with one crown, who comes fifth
    // because no target is below 70.
    ASSERT_EQ(old["Leaderboard"].size(), 5u);
    EXPECT_EQ(old["Leaderboard"][0]["PlayFabId"], winner.PlayFabId);
    const auto board = LeaderboardSeasons::Find(service->Content(), "Crown");
    // Rows 1 to 3 are the computer players between the two real ones. They show their full targets
    // for version 0, not a share.
    for (std::size_t i = 1; i < 4; ++i) {
        const Json& row = old["Leaderboard"][i];
        EXPECT_EQ(row["StatValue"], LeaderboardSeasons::ComputerPlayerTarget(*board, row["PlayFabId"], 0))
            << "an ended period froze at the targets";
    }
    EXPECT_EQ(Gems(winner), winnerGems + 50);
    EXPECT_EQ(Gems(third), thirdGems) << "fifth place earns nothing";

    // Still the second period. A new login and another reading of both boards must neither pay
    // again nor move the old rows.
    Clock::SetManual(PERIOD_START_MS + 9 * DAY_MS);
    winner = LogIn("device-1");
    Top(winner);
    Top(winner, 0);
    EXPECT_EQ(Gems(winner), winnerGems + 50) << "paid once";
    EXPECT_EQ(Values(Top(winner, 0)), Values(old)) << "frozen";
}

TEST_F(LeaderboardSeasonsTest, AClientMayNotWriteABoardStatistic) {
    const Player player = LogIn("device-1");
    // The second name is not in the board list this fixture writes, and is refused all the same.
    // The statistic "Practice" below is accepted, so the refusal does not cover every client
    // write.
    for (const char* name : {"Crown", "Crown_Blacktop_9"}) {
        SCOPED_TRACE(name);
        ErrorOf(BackendCallNames::UPDATE_PLAYER_STATISTICS,
                {{"Statistics", Json::array({{{"StatisticName", name}, {"Value", 999}}})}}, player.Ticket);
    }
    EXPECT_TRUE(Ok(BackendCallNames::UPDATE_PLAYER_STATISTICS,
                   {{"Statistics", Json::array({{{"StatisticName", "Practice"}, {"Value", 3}}})}},
                   player.Ticket)
                    .is_object());
}

TEST_F(LeaderboardSeasonsTest, TheShippedCrownBoardHoldsTheFortyComputerPlayers) {
    OpenShipped();
    const Player player = LogIn("device-1");
    Json board = Top(player);
    // The new player has no crowns yet and takes no row. The request's limit of 100 leaves room
    // for all forty.
    ASSERT_EQ(board["Leaderboard"].size(), 40u);
    const std::vector<int> values = Values(board);
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
    EXPECT_GT(values.front(), 0);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
