// The rating popup through the built executable: a player past the tutorial with 10 wins
// counted since the last court opened meets "RatePopup" when the lobby starts; a ball and the
// rate button store the submit in "Review", and a rating of 4 or 5 launches the store's
// review (the stand-in's Review.jsonl), a 3 does not.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"
#include "platform/render/PngFile.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

const std::string RATE_POPUP = std::string(POPUPS) + "RatePopup";
const std::string BALLS = RATE_POPUP + "/Panel/BallContainer/Ball_";
const std::string BTN_RATE = RATE_POPUP + "/Panel/BtnRate";

// Past the tutorial, with the win counter full.
void PrepareTenWins(const GameProcess& game) {
    game.SaveTutorialComplete();
    nlohmann::json review = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Review.json"));
    review["ReviewData"]["WinCountAfterLastUnlockableCourt"] = 10;
    std::filesystem::create_directories(game.DataDir() + "/Data/Common");
    std::ofstream(game.DataDir() + "/Data/Common/Review.json") << review.dump();
}

std::vector<nlohmann::json> ReviewCalls(const GameProcess& game, const std::string& call) {
    return game.Records("Review.jsonl", "call", call);
}

TEST(RatePopupProcessTest, TheLobbyStartShowsThePopupAfterTenWins) {
    GameProcess game;
    PrepareTenWins(game);
    const std::string picture = game.Folder().File("rate-" + std::to_string(::getpid()) + ".png");
    GameRun run =
        game.RunHeadless("11.0 tap-object " + BALLS + "2\n", {"--seconds", "12", "--screenshot", picture});
    ExpectCleanRun(run);
    ASSERT_TRUE(run.Shows(RATE_POPUP)) << run.log;
    EXPECT_TRUE(run.Shows(BALLS + "2/ImgIcon"));
    EXPECT_FALSE(run.Shows(BALLS + "3/ImgIcon")) << "the balls above the rating are empty";
    const nlohmann::json* amount = run.Object(RATE_POPUP + "/Panel/TxtSliderAmount/Text");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->value("text", ""), "2") << "the slider follows the ball";
    EXPECT_EQ(game.Saved("Data/Common/Review")["ReviewData"].value("WinCountAfterLastUnlockableCourt", -1), 0)
        << "showing starts the count again";
    EXPECT_EQ(ReviewCalls(game, "RequestReviewFlow").size(), 1u);
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());
    // A filled ball shows its orange a quarter of the way in from its corner; an empty one
    // its dark hole there.
    const Platform::Rgba orange{255, 138, 31, 255};
    auto quarter = [&](int point) {
        const nlohmann::json* ball = run.Object(BALLS + std::to_string(point));
        EXPECT_NE(ball, nullptr);
        const nlohmann::json& rect = ball->at("screenRect");
        return image.Pixel(static_cast<int>(rect[0].get<float>() + rect[2].get<float>() * 0.3f),
                           static_cast<int>(rect[1].get<float>() + rect[3].get<float>() * 0.3f));
    };
    EXPECT_LT(ColourDistance(quarter(2), orange), 40);
    EXPECT_GT(ColourDistance(quarter(4), orange), 120);
}

TEST(RatePopupProcessTest, ASubmitIsStoredAndFourOrFiveLaunchTheReview) {
    for (int point : {3, 4}) {
        SCOPED_TRACE(point);
        GameProcess game;
        PrepareTenWins(game);
        GameRun run = game.RunHeadless(
            "11.0 tap-object " + BALLS + std::to_string(point) + "\n12.0 tap-object " + BTN_RATE + "\n",
            {"--seconds", "13"});
        ExpectCleanRun(run);
        EXPECT_FALSE(run.Shows(RATE_POPUP)) << "the submit hid it";
        EXPECT_TRUE(
            game.Saved("Data/Common/Review")["ReviewData"].value("IsRatePopupSubmitBtnClicked", false));
        const std::vector<nlohmann::json> launches = ReviewCalls(game, "LaunchReviewFlow");
        ASSERT_EQ(launches.size(), point > 3 ? 1u : 0u) << run.log;
        for (const nlohmann::json& launch : launches) EXPECT_EQ(launch.value("error", ""), "NoError");
    }
}

}  // namespace
}  // namespace Tessaly::Testing
