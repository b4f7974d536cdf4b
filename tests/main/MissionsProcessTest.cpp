// The missions through the built executable: a match on court 1, entered from the lobby and won
// by scripted shots, counts for the first day's missions, the bottom bar's badge shows the one
// to claim, and the clock past local midnight starts the next day's group.

#include <gtest/gtest.h>

#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* SCREEN = "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/";
constexpr double SHOTS_UNTIL = 50.0;
// How much later the lobby's route starts the match than --match does.
constexpr double LOBBY_ROUTE = 30.0;
// Local 13:00 on UTC+01:00.
constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
constexpr const char* OFFSET = "60";

const nlohmann::json* Mission(const nlohmann::json& tasks, const std::string& id) {
    if (!tasks.contains("ActiveMissionDataList")) return nullptr;
    for (const auto& mission : tasks["ActiveMissionDataList"])
        if (mission.value("Id", std::string()) == id) return &mission;
    return nullptr;
}

void ExpectNoTasksSkip(const GameRun& run) {
    EXPECT_FALSE(run.Logged("TasksManager is missing")) << run.log;
    EXPECT_FALSE(run.Logged("TasksManager (tasks) is missing")) << run.log;
}

TEST(MissionsProcessTest, AWonMatchMakesTheFirstDaysMatchMissionClaimableAndTheBadgeShows) {
    using namespace LobbyPaths;
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    // From the lobby as a player goes: bar Play, 1v1, court 1's Play (the row opens on court 2
    // at level 3, a drag brings court 1 back), Done; then the scripted pulls win the match and
    // the end screen, once the game-end board is closed, leads home.
    const std::string script = std::string("10.0 tap-object ") + MENU_BAR_PLAY + "\n10.5 tap-object " +
                               ONE_VS_ONE + "\n11.0 drag 600 540 1200 540 0.4\n12.5 tap-object " +
                               COURT_ONE_PLAY + "\n24.0 tap-object " + DONE + "\n" +
                               ShotScript(SHOTS_UNTIL + LOBBY_ROUTE, 0.5 + LOBBY_ROUTE) +
                               CloseGameEndBoard(SHOTS_UNTIL + LOBBY_ROUTE) +
                               std::to_string(73.0 + LOBBY_ROUTE) + " tap-object " + SCREEN + "BtnHome\n";
    GameRun run = game.RunHeadless(script, {"--seconds", std::to_string(81.0 + LOBBY_ROUTE), "--seed", "3",
                                            "--clock", CLOCK, "--utc-offset", OFFSET});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.Logged("MatchmakingManager.StartMatchmaking - CourtId: 1")) << run.log;
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    ExpectNoTasksSkip(run);

    const nlohmann::json tasks = game.Saved("Data/Common/Tasks");
    const nlohmann::json* playOne = Mission(tasks, "play_1");
    ASSERT_NE(playOne, nullptr) << tasks.dump();
    const nlohmann::json& state = (*playOne)["State"];
    EXPECT_TRUE(state == 1 || state == "Claimable") << tasks.dump();
    EXPECT_EQ(playOne->value("CurrentValue", -1), 1);
    const nlohmann::json* score = Mission(tasks, "score_50");
    ASSERT_NE(score, nullptr) << tasks.dump();
    EXPECT_GT(score->value("CurrentValue", 0), 0) << "the match's points count";
    EXPECT_TRUE(
        run.Shows(std::string(MENU_BAR) + "/ContainerContent/Btn_MenuBar_Missions/MissionsClaimIndicator"));
}

TEST(MissionsProcessTest, TheClockPastLocalMidnightSavesTheNextDaysGroup) {
    GameProcess game;
    game.SaveTutorialComplete();
    // Local 23:59:00, then an hour later: the tick after midnight ends the first day's missions.
    GameRun run = game.RunHeadless(
        "8.0 clock 3600\n", {"--seconds", "14", "--clock", "2026-01-01T22:59:00Z", "--utc-offset", OFFSET});
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectNoTasksSkip(run);
    const nlohmann::json tasks = game.Saved("Data/Common/Tasks");
    EXPECT_EQ(Mission(tasks, "play_1"), nullptr) << "the first day's group ended: " << tasks.dump();
    ASSERT_TRUE(tasks.contains("ActiveMissionDataList")) << tasks.dump();
    EXPECT_FALSE(tasks["ActiveMissionDataList"].empty()) << tasks.dump();
    for (const auto& mission : tasks["ActiveMissionDataList"])
        EXPECT_EQ(mission.value("StartDate", std::string()).substr(0, 10), "2026-01-02") << mission.dump();
    EXPECT_TRUE(run.Logged("MissionModule.StartLoopingMissions")) << run.log;
}

}  // namespace
}  // namespace Tessaly::Testing
