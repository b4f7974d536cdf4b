// The grant functions' limits against the rewards of the shipped title data: the largest box,
// level-up and tutorial reward each go through in one call, and one more coin, gem or card
// does not. A change of the data that outgrows a limit fails here rather than in a player's
// grant.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "backendsim/BackendFixture.h"
#include "backendsim/CharacterFunctions.h"
#include "backendsim/CurrencyFunctions.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* GRANT = "InventoryVCAction_GrantVirtualCurrency";

Json Shipped(const std::string& titleData) {
    std::ifstream file(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData/" + titleData +
                       ".json");
    return Json::parse(file, nullptr, false);
}

// The most of each currency one reward of the shipped data pays: any box table (timed,
// store, tutorial, free), any level-up, the tutorial's reward with all its scene collects.
std::map<std::string, int> LargestRewards() {
    std::map<std::string, int> largest;
    auto keep = [&largest](const std::string& code, int amount) {
        largest[code] = std::max(largest[code], amount);
    };
    auto table = [&keep](const Json& prizes) {
        for (const Json& currency : prizes["CurrencyRewards"])
            keep(currency["VCType"],
                 std::max(currency["MinAmount"].get<int>(), currency["MaxAmount"].get<int>()));
    };
    const Json boxes = Shipped("BoxConfig_v4");
    for (const char* list : {"TimedBoxConfigList", "DefaultBoxConfigList"})
        for (const Json& box : boxes[list])
            for (const Json& prizes : box["PrizeDropRateConfigList"]) table(prizes);
    for (const Json& prizes : boxes["TutorialBoxConfig"]["PrizeDropRateConfigList"]) table(prizes);
    for (const Json& box : boxes["FreeBoxConfigData"]["FreeBoxConfigList"]) table(box["PrizeDropRateConfig"]);

    const Json levelUps = Shipped("LevelUpConfig_v2");
    for (const Json& row : levelUps["GemRewardList"]) keep("GM", row["GemRewardAmount"]);

    const Json tutorial = Shipped("TutorialConfig");
    std::map<std::string, int> collected;
    for (const Json& reward : tutorial["CurrencyRewardDataList"])
        collected[reward["VCType"]] += reward["Amount"].get<int>();
    const Json& score = tutorial["SceneTutorialScoreRewardData"];
    collected[score["CleanShotRewardData"]["VCType"]] += score["CleanShotRewardData"]["Amount"].get<int>();
    for (const auto& [point, reward] : score["BallPointRewardData"].items())
        collected[reward["VCType"]] += reward["Amount"].get<int>();
    for (const auto& [code, amount] : collected) keep(code, amount);
    return largest;
}

class GrantLimitsTest : public BackendFixture {};

TEST_F(GrantLimitsTest, TheLargestCurrencyRewardsOfTheShippedDataAreOneGrantAndOneMoreIsRefused) {
    const std::map<std::string, int> largest = LargestRewards();
    ASSERT_EQ(largest.size(), 2u);
    EXPECT_EQ(largest.at("GO"), GrantLimits::MAX_GOLD) << "the limit is the largest reward's coins";
    EXPECT_EQ(largest.at("GM"), GrantLimits::MAX_GEMS) << "the limit is the largest reward's gems";

    const Player player = LogIn("device-1");  // 100 GO, 10 GM
    auto grant = [&](int coins, int gems) {
        return Function(player, GRANT,
                        {{"VirtualCurrencies",
                          {{{"VirtualCurrency", "GO"}, {"Amount", coins}},
                           {{"VirtualCurrency", "GM"}, {"Amount", gems}}}}});
    };
    EXPECT_EQ(grant(largest.at("GO"), largest.at("GM"))["Status"], "Success");
    const Json balances = Balances(player);
    for (const auto& [coins, gems] :
         {std::pair{largest.at("GO") + 1, 1}, std::pair{1, largest.at("GM") + 1}}) {
        const Json reply = grant(coins, gems);
        EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::BAD_PARAMETERS) << reply.dump();
    }
    EXPECT_EQ(Balances(player), balances) << "nothing of a refused grant is added";
    EXPECT_EQ(balances, (Json{{"GM", 10 + largest.at("GM")}, {"GO", 100 + largest.at("GO")}}));
}

TEST(CardGrantLimitTest, TheLimitIsTheLargestCardPackOfTheShippedData) {
    const Json packs = Shipped("CharacterCardPackConfig_v2");
    int largest = packs["TutorialPackConfig"]["TotalCardCount"];
    for (const Json& pack : packs["PackConfigList"])
        largest = std::max(largest, pack["TotalCardCount"].get<int>());
    EXPECT_EQ(largest, MAX_INCREASE_CARD_COUNT);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
