// The player's profile as the real executable makes it: a generated name on a fresh data
// folder, sent to the backend with the player's level, and kept by the next launch.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

std::string SavedName(const GameProcess& game) {
    const nlohmann::json file =
        nlohmann::json::parse(ReadFile(game.DataDir() + "/Data/Common/PlayerProfile.json"), nullptr, false);
    if (file.is_discarded()) return "";
    return file["PlayerProfileData"].value("Name", std::string());
}

// The profile the backend keeps for the run's account ("" when it holds none).
nlohmann::json ServerProfile(const GameProcess& game) {
    sqlite3* db = nullptr;
    nlohmann::json profile;
    if (sqlite3_open_v2(game.BackendDb().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM internal_data WHERE key = 'PlayerProfile'", -1, &query,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            profile = nlohmann::json::parse(text ? text : "", nullptr, false);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return profile;
}

TEST(PlayerProfileProcessTest, AFreshPlayerIsNamedTheBackendKeepsTheProfileAndTheNextLaunchKeepsTheName) {
    GameProcess game;
    const GameRun first = game.RunHeadless("", {"--seconds", "8"});
    ASSERT_EQ(first.status, 0);
    const std::string name = SavedName(game);
    ASSERT_EQ(name.rfind("Player_", 0), 0u) << name;
    const long number = std::stol(name.substr(7));
    EXPECT_GE(number, 100000);
    EXPECT_LT(number, 99999999);

    const nlohmann::json server = ServerProfile(game);
    ASSERT_TRUE(server.is_object()) << "the backend holds no profile";
    EXPECT_EQ(server.value("Name", ""), name);
    EXPECT_EQ(server.value("Level", 0), 1);
    EXPECT_EQ(server.value("Xp", -1), 0);
    EXPECT_TRUE(first.Logged("PlayFabServiceModuleStatistics.OnRequestSuccess_GetPlayerStatistics"))
        << "the launch's statistics read";

    const GameRun second = game.RunHeadless("", {"--seconds", "8"});
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(SavedName(game), name);
    EXPECT_EQ(ServerProfile(game).value("Name", ""), name);
}

}  // namespace
}  // namespace Tessaly::Testing
