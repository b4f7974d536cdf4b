// The daily passes through the built executable: a level-3 player past the tutorial with World
// Tour at 4 of 5 in its first tier. The play area's World Tour button reads it and opens the
// World Tour screen; a match on court 1, entered from the lobby and won by scripted shots,
// completes the tier and shows "DailyPassPopup" after the end screen's popups, whose claim
// pays the tier's coins.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* WORLD_TOUR_BUTTON =
    "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/WorldTourButton/PlayAreaMenuWorldTourButtonView/"
    "BtnWorldTour";
constexpr const char* CASINO_ROYALE_BUTTON =
    "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/CasinoRoyaleButton/"
    "PlayAreaMenuCasinoRoyaleButtonView";
constexpr const char* POPUP = "GameView/PopupCanvas/PopupContainer/DailyPassPopup";
constexpr const char* ITEM =
    "GameView/PopupCanvas/PopupContainer/DailyPassPopup/Panel/ItemContainer/"
    "WorldTourDailyPassPopupItem(Clone)/";
constexpr const char* CLAIM = "GameView/PopupCanvas/PopupContainer/DailyPassPopup/Panel/GoClaim/BtnClaim";
constexpr const char* CONTINUE =
    "GameView/PopupCanvas/PopupContainer/DailyPassPopup/Panel/GoTapToContinue/BtnTapToContinue";
constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
// The shots of the lobby's route end before the end screen; its popups start by 83 s.
constexpr double SHOTS_FROM = 30.5;
constexpr double SHOTS_UNTIL = 80.0;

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

// Bar Play, 1v1, court 1 back by a drag, its Play, Done, then the scripted pulls that win and
// the game-end board's close.
std::string MatchRoute() {
    return std::string("10.0 tap-object ") + MENU_BAR_PLAY + "\n10.5 tap-object " + ONE_VS_ONE +
           "\n11.0 drag 600 540 1200 540 0.4\n12.5 tap-object " + COURT_ONE_PLAY + "\n24.0 tap-object " +
           DONE + "\n" + ShotScript(SHOTS_UNTIL, SHOTS_FROM) + CloseGameEndBoard(SHOTS_UNTIL);
}

// No skip line names the daily pass manager, its slot or its repositories.
void ExpectNoDailyPassSkip(const GameRun& run) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") != std::string::npos) {
            EXPECT_EQ(line.find("DailyPass"), std::string::npos) << line;
        }
    }
    EXPECT_FALSE(run.Logged("GetPopup: DailyPassPopup Popup is null"));
}

const nlohmann::json* WorldTourRecord(const nlohmann::json& file) {
    if (!file.contains("DailyPassData")) return nullptr;
    for (const auto& pass : file["DailyPassData"]["UserDataList"])
        if (pass.value("DailyPassType", -1) == 0) return &pass;
    return nullptr;
}

std::string ScreensOpened(const GameProcess& game) {
    std::string screens;
    for (const nlohmann::json& event : game.Analytics("Screen_Open")) {
        const nlohmann::json name = AnalyticsParameter(event, "Screen_Name");
        if (name.is_string()) screens += name.get<std::string>() + "\n";
    }
    return screens;
}

