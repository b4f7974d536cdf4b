/*
 * Plays Blacktop tournaments through named function calls on the local backend, under a clock the
 * tests move by hand, and compares the replies with the balances, statistics and records left in
 * the store. The usual path activates a court, waits out the shortest match and reports a win,
 * because the backend refuses an end that has no activation or comes too soon. Calls go out under
 * the shared player's login, so a jump of a day or more needs a new login first. Refusals have two
 * shapes: a failed reply with a status code, or a successful one whose IsSuccess is false.
 */
#include <gtest/gtest.h>

#include <string>

#include "backendsim/BackendFixture.h"
#include "platform/time/DateTime.h"

// The Blacktop tournaments on the local backend, over the shipped content: periods, the court's
// activation and fee, won matches, the replay of a timed try and the match-end boards.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* INITIALIZE = "Blacktop_Initialize";
constexpr const char* ACTIVATE = "Blacktop_Activate";
constexpr const char* END = "Blacktop_EndMatch_v2";
constexpr const char* BOARD = "GetMatchEndLeaderboard";
constexpr const char* COURT_BOARD = "Blacktop_GetLeaderboard";
// Monday 2025-12-29 00:00Z: the shipped week-long period that holds the fixture's clock.
constexpr std::int64_t MONDAY_MS = 1'766'966'400'000;
constexpr std::int64_t DAY_MS = 86'400'000;
// The shipped match lengths: 40 s at the least, 60 s at the most, each with 5 s of margin.
constexpr std::int64_t SHORTEST_MS = 45'000;

// Each test starts at level 6 with 1000 coins, enough for court 1, which refuses level 5 and costs
// 300. Level and coins are set after the login because they are stored under the player's account.
class BlacktopFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        OpenShipped();
        player = LogIn("device-1");
        SetLevel(6);
        SetCoins(1000);
    }
    // Looks the account up on each call and dereferences the result, so a player must have logged
    // in before any helper that uses it.
    std::int64_t Id() { return service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id; }
    void SetLevel(int level) {
        // Replaces the whole stored profile text with one that holds nothing but the level.
        service->Store().SetInternalData(Id(), "PlayerProfile", "{\"Level\":" + std::to_string(level) + "}",
                                         Clock::UtcNowMs());
    }
    void SetCoins(int coins) {
        // The store changes a balance by a difference, so the target is turned into one: from 700
        // coins, a target of 1000 adds 300.
        service->Store().ChangeBalance(Id(), "GO", coins - service->Store().Balance(Id(), "GO"));
    }
    int Coins() { return service->Store().Balance(Id(), "GO"); }
    int Gems() { return service->Store().Balance(Id(), "GM"); }
    int Crowns(const std::string& court) {
        const std::string name = "Crown_Blacktop_" + court;
        // Reads the statistic's current version only, so crowns from an ended period drop out of
        // the count. No value yet reads as 0.
        return service->Store()
            .StatisticValue(Id(), name, service->Store().StatisticVersion(name))
            .value_or(0);
    }
    Json Call(const char* name, const Json& parameters = Json::object()) {
        return Function(player, name, parameters);
    }
    Json Succeeds(const char* name, const Json& parameters = Json::object()) {
        Json reply = Call(name, parameters);
        // EXPECT rather than ASSERT, since GoogleTest's fatal checks need a function that returns
        // void. A failure is reported and the test goes on.
        EXPECT_EQ(reply["Status"], "Success") << name << " " << parameters.dump() << ": " << reply.dump();
        return reply["Data"];
    }
    int FailCode(const char* name, const Json& parameters) {
        Json reply = Call(name, parameters);
        EXPECT_EQ(reply["Status"], "Fail") << name << " " << parameters.dump();
        // A reply without a status code gives 0, which matches none of the codes expected below.
        return reply.value("StatusCode", 0);
    }
    static Json Court(const std::string& id) { return {{"CourtId", id}}; }
    static Json Won(const std::string& id, const std::string& box = "") {
        return {{"CourtId", id}, {"BoxId", box}, {"HasWon", true}};
    }
    void Advance(std::int64_t ms) { Clock::SetManual(Clock::UtcNowMs() + ms); }
    // A day or more on, the session has expired: the game logs in again.
    void Later(std::int64_t ms) {
        Advance(ms);
        player = LogIn("device-1");
    }

    Player player;
};

