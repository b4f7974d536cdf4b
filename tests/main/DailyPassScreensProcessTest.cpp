// The daily passes' and the missions' screens through the built executable: a level-3 player
// past the tutorial wins a match on court 1 from the lobby, goes home, opens the missions from
// the menu bar and claims the single-match mission; the clock past local midnight builds the
// open missions popup again with the next day's group.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* SCREEN = "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/";
constexpr const char* MISSIONS_BUTTON =
    "LobbyView/MenuBarUIContainer/MenuBarUI/ContainerContent/Btn_MenuBar_Missions";
constexpr const char* TASKS_POPUP = "LobbyView/PopupCanvas/PopupContainer/TasksPopup";
constexpr const char* ROWS = "LobbyView/PopupCanvas/PopupContainer/TasksPopup/Panel/ContentContainer/";
constexpr double SHOTS_UNTIL = 50.0;
// How much later the lobby's route starts the match than --match does.
constexpr double LOBBY_ROUTE = 30.0;
// Local 13:00 on UTC+01:00.
constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
constexpr const char* OFFSET = "60";

std::string Row(const std::string& id) {
    return std::string(ROWS) + "Mission_" + id;
}

std::string TextOf(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string();
}

bool Claimed(const nlohmann::json& tasks, const std::string& id) {
    for (const auto& mission : tasks.value("ActiveMissionDataList", nlohmann::json::array()))
        if (mission.value("Id", std::string()) == id)
            return mission["State"] == 2 || mission["State"] == "Claimed";
    return false;
}

void ExpectMainRoadComplete(const GameRun& run) {
    EXPECT_FALSE(run.Logged("TasksPopup Popup is null")) << run.log;
    EXPECT_FALSE(run.Logged("DailyPassManager is missing")) << run.log;
}

TEST(DailyPassScreensProcessTest, AfterAWonMatchTheMissionsPopupClaimsTheSingleMatchMission) {
    using namespace LobbyPaths;
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    // From the lobby as a player goes: bar Play, 1v1, court 1's Play (the row opens on court 2
    // at level 3, a drag brings court 1 back), Done; the scripted pulls win the match and the
    // end screen leads home; there the missions button, then the row's claim.
    const double home = 68.0 + LOBBY_ROUTE;
    const std::string script =
        std::string("10.0 tap-object ") + MENU_BAR_PLAY + "\n10.5 tap-object " + ONE_VS_ONE +
        "\n11.0 drag 600 540 1200 540 0.4\n12.5 tap-object " + COURT_ONE_PLAY + "\n24.0 tap-object " + DONE +
        "\n" + ShotScript(SHOTS_UNTIL + LOBBY_ROUTE, 0.5 + LOBBY_ROUTE) + std::to_string(home) +
        " tap-object " + SCREEN + "BtnHome\n" + std::to_string(home + 6.0) + " tap-object " +
        MISSIONS_BUTTON + "\n" + std::to_string(home + 8.0) + " tap-object " + Row("play_1") +
        "/ButtonContainer/Btn_Claim\n";
    GameRun run = game.RunHeadless(script, {"--seconds", std::to_string(home + 12.0), "--seed", "3",
                                            "--clock", CLOCK, "--utc-offset", OFFSET});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    ExpectCleanRun(run);
    ExpectMainRoadComplete(run);

    ASSERT_TRUE(run.Shows(TASKS_POPUP)) << run.log;
    EXPECT_TRUE(Claimed(game.Saved("Data/Common/Tasks"), "play_1")) << game.Saved("Data/Common/Tasks").dump();
    EXPECT_TRUE(run.Shows(Row("play_1") + "/ClaimedContainer"));
    EXPECT_FALSE(run.Shows(Row("play_1") + "/ButtonContainer"));
    const std::map<std::string, int> server = game.ServerBalances();
    ASSERT_TRUE(server.count("GO"));
    EXPECT_EQ(TextOf(run, std::string(TOP_BARS) + "CoinBarUI/TxtSoftCurrency/Face"),
              std::to_string(server.at("GO")));
}

TEST(DailyPassScreensProcessTest, TheClockPastLocalMidnightRebuildsTheOpenMissionsPopup) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    // Local 23:59:00: the popup opens on the first day's group; an hour later its rows are the next day's.
    GameRun run =
        game.RunHeadless(std::string("8.0 tap-object ") + MISSIONS_BUTTON + "\n10.0 clock 3600\n",
                         {"--seconds", "14", "--clock", "2026-01-01T22:59:00Z", "--utc-offset", OFFSET});
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectCleanRun(run);
    ExpectMainRoadComplete(run);
    ASSERT_TRUE(run.Shows(TASKS_POPUP)) << run.log;
    EXPECT_TRUE(run.Logged("MissionModule.StartLoopingMissions")) << run.log;
    EXPECT_FALSE(run.Shows(Row("play_1"))) << "the first day's rows are gone";
    const nlohmann::json tasks = game.Saved("Data/Common/Tasks");
    ASSERT_TRUE(tasks.contains("ActiveMissionDataList")) << tasks.dump();
    ASSERT_FALSE(tasks["ActiveMissionDataList"].empty());
    for (const auto& mission : tasks["ActiveMissionDataList"])
        EXPECT_TRUE(run.Shows(Row(mission.value("Id", std::string())))) << mission.dump();
}

}  // namespace
}  // namespace Tessaly::Testing
