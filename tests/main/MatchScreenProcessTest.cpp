// The match screen through the built executable: the scoreboard drawn over a running match,
// and a player leaving a match through the settings menu and the quit popup.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "main/GameProcess.h"
#include "platform/render/PngFile.h"

namespace Tessaly::Testing {
namespace {

// Each prefix ends in a slash, so an object's name is appended to it as it stands.
constexpr const char* BOARD = "GameView/ScoreboardView/";
constexpr const char* MENU = "GameView/GameCanvas/GameplaySettingsMenuUI/";
constexpr const char* POPUP = "GameView/PopupCanvas/PopupContainer/QuitGamePopup/Panel/";

// How many pixels in a box around a dumped object's centre on screen are near white.
int LightPixelsAround(const Platform::PixelImage& image, const nlohmann::json& object, int halfWidth,
                      int halfHeight) {
    // The dump's screen coordinates index the picture directly, with y growing upward in both.
    const auto& at = object.at("screenPosition");
    int light = 0;
    // Both ends are included: half sizes of 60 and 30 scan 121 x 61 = 7381 pixels. Nothing is
    // clamped here, so the centre should lie at least the half sizes away from the picture's
    // edges.
    for (int dy = -halfHeight; dy <= halfHeight; ++dy)
        for (int dx = -halfWidth; dx <= halfWidth; ++dx) {
            const Platform::Rgba p = image.Pixel(static_cast<int>(at[0].get<float>()) + dx,
                                                 static_cast<int>(at[1].get<float>()) + dy);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++light;
        }
    return light;
}

// How many pixels of a dumped screen rectangle are the settings button's orange.
int OrangePixels(const Platform::PixelImage& image, const nlohmann::json& screenRect) {
    // The rectangle is x, y, width, height, with x and y its lower left corner; each number is cut
    // to a whole pixel.
    const int x0 = static_cast<int>(screenRect[0].get<float>());
    const int y0 = static_cast<int>(screenRect[1].get<float>());
    int orange = 0;
    for (int y = y0; y < y0 + static_cast<int>(screenRect[3].get<float>()); ++y)
        for (int x = x0; x < x0 + static_cast<int>(screenRect[2].get<float>()); ++x) {
            const Platform::Rgba p = image.Pixel(x, y);
            // The green band and the low blue keep near-white pixels out: 255, 255, 255 fails
            // both.
            if (p.r > 200 && p.g > 90 && p.g < 180 && p.b < 90) ++orange;
        }
    return orange;
}

// The career figures the run saved.
nlohmann::json Career(const GameProcess& game) {
    // With exceptions off, text that is not JSON gives a discarded value, which becomes an empty
    // object below. A caller's value(key, -1) then yields -1 and fails its expectation instead of
    // throwing.
    const nlohmann::json stats =
        nlohmann::json::parse(ReadFile(game.DataDir() + "/Data/Common/Stats.json"), nullptr, false);
    if (stats.is_discarded()) return nlohmann::json::object();
    return stats.value("StatsData", nlohmann::json::object()).value("CareerData", nlohmann::json::object());
}

TEST(MatchScreenProcessTest, AScreenshotOfARunningMatchShowsTheScoreboardAndTheSettingsButton) {
    GameProcess game;
    // The process id keeps the pictures of test processes running side by side apart.
    const std::string picture = game.Folder().File("scoreboard-" + std::to_string(::getpid()) + ".png");
    GameRun run =
        game.RunHeadless(ShotScript(20.0), {"--match", "1", "--seconds", "20", "--screenshot", picture});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());

