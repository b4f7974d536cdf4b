/*
 * Claims advert rewards through the four functions and checks the reply, the player's balance or
 * inventory, and the state read back afterwards. Each reward has its own limit: a gold window with
 * an allowance, a box with a number of adverts, a pack with a rest period. The tests move the
 * server clock past those periods instead of waiting, so the claims before a jump belong to one
 * window and their order matters. Refusals are told apart by status code: 400 for a malformed
 * claim, 403 for a spent allowance, 404 for an unknown id and 409 for a reward that is finished or
 * resting.
 */
#include <gtest/gtest.h>

#include <string>

#include "backendsim/BackendFixture.h"
#include "platform/time/DateTime.h"

// The Free TV functions on the local backend: the state kept as the player's read-only data,
// renewed from the server's own clock and title data; refusals change nothing.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* DATA = "FreeTVReward_GetRewardData_v3";
constexpr const char* GIVE = "FreeTVReward_GiveReward_v3";
constexpr const char* BOX = "FreeTVReward_GiveBoxReward_v3";
constexpr const char* PACK = "FreeTVReward_GiveCharacterCardPackReward_v3";

class FreeTVFunctionsTest : public BackendFixture {
protected:
    // The configuration is written before `Open` and the login follows it. The numbers are small
    // so that a test reaches each limit in a few calls: the gold steps 50 and 100 add up to
    // exactly the maximum of 150, and "Rest" is complete after two adverts.
    void SetUp() override {
        BackendFixture::SetUp();
        folder.Write("content/TitleData/FreeTVRewardConfig_v4.json", R"({
            "GemRewardConfig": {"RefreshDuration": 3600, "MaxRewardAmount": 35, "RewardOrder": [5, 10, 20]},
            "GoldRewardConfig": {"RefreshDuration": 3600, "MaxRewardAmount": 150, "RewardOrder": [50, 100]},
            "CardRewardConfig": {"CommonCardRewardConfig": {"RefreshDuration": 60, "RewardOrder": [1, 2]},
                                 "RareCardRewardConfig": {"RefreshDuration": 60, "RewardOrder": [1]},
                                 "EpicCardRewardConfig": {"RefreshDuration": 60, "RewardOrder": [1]}},
            "BoxRewardConfig": {
                "RepeatableBoxRewardConfigList": [{"Id": "Rest", "RequiredAdCount": 2, "RefreshCooldown": 600,
                    "RewardList": [{"Type": "GM", "Amount": 3}, {"Type": "Box", "Amount": 0, "Id": "x"}]}],
                "OneTimeBoxRewardConfigList": [{"Id": "Once", "RequiredAdCount": 1, "RewardList": [{"Type": "GO", "Amount": 7}]}]},
            "CharacterCardPackRewardConfigList": [{"Id": "pack_common", "RefreshDuration": 60}]})");
        Open();
        player = LogIn("device-1");
    }
    // Asks the server anew on each call, so a test sees the state as it stands after a claim or a
    // clock jump.
    Json State() { return Function(player, DATA)["Data"]; }
    Player player;
};

TEST_F(FreeTVFunctionsTest, TheDataListsEveryConfiguredRewardUntouchedOnesToo) {
    const Json reply = Function(player, DATA);
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    const Json& data = reply["Data"];
    // The default of -1 makes a ladder without the field fail, so an absent amount is not mistaken
    // for an untouched one.
    for (const char* ladder : {"Gem", "Gold", "CommonCard", "RareCard", "EpicCard"})
        EXPECT_EQ(data[ladder].value("RewardedAmount", -1), 0) << ladder;
    EXPECT_EQ(data["BoxRewardsData"]["OneTimeBoxRewards"][0]["Id"], "Once");
    EXPECT_EQ(data["BoxRewardsData"]["RepeatableBoxRewards"][0]["Id"], "Rest");
    EXPECT_EQ(data["CharacterCardPackRewards"][0]["Id"], "pack_common");
}

