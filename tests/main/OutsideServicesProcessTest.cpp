// The outside services one player meets over two launches of the built executable: in "US",
// past the tutorial with 3 career matches (on the server's records too), the lobby's start
// offers the free no-ads period and its claim stores the server's dates; leaving and coming
// back schedules the twelve reminders and cancels them; the second launch asks the prediction
// service once and keeps its tag.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

const std::string NO_ADS_CLAIM = std::string(POPUPS) + "NoAdsRewardPopup/Panel/BtnClaim";

TEST(OutsideServicesProcessTest, NoAdsClaimRemindersAndThePredictionOverTwoLaunches) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveCareerMatches(3);
    ASSERT_TRUE(game.SaveServerMatches(3, "US"));

    const GameRun first = game.RunHeadless(
        "10.0 tap-object " + NO_ADS_CLAIM + "\n12.0 pause\n13.0 resume\n", {"--country", "US", "--seconds", "14"});
    ExpectCleanRun(first);
    const nlohmann::json noAds = game.Saved("Data/Common/NoAds");
    ASSERT_TRUE(noAds.is_object()) << first.log;
    EXPECT_EQ(noAds["NoAdsRewardGiven"], true);
    EXPECT_EQ(noAds["StartDate"].get<std::string>().substr(0, 19), "2026-01-01T12:00:10");
    EXPECT_EQ(noAds["EndDate"].get<std::string>().substr(0, 19), "2026-01-02T12:00:10");

    // Twelve reminders with their delays (no box is unlocking), then every one cancelled.
    std::vector<int> delays;
    int cancels = 0;
    for (const nlohmann::json& call : game.Records("Notifications.jsonl")) {
        const std::string name = call.value("call", std::string());
        if (name == "Post") {
            EXPECT_EQ(cancels, 0) << "posted after the return: " << call.dump();
            delays.push_back(call.value("delay", 0));
        } else if (name == "Cancel") {
            ++cancels;
        }
    }
    EXPECT_EQ(delays, (std::vector<int>{300, 7200, 14400, 86400, 172800, 259200, 432000, 604800, 1296000,
                                        2592000, 3888000, 5184000}));
    EXPECT_EQ(cancels, 13);
    EXPECT_TRUE(game.Records("Prediction.jsonl").empty()) << "the install's first session waits three minutes";

    const GameRun second = game.RunHeadless("0.0 prediction Valuable\n", {"--seconds", "8"});
    ExpectCleanRun(second);
    const std::vector<nlohmann::json> requests = game.Records("Prediction.jsonl");
    ASSERT_EQ(requests.size(), 1u) << second.log;
    const nlohmann::json state = game.Saved("Data/Common/AppState");
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["AppStateData"]["SkAdNetworkInfoData"]["LTVTag"], "Valuable");
}

}  // namespace
}  // namespace Tessaly::Testing