    // Both names and both scores, written and drawn light on the board.
    for (const char* name : {"TxtPlayerName", "TxtEnemyName", "TxtPlayerScore/Face", "TxtEnemyScore/Face"}) {
        const nlohmann::json* text = run.Object(std::string(BOARD) + name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_FALSE(text->value("text", std::string()).empty()) << name;
        EXPECT_GT(LightPixelsAround(image, *text, 60, 30), 30) << name;
    }
    // The time left: two digits shown below 100 seconds, one object each, at their places.
    int digits = 0;
    // Each position has ten objects, Number_0 to Number_9. With 47 seconds left, Number_4 in the
    // middle and Number_7 on the right count and the other 18 are skipped; which digits show is
    // left open, only their total is checked.
    for (const char* position : {"TimerDisplayMiddle", "TimerDisplayRight"})
        for (int d = 0; d < 10; ++d) {
            const std::string path = std::string(BOARD) + "NumberContainer/" + position + "/Number_" + std::to_string(d);
            if (!run.Shows(path)) continue;
            ++digits;
            EXPECT_GT(LightPixelsAround(image, *run.Object(path), 30, 40), 30) << path;
        }
    EXPECT_EQ(digits, 2);
    // The settings button, in the screen's corner.
    const nlohmann::json* button = run.Object(std::string(MENU) + "BtnMenuOpen");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(run.Shows(std::string(MENU) + "BtnMenuOpen"));
    const auto& rect = button->at("screenRect");
    // This is the button's lower edge: in a picture 1000 pixels high it must lie above 750.
    EXPECT_GT(rect[1].get<float>(), image.height * 0.75f) << "at the top of the screen";
    // The bound is a fixed 7200 pixels, not a share of the rectangle, so an 80 x 80 button would
    // fail even if it were orange all over.
    EXPECT_GT(OrangePixels(image, rect), 120 * 120 / 2);
}

// Opens the settings menu, presses quit, then the popup's Quit (or stops before it).
std::string QuitScript(bool pressQuit) {
    // Each line is a time in seconds and a command. The gaps give the menu, then the popup, time
    // to open, since a tap needs its target active.
    std::string script = "6.0 tap-object " + std::string(MENU) + "BtnMenuOpen\n" + "7.0 tap-object " +
                         std::string(MENU) + "Menu/BtnMenuQuitGame\n";
    if (pressQuit) script += "8.5 tap-object " + std::string(POPUP) + "BtnQuit\n";
    return script;
}

TEST(MatchScreenProcessTest, TheQuitPopupOpensFromTheSettingsMenuOverTheRunningMatch) {
    GameProcess game;
    // The run stops two seconds after the quit tap, with the popup open and unanswered.
    GameRun run = game.RunHeadless(QuitScript(false), {"--match", "1", "--seconds", "9"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_TRUE(run.Shows(std::string(MENU) + "Menu/BtnMenuQuitGame"));
    ASSERT_TRUE(run.Shows(std::string(POPUP) + "TxtInfo"));
    EXPECT_TRUE(run.Shows(std::string(POPUP) + "BtnQuit"));
    EXPECT_TRUE(run.Shows(std::string(POPUP) + "BtnCancel"));
    EXPECT_FALSE(run.Logged("Match ended")) << "the clock runs on under the popup";
}

TEST(MatchScreenProcessTest, QuittingThroughThePopupReturnsToTheLobbyAndCountsALostMatch) {
    GameProcess game;
    // The last tap comes at 8.5, which leaves 5.5 seconds for the lobby to load and the career to
    // be saved.
    GameRun run = game.RunHeadless(QuitScript(true), {"--match", "1", "--seconds", "14"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    // Checked ahead of the results, so a tap that found no target is told apart from a quit that
    // went wrong.
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_TRUE(run.Logged("MatchmakingManager.QuitGameProcess - MatchType: NormalMode, CourtId: 1")) << run.log;
    EXPECT_FALSE(run.Logged("Match ended")) << "a quit match never reaches its end";
    EXPECT_EQ(run.Object("GameView"), nullptr) << "the match scene is gone";
    ASSERT_TRUE(run.tree.contains("scenes"));
    bool inLobby = false;
    // Once true it stays true, so the lobby may stand anywhere among the loaded scenes.
    for (const auto& scene : run.tree["scenes"]) inLobby |= scene.value("name", std::string()) == "03-Lobby";
    EXPECT_TRUE(inLobby) << run.tree.dump().substr(0, 400);

    const nlohmann::json career = Career(game);
    // The data folder starts fresh, so exactly 1 means this match was counted once; the default of
    // -1 tells a missing figure from a saved 0.
    EXPECT_EQ(career.value("TotalMatchCount", -1), 1);
    EXPECT_EQ(career.value("LostCount", -1), 1);
}

}  // namespace
}  // namespace Tessaly::Testing
