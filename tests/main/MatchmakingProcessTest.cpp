// A normal-mode match through the built executable, from the entry to the end-match reply: the
// tutorial saved complete, --match 1 enters through the backend (fee taken), the player wins
// by scripted shots against the idle opponent, and the backend's database and the analytics
// file hold what the match brought.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

// One column of the first row of a query on the run's backend database; "" without a row.
std::string QueryOne(const GameProcess& game, const std::string& sql) {
    std::string value;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(game.BackendDb().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            if (text != nullptr) value = text;
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
}

constexpr const char* PLAYER = GameProcess::PLAYER_ACCOUNT;

// The analytics events the run logged, by name, in order.
std::vector<std::string> EventNames(const GameProcess& game) {
    std::vector<std::string> names;
    for (const nlohmann::json& event : game.Analytics()) names.push_back(event.value("name", std::string()));
    return names;
}

TEST(MatchmakingProcessTest, AWonMatchOnCourtOnePaysTheServerOnceAndGivesATimedBox) {
    GameProcess game;
    game.SaveTutorialComplete();
    GameRun run = game.RunHeadless(ShotScript(120.0), {"--match", "1", "--seconds", "120"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    EXPECT_TRUE(run.Logged(
        "MatchmakingManager.OnRequestSuccess_MatchmakingAction_EndMatch - CurrentAppScene: 04-Game"))
        << run.log;

    EXPECT_EQ(
        QueryOne(game,
                 std::string("SELECT balance FROM currencies WHERE code = 'GO' AND account_id = ") + PLAYER),
        std::to_string(500 - 25 + 50));
    for (const char* statistic : {"Crown", "Ring"})
        EXPECT_EQ(QueryOne(game, std::string("SELECT value FROM statistics WHERE name = '") + statistic +
                                     "' AND account_id = " + PLAYER),
                  "1")
            << statistic;
    EXPECT_EQ(
        QueryOne(game, std::string("SELECT COUNT(*) FROM items i JOIN item_data d ON d.item = i.id "
                                   "WHERE d.key = 'BoxType' AND d.value = 'Timed' AND i.account_id = ") +
                           PLAYER),
        "1");
    EXPECT_EQ(QueryOne(game, std::string("SELECT COUNT(*) FROM items i JOIN item_data d ON d.item = i.id "
                                         "WHERE d.key = 'CourtId' AND d.value = '1' AND i.account_id = ") +
                                 PLAYER),
              "1");

    std::vector<std::string> match;
    for (const std::string& name : EventNames(game))
        if (name == "Game_Play_Start" || name == "Game_Play_End_Pt_Shot" || name == "Game_Play_End" ||
            name == "Box_Gained")
            match.push_back(name);
    EXPECT_EQ(match, (std::vector<std::string>{"Game_Play_Start", "Game_Play_End_Pt_Shot", "Game_Play_End",
                                               "Box_Gained"}));
    const std::string analytics = ReadFile(game.DataDir() + "/Analytics.jsonl");
    EXPECT_NE(analytics.find(R"({"name":"Game_End_Status","value":"Win"})"), std::string::npos);

    // The reply's inventory filled the box slots, the box just won in the last one.
    const nlohmann::json boxes =
        nlohmann::json::parse(ReadFile(game.DataDir() + "/Data/Common/Box.json"), nullptr, false);
    ASSERT_FALSE(boxes.is_discarded());
    ASSERT_FALSE(boxes.value("TimedBoxDataList", nlohmann::json::array()).empty()) << boxes.dump();
    const nlohmann::json& won = boxes["TimedBoxDataList"].back();
    EXPECT_EQ(won.value("CourtId", ""), "1");
    EXPECT_EQ(
        won.value("ItemInstanceId", ""),
        QueryOne(game, std::string("SELECT i.instance_id FROM items i JOIN item_data d ON d.item = i.id "
                                   "WHERE d.key = 'BoxType' AND d.value = 'Timed' AND i.account_id = ") +
                           PLAYER));
}

}  // namespace
}  // namespace Tessaly::Testing