TEST_F(FreeTVFunctionsTest, AGoldGiveIsAddedToTheBalanceAndItsWindowRestartsOnTheServerClock) {
    // Taken first because the gold checks are relative to whatever a new player starts with.
    const Json before = Balances(player);
    Json reply = Function(player, GIVE, {{"Type", 1}, {"Reward", 50}});
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"]["RewardedAmount"], 50);
    EXPECT_EQ(reply["Data"]["Type"], 1);
    EXPECT_EQ(Balances(player)["GO"], before.value("GO", 0) + 50);
    // The gold window lasts 3600 seconds, counted from the test clock's start and converted to
    // milliseconds.
    EXPECT_EQ(reply["Data"]["EndDate"], Platform::DateTime::FromUnixMs(START_MS + 3600 * 1000).ToIso8601());

    // Refusals change nothing: not a step (400), past the window's allowance (403).
    EXPECT_EQ(Function(player, GIVE, {{"Type", 1}, {"Reward", 60}})["StatusCode"], 400);
    EXPECT_EQ(Function(player, GIVE, {{"Type", 1}, {"Reward", 100}})["Status"], "Success");
    // 50 is a valid step, but 50 + 100 has already used up the 150 of this window, hence 403 and
    // not 400.
    EXPECT_EQ(Function(player, GIVE, {{"Type", 1}, {"Reward", 50}})["StatusCode"], 403);
    EXPECT_EQ(Function(player, GIVE, {{"Type", 9}, {"Reward", 50}})["StatusCode"], 400);
    // Only the two accepted claims count, in the kept state and in the balance alike: 50 + 100 =
    // 150.
    EXPECT_EQ(State()["Gold"]["RewardedAmount"], 150);
    EXPECT_EQ(Balances(player)["GO"], before.value("GO", 0) + 150);

    // Past the window: the ladder starts at 0 again.
    Clock::Jump(3601);
    // One second past the 3600 is enough. The read alone already shows the renewed ladder, before
    // any new claim is made.
    EXPECT_EQ(State()["Gold"]["RewardedAmount"], 0);
    EXPECT_EQ(Function(player, GIVE, {{"Type", 1}, {"Reward", 50}})["Data"]["RewardedAmount"], 50);
}

TEST_F(FreeTVFunctionsTest, BoxesCountTheirAdvertsAndAnswerTheListTheyAreIn) {
    // The game sends "Repeatable" for every box: the reply names the one-time list.
    Json reply = Function(player, BOX, {{"Id", "Once"}, {"Type", "Repeatable"}});
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"]["Type"], "OneTime");
    // One advert completes this box, since its RequiredAdCount is 1. It has no cooldown, and the
    // next claim is answered 409.
    EXPECT_EQ(reply["Data"]["Completed"], true);
    EXPECT_EQ(Function(player, BOX, {{"Id", "Once"}, {"Type", "Repeatable"}})["StatusCode"], 409);
    EXPECT_EQ(Function(player, BOX, {{"Id", "Nope"}, {"Type", "Repeatable"}})["StatusCode"], 404);

    const int gems = Balances(player).value("GM", 0);
    // The first of two steps pays the 3 GM from the reward list, and the box stays open for a
    // second advert.
    EXPECT_EQ(Function(player, BOX, {{"Id", "Rest"}, {"Type", "Repeatable"}})["Data"]["Count"], 1);
    EXPECT_EQ(Balances(player)["GM"], gems + 3) << "a gem step is added on the server";
    reply = Function(player, BOX, {{"Id", "Rest"}, {"Type", "Repeatable"}});
    // The second advert reaches the RequiredAdCount of 2, which starts the 600-second cooldown.
    EXPECT_EQ(reply["Data"]["Completed"], true);
    EXPECT_EQ(Function(player, BOX, {{"Id", "Rest"}, {"Type", "Repeatable"}})["StatusCode"], 409)
        << "cooling";
    Clock::Jump(601);
    // Held in a named variable because `rest` below is a reference into it; a temporary would be
    // gone by the time the checks run.
    const Json state = State();
    const Json& rest = state["BoxRewardsData"]["RepeatableBoxRewards"][0];
    // After 601 seconds the count and the completed mark are both cleared, so the box can be
    // earned from the start again.
    EXPECT_EQ(rest["Count"], 0);
    EXPECT_EQ(rest["Completed"], false);
}

TEST_F(FreeTVFunctionsTest, APackRewardGivesOnePackToOpenAndRestsForItsWindow) {
    Json reply = Function(player, PACK, {{"PackId", "pack_common"}});
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    bool held = false;
    // An inventory item without an ItemId reads as empty text and does not match, so only a real
    // "pack_common" entry sets the flag.
    for (const Json& item : Inventory(player)) held = held || item.value("ItemId", "") == "pack_common";
    EXPECT_TRUE(held);
    EXPECT_EQ(Function(player, PACK, {{"PackId", "pack_common"}})["StatusCode"], 409);
    EXPECT_EQ(Function(player, PACK, {{"PackId", "nope"}})["StatusCode"], 404);
    // The pack rests for 60 seconds; at 61 the same claim that was just answered with 409
    // succeeds.
    Clock::Jump(61);
    EXPECT_EQ(Function(player, PACK, {{"PackId", "pack_common"}})["Status"], "Success");
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
