// A Blacktop match through the built executable: a level-6 player whose court 1 tournament
// runs on the local backend (early in the week) starts it with --match blacktop:1, wins with
// drags, and the end screen shows the court's crowns and a live next-match button; a tap on
// it starts the next match on the court, as a play-again, without a second match start.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "main/GameProcess.h"
#include "platform/render/PngFile.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* SCREEN = "GameView/GameEndView/ResultScreen/GameEndScreenBlacktopView/";
constexpr const char* NEXT_MATCH = "GameView/GameEndView/ResultScreen/GameEndScreenBlacktopView/BtnNextMatch";
constexpr const char* CROWN =
    "GameView/GameEndView/ResultScreen/GameEndScreenBlacktopView/GameEndScreenPlayersContainerUI/"
    "PlayerContainer/"
    "GoPlayerCrownContainer/TxtPlayerCrown/Face";
// Tuesday 2026-01-06 10:00Z; the week's period began on Monday 00:00Z.
constexpr const char* CLOCK = "2026-01-06T10:00:00Z";
constexpr const char* LATER_CLOCK = "2026-01-06T10:10:00Z";
constexpr long long NOW_MS = 1'767'693'600'000;
constexpr long long PERIOD_START_MS = 1'767'571'200'000;
constexpr long long WEEK_MS = 7LL * 24 * 3600 * 1000;
// The shots stop before the end screen shows; the screen is up by END_SCREEN, once the
// game-end board's climb is over and it is closed.
constexpr double SHOTS_UNTIL = 50.0;
constexpr double END_SCREEN = 71.0;

// One whole number the backend database answers; -1 when it answers none.
long long Query(const GameProcess& game, const std::string& sql) {
    sqlite3* db = nullptr;
    long long value = -1;
    if (sqlite3_open(game.BackendDb().c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

std::string Text(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string("(none)");
}

// Level 6 on both sides, coins on both sides, and court 1's tournament running since an hour.
void Prepare(GameProcess& game) {
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    game.SavePlayerLevel(6);
    const std::string account = GameProcess::PLAYER_ACCOUNT;
    const std::string start = std::to_string(NOW_MS - 3'600'000);
    const std::string record =
        R"({"Current":{"StartMs":)" + std::to_string(PERIOD_START_MS) +
        R"(,"Courts":[{"CourtId":"1","StartMs":)" + start + R"(,"EndMs":)" +
        std::to_string(NOW_MS - 3'600'000 + 24 * 3'600'000LL) +
        R"(,"WinCount":0,"LoseCount":0,"LastAcceptedMs":)" + start + R"(}]},"Previous":{"StartMs":)" +
        std::to_string(PERIOD_START_MS - WEEK_MS) +
        R"(,"Courts":[]},"LastActivate":{"Parameters":"","AtMs":0,"Data":""},"LastEndMatch":{"Parameters":"","AtMs":0,"Data":""}})";
    // The first launch makes the account: its device id holds the install's date.
    const GameRun install = game.RunHeadless("", {"--seconds", "3", "--clock", CLOCK});
    EXPECT_EQ(install.status, 0) << install.log;
    EXPECT_TRUE(game.ExecuteOnBackend(
        "INSERT OR REPLACE INTO internal_data (account_id, key, value, updated_ms) VALUES (" + account +
        ", 'BlacktopRecord', '" + record + "', 0);" +
        "UPDATE currencies SET balance = 2000 WHERE code = 'GO' AND account_id = " + account + ";"));
}

TEST(BlacktopProcessTest, AWonBlacktopMatchPaysTheCourtsCrownsAndNextMatchPlaysOnWithoutANewStart) {
    GameProcess game;
    Prepare(game);
    const std::string picture = game.Folder().File("blacktop-end-" + std::to_string(::getpid()) + ".png");
    const std::vector<std::string> options = {"--match", "blacktop:1", "--seed", "3", "--clock", CLOCK};

    std::vector<std::string> first = options;
    for (const char* option : {"--seconds", "73", "--screenshot"}) first.push_back(option);
    first.push_back(picture);
    GameRun run = game.RunHeadless(ShotScript(SHOTS_UNTIL) + CloseGameEndBoard(SHOTS_UNTIL), first);
    ExpectCleanRun(run);
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    EXPECT_TRUE(run.Logged("BlacktopMatchmakingModule.OnRequestSuccess_Blacktop_EndMatch")) << run.log;
    for (const char* skipped :
         {"BlacktopMatchmakingModule is missing", "GameEndScreenBlacktopController is missing",
          "] - OnBuild: Blacktop", "BlacktopManager is missing"})
        EXPECT_FALSE(run.Logged(skipped)) << skipped;
    const std::string account = GameProcess::PLAYER_ACCOUNT;
    EXPECT_EQ(Query(game, "SELECT value FROM statistics WHERE name = 'Crown_Blacktop_1' AND account_id = " +
                              account + " ORDER BY version DESC LIMIT 1"),
              3);
    EXPECT_EQ(
        Query(game,
              "SELECT json_extract(value, '$.Current.Courts[0].WinCount') FROM internal_data WHERE key = "
              "'BlacktopRecord' AND account_id = " +
                  account),
        1);
    EXPECT_EQ(
        Query(game, "SELECT COUNT(*) FROM items WHERE item_class = 'TimedBox' AND account_id = " + account),
        1);
    EXPECT_EQ(Text(run, CROWN), "3");
    const nlohmann::json* next = run.Object(NEXT_MATCH);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->value("interactable", false));
    EXPECT_TRUE(run.Shows(std::string(SCREEN) + "BtnHome"));
    EXPECT_FALSE(Platform::PngFile::Read(picture).Empty());
    EXPECT_EQ(game.Analytics("Game_Play_Start").size(), 1u);

    // Ten minutes on, the tournament still runs: next match from the end screen plays on the
    // court as a play-again.
    std::vector<std::string> second = options;
    second[5] = LATER_CLOCK;
    for (const char* option : {"--seconds", "95"}) second.push_back(option);
    // That match runs into the opponent's extra ten seconds.
    const std::string tap = "93.0 tap-object " + std::string(NEXT_MATCH) + "\n";
    GameRun again = game.RunHeadless(ShotScript(SHOTS_UNTIL) + CloseGameEndBoard(70.0) + tap, second);
    ExpectCleanRun(again);
    // The opponent is harder after a win: this one is lost, and pays nothing.
    ASSERT_TRUE(again.Logged("winner Enemy")) << again.log;
    EXPECT_EQ(again.CountLogged("BlacktopMatchmakingModule.StartMatchmaking - CourtId: 1"), 2) << again.log;
    // One court start per launch; the next match is the app state's rematch.
    std::vector<std::string> states;
    for (const nlohmann::json& event : game.Analytics("Game_Play_Start")) {
        EXPECT_EQ(AnalyticsParameter(event, "Game_Mode"), "Blacktop");
        states.push_back(AnalyticsParameter(event, "Player_Start_State").get<std::string>());
    }
    EXPECT_EQ(states, (std::vector<std::string>{"CourtPlay", "CourtPlay", "Rematch"}));
    EXPECT_EQ(Query(game, "SELECT value FROM statistics WHERE name = 'Crown_Blacktop_1' AND account_id = " +
                              account + " ORDER BY version DESC LIMIT 1"),
              3);
}

}  // namespace
}  // namespace Tessaly::Testing
