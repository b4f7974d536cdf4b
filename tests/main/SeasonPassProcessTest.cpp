// The passes through the built executable: a match on court 1, entered from the lobby and won
// by scripted shots, fills the season pass on the backend and in the player's file, shows the
// end screen's season pass bar and counts a World Tour point; the clock past the season's
// claim-only time starts the season pass over on both sides.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* SCREEN = "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/";
constexpr const char* SEASON_PASS_BAR = "GameEndHudSeasonPassBarUI";
constexpr double SHOTS_UNTIL = 50.0;
// How much later the lobby's route starts the match than --match does.
constexpr double LOBBY_ROUTE = 30.0;
constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
// Court 1's season XP of a win.
constexpr int COURT_ONE_XP = 40;

std::int64_t UnixMs(const std::string& iso) {
    std::optional<Platform::DateTime> parsed = Platform::DateTime::ParseIso8601(iso);
    return parsed ? parsed->ToUnixMs() : 0;
}

// The shipped season the clock falls in (StartDate <= clock < EndDate), or null.
nlohmann::json ShippedSeasonAt(std::int64_t ms) {
    const nlohmann::json config =
        nlohmann::json::parse(ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() +
                                       "/backend/TitleData/SeasonPassConfig_v4.json"),
                              nullptr, false);
    if (!config.is_object()) return nullptr;
    for (const auto& season : config.value("SeasonPassConfigList", nlohmann::json::array()))
        if (UnixMs(season.value("StartDate", "")) <= ms && ms < UnixMs(season.value("EndDate", "")))
            return season;
    return nullptr;
}

// The backend's season pass of the game's player: its season and the XP of all its tiers
// (-1 each without a record).
struct ServerSeasonPass {
    std::int64_t SeasonId = -1;
    std::int64_t Xp = -1;
};
ServerSeasonPass ServerSeason(const GameProcess& game) {
    ServerSeasonPass pass;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(game.BackendDb().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const std::string sql =
            std::string(
                "SELECT season_id, (SELECT COALESCE(SUM(xp), 0) FROM season_pass_tiers t WHERE "
                "t.account_id = s.account_id) FROM season_pass s WHERE account_id = ") +
            GameProcess::PLAYER_ACCOUNT;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            pass.SeasonId = sqlite3_column_int64(statement, 0);
            pass.Xp = sqlite3_column_int64(statement, 1);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return pass;
}

// The device's season record: its season and the XP of all its tiers (-1 each without one).
ServerSeasonPass DeviceSeason(const GameProcess& game) {
    ServerSeasonPass pass;
    const nlohmann::json file = game.Saved("Data/Common/SeasonPass");
    if (!file.contains("SeasonPassUserData") || !file["SeasonPassUserData"].is_object()) return pass;
    const nlohmann::json& record = file["SeasonPassUserData"];
    pass.SeasonId = record.value("Id", -1);
    pass.Xp = 0;
    for (const auto& tier : record.value("TierUserDataList", nlohmann::json::array()))
        pass.Xp += tier.value("Xp", 0);
    return pass;
}

// The World Tour pass's points in the player's file (-1 without its record).
int WorldTourPoints(const GameProcess& game) {
    const nlohmann::json file = game.Saved("Data/Common/DailyPass");
    if (!file.contains("DailyPassData")) return -1;
    for (const auto& pass : file["DailyPassData"].value("UserDataList", nlohmann::json::array())) {
        const nlohmann::json& type = pass["DailyPassType"];
        if (!(type == 0 || type == "WorldTour")) continue;
        int points = 0;
        for (const auto& tier : pass.value("TierUserDataList", nlohmann::json::array()))
            points += tier.value("Value", 0);
        return points;
    }
    return -1;
}

// No skip line names a pass manager, its slot or its repositories. A skip line is
// "[Owner] - Step: A, B (what) is missing, skipped"; its names are compared whole.
void ExpectNoPassSkip(const GameRun& run) {
    const std::set<std::string> passes = {"SeasonPass",
                                          "DailyPass",
                                          "SeasonPassManager",
                                          "DailyPassManager",
                                          "SeasonPassDataRepository",
                                          "SeasonPassConfigDataRepository",
                                          "DailyPassDataRepository",
                                          "DailyPassConfigDataRepository",
                                          "DailyPassAnimationDataRepository"};
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t end = line.find(" is missing, skipped");
        const std::size_t owner = line.find("] - ");
        if (end == std::string::npos || owner == std::string::npos || owner > end) continue;
        const std::size_t step = line.find(": ", owner);
        if (step == std::string::npos || step > end) continue;
        std::istringstream names(line.substr(step + 2, end - step - 2));
        for (std::string name; std::getline(names, name, ',');) {
            name.erase(0, name.find_first_not_of(' '));
            name = name.substr(0, name.find(' '));
            EXPECT_FALSE(passes.contains(name)) << line;
        }
    }
}

