// The daily login calendar through the built executable and its local backend: a player past
// the tutorial meets the calendar by itself on the lobby's home tab, claims day 1's coins
// (here and on the server) and the popup closes; a day later day 2 waits, the popup's hide
// closes it and the home tab's button opens it again.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

const std::string CALENDAR = std::string(POPUPS) + "DailyRewardsPopup";
const std::string CLAIM = CALENDAR + "/Panel/BtnClaim";
const std::string HIDE = CALENDAR + "/Panel/BtnHide";
const std::string HOME_BUTTON =
    "LobbyView/HomeMenuView/MainContainer/HomeMenuDailyRewardsButtonView/BtnDailyRewards";
constexpr const char* DAILY_REWARDS_FILE = "Data/Common/DailyRewards";
constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
constexpr const char* DAY_LATER = "2026-01-02T12:00:30Z";

std::vector<std::string> DayStates(const GameProcess& game) {
    std::vector<std::string> states;
    const nlohmann::json saved = game.Saved(DAILY_REWARDS_FILE);
    if (!saved.is_object()) return states;
    for (const auto& day : saved["DailyRewardsData"]["DayRewardDataList"])
        states.push_back(day.value("State", ""));
    return states;
}

int LocalCoins(const GameProcess& game) {
    const nlohmann::json saved = game.Saved("Data/Common/Currency");
    return saved.is_object() ? saved["CoinData"].value("Value", -1) : -1;
}

int DailyRewardsBarClicks(const GameProcess& game) {
    int clicks = 0;
    for (const nlohmann::json& event : game.Analytics("Menu_Button_Click"))
        clicks += AnalyticsParameter(event, "Menu_Button_Name") == "DailyRewards_Bar";
    return clicks;
}

TEST(DailyRewardsProcessTest, TheCalendarOpensByItselfPaysDayOneAndOffersDayTwoADayLater) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    game.UseShippedCalendar();

    // The calendar stands open on the home tab; its claim pays day 1's 100 coins and closes it.
    GameRun opened = game.RunHeadless("", {"--seconds", "8", "--clock", CLOCK});
    ExpectCleanRun(opened);
    EXPECT_TRUE(opened.Shows(CLAIM)) << opened.log;
    ASSERT_NE(opened.Object(CALENDAR + "/Panel/ItemContainer/DailyRewardsItemSmallUI_1"), nullptr);
    EXPECT_NE(opened.Object(CALENDAR + "/Panel/ItemContainer/DailyRewardsItemMediumUI_7"), nullptr);
    const int coins = LocalCoins(game);
    const int serverCoins = game.ServerBalances()["GO"];

    GameRun claimed =
        game.RunHeadless("8.0 tap-object " + CLAIM + "\n", {"--seconds", "12", "--clock", CLOCK});
    ExpectCleanRun(claimed);
    EXPECT_FALSE(claimed.Shows(CALENDAR)) << claimed.log;
    EXPECT_EQ(game.ServerBalances()["GO"], serverCoins + 100);
    EXPECT_EQ(LocalCoins(game), game.ServerBalances()["GO"]);
    EXPECT_GE(LocalCoins(game), coins + 100);
    std::vector<std::string> days = DayStates(game);
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days[0], "Claimed");
    EXPECT_EQ(days[1], "Locked");

    // A day later day 2 waits; the hide closes the popup, the home button opens it again.
    GameRun later = game.RunHeadless("8.0 tap-object " + HIDE + "\n9.0 tap-object " + HOME_BUTTON + "\n",
                                     {"--seconds", "11", "--clock", DAY_LATER});
    ExpectCleanRun(later);
    days = DayStates(game);
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days[1], "Available");
    EXPECT_TRUE(later.Shows(CLAIM)) << later.log;
    EXPECT_EQ(DailyRewardsBarClicks(game), 1);
}

}  // namespace
}  // namespace Tessaly::Testing
