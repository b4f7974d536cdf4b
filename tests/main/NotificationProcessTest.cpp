// The local notifications through the built executable and the phone's stand-in: a player
// past the tutorial who leaves the lobby gets the twelve reminders with their delays, no box
// reminder without a box unlocking, and coming back cancels them all.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

// The stand-in's lines of the run, in order.
std::vector<nlohmann::json> PhoneCalls(const GameProcess& game) {
    return game.Records("Notifications.jsonl");
}

TEST(NotificationProcessTest, LeavingTheLobbyPostsTheTwelveRemindersAndComingBackCancelsThem) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    // The lobby is up by 9 s.
    GameRun run = game.RunHeadless("10.0 pause\n11.0 resume\n", {"--seconds", "12"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;

    std::vector<std::string> channels;
    std::vector<std::string> posts;
    std::vector<std::string> afterPosts;
    for (const nlohmann::json& call : PhoneCalls(game)) {
        const std::string name = call.value("call", std::string());
        if (name == "RegisterChannel") {
            channels.push_back(call.value("channel", std::string()));
        } else if (name == "Post") {
            EXPECT_TRUE(afterPosts.empty()) << "a post after the cancels began: " << call.dump();
            posts.push_back(std::to_string(call.value("id", 0)) + " " + call.value("channel", std::string()) +
                            " " + std::to_string(call.value("delay", 0)));
        } else if (!posts.empty()) {
            afterPosts.push_back(name +
                                 (call.contains("id") ? " " + std::to_string(call.value("id", 0)) : ""));
        }
    }
    EXPECT_EQ(channels, (std::vector<std::string>{"CloseSessionMin", "CloseSessionDay"}));
    EXPECT_EQ(posts,
              (std::vector<std::string>{
                  "1 CloseSessionMin 300", "2 CloseSessionMin 7200", "3 CloseSessionMin 14400",
                  "4 CloseSessionDay 86400", "5 CloseSessionDay 172800", "6 CloseSessionDay 259200",
                  "7 CloseSessionDay 432000", "8 CloseSessionDay 604800", "10 CloseSessionDay 1296000",
                  "11 CloseSessionDay 2592000", "12 CloseSessionDay 3888000", "13 CloseSessionDay 5184000"}))
        << run.log;
    std::vector<std::string> cancels;
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 9})
        for (const std::string& step : {"Cancel " + std::to_string(id),
                                        "CancelDisplayed " + std::to_string(id), std::string("CancelAll")})
            cancels.push_back(step);
    EXPECT_EQ(afterPosts, cancels);
    EXPECT_EQ(run.CountLogged("(NotificationStatus: Unknown)"), 12);
}

}  // namespace
}  // namespace Tessaly::Testing
