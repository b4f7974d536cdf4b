// A whole match played through the built executable: --match 1 on a fresh data folder, the
// player flicking a shot every half second, the opponent on its own timer. The short first-match period
// runs out, the horn ends the match, and the log and the scene tree agree on the score.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <regex>
#include <set>
#include <string>

#include "main/GameProcess.h"
#include "platform/render/PngFile.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* TEXTS = "GameView/ScoreboardView/";
constexpr const char* FIELD = "GameView/GameplayView_1/";

std::string TextOf(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object ? object->value("text", std::string()) : std::string();
}

TEST(MatchPlayProcessTest, ThePlayerShootsThroughAWholeMatchAndOutscoresTheOpponent) {
    GameProcess game;
    GameRun run = game.RunHeadless(ShotScript(120.0), {"--match", "1", "--seconds", "120"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;

    std::smatch end;
    const std::regex endLine(R"(\[GameController\] - Match ended: Player (\d+) - Enemy (\d+), winner (\w+))");
    ASSERT_TRUE(std::regex_search(run.log, end, endLine)) << run.log;
    const int player = std::stoi(end[1]);
    const int enemy = std::stoi(end[2]);
    EXPECT_GT(enemy, 0) << "the opponent shoots on its own timer";
    EXPECT_GT(player, enemy) << "a shot every half second beats a first-match opponent";
    EXPECT_EQ(end[3], "Player");
    EXPECT_EQ(run.CountLogged("Match ended"), 1);

    // The screen's texts show what the log says.
    EXPECT_EQ(TextOf(run, std::string(TEXTS) + "TxtPlayerScore/Face"), std::to_string(player));
    EXPECT_EQ(TextOf(run, std::string(TEXTS) + "TxtEnemyScore/Face"), std::to_string(enemy));
    // The clock ran out: the timer shows 0 0.
    EXPECT_TRUE(run.Shows(std::string(TEXTS) + "NumberContainer/TimerDisplayMiddle/Number_0"));
    EXPECT_TRUE(run.Shows(std::string(TEXTS) + "NumberContainer/TimerDisplayRight/Number_0"));
}

TEST(MatchPlayProcessTest, AScreenshotMidMatchShowsTheCourtTheBallsAndTheScores) {
    GameProcess game;
    const std::string picture = game.Folder().File("mid-match-" + std::to_string(::getpid()) + ".png");
    GameRun run =
        game.RunHeadless(ShotScript(30.0), {"--match", "1", "--seconds", "30", "--screenshot", picture});
    ASSERT_EQ(run.status, 0) << run.log;
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());
    // Above the hoops, between the scores: nothing but the background.
    const Platform::Rgba background = image.Pixel(image.width / 2, image.height * 2 / 3);

    // The floor of court 1, in the strip of it the camera shows.
    const nlohmann::json* floor = run.Object(std::string(FIELD) + "Ground/Floor");
    ASSERT_NE(floor, nullptr);
    const auto& rect = floor->at("screenRect");
    const float top = rect[1].get<float>() + rect[3].get<float>();
    ASSERT_GT(top, 4.0f) << "the floor is on screen";
    // Shadows lie on it under the balls: most of a row across it is the floor's colour.
    const Platform::Rgba floorColour = Blend(floor->at("color"), background);
    int floorPixels = 0, samples = 0;
    for (int x = 100; x < image.width - 100; x += 100, ++samples)
        if (ColourDistance(image.Pixel(x, static_cast<int>(top / 2)), floorColour) < 12) ++floorPixels;
    EXPECT_GE(floorPixels, samples * 2 / 3);

    // The balls in play, drawn where the camera shows them in their colour (the opponent's
    // fades with distance): both users' balls are on the court.
    std::set<std::string> users;
    const std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& object) {
        if (object.value("name", std::string()) == "Body" && object.contains("screenRect")) {
            const auto& at = object.at("screenPosition");
            const Platform::Rgba pixel =
                image.Pixel(static_cast<int>(at[0].get<float>()), static_cast<int>(at[1].get<float>()));
            const nlohmann::json& colour = object.at("color");
            if (colour[3].get<float>() >= 0.3f) {
                EXPECT_LT(ColourDistance(pixel, Blend(colour, background)), 24) << object.value("path", "");
                users.insert(at[0].get<float>() < image.width / 2.0f ? "left" : "right");
            }
        }
        for (const auto& child : object.value("children", nlohmann::json::array())) visit(child);
    };
    for (const auto& scene : run.tree.value("scenes", nlohmann::json::array()))
        for (const auto& root : scene.value("objects", nlohmann::json::array())) visit(root);
    EXPECT_EQ(users, (std::set<std::string>{"left", "right"})) << "a ball on each half";

    // The two scores are drawn in light digits at their places.
    for (const char* name : {"TxtPlayerScore/Face", "TxtEnemyScore/Face"}) {
        const nlohmann::json* text = run.Object(std::string(TEXTS) + name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_FALSE(text->value("text", std::string()).empty()) << name;
        const auto& at = text->at("screenPosition");
        int light = 0;
        for (int dy = -40; dy <= 40; ++dy)
            for (int dx = -60; dx <= 60; ++dx) {
                const Platform::Rgba p = image.Pixel(static_cast<int>(at[0].get<float>()) + dx,
                                                     static_cast<int>(at[1].get<float>()) + dy);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++light;
            }
        EXPECT_GT(light, 50) << name;
    }
}

}  // namespace
}  // namespace Tessaly::Testing
