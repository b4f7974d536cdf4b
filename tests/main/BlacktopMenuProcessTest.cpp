// The Blacktop screens through the built executable: a level-6 player with 1000 coins early in
// a Blacktop week opens the play area, taps the Blacktop button (its one-time unlock played a
// moment before), which initialises Blacktop on the local backend and opens the Blacktop menu
// with one card per court: court 1 open to enter, courts 2 and 3 locked at levels 10 and 14.
// Court 1's Enter opens the entry panel, whose Enter pays the 300-coin fee on the server and
// opens the court info panel over court 1's leaderboard; its Play leads to the match.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

// Tuesday 2026-01-06 10:00Z; the week's period began on Monday 00:00Z.
constexpr const char* CLOCK = "2026-01-06T10:00:00Z";
constexpr const char* BUTTON =
    "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/PlayAreaMenuBlacktopButtonView/BtnBlacktop";
constexpr const char* MENU = "LobbyView/HomeMenuView/PlayAreaMenuView/BlacktopMenuView";
const std::string CARDS = std::string(MENU) + "/ScrollRectCourt/CourtContainer/";
constexpr const char* END_SCREEN = "GameView/GameEndView/ResultScreen/GameEndScreenBlacktopView/";
// From the court info's Play at 17 s the match begins by 47.5 s; the flicks stop before its end.
constexpr double SHOTS_FROM = 47.5;
constexpr double SHOTS_UNTIL = 88.0;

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

TEST(BlacktopMenuProcessTest, TheBlacktopButtonOpensTheMenuWithOneCardPerCourt) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    game.SavePlayerLevel(6);
    // The first launch makes the account; then 1000 coins on both sides.
    const GameRun install = game.RunHeadless("", {"--seconds", "3", "--clock", CLOCK});
    ASSERT_EQ(install.status, 0) << install.log;
    const std::string account = GameProcess::PLAYER_ACCOUNT;
    ASSERT_TRUE(game.ExecuteOnBackend(
        "UPDATE currencies SET balance = 1000 WHERE code = 'GO' AND account_id = " + account + ";"));
    const std::string select = "SELECT balance FROM currencies WHERE code = 'GO' AND account_id = " + account;
    ASSERT_EQ(Query(game, select), 1000);

    const std::string enter = CARDS + "Blacktop_Court_1/AvailableUI/BtnEnter";
    const std::string pay = std::string(MENU) + "/BlacktopEntryView/Panel/BtnEnter";
    const std::string script = std::string("9.5 tap-object ") + MENU_BAR_PLAY + "\n11.5 tap-object " +
                               BUTTON + "\n13.5 tap-object " + enter + "\n14.5 tap-object " + pay + "\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "17", "--clock", CLOCK});
    ExpectCleanRun(run);
    ASSERT_TRUE(run.Logged(std::string("tap-object ") + BUTTON)) << run.log;
    ASSERT_TRUE(run.Shows(MENU)) << run.log;
    EXPECT_FALSE(run.Shows("LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer"));
    for (const char* id : {"1", "2", "3"}) EXPECT_TRUE(run.Shows(CARDS + "Blacktop_Court_" + id)) << id;
    EXPECT_TRUE(run.Shows(CARDS + "Blacktop_Court_1/ActiveUI")) << "court 1 entered";
    EXPECT_TRUE(run.Shows(CARDS + "Blacktop_Court_2/LockedUI"));
    EXPECT_EQ(Text(run, CARDS + "Blacktop_Court_2/LockedUI/BtnLocked/TxtUnlockInfo/Text"), "OPENS AT LVL 10");
    EXPECT_EQ(Text(run, CARDS + "Blacktop_Court_3/LockedUI/BtnLocked/TxtUnlockInfo/Text"), "OPENS AT LVL 14");
    EXPECT_NE(Text(run, std::string(MENU) + "/TxtTimeLeft/Text"), "Finished!");

    int blacktopClicks = 0;
    for (const nlohmann::json& event : game.Analytics("Menu_Button_Click"))
        blacktopClicks += AnalyticsParameter(event, "Menu_Button_Name") == "Blacktop";
    EXPECT_EQ(blacktopClicks, 1);
    // The button's unlock animation played at this first show at the level, and is kept.
    bool played = false;
    for (const auto& entry :
         game.Saved("Data/Common/MenuState").value("MenuStateInfoDataList", nlohmann::json::array()))
        if (entry.value("Id", std::string()) == "BlacktopButton")
            played = entry.value("DidUnlockAnimationPlay", false);
    EXPECT_TRUE(played);

    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") == std::string::npos) continue;
        for (const char* part : {"BlacktopManager", "BlacktopMVCs", "BlacktopMenuController is missing"})
            EXPECT_EQ(line.find(part), std::string::npos) << line;
    }
    // The entry panel paid the fee and closed; the court info panel shows court 1's board.
    ASSERT_TRUE(run.Logged("tap-object " + pay)) << run.log;
    EXPECT_EQ(Query(game, select), 700);
    EXPECT_FALSE(run.Shows(std::string(MENU) + "/BlacktopEntryView"));
    EXPECT_TRUE(run.Shows(std::string(MENU) + "/BlacktopCourtInfoView")) << run.log;
    EXPECT_TRUE(run.Logged("RequestTotalLeaderboard: (Name: Crown_Blacktop_1,")) << run.log;
    const std::string board =
        std::string(MENU) + "/BlacktopCourtInfoView/Panel/TableArea/Table/LeaderboardEntityPanelView";
    EXPECT_TRUE(run.Shows(board)) << "court 1's board, answered by the local backend";
    // The computer players lead the new board: the player's row, scrolled to, is the last, under
    // theirs.
    const std::string rows = board + "/ScrollRect/Viewport/Content/";
    EXPECT_TRUE(run.Shows(rows + "LeaderboardEntity_41")) << run.log;
    EXPECT_TRUE(run.Shows(rows + "LeaderboardEntity_40")) << "a computer player right above";
    EXPECT_EQ(Text(run, rows + "LeaderboardEntity_40/PlacementContainer/TxtPlacement/Face"), "40");
}