// The first object of the dumped tree named `name` under `object`, or null.
const nlohmann::json* Named(const nlohmann::json& object, const std::string& name) {
    if (object.value("name", std::string()) == name) return &object;
    // The children in place: value() would copy them, and the pointer found would dangle.
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return nullptr;
    for (const auto& child : *children)
        if (const nlohmann::json* found = Named(child, name)) return found;
    return nullptr;
}
bool ShowsNamed(const GameRun& run, const std::string& name) {
    for (const auto& scene : run.tree.value("scenes", nlohmann::json::array()))
        for (const auto& root : scene.value("objects", nlohmann::json::array()))
            if (const nlohmann::json* found = Named(root, name))
                if (found->value("activeInHierarchy", false)) return true;
    return false;
}

TEST(SeasonPassProcessTest, AWonMatchFillsTheSeasonOnBothSidesAndTheClockPastItsEndStartsItOver) {
    using namespace LobbyPaths;
    const nlohmann::json season = ShippedSeasonAt(UnixMs(CLOCK));
    ASSERT_TRUE(season.is_object()) << "no shipped season holds " << CLOCK;
    ASSERT_FALSE(season["TierDataList"].empty());

    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    // As in the missions' test: bar Play, 1v1, court 1 back by a drag, its Play, Done; the
    // scripted pulls win; the game-end board is closed; the end screen is dumped before it
    // leads home.
    const double endScreen = 71.0 + LOBBY_ROUTE;
    const std::string script = std::string("10.0 tap-object ") + MENU_BAR_PLAY + "\n10.5 tap-object " +
                               ONE_VS_ONE + "\n11.0 drag 600 540 1200 540 0.4\n12.5 tap-object " +
                               COURT_ONE_PLAY + "\n24.0 tap-object " + DONE + "\n" +
                               ShotScript(SHOTS_UNTIL + LOBBY_ROUTE, 0.5 + LOBBY_ROUTE) +
                               CloseGameEndBoard(SHOTS_UNTIL + LOBBY_ROUTE);
    GameRun run =
        game.RunHeadless(script, {"--seconds", std::to_string(endScreen), "--seed", "3", "--clock", CLOCK});
    ExpectCleanRun(run);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.Logged("MatchmakingManager.StartMatchmaking - CourtId: 1")) << run.log;
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    ExpectNoPassSkip(run);
    EXPECT_TRUE(run.Shows(std::string(SCREEN) + "BtnHome")) << "the end screen is up";
    EXPECT_TRUE(ShowsNamed(run, SEASON_PASS_BAR)) << "the end screen shows the season pass bar";

    const int seasonId = season["Id"];
    const ServerSeasonPass server = ServerSeason(game);
    EXPECT_EQ(server.SeasonId, seasonId);
    EXPECT_EQ(server.Xp, COURT_ONE_XP);
    const ServerSeasonPass device = DeviceSeason(game);
    EXPECT_EQ(device.SeasonId, seasonId) << game.Saved("Data/Common/SeasonPass").dump();
    EXPECT_EQ(device.Xp, COURT_ONE_XP) << game.Saved("Data/Common/SeasonPass").dump();
    EXPECT_EQ(WorldTourPoints(game), 1) << game.Saved("Data/Common/DailyPass").dump();

    // The next launch starts a minute before the season's claim-only time ends (a session a
    // month old would be refused by the backend), then its clock goes two minutes on: the
    // season pass's timer asks again and both records start over.
    const std::int64_t over = UnixMs(season["EndDate"]) + season.value("ExtraDuration", 0) * 1000LL;
    const std::string launch = Platform::DateTime::FromUnixMs(over - 60'000).ToIso8601();
    GameRun after = game.RunHeadless("6.0 clock 120\n", {"--seconds", "12", "--clock", launch});
    ASSERT_EQ(after.status, 0) << after.log;
    ExpectNoPassSkip(after);
    const ServerSeasonPass serverAfter = ServerSeason(game);
    const ServerSeasonPass deviceAfter = DeviceSeason(game);
    EXPECT_NE(serverAfter.SeasonId, seasonId) << "the backend moved to the next season";
    EXPECT_EQ(serverAfter.Xp, 0);
    EXPECT_EQ(deviceAfter.SeasonId, serverAfter.SeasonId) << game.Saved("Data/Common/SeasonPass").dump();
    EXPECT_EQ(deviceAfter.Xp, 0) << game.Saved("Data/Common/SeasonPass").dump();
}

}  // namespace
}  // namespace Tessaly::Testing