TEST_F(BlacktopFunctionsTest, InitializeAnswersTheWeekFromMondayWithBothPeriodsAndEveryCourt) {
    const Json data = Succeeds(INITIALIZE)["BlacktopUserData"];
    EXPECT_EQ(data["StartDate"], Json(Platform::DateTime::FromUnixMs(MONDAY_MS)));
    EXPECT_EQ(data["EndDate"], Json(Platform::DateTime::FromUnixMs(MONDAY_MS + 7 * DAY_MS)));
    EXPECT_TRUE(data["CurrentBlacktopData"]["CourtDataList"].empty());
    EXPECT_TRUE(data["PreviousBlacktopData"]["CourtDataList"].empty());
    // ASSERT ends the test here if the list is shorter, before index 2 is read.
    ASSERT_EQ(data["BlacktopCourtInfoDataList"].size(), 3u);
    EXPECT_EQ(data["BlacktopCourtInfoDataList"][2]["CourtId"], "3");
}

TEST_F(BlacktopFunctionsTest, ActivationRefusalsChargeNothing) {
    EXPECT_EQ(FailCode(ACTIVATE, Court("9")), 400);
    // Court 1 costs 300, so this is one coin short and fails with a code.
    SetCoins(299);
    EXPECT_EQ(FailCode(ACTIVATE, Court("1")), 402);
    SetCoins(1000);
    // Court 2 needs level 10.
    Json refused = Succeeds(ACTIVATE, Court("2"));
    // Unlike the missing coins, a level that is too low is answered by a successful call with
    // IsSuccess false and the untouched balance.
    EXPECT_FALSE(refused["IsSuccess"].get<bool>());
    EXPECT_EQ(refused["VirtualCurrency"], "GO");
    EXPECT_EQ(refused["Balance"], 1000);
    SetLevel(5);
    EXPECT_FALSE(Succeeds(ACTIVATE, Court("1"))["IsSuccess"].get<bool>());
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(Succeeds(INITIALIZE)["BlacktopUserData"]["CurrentBlacktopData"]["CourtDataList"].empty());
}

TEST_F(BlacktopFunctionsTest, NoActivationWithAtMostActivePlusThresholdLeftOneSecondMoreAllows) {
    // 24 h active and 1 h of threshold before next Monday.
    const std::int64_t limit = MONDAY_MS + 7 * DAY_MS - DAY_MS - 3'600'000;
    // Next Monday less 25 hours is Saturday 23:00Z. Exactly 25 hours left is still refused; at
    // 22:59:59 there is one second more and the activation goes through.
    Clock::SetManual(limit);
    player = LogIn("device-1");
    EXPECT_FALSE(Succeeds(ACTIVATE, Court("1"))["IsSuccess"].get<bool>());
    // The clock can go back for a second try because the refusal left nothing that blocks the
    // court or is replayed.
    Clock::SetManual(limit - 1000);
    EXPECT_TRUE(Succeeds(ACTIVATE, Court("1"))["IsSuccess"].get<bool>());
}

