// The free no-ads period through the built executable and its local backend: a player past the
// tutorial with 3 career matches in "US" is offered the period at the lobby's start; the server
// gives it only once its own records hold those matches; the claim stores the server's dates in
// the "NoAds" file, and later launches offer it no more.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

const std::string OFFER = std::string(POPUPS) + "NoAdsRewardPopup";
const std::string OFFER_CLAIM = OFFER + "/Panel/BtnClaim";
constexpr const char* NO_ADS_FILE = "Data/Common/NoAds";

// Past the tutorial, with 3 career matches (the shipped interstitial MatchCount).
void PreparePlayer(const GameProcess& game) {
    game.SaveTutorialComplete();
    game.SaveCareerMatches(3);
    game.SaveOfferCounter(100);  // no offer popup ahead of the no-ads one
}

// The period the server keeps for the player, or null before any.
nlohmann::json ServerPeriod(const GameProcess& game) {
    nlohmann::json period;
    sqlite3* db = nullptr;
    if (sqlite3_open(game.BackendDb().c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const char* sql = "SELECT value FROM internal_data WHERE key = 'NoAdsRewardData'";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            period = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                           nullptr, false);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return period;
}

TEST(NoAdsProcessTest, TheLobbyOffersTheFreePeriodAndItsClaimStoresTheServersDates) {
    GameProcess game;
    PreparePlayer(game);
    GameRun offered = game.RunHeadless("", {"--country", "US", "--seconds", "10"});
    ExpectCleanRun(offered);
    EXPECT_TRUE(offered.Shows(OFFER)) << offered.log;
    EXPECT_TRUE(offered.Shows(OFFER_CLAIM));
    EXPECT_TRUE(ServerPeriod(game).is_null()) << "nothing claimed yet";

    // The matches are the device's alone: the server refuses the claim and the offer stays.
    GameRun refused = game.RunHeadless("10.0 tap-object " + OFFER_CLAIM + "\n", {"--seconds", "13"});
    ExpectCleanRun(refused);
    EXPECT_TRUE(refused.Logged("NoAdsManager.OnRequestSuccess_GiveNoAdsReward")) << refused.log;
    EXPECT_TRUE(refused.Shows(std::string(POPUPS) + "ErrorPopup")) << "the refusal's code is shown";
    EXPECT_TRUE(ServerPeriod(game).is_null());
    EXPECT_EQ(game.Saved(NO_ADS_FILE)["NoAdsRewardGiven"], false);

    // Once the server has recorded three matches of the player's, the claim is given.
    ASSERT_TRUE(game.SaveServerMatches(3));
    GameRun claimed = game.RunHeadless("10.0 tap-object " + OFFER_CLAIM + "\n", {"--seconds", "13"});
    ExpectCleanRun(claimed);
    EXPECT_EQ(claimed.CountLogged("NoAdsManager.RequestCommand_GiveNoAdsReward"), 1) << claimed.log;
    EXPECT_TRUE(claimed.Logged("NoAdsManager.OnRequestSuccess_GiveNoAdsReward")) << claimed.log;
    EXPECT_FALSE(claimed.Shows(OFFER));

    const nlohmann::json server = ServerPeriod(game);
    ASSERT_TRUE(server.is_object()) << claimed.log;
    EXPECT_EQ(server["NoAdsRewardGiven"], true);
    const nlohmann::json saved = game.Saved(NO_ADS_FILE);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["NoAdsRewardGiven"], true);
    EXPECT_EQ(saved["StartDate"], server["StartDate"]);
    EXPECT_EQ(saved["EndDate"], server["EndDate"]);
    // The headless clock starts at 12:00:00; the title data's period is a day.
    EXPECT_EQ(server["StartDate"].get<std::string>().substr(0, 19), "2026-01-01T12:00:10");
    EXPECT_EQ(server["EndDate"].get<std::string>().substr(0, 19), "2026-01-02T12:00:10");

    // The next launch takes the same dates from the server and offers nothing.
    std::filesystem::remove(game.DataDir() + "/" + NO_ADS_FILE + ".json");
    GameRun later = game.RunHeadless("", {"--seconds", "10"});
    ExpectCleanRun(later);
    EXPECT_FALSE(later.Shows(OFFER)) << later.log;
    EXPECT_EQ(later.CountLogged("NoAdsManager.RequestCommand_GiveNoAdsReward"), 0);
    EXPECT_EQ(game.Saved(NO_ADS_FILE)["EndDate"], server["EndDate"]);
}

}  // namespace
}  // namespace Tessaly::Testing
