/*
 * Checks the card burn call end to end against a local backend that reads its configuration from a
 * content folder. The fixture writes the price and reward tables and the files a profile needs,
 * opens the backend and logs one player in. The tests then set a level and a coin balance where
 * they need them, send card counts, and compare the reply as well as the stored balances. Files
 * have to be written before the backend is opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "backendsim/BackendFixture.h"

// "CardBurn_Process" on the local backend, priced from its own "CardBurnConfig_v2".
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* BURN = "CardBurn_Process";

class CardBurnFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        folder.Write("content/TitleData/CardBurnConfig_v2.json", R"({"UnlockLevel": 6,
            "PriceConfig": {"VCType": "GO", "Common": 20, "Rare": 60, "Epic": 200},
            "RewardConfig": {"VCType": "GM", "Common": 1, "Rare": 3, "Epic": 10}})");
        // What a kept profile is checked against: its ball and its level's experience.
        folder.Write("content/TitleData/BallConfig.json", R"({"BallConfigDataList": [{"Id": "0"}]})");
        WriteLevelTable(folder);
        // Comes after the writes so that the backend reads these tables; a test that changes one
        // has to open it again.
        Open();
        player = LogIn("device-1");  // 100 GO, 10 GM
    }
    void SetLevel(int level) {
        // The level goes in through the profile function, so the other fields must be valid too. A
        // failed ASSERT leaves only this helper, not the calling test.
        const Json reply = Function(
            player, "Player_UpdateProfile",
            {{"Name", "Player_1234"}, {"ProfileImage", "0"}, {"BallId", "0"}, {"Level", level}, {"Xp", 0}});
        ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    }
    static Json Counts(const Json& common, const Json& rare, const Json& epic) {
        return {{"CommonCardCount", common}, {"RareCardCount", rare}, {"EpicCardCount", epic}};
    }
    void GiveCoins(int coins) {
        std::optional<Account> account = service->Store().FindAccountByPlayFabId(player.PlayFabId);
        ASSERT_TRUE(account);
        // ChangeBalance adds to what is there: 400 on top of the login's 100 gives 500.
        ASSERT_TRUE(service->Store().ChangeBalance(account->Id, "GO", coins));
    }
    Player player;
};

TEST_F(CardBurnFunctionsTest, ABurnTakesThePriceAndGivesTheRewardOfEachRarity) {
    SetLevel(6);
    GiveCoins(400);  // 500 GO
    // Two Commons and an Epic: 2 x 20 + 200 coins, 2 x 1 + 10 gems.
    Json reply = Function(player, BURN, Counts(2, 0, 1));
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"], (Json{{"IsSuccess", true}, {"Balance", {{"GO", 260}, {"GM", 22}}}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 22}, {"GO", 260}}));

    // Goes on from the first burn: 260 - 60 coins, 22 + 3 gems.
    reply = Function(player, BURN, Counts(0, 1, 0));
    EXPECT_EQ(reply["Data"]["Balance"], (Json{{"GO", 200}, {"GM", 25}}));
}

TEST_F(CardBurnFunctionsTest, CoinsShortOfThePriceAnswerTheBalancesUnchanged) {
    SetLevel(6);
    // 100 coins: 5 Commons cost exactly that, 6 are 20 short.
    Json reply = Function(player, BURN, Counts(6, 0, 0));
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"], (Json{{"IsSuccess", false}, {"Balance", {{"GO", 100}, {"GM", 10}}}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 100}}));

    // Works because the refused burn took nothing: 100 - 5 x 20 = 0 coins, 10 + 5 x 1 = 15 gems.
    reply = Function(player, BURN, Counts(5, 0, 0));
    EXPECT_EQ(reply["Data"], (Json{{"IsSuccess", true}, {"Balance", {{"GO", 0}, {"GM", 15}}}}));
}

TEST_F(CardBurnFunctionsTest, ARefusedBurnChangesNothing) {
    // The order matters: a profile kept for one case stays for the next, so the case without one
    // comes first. From "all counts 0" on the level is high enough and only the counts are at
    // fault. Counts(1.0) makes a JSON float, refused although its value is whole.
    struct Case {
        const char* label;
        int level;
        Json parameters;
        int statusCode;
    } cases[] = {
        {"no profile kept (level 1)", 0, Counts(1, 0, 0), CloudFunctionStatus::NOT_ALLOWED},
        {"below the unlock level", 5, Counts(1, 0, 0), CloudFunctionStatus::NOT_ALLOWED},
        {"all counts 0", 6, Counts(0, 0, 0), CloudFunctionStatus::BAD_PARAMETERS},
        {"over the cap", 6, Counts(101, 0, 0), CloudFunctionStatus::BAD_PARAMETERS},
        {"a fractional count", 6, Counts(1.0, 0, 0), CloudFunctionStatus::BAD_PARAMETERS},
        {"a count as text", 6, Counts("1", 0, 0), CloudFunctionStatus::BAD_PARAMETERS},
        {"a negative count", 6, Counts(2, -1, 0), CloudFunctionStatus::BAD_PARAMETERS},
        {"a count left out",
         6,
         {{"CommonCardCount", 1}, {"RareCardCount", 0}},
         CloudFunctionStatus::BAD_PARAMETERS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Level 0 means that no profile is sent at all.
        if (c.level > 0) SetLevel(c.level);
        const Json before = Balances(player);
        const Json reply = Function(player, BURN, c.parameters);
        EXPECT_EQ(reply["Status"], "Fail") << reply.dump();
        EXPECT_EQ(reply["StatusCode"], c.statusCode);
        EXPECT_EQ(Balances(player), before);
    }
}

TEST_F(CardBurnFunctionsTest, WithoutItsConfigTheServerBurnsNothing) {
    folder.Write("content/TitleData/CardBurnConfig_v2.json",
                 R"({"UnlockLevel": 1, "PriceConfig": {"Common": 20}})");
    Open();
    // An unlock level of 1 and a valid count leave the incomplete tables as the reason: no reward
    // table, no currency and a price for Commons alone.
    const Json reply = Function(player, BURN, Counts(1, 0, 0));
    EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::SERVER_ERROR);
    EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 100}}));
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
