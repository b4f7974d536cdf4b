// Free TV and the daily login calendar through the built executable and its local backend: a
// player past the tutorial finds the Free TV badge counting what the server's data offers, the
// server keeps the Free TV state, and the calendar starts on the game's clock with day 1
// waiting; a day later, with day 1 unclaimed, day 2 stays locked.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

const std::string FREE_TV_BADGE =
    std::string(MENU_BAR) + "/ContainerContent/Btn_MenuBar_FreeTv/NotificationBadge/TxtNotificationAmount";
constexpr const char* DAILY_REWARDS_FILE = "Data/Common/DailyRewards";
constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
constexpr const char* DAY_LATER = "2026-01-02T12:00:30Z";

// The server's Free TV state of the player, or null before any.
nlohmann::json ServerFreeTV(const GameProcess& game) {
    nlohmann::json state;
    sqlite3* db = nullptr;
    if (sqlite3_open(game.BackendDb().c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const char* sql = "SELECT value FROM user_data WHERE scope = 'ReadOnly' AND key = 'FreeTVRewardData'";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            state = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                          nullptr, false);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return state;
}

std::vector<std::string> DayStates(const nlohmann::json& saved) {
    std::vector<std::string> states;
    if (!saved.is_object()) return states;
    for (const auto& day : saved["DailyRewardsData"]["DayRewardDataList"])
        states.push_back(day.value("State", ""));
    return states;
}

TEST(FreeTVProcessTest, TheBadgeCountsTheServersRewardsAndTheCalendarStartsOnTheGamesClock) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    game.UseShippedCalendar();
    GameRun first = game.RunHeadless("", {"--seconds", "10", "--clock", CLOCK});
    ExpectCleanRun(first);
    const nlohmann::json* badge = first.Object(FREE_TV_BADGE);
    ASSERT_NE(badge, nullptr) << first.log;
    // The gold ladder, the card pack and the two repeatable boxes of the shipped data.
    EXPECT_EQ(badge->value("text", std::string()), "4");
    const nlohmann::json server = ServerFreeTV(game);
    ASSERT_TRUE(server.is_object()) << first.log;
    EXPECT_EQ(server["BoxRewardsData"]["RepeatableBoxRewards"].size(), 2u);
    for (const char* missing : {"FreeTVRewardManager is missing", "DailyRewardsManager is missing",
                                "FreeTVRewardDataRepository.CreateFreeTVRewardData"})
        EXPECT_FALSE(first.Logged(missing)) << missing;

    const nlohmann::json saved = game.Saved(DAILY_REWARDS_FILE);
    ASSERT_TRUE(saved.is_object()) << first.log;
    EXPECT_EQ(saved["DailyRewardsData"]["StartDate"].get<std::string>().substr(0, 16), "2026-01-01T12:00");
    const std::vector<std::string> days = DayStates(saved);
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days[0], "Available");
    EXPECT_EQ(days[1], "Locked");
    // The lobby asks for the calendar on its home tab.
    EXPECT_TRUE(first.Logged("DailyRewardsPopup")) << first.log;

    // A day later, day 1 still waiting: nothing more unlocks.
    GameRun later = game.RunHeadless("", {"--seconds", "6", "--clock", DAY_LATER});
    ExpectCleanRun(later);
    const std::vector<std::string> next = DayStates(game.Saved(DAILY_REWARDS_FILE));
    ASSERT_EQ(next.size(), 7u);
    EXPECT_EQ(next[0], "Available");
    EXPECT_EQ(next[1], "Locked");
}

}  // namespace
}  // namespace Tessaly::Testing
