// The daily passes' and the missions' screens through the built executable: a level-3 player
// past the tutorial with World Tour at 4 of 5 wins a match on court 1 from the lobby, claims
// the pass popup's tier, goes home, claims the single-match mission in the missions popup and
// opens the World Tour menu from the play area; the clock past local midnight builds the open
// missions popup again with the next day's group.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
constexpr const char* PASS_CLAIM =
    "GameView/PopupCanvas/PopupContainer/DailyPassPopup/Panel/GoClaim/BtnClaim";
constexpr const char* PASS_CONTINUE =
    "GameView/PopupCanvas/PopupContainer/DailyPassPopup/Panel/GoTapToContinue/BtnTapToContinue";
constexpr const char* WORLD_TOUR_BUTTON =
    "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/WorldTourButton/PlayAreaMenuWorldTourButtonView/"
    "BtnWorldTour";
constexpr const char* WORLD_TOUR_MENU = "LobbyView/HomeMenuView/EventsMenuView/WorldTourMenuView";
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

std::string at(double seconds, const std::string& path) {
    return std::to_string(seconds) + " tap-object " + path + "\n";
}

// World Tour (first of the shipped passes, tiers from 5 points) at `points` in its first tier,
// in the first cycle; the window starts at the first launch.
void SaveWorldTourAt(const GameProcess& game, int points) {
    nlohmann::json tiers = nlohmann::json::array();
    for (int id = 1; id <= 6; ++id)
        tiers.push_back({{"Id", id},
                         {"Value", id == 1 ? points : 0},
                         {"IsCompleted", false},
                         {"IsRewardClaimed", false}});
    const nlohmann::json file = {
        {"Version", "1.0"},
        {"DailyPassData",
         {{"UserDataList", {{{"Id", 1}, {"DailyPassType", 0}, {"TierUserDataList", tiers}}}}}}};
    std::filesystem::create_directories(game.DataDir() + "/Data/Common");
    std::ofstream(game.DataDir() + "/Data/Common/DailyPass.json") << file.dump();
}

void ExpectMainRoadComplete(const GameRun& run) {
    EXPECT_FALSE(run.Logged("TasksPopup Popup is null")) << run.log;
    EXPECT_FALSE(run.Logged("DailyPassManager is missing")) << run.log;
}

TEST(DailyPassScreensProcessTest, AWonMatchThePassPopupTheMissionsClaimAndTheWorldTourMenu) {
    using namespace LobbyPaths;
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    SaveWorldTourAt(game, 4);
    // From the lobby as a player goes: bar Play, 1v1, court 1's Play (the row opens on court 2
    // at level 3, a drag brings court 1 back), Done; the scripted pulls win the match; the pass
    // popup's claim and its tap to continue; home; the missions button, the single-match
    // mission's claim and the popup's close; bar Play and the World Tour button. The game-end
    // board is closed before the end screen.
    const double home = 107.0;
    const std::string script = std::string("10.0 tap-object ") + MENU_BAR_PLAY + "\n10.5 tap-object " +
                               ONE_VS_ONE + "\n11.0 drag 600 540 1200 540 0.4\n12.5 tap-object " +
                               COURT_ONE_PLAY + "\n24.0 tap-object " + DONE + "\n" + ShotScript(80.0, 30.5) +
                               CloseGameEndBoard(80.0) + at(99.0, PASS_CLAIM) + at(103.0, PASS_CONTINUE) +
                               at(home, std::string(SCREEN) + "BtnHome") + at(home + 8.0, MISSIONS_BUTTON) +
                               at(home + 10.0, Row("play_1") + "/ButtonContainer/Btn_Claim") +
                               at(home + 13.0, std::string(TASKS_POPUP) + "/Panel/Btn_Hide") +
                               at(home + 14.0, MENU_BAR_PLAY) + at(home + 15.5, WORLD_TOUR_BUTTON);
    GameRun run = game.RunHeadless(script, {"--seconds", std::to_string(home + 18.0), "--seed", "3",
                                            "--clock", CLOCK, "--utc-offset", OFFSET});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    ExpectCleanRun(run);
    ExpectMainRoadComplete(run);
    EXPECT_TRUE(run.Logged("PopupName: DailyPassPopup")) << run.log;

    // Both claims were paid: the pass tier's and the mission's grants, and the device holds
    // the backend's coins.
    EXPECT_TRUE(run.Logged("TasksManager.ClaimTaskRewards: TaskType: Mission - TaskSubType: PlayMatch"))
        << run.log;
    EXPECT_EQ(run.CountLogged("RewardManager.OnRequestSuccess_GrantVirtualCurrency"), 2) << run.log;
    EXPECT_FALSE(run.Shows(TASKS_POPUP)) << "closed";
    const std::map<std::string, int> server = game.ServerBalances();
    ASSERT_TRUE(server.count("GO"));
    EXPECT_EQ(game.Saved("Data/Common/Currency")["CoinData"].value("Value", -1), server.at("GO"));
    // The World Tour menu is open with its first tier claimed from the pass popup.
    ASSERT_TRUE(run.Shows(WORLD_TOUR_MENU)) << run.log;
    EXPECT_TRUE(run.Shows(std::string(WORLD_TOUR_MENU) + "/TierList/TierContainer/Tier_1/ClaimedDisplay"));
    EXPECT_TRUE(run.Shows(std::string(WORLD_TOUR_MENU) + "/TierList/TierContainer/Tier_2/LockedDisplay"));
}

// The missions popup claims a mission made claimable without a match: the data folder holds
// the first day's group with the single-match mission done.
TEST(DailyPassScreensProcessTest, TheMissionsPopupClaimsAMissionAndItsRowTurnsClaimed) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    GameRun first = game.RunHeadless("", {"--seconds", "9", "--clock", CLOCK, "--utc-offset", OFFSET});
    ASSERT_EQ(first.status, 0) << first.log;
    nlohmann::json tasks = game.Saved("Data/Common/Tasks");
    ASSERT_TRUE(tasks.contains("ActiveMissionDataList")) << tasks.dump();
    for (auto& mission : tasks["ActiveMissionDataList"])
        if (mission.value("Id", std::string()) == "play_1") {
            mission["CurrentValue"] = 1;
            mission["State"] = 1;
        }
    std::ofstream(game.DataDir() + "/Data/Common/Tasks.json") << tasks.dump();
    GameRun run =
        game.RunHeadless(at(8.0, MISSIONS_BUTTON) + at(10.0, Row("play_1") + "/ButtonContainer/Btn_Claim"),
                         {"--seconds", "14", "--clock", CLOCK, "--utc-offset", OFFSET});
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectCleanRun(run);
    ExpectMainRoadComplete(run);
    ASSERT_TRUE(run.Shows(TASKS_POPUP)) << run.log;
    EXPECT_TRUE(run.Logged("RewardManager.OnRequestSuccess_GrantVirtualCurrency")) << run.log;
    EXPECT_TRUE(run.Shows(Row("play_1") + "/ClaimedContainer"));
    EXPECT_FALSE(run.Shows(Row("play_1") + "/ButtonContainer"));
    const std::map<std::string, int> server = game.ServerBalances();
    ASSERT_TRUE(server.count("GO"));
    EXPECT_EQ(TextOf(run, std::string(LobbyPaths::TOP_BARS) + "CoinBarUI/TxtSoftCurrency/Face"),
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
