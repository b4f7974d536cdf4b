// The leaderboards through the built executable and its local backend: the launch reads the
// "Ring" board, the leaderboard manager the "Crown" board, and both are saved in the player's
// "Leaderboard" file with the computer players' rows and the player's own.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* LEADERBOARD_FILE = "Data/Common/Leaderboard";

const nlohmann::json* Board(const nlohmann::json& saved, const std::string& name) {
    if (!saved.is_object() || !saved["LeaderboardList"].is_array()) return nullptr;
    for (const nlohmann::json& board : saved["LeaderboardList"])
        if (board.value("LeaderboardName", "") == name) return &board;
    return nullptr;
}

TEST(LeaderboardsProcessTest, ARunSavesTheRingAndCrownBoardsWithTheirRows) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    GameRun run =
        game.RunHeadless("", {"--clock", "2026-01-07T10:00:00Z", "--utc-offset", "60", "--seconds", "8"});
    ExpectCleanRun(run);
    for (const char* part :
         {"LeaderboardDataProcessor", "LeaderboardManager", "LeaderboardHelper", "Leaderboard"})
        EXPECT_FALSE(run.Logged(std::string(": ") + part + " is missing")) << part << "\n" << run.log;

    const nlohmann::json saved = game.Saved(LEADERBOARD_FILE);
    for (const char* name : {"Ring", "Crown"}) {
        SCOPED_TRACE(name);
        const nlohmann::json* board = Board(saved, name);
        ASSERT_NE(board, nullptr) << saved.dump();
        EXPECT_EQ((*board)["LeaderboardEntryDataList"].size(), 40u) << "the computer players";
        EXPECT_FALSE((*board)["LeaderboardAroundPlayerEntryDataList"].empty());
        EXPECT_EQ((*board)["Version"], 0);
        EXPECT_FALSE((*board)["NextResetDate"].is_null()) << "Monday 12 January";
        EXPECT_GT((*board)["LeaderboardEntryDataList"][0]["StatValue"].get<int>(), 0);
    }
    EXPECT_EQ(run.CountLogged("[LeaderboardDataProcessor] - OnRequestSuccess_GetLeaderboardAroundPlayer"), 1)
        << run.log;
}

}  // namespace
}  // namespace Tessaly::Testing
