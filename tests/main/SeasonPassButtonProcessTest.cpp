// The season pass screens through the built executable: below the unlock level the home season
// pass button wears its locked look; at the level, with two tiers of season XP waiting on the
// backend, the lobby opens "SeasonPassReminderPopup", whose claim takes Home to its season pass
// screen; on the next launch the button, unlocked by its one-time animation, does the same and
// says so to analytics.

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

constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
const std::string REMINDER = std::string(POPUPS) + "SeasonPassReminderPopup";
constexpr const char* MAIN_SCREEN = "LobbyView/HomeMenuView/MainContainer";
constexpr const char* SEASON_PASS_MENU = "LobbyView/HomeMenuView/SeasonPassMenuView";
constexpr const char* BUTTON = "LobbyView/HomeMenuView/MainContainer/HomeMenuSeasonPassButtonView";
const std::string BUTTON_PRESS = std::string(BUTTON) + "/BtnSeasonPass";
const std::string BUTTON_CAPTION = std::string(BUTTON) + "/BtnSeasonPass/LockedStateContainer/TxtTitle/Text";

// Tiers 1 and 2 of the shipped season (110 and 120 XP) complete on the player's backend record,
// as earlier matches would have left them.
bool SeedSeasonXp(const GameProcess& game) {
    const std::string account = "(SELECT MIN(account_id) FROM logins WHERE kind = 'CustomId')";
    const std::string sql = "INSERT OR REPLACE INTO season_pass_tiers (account_id, tier_id, xp) VALUES (" +
                            account + ", 1, 110), (" + account + ", 2, 120);";
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(game.BackendDb().c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// No skip line names the home season pass button.
void ExpectTheButtonBuilt(const GameRun& run) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" is missing, skipped") != std::string::npos)
            EXPECT_EQ(line.find("HomeMenuSeasonPassButtonController"), std::string::npos) << line;
}

bool Gradient(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr && object->value("gradient", false);
}

TEST(SeasonPassButtonProcessTest, TheReminderAndTheHomeButtonOpenTheSeasonPassScreen) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(2);
    GameRun locked = game.RunHeadless("", {"--seconds", "12", "--clock", CLOCK});
    ExpectCleanRun(locked);
    ExpectTheButtonBuilt(locked);
    ASSERT_TRUE(locked.Shows(BUTTON)) << locked.log;
    EXPECT_TRUE(Gradient(locked, BUTTON_CAPTION)) << "below the unlock level the caption is shaded";
    EXPECT_FALSE(locked.Shows(REMINDER)) << "no reminder below the unlock level";

    ASSERT_TRUE(SeedSeasonXp(game));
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
}

}  // namespace
}  // namespace Tessaly::Testing
