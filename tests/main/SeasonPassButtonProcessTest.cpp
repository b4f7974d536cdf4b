// The season pass screens through the built executable: below the unlock level the home season
// pass button wears its locked look; at the level, with two tiers of season XP waiting on the
// backend, the lobby opens "SeasonPassReminderPopup", whose claim takes Home to its season pass
// screen; on the next launch the button, unlocked by its one-time animation, does the same and
// says so to analytics.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
const std::string REMINDER = std::string(POPUPS) + "SeasonPassReminderPopup";
constexpr const char* MAIN_SCREEN = "LobbyView/HomeMenuView/MainContainer";
constexpr const char* SEASON_PASS_MENU = "LobbyView/HomeMenuView/SeasonPassMenuView";
constexpr const char* BUTTON = "LobbyView/HomeMenuView/MainContainer/HomeMenuSeasonPassButtonView";
const std::string BUTTON_PRESS = std::string(BUTTON) + "/BtnSeasonPass";
const std::string BUTTON_CAPTION = std::string(BUTTON) + "/BtnSeasonPass/LockedStateContainer/TxtTitle/Text";

// No skip line names the home season pass button.
void ExpectTheButtonBuilt(const GameRun& run) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") != std::string::npos) {
            EXPECT_EQ(line.find("HomeMenuSeasonPassButtonController"), std::string::npos) << line;
        }
    }
}

bool Gradient(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr && object->value("gradient", false);
}

TEST(SeasonPassButtonProcessTest, TheReminderAndTheHomeButtonOpenTheSeasonPassScreen) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);  // the offers stay out of the way over four launches
    game.SavePlayerLevel(2);
    GameRun locked = game.RunHeadless("", {"--seconds", "12", "--clock", CLOCK});
    ExpectCleanRun(locked);
    ExpectTheButtonBuilt(locked);
    ASSERT_TRUE(locked.Shows(BUTTON)) << locked.log;
    EXPECT_TRUE(Gradient(locked, BUTTON_CAPTION)) << "below the unlock level the caption is shaded";
    EXPECT_FALSE(locked.Shows(REMINDER)) << "no reminder below the unlock level";

    // Tiers 1 and 2 of the shipped season (110 and 120 XP) complete, as earlier matches would
    // have left them.
    ASSERT_TRUE(game.SaveServerSeasonXp({{1, 110}, {2, 120}}));
    game.SavePlayerLevel(3);
    const std::string claim = "11.0 tap-object " + REMINDER + "/Panel/BtnClaim\n";
    GameRun reminded = game.RunHeadless(claim, {"--seconds", "14", "--clock", CLOCK});
    ExpectCleanRun(reminded);
    ExpectTheButtonBuilt(reminded);
    ASSERT_TRUE(reminded.Logged("tap-object " + REMINDER + "/Panel/BtnClaim")) << reminded.log;
    EXPECT_FALSE(reminded.Shows(REMINDER));
    EXPECT_FALSE(reminded.Shows(MAIN_SCREEN)) << "Home left its main screen for the season pass";
    EXPECT_TRUE(reminded.Shows(SEASON_PASS_MENU)) << reminded.log;
    // The button was shown unlocked under the reminder: its animation played and is kept.
    const nlohmann::json menuState = game.Saved("Data/Common/MenuState");
    bool played = false;
    for (const auto& entry : menuState.value("MenuStateInfoDataList", nlohmann::json::array()))
        if (entry.value("Id", std::string()) == "SeasonPassButton")
            played = entry.value("DidUnlockAnimationPlay", false);
    EXPECT_TRUE(played) << menuState.dump();

    const std::string press =
        "11.0 tap-object " + REMINDER + "/Panel/BtnClose\n12.0 tap-object " + BUTTON_PRESS + "\n";
    GameRun pressed = game.RunHeadless(press, {"--seconds", "14", "--clock", CLOCK});
    ExpectCleanRun(pressed);
    ExpectTheButtonBuilt(pressed);
    ASSERT_TRUE(pressed.Logged("tap-object " + BUTTON_PRESS)) << pressed.log;
    EXPECT_FALSE(pressed.Shows(MAIN_SCREEN)) << "the button took Home to the season pass";
    EXPECT_TRUE(pressed.Shows(SEASON_PASS_MENU)) << pressed.log;
    bool sent = false;
    for (const nlohmann::json& event : game.Analytics("Menu_Button_Click"))
        sent = sent || AnalyticsParameter(event, "Menu_Button_Name") == "Season_Pass";
    EXPECT_TRUE(sent);

    // Once more the reminder leads to the menu, where tier 1's coins and tier 2's cards are
    // claimed, the cards through the card reward popup (a tap anywhere shows the next card);
    // the list opens at tier 3, so a drag brings the first tiers back.
    const std::string tiers = std::string(SEASON_PASS_MENU) + "/SeasonPassTierView/TierEntityContainer/";
    auto freeClaim = [&tiers](int tier) {
        return tiers + "SeasonPassTierEntityView_" + std::to_string(tier) +
               "/FreePassContainer/SeasonPass_Free_SingleRewardContainer/GoStateAvailable/BtnClaim";
    };
    const std::string cards = std::string(POPUPS) + "SeasonPassCardRewardPopup";
    const std::string claims = "11.0 tap-object " + REMINDER +
                               "/Panel/BtnClaim\n12.5 drag 300 540 1700 540 0.4\n13.5 tap-object " +
                               freeClaim(1) + "\n16.0 tap-object " + freeClaim(2) +
                               "\n19.0 tap 960 900\n19.5 tap 960 900\n20.0 tap 960 900\n21.0 tap-object " +
                               cards + "/Panel/BtnClaim\n";
    GameRun claimed = game.RunHeadless(claims, {"--seconds", "24", "--clock", CLOCK});
    ExpectCleanRun(claimed);
    ExpectTheButtonBuilt(claimed);
    EXPECT_TRUE(claimed.Logged("tap-object " + cards + "/Panel/BtnClaim")) << claimed.log;
    EXPECT_FALSE(claimed.Shows(cards));
    const nlohmann::json pass = game.Saved("Data/Common/SeasonPass");
    int claimedTiers = 0;
    for (const auto& tier : pass["SeasonPassUserData"].value("TierUserDataList", nlohmann::json::array())) {
        const nlohmann::json state = tier["FreeRewardUserData"]["State"];
        if (tier.value("Id", 0) <= 2) claimedTiers += (state == 1 || state == "Claimed") ? 1 : 0;
    }
    EXPECT_EQ(claimedTiers, 2) << pass.dump();
    const nlohmann::json currency = game.Saved("Data/Common/Currency");
    const std::map<std::string, int> server = game.ServerBalances();
    ASSERT_TRUE(server.contains("GO"));
    EXPECT_EQ(currency["CoinData"].value("Value", -1), server.at("GO")) << "the coins are the server's";
}

}  // namespace
}  // namespace Tessaly::Testing
