// The lifetime-value prediction through the built executable and the prediction service's
// stand-in: a player in a listed country is not asked about in the install's first session,
// and is asked about once at the second launch, whose answer lands in the app state and the
// analytics; the stand-in's record never holds the secret key.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

const std::vector<std::string> ARGS = {"--seconds", "8", "--country", "US"};

// The stand-in's records of the prediction requests, in order.
std::vector<nlohmann::json> PredictionRequests(const GameProcess& game) {
    return game.Records("Prediction.jsonl");
}

std::string SavedTag(const GameProcess& game) {
    const nlohmann::json state = game.Saved("Data/Common/AppState");
    const nlohmann::json* record =
        state.is_object() ? &state["AppStateData"]["SkAdNetworkInfoData"] : nullptr;
    return record && record->is_object() ? record->value("LTVTag", "(none)") : "(none)";
}

TEST(PredictionProcessTest, TheSecondLaunchAsksOnceAndStoresTheAnswerInTheAppState) {
    GameProcess game;
    game.SaveTutorialComplete();

    // Leaving the app for a moment saves the player's files, the profile with the country the
    // backend gave it among them: the next launch knows the country from its start.
    const GameRun first = game.RunHeadless("0.0 prediction Valuable\n6.0 pause\n6.5 resume\n", ARGS);
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_TRUE(PredictionRequests(game).empty()) << "the first session waits three minutes";
    EXPECT_EQ(SavedTag(game), "Worthless");
    EXPECT_EQ(game.Saved("Data/Common/PlayerProfile")["PlayerProfileData"].value("CountryCode", ""), "US");
    EXPECT_EQ(game.Saved("Data/Common/AppState")["AppStateData"].value("SessionCount", 0), 1);

    const GameRun second = game.RunHeadless("0.0 prediction Valuable\n", ARGS);
    ASSERT_EQ(second.status, 0) << second.log;
    const std::vector<nlohmann::json> requests = PredictionRequests(game);
    ASSERT_EQ(requests.size(), 1u) << second.log;
    const nlohmann::json& body = requests[0]["body"];
    EXPECT_EQ(body.value("tag", ""), "ltv2");
    EXPECT_EQ(body.value("firstSession", true), false);
    EXPECT_EQ(body.value("prediction_id", 0), 102);
    EXPECT_FALSE(body.contains("x-api-key"));
    EXPECT_EQ(requests[0]["headers"], nlohmann::json::parse(R"(["Content-Type","Accept"])"));
    EXPECT_EQ(SavedTag(game), "Valuable");
    const std::vector<nlohmann::json> predictions = game.Analytics("Prediction");
    ASSERT_EQ(predictions.size(), 1u);
    EXPECT_EQ(AnalyticsParameter(predictions[0], "Model_Value"), "Valuable");
    EXPECT_EQ(AnalyticsParameter(predictions[0], "Model_Name"), "ltv2");
    EXPECT_TRUE(second.Logged("SkAdNetworkManager: GetLTVRoutine: Success"));

    const std::string secret =
        nlohmann::json::parse(ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/AppConfig.json"))
            .value("AppNavaPredictionSecretKey", "");
    ASSERT_FALSE(secret.empty());
    for (const std::string& text : {first.log, second.log, ReadFile(game.DataDir() + "/Prediction.jsonl")})
        EXPECT_EQ(text.find(secret), std::string::npos);
}

}  // namespace
}  // namespace Tessaly::Testing
