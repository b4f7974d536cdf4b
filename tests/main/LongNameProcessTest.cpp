// A long player name through the built executable: the name a fresh player is given has up to
// ten digits ("Player_" and seventeen characters in all), and it must stay on its plate on the
// match-end screen and between its score and its face on the scoreboard.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "main/GameProcess.h"
#include "platform/render/PngFile.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* LONG_NAME = "Player_2484697820";
constexpr const char* PLAYER_SIDE =
    "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/GameEndScreenPlayersContainerUI/"
    "PlayerContainer/";
constexpr const char* BOARD = "GameView/ScoreboardView/";
// The shots stop before the end screen shows; by the end of the run its panels are in.
constexpr double SHOTS_UNTIL = 50.0;
constexpr const char* RUN_SECONDS = "65";

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float Right() const { return x + w; }
    float Top() const { return y + h; }
};

Box BoxOf(const nlohmann::json& rect) {
    return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x && inner.Right() <= outer.Right() && inner.y >= outer.y &&
           inner.Top() <= outer.Top();
}

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

void SavePlayerName(const GameProcess& game, const std::string& name) {
    nlohmann::json profile = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/PlayerProfile.json"));
    profile["PlayerProfileData"]["Name"] = name;
    std::filesystem::create_directories(game.DataDir() + "/Data/Common");
    std::ofstream(game.DataDir() + "/Data/Common/PlayerProfile.json") << profile.dump();
}

TEST(LongNameProcessTest, ASeventeenCharacterNameStaysOnItsPlateAndClearOfTheScore) {
    GameProcess game;
    game.SaveTutorialComplete();
    SavePlayerName(game, LONG_NAME);
    const std::string picture = game.Folder().File("long-name.png");
    const GameRun run = game.RunHeadless(ShotScript(SHOTS_UNTIL) + CloseGameEndBoard(SHOTS_UNTIL),
                                         {"--match", "1", "--seconds", RUN_SECONDS, "--screenshot", picture});
    ExpectCleanRun(run);
    ASSERT_TRUE(run.Logged("Match ended")) << run.log;

    // The end screen: the name, drawn smaller than the plate's usual 50, inside the plate.
    const nlohmann::json* plate = run.Object(std::string(PLAYER_SIDE) + "NameContainer");
    const nlohmann::json* name = run.Object(std::string(PLAYER_SIDE) + "NameContainer/TxtName/Face");
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->value("text", ""), LONG_NAME);
    EXPECT_LT(name->value("fontSize", 0.0f), 50.0f);
    const Box plateBox = BoxOf(plate->at("screenRect"));
    const Box nameBox = BoxOf(name->at("textRect"));
    EXPECT_TRUE(Inside(nameBox, plateBox)) << name->at("textRect") << " on " << plate->at("screenRect");
    EXPECT_GT(nameBox.w, plateBox.w * 0.6f) << "still a readable size";

    // And on the picture: its light letters lie on the plate, none beside it.
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());
    EXPECT_GT(LightPixels(image, name->at("textRect")), 300);
    for (const float x : {plateBox.x - 40.0f, plateBox.Right()})
        EXPECT_EQ(LightPixels(image, nlohmann::json::array({x, plateBox.y, 40.0f, plateBox.h})), 0)
            << "beside the plate at x " << x;

    // The scoreboard: the name shrinks into the room between the face and the score.
    const nlohmann::json* boardName = run.Object(std::string(BOARD) + "TxtPlayerName");
    const nlohmann::json* score = run.Object(std::string(BOARD) + "TxtPlayerScore/Face");
    const nlohmann::json* face = run.Object(std::string(BOARD) + "ImgPlayerCharacterAvatar");
    ASSERT_NE(boardName, nullptr);
    ASSERT_NE(score, nullptr);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(boardName->value("text", ""), LONG_NAME);
    EXPECT_LT(boardName->value("fontSize", 1.0f), 0.42f);
    const Box boardBox = BoxOf(boardName->at("textRect"));
    EXPECT_FALSE(Overlap(boardBox, BoxOf(score->at("textRect")))) << boardName->at("textRect");
    EXPECT_FALSE(Overlap(boardBox, BoxOf(face->at("screenRect")))) << boardName->at("textRect");
}

}  // namespace
}  // namespace Tessaly::Testing