TEST(DailyPassProcessTest, ThePlayAreasWorldTourButtonReadsThePassAndOpensItsScreen) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    SaveWorldTourAt(game, 4);
    GameRun shown =
        game.RunHeadless(std::string("9.5 tap-object ") + MENU_BAR_PLAY + "\n", {"--seconds", "11"});
    ExpectCleanRun(shown);
    ASSERT_TRUE(shown.Shows(WORLD_TOUR_BUTTON)) << shown.log;
    EXPECT_FALSE(shown.Shows(CASINO_ROYALE_BUTTON)) << "Casino Royale opens at level 5";
    const nlohmann::json* progress = shown.Object(std::string(WORLD_TOUR_BUTTON) + "/TxtProgress/Face");
    const nlohmann::json* tier = shown.Object(std::string(WORLD_TOUR_BUTTON) + "/TxtTier/Face");
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(progress->value("text", std::string()), "4") << progress->dump();
    EXPECT_EQ(tier->value("text", std::string()), "5") << tier->dump();

    GameRun tapped = game.RunHeadless(
        std::string("9.5 tap-object ") + MENU_BAR_PLAY + "\n10.5 tap-object " + WORLD_TOUR_BUTTON + "\n",
        {"--seconds", "12"});
    ExpectCleanRun(tapped);
    EXPECT_FALSE(tapped.Shows("LobbyView/HomeMenuView/PlayAreaMenuView")) << "the play area gave way";
    bool reported = false;
    for (const nlohmann::json& event : game.Analytics("Menu_Button_Click"))
        reported = reported || AnalyticsParameter(event, "Menu_Button_Name") == "PlayAreaWorldTour";
    EXPECT_TRUE(reported);
    const std::string screens = ScreensOpened(game);
    EXPECT_NE(screens.find("WorldTour\n"), std::string::npos) << screens;
}

TEST(DailyPassProcessTest, AWonMatchShowsThePopupAfterTheEndScreenAndItsClaimPaysTheTier) {
    // Mid-way: the popup is up with World Tour's item, 4 of 5 now 5 of 5 plus the match.
    GameProcess shown;
    shown.SaveTutorialComplete();
    shown.SavePlayerLevel(3);
    SaveWorldTourAt(shown, 4);
    GameRun up = shown.RunHeadless(MatchRoute(), {"--seconds", "97", "--seed", "3", "--clock", CLOCK});
    ExpectCleanRun(up);
    ASSERT_TRUE(up.Logged("winner Player")) << up.log;
    ExpectNoDailyPassSkip(up);
    ASSERT_TRUE(up.Shows(POPUP)) << up.log;
    EXPECT_TRUE(up.Shows(CLAIM));
    EXPECT_FALSE(up.Shows(CONTINUE));
    const nlohmann::json* progress = up.Object(std::string(ITEM) + "TxtProgressAmount/Face");
    const nlohmann::json* coins = up.Object(std::string(ITEM) + "RewardAnimation/Coin/TxtCoinAmount/Face");
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(progress->value("text", std::string()), "+1");
    EXPECT_EQ(coins->value("text", std::string()), "+50") << "the first tier pays 50 coins";

    // The whole way: a claim tap, then a tap to continue.
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    SaveWorldTourAt(game, 4);
    const std::string script =
        MatchRoute() + "99.0 tap-object " + CLAIM + "\n103.0 tap-object " + CONTINUE + "\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "107", "--seed", "3", "--clock", CLOCK});
    ExpectCleanRun(run);
    ExpectNoDailyPassSkip(run);
    EXPECT_TRUE(run.Logged("PopupName: DailyPassPopup")) << run.log;
    EXPECT_FALSE(run.Shows(POPUP)) << "tap to continue closed it";
    EXPECT_TRUE(run.Logged("InventoryVCAction_GrantVirtualCurrency: OnRequest_Success")) << run.log;
    const nlohmann::json file = game.Saved("Data/Common/DailyPass");
    const nlohmann::json* worldTour = WorldTourRecord(file);
    ASSERT_NE(worldTour, nullptr) << file.dump();
    const nlohmann::json& first = (*worldTour)["TierUserDataList"][0];
    EXPECT_TRUE(first.value("IsCompleted", false)) << file.dump();
    EXPECT_TRUE(first.value("IsRewardClaimed", false)) << file.dump();
    const int deviceCoins = game.Saved("Data/Common/Currency")["CoinData"].value("Value", -1);
    EXPECT_EQ(deviceCoins, game.ServerBalances()["GO"]);
    // The same match without the claim left 50 coins fewer.
    EXPECT_EQ(deviceCoins, shown.ServerBalances()["GO"] + 50);
}

}  // namespace
}  // namespace Tessaly::Testing