// The same player enters court 1 and plays it from the court info's Play: the matchmaking
// finds a computer player, the flicks win the match, the game-end board of court 1's crowns
// comes first and its close leads to the Blacktop end screen.
TEST(BlacktopMenuProcessTest, TheCourtInfosPlayLeadsToAWonMatchTheCourtsBoardAndTheBlacktopEndScreen) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    game.SavePlayerLevel(6);
    const GameRun install = game.RunHeadless("", {"--seconds", "3", "--clock", CLOCK});
    ASSERT_EQ(install.status, 0) << install.log;
    ASSERT_TRUE(
        game.ExecuteOnBackend("UPDATE currencies SET balance = 1000 WHERE code = 'GO' AND account_id = " +
                              std::string(GameProcess::PLAYER_ACCOUNT) + ";"));
    const std::string enter = CARDS + "Blacktop_Court_1/AvailableUI/BtnEnter";
    const std::string pay = std::string(MENU) + "/BlacktopEntryView/Panel/BtnEnter";
    const std::string play = std::string(MENU) + "/BlacktopCourtInfoView/Panel/GoActiveState/BtnPlay";
    const std::string script = std::string("9.5 tap-object ") + MENU_BAR_PLAY + "\n11.5 tap-object " +
                               BUTTON + "\n13.5 tap-object " + enter + "\n14.5 tap-object " + pay +
                               "\n17.0 tap-object " + play + "\n" + ShotScript(SHOTS_UNTIL, SHOTS_FROM) +
                               CloseGameEndBoard(SHOTS_UNTIL);
    GameRun run = game.RunHeadless(script, {"--seconds", "110", "--clock", CLOCK});
    ExpectCleanRun(run);
    EXPECT_TRUE(run.Logged("BlacktopMatchmakingModule.StartMatchmaking - CourtId: 1")) << run.log;
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    EXPECT_TRUE(run.Logged("tap-when-shown: shown")) << "the board came first and was closed";
    EXPECT_FALSE(run.Shows("GameView/PopupCanvas/PopupContainer/GameEndLeaderboardResultsPopup/Panel"));
    EXPECT_TRUE(run.Shows(std::string(END_SCREEN) + "BtnNextMatch")) << run.log;
    EXPECT_TRUE(run.Shows(std::string(END_SCREEN) + "BtnHome"));
    EXPECT_EQ(Query(game, "SELECT value FROM statistics WHERE name = 'Crown_Blacktop_1' AND account_id = " +
                              std::string(GameProcess::PLAYER_ACCOUNT) + " ORDER BY version DESC LIMIT 1"),
              3)
        << "the win's crowns on court 1's board";
}
}  // namespace
}  // namespace Tessaly::Testing