TEST_F(BlacktopFunctionsTest, AReplayedActivationChargesOnceAndAnActiveOrPlayedCourtBlocks) {
    const Json first = Succeeds(ACTIVATE, Court("1"));
    EXPECT_TRUE(first["IsSuccess"].get<bool>());
    EXPECT_EQ(first["Balance"], 700);
    const Json row = first["BlacktopUserData"]["CurrentBlacktopData"]["CourtDataList"][0];
    EXPECT_EQ(row["CourtId"], "1");
    EXPECT_TRUE(row["IsActive"].get<bool>());
    Advance(10'000);
    // Ten seconds on, the same request gets the first reply word for word, and the coins stay at
    // 700 instead of falling to 400.
    EXPECT_EQ(Succeeds(ACTIVATE, Court("1")), first);
    EXPECT_EQ(Coins(), 700);
    Advance(6'000);
    // Now 16 seconds after the activation, the request is judged anew and the active court refuses
    // it.
    EXPECT_FALSE(Succeeds(ACTIVATE, Court("1"))["IsSuccess"].get<bool>());
    // Level and coins are raised so that neither can be the reason for the refusal: only court 1,
    // still active, stands in the way of court 3.
    SetLevel(14);
    SetCoins(1000);
    EXPECT_FALSE(Succeeds(ACTIVATE, Court("3"))["IsSuccess"].get<bool>());
    EXPECT_EQ(Coins(), 1000);
    // Court 1's day is over: it reads ended and stays played; another court may start.
    Later(DAY_MS);
    const Json after = Succeeds(ACTIVATE, Court("1"));
    EXPECT_FALSE(after["IsSuccess"].get<bool>());
    EXPECT_FALSE(
        after["BlacktopUserData"]["CurrentBlacktopData"]["CourtDataList"][0]["IsActive"].get<bool>());
    // Court 3 costs 900, which leaves 100 of the 1000 coins.
    EXPECT_TRUE(Succeeds(ACTIVATE, Court("3"))["IsSuccess"].get<bool>());
    EXPECT_EQ(Coins(), 100);
}

TEST_F(BlacktopFunctionsTest, AWonMatchGrantsCrownsAWinAndTheBoxOnceAndNoCurrency) {
    Succeeds(ACTIVATE, Court("1"));
    // Taken after the activation, so the fee is already paid and any later difference would come
    // from the match end.
    const Json balancesBefore = Balances(player);
    EXPECT_EQ(FailCode(END, Won("1")), 409);  // earlier than a whole match
    // Exactly the shortest time since the activation, which is already enough.
    Advance(SHORTEST_MS);
    // This refusal and the next two use nothing up: the valid end after them is accepted at the
    // same instant.
    EXPECT_EQ(FailCode(END, Won("1", "GoldenBox")), 400);
    EXPECT_EQ(FailCode(END, {{"CourtId", "1"}, {"BoxId", ""}, {"HasWon", false}}), 400);
    EXPECT_EQ(FailCode(END, Won("2")), 409);  // not activated
    const Json reply = Succeeds(END, Won("1", "CommonBox"));
    // One win on court 1 is worth three crowns.
    EXPECT_EQ(Crowns("1"), 3);
    EXPECT_EQ(reply["ItemId"], "CommonBox");
    EXPECT_TRUE(reply["GiveBoxRewardSuccess"].get<bool>());
    EXPECT_EQ(reply["BlacktopUserData"]["CurrentBlacktopData"]["CourtDataList"][0]["WinCount"], 1);
    bool listed = false;
    for (const Json& row : reply["Leaderboard"]) listed |= row["PlayFabId"] == player.PlayFabId;
    EXPECT_TRUE(listed);
    EXPECT_EQ(Balances(player), balancesBefore);
    // The timed command's second try gets the same reply.
    Advance(5'000);
    EXPECT_EQ(Succeeds(END, Won("1", "CommonBox")), reply);
    EXPECT_EQ(Crowns("1"), 3);
    // A single box shows that the replay granted no second one.
    EXPECT_EQ(Inventory(player).size(), 1u);
    // Past the replay window, the next end is a whole match after the accepted one.
    Advance(11'000);
    // 16 seconds after the accepted end the request counts as a new match, and 16 is short of the
    // 45 seconds a match needs.
    EXPECT_EQ(FailCode(END, Won("1", "CommonBox")), 409);
}

TEST_F(BlacktopFunctionsTest, AnEndedCourtTakesAMatchEndWithinTheLongestMatchAndAMinute) {
    Succeeds(ACTIVATE, Court("1"));
    // The court closed 60 seconds ago. An end is taken for 125 seconds after closing: 60 for the
    // longest match, 5 of margin and 60 more.
    Later(DAY_MS + 60'000);
    Succeeds(END, Won("1"));
    // Now 126 seconds after closing, one too many. The 66 seconds since the accepted end are more
    // than a shortest match and outlast the replay window, so only the closing time can refuse.
    Advance(66'000);
    EXPECT_EQ(FailCode(END, Won("1")), 409);
    EXPECT_EQ(Crowns("1"), 3);
}

TEST_F(BlacktopFunctionsTest, TheFirstCallOfANewPeriodPaysTheEndedOnesPlacementOnce) {
    Succeeds(ACTIVATE, Court("1"));
    Advance(SHORTEST_MS);
    Succeeds(END, Won("1"));
    // Read after the win, so the difference checked below is the placement reward alone.
    const int gems = Gems();
    // One second into the next period, several days on, which is why the player logs in again.
    Clock::SetManual(MONDAY_MS + 7 * DAY_MS + 1000);
    player = LogIn("device-1");
    const Json data = Succeeds(INITIALIZE)["BlacktopUserData"];
    ASSERT_EQ(data["PreviousBlacktopData"]["CourtDataList"].size(), 1u);
    EXPECT_TRUE(data["CurrentBlacktopData"]["CourtDataList"].empty());
    // Rank counts from 0 and the reward table from 1: rank 0 is placement 1 and pays 200 gems,
    // rank 3 is placement 4 and pays 40, rank 50 is placement 51 and pays nothing. The test takes
    // the rank from the reply instead of assuming first place.
    const int placement = data["PreviousBlacktopData"]["CourtDataList"][0]["Rank"].get<int>() + 1;
    const int paid = placement == 1    ? 200
                     : placement == 2  ? 120
                     : placement == 3  ? 80
                     : placement <= 10 ? 40
                     : placement <= 50 ? 16
                                       : 0;
    EXPECT_EQ(Gems(), gems + paid);
    // A second call in the same period must find the reward already paid.
    Succeeds(INITIALIZE);
    EXPECT_EQ(Gems(), gems + paid);
    EXPECT_EQ(Crowns("1"), 0);
}

TEST_F(BlacktopFunctionsTest, TheMatchEndBoardTakesOnlyACourtsOwnStatisticAndChangesNothing) {
    // In order: a court's statistic on a normal match, a normal match on an unknown court, the
    // statistic of another court, a court that does not exist, and a match type that is not
    // accepted.
    const Json refused[] = {
        {{"MatchType", "Normal"}, {"StatName", "Crown_Blacktop_1"}, {"CourtId", "1"}},
        {{"MatchType", "Normal"}, {"StatName", "Crown"}, {"CourtId", "99"}},
        {{"MatchType", "Blacktop"}, {"StatName", "Crown_Blacktop_2"}, {"CourtId", "1"}},
        {{"MatchType", "Blacktop"}, {"StatName", "Crown_Blacktop_9"}, {"CourtId", "9"}},
        {{"MatchType", "King"}, {"StatName", "Crown"}, {"CourtId", "1"}},
    };
    for (const Json& parameters : refused) EXPECT_EQ(FailCode(BOARD, parameters), 400) << parameters.dump();
    const Json coins = Balances(player);
    // The player has not activated court 1, so this board can be read without taking part.
    const Json board =
        Succeeds(BOARD, {{"MatchType", "Blacktop"}, {"StatName", "Crown_Blacktop_1"}, {"CourtId", "1"}});
    EXPECT_EQ(board["LeaderboardName"], "Crown_Blacktop_1");
    EXPECT_LE(board["LeaderboardEntries"].size(), 100u);
    // The normal board lists the player although no match was played in this test.
    const Json normal = Succeeds(BOARD, {{"MatchType", "Normal"}, {"StatName", "Crown"}, {"CourtId", "1"}});
    bool listed = false;
    for (const Json& row : normal["LeaderboardEntries"]) listed |= row["PlayFabId"] == player.PlayFabId;
    EXPECT_TRUE(listed);
    EXPECT_EQ(Balances(player), coins);
    EXPECT_EQ(Crowns("1"), 0);
}

TEST_F(BlacktopFunctionsTest, TheCourtBoardShowsTheCallersRowAndChangesNothing) {
    EXPECT_EQ(FailCode(COURT_BOARD, Court("9")), 400);
    EXPECT_EQ(FailCode(COURT_BOARD, Json::object()), 400);
    // The id must be text: the number 1 is refused although court "1" exists.
    EXPECT_EQ(FailCode(COURT_BOARD, {{"CourtId", 1}}), 400);
    const Json outside = Succeeds(COURT_BOARD, Court("1"));
    EXPECT_FALSE(outside["IsPlayerInList"].get<bool>()) << "no crowns on this court yet";

    Succeeds(ACTIVATE, Court("1"));
    Advance(SHORTEST_MS);
    Succeeds(END, Won("1"));
    // The record and the balances are taken just before the board is read, so the comparisons
    // below show what the read itself changes.
    const std::optional<std::string> record = service->Store().InternalData(Id(), "BlacktopRecord");
    const Json balances = Balances(player);
    const Json board = Succeeds(COURT_BOARD, Court("1"));
    EXPECT_EQ(board["LeaderboardName"], "Crown_Blacktop_1");
    EXPECT_TRUE(board["IsPlayerInList"].get<bool>());
    EXPECT_EQ(board["PlayerLeaderboardEntry"]["PlayFabId"], player.PlayFabId);
    EXPECT_EQ(board["PlayerLeaderboardEntry"]["StatValue"], 3);
    EXPECT_LE(board["Leaderboard"].size(), 100u);
    // The board ends with the period, on next Monday, and not with the court's own 24 hours.
    EXPECT_EQ(Platform::DateTime::ParseIso8601(board["EndDate"].get<std::string>())->ToUnixMs(),
              MONDAY_MS + 7 * DAY_MS);
    EXPECT_EQ(service->Store().InternalData(Id(), "BlacktopRecord"), record);
    EXPECT_EQ(Balances(player), balances);
    EXPECT_EQ(Crowns("1"), 3);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
