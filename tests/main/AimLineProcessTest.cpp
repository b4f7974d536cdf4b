// The aim line through the built executable: in a match on court 1, the player holds a drag on
// the waiting ball and the last frame, taken while the touch is still held, shows the white
// dotted arc of the shot and its larger lead dot where the scene tree says they are.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* LINE = "GameView/GameplayView_1/TrajectoryView/";
constexpr const char* SNAP = "GameView/GameplayView_1/SnapView/";

struct Dot {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    nlohmann::json colour;
};

// The drawn circle of a shown dot (its "Point" sprite), or nothing.
std::optional<Dot> Shown(const GameRun& run, const std::string& dot) {
    if (!run.Shows(dot)) return std::nullopt;
    const nlohmann::json* point = run.Object(dot + "/Point");
    if (point == nullptr || !point->contains("screenPosition") || !point->contains("screenRect"))
        return std::nullopt;
    return Dot{point->at("screenPosition")[0].get<float>(), point->at("screenPosition")[1].get<float>(),
               point->at("screenRect")[2].get<float>(), point->at("color")};
}

TEST(AimLineProcessTest, AHeldDragDrawsTheWhiteDottedArcAndItsLeadDot) {
    GameProcess game;
    // Past the aim assist's levels: the line stays white and no snap line is drawn.
    game.SavePlayerLevel(2);
    const std::string picture = Platform::Testing::ShotPath("aim-line.png");
    // Once the first ball waits on its spot (about 8 s in), a short pull up and to the left, a
    // lob whose end stays on screen; the run ends 0.8 s into the 1 s pull, the touch held.
    GameRun run = game.RunHeadless("10.0 drag 960 540 938 601 1.0\n",
                                   {"--match", "1", "--seconds", "10.8", "--screenshot", picture});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());

    std::vector<Dot> dots;
    for (int i = 0; i < 100; ++i)
        if (std::optional<Dot> dot = Shown(run, std::string(LINE) + "Point_" + std::to_string(i)))
            dots.push_back(*dot);
    ASSERT_GE(dots.size(), 8u) << run.log;
    const std::optional<Dot> lead = Shown(run, std::string(LINE) + "LeadPoint");
    ASSERT_TRUE(lead.has_value());
    EXPECT_GT(lead->width, dots.front().width * 1.5f) << "the lead dot is the larger one";

    auto white = [&](float x, float y) {
        return Platform::Testing::Near(image.Pixel(static_cast<int>(x), static_cast<int>(y)),
                                       Platform::Color::White(), 0.1f);
    };
    // Each dot is drawn white where the tree puts it; halfway to the next one is not white: dotted.
    int whiteDots = 0, whiteGaps = 0;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].colour, nlohmann::json::array({1.0, 1.0, 1.0, 1.0})) << "dot " << i;
        whiteDots += white(dots[i].x, dots[i].y) ? 1 : 0;
        if (i + 1 < dots.size())
            whiteGaps += white((dots[i].x + dots[i + 1].x) / 2, (dots[i].y + dots[i + 1].y) / 2) ? 1 : 0;
    }
    EXPECT_GE(whiteDots, static_cast<int>(dots.size()) * 9 / 10);
    EXPECT_LE(whiteGaps, static_cast<int>(dots.size()) / 10);
    EXPECT_TRUE(white(lead->x, lead->y));

    // An arc toward the player's (left) hoop: the dots go left all along, rise from the ball, and
    // bow away from the straight line between the first and the last.
    for (std::size_t i = 1; i < dots.size(); ++i) EXPECT_LT(dots[i].x, dots[i - 1].x) << "dot " << i;
    EXPECT_GT(dots[1].y, dots[0].y);
    const Dot& first = dots.front();
    const Dot& last = dots.back();
    const Dot& middle = dots[dots.size() / 2];
    const float chordY = first.y + (last.y - first.y) * (middle.x - first.x) / (last.x - first.x);
    EXPECT_GT(middle.y - chordY, 10.0f) << "bowed upward";

    // No aim assist at this level: the snap line shows nothing.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(run.Shows(std::string(SNAP) + "Point_" + std::to_string(i)));
}

}  // namespace
}  // namespace Tessaly::Testing
