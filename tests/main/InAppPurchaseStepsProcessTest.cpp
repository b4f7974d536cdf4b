// The executable hands the purchase input steps and --platform to the phone store's stand-in:
// a purchase made outside the game reaches its ledger, and an unknown phone is refused.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

TEST(InAppPurchaseStepsProcessTest, APurchaseMadeOutsideTheGameReachesThePhoneStoresLedger) {
    GameProcess game;
    const GameRun run = game.RunHeadless("0.5 iap deliver gem_pack_2\n0.6 iap pending\n",
                                         {"--platform", "ios", "--seconds", "2"});
    ExpectCleanRun(run);
    EXPECT_TRUE(run.Logged("(iap deliver gem_pack_2)")) << run.log;
    const std::vector<nlohmann::json> unasked = game.Records("InAppPurchases.jsonl", "step", "unasked");
    ASSERT_EQ(unasked.size(), 1u) << run.log;
    EXPECT_EQ(unasked[0].value("product", std::string()), "gem_pack_2");
    EXPECT_EQ(unasked[0].value("sdk", std::string()), "InAppPurchases");
}

TEST(InAppPurchaseStepsProcessTest, AnUnknownPhoneIsRefusedBeforeAnythingRuns) {
    GameProcess game;
    const GameRun run = game.RunHeadless("", {"--platform", "windows", "--seconds", "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.Logged("--platform takes android, ios or macos, not 'windows'")) << run.log;
    EXPECT_TRUE(game.Records("InAppPurchases.jsonl").empty());
}

}  // namespace
}  // namespace Tessaly::Testing
