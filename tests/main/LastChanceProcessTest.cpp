// The last chance for a won box through the built executable: a player whose four box slots
// are all taken on the local backend wins on court 1, the end-match reply names the box
// without a slot, and a tap on the won box brings up the offer.

#include <gtest/gtest.h>

#include <string>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* GAME_END = "GameView/GameEndView/";
constexpr const char* BOX =
    "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/GameEndScreenGameResultsUI/"
    "GoRewardContainer/GoBoxRewardContainer/GoBoxContainer/BtnBox";
constexpr const char* OFFER = "GameView/GameEndView/GameEndLastChanceUI";
// The shots stop before the end screen shows, so no drag lands on it.
constexpr double SHOTS_UNTIL = 50.0;
constexpr int SLOTS = 4;

// Fills every box slot of the player's account with a timed box of court 1, as four earlier
// wins would have.
bool FillBoxSlots(const GameProcess& game) {
    const std::string account = GameProcess::PLAYER_ACCOUNT;
    std::string sql = "BEGIN;";
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const std::string instance = "'full-slot-" + std::to_string(slot) + "'";
        sql +=
            "INSERT INTO items (instance_id, account_id, item_id, item_class, catalog_version, purchase_ms) "
            "VALUES (" +
            instance + ", " + account + ", 'CommonBox', 'TimedBox', 'StoreCatalog_v1', " +
            std::to_string(slot) + ");";
        for (const char* data :
             {"'ItemInformation', '{\"ItemType\":\"Box\"}'", "'BoxType', 'Timed'", "'CourtId', '1'"})
            sql +=
                "INSERT INTO item_data (item, key, value) VALUES ((SELECT id FROM items WHERE instance_id "
                "= " +
                instance + "), " + data + ");";
    }
    sql += "COMMIT;";
    return game.ExecuteOnBackend(sql);
}

TEST(LastChanceProcessTest, WithEverySlotTakenATapOnTheWonBoxOpensTheLastChanceOffer) {
    GameProcess game;
    game.SaveTutorialComplete();
    // The first launch makes the player's account on the backend.
    GameRun first = game.RunHeadless("", {"--seconds", "5", "--seed", "3"});
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_TRUE(FillBoxSlots(game));

    GameRun run = game.RunHeadless(
        ShotScript(SHOTS_UNTIL) + CloseGameEndBoard(SHOTS_UNTIL) + "64.0 tap-object " + BOX + "\n",
        {"--match", "1", "--seconds", "66", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_TRUE(run.Shows(OFFER)) << "the offer is up";
    EXPECT_TRUE(run.Shows(std::string(OFFER) + "/Panel/BtnOpenNow"));
    EXPECT_TRUE(run.Shows(std::string(OFFER) + "/Panel/BtnOpenWithAd"));
    EXPECT_TRUE(run.Shows(std::string(OFFER) + "/Panel/BtnLoseTheBox"));
    EXPECT_FALSE(run.Shows(std::string(OFFER) + "/WaitingResponse"));
    // The advert network has a rewarded advert ready: the advert button is live.
    EXPECT_FALSE(run.Shows(std::string(OFFER) + "/Panel/BtnOpenWithAd/Disable"));
    EXPECT_TRUE(run.Shows(std::string(GAME_END) + "ResultScreen")) << "over the result screen";
}

}  // namespace
}  // namespace Tessaly::Testing
