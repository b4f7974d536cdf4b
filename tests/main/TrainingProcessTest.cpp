// Training through the built executable, for a player past the tutorial: the menu bar's Play,
// the play area's Training button, the introduction, shots pulled onto the snap assist that drop
// through the ring, then the in-play menu's quit, the quit popup's Leave and the lobby's home
// again. The first run stops mid-visit, a drag held on the first ball, for the picture of a
// visit and for where that ball and the next one stand; the second repeats the visit and pulls
// each of them onto its assisted shot.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* TRAINING_BUTTON =
    "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/TrainingButton/PlayAreaMenuTrainingButtonView/"
    "BtnTraining";
constexpr const char* FIELD = "TrainingView/TrainingGameplayView/";
constexpr const char* MENU = "TrainingView/TrainingCanvas/GameplaySettingsMenuUI/";
constexpr const char* LEAVE =
    "TrainingView/PopupCanvas/PopupContainer/QuitTrainingPopup/Panel/Btn_QuitTrainingPopup_Leave";
constexpr const char* ASSIST = "TrainingView/TrainingCanvas/Btn_Training_Assist";
constexpr const char* SEED = "5";
// The visit: Play, Training, the transition and the scene's load, the 2 s introduction and the
// first ball's second of preparing are over by READY; each shot is a 0.4 s pull from the
// screen's middle; the next ball waits the court's spawn wait and its second of preparing.
constexpr double PLAY = 9.5;
constexpr double TRAINING = 10.5;
constexpr double READY = 17.0;
constexpr double PULL = 0.4;
constexpr double NEXT = 3.5;
// The camera shows 100 pixels per world unit, the world's origin at the screen's middle.
constexpr float PIXELS_PER_UNIT = 100.0f;

struct Vec {
    float x = 0.0f;
    float y = 0.0f;
};

// The assisted velocity from `ball` to the left hoop's clean-shot point, as the shipped court
// layout sets them (the left half is the stored one).
Vec SnapVelocity(Vec ball) {
    const nlohmann::json layout =
        nlohmann::json::parse(ReadFile(Platform::TextAssets::ShippedRoot() + "/Data/Court/CourtLayout.json"));
    const float tx = layout["Hoop"]["CleanShotPoint"]["x"], ty = layout["Hoop"]["CleanShotPoint"]["y"];
    const float far = layout["SpawnArea"]["ThreePts"]["FarXPosition"];
    const float g = -layout["GravityY"].get<float>();
    const float dx = tx - ball.x, dy = ty - ball.y;
    float angle = (ball.y < ty ? 60.0f : 45.0f) + 2.0f * (tx - far) / dx;
    angle = angle > 85.0f ? 85.0f : (angle >= 20.0f ? angle : 20.0f);
    const float a = angle * 3.14159265f / 180.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float speed = std::sqrt(g * (d + dy / std::tan(a)) / std::sin(2.0f * a));
    const float ax = dx, ay = d * std::tan(a), length = std::sqrt(ax * ax + ay * ay);
    return {ax / length * speed, ay / length * speed};
}

// A drag from the screen's middle whose own velocity is the assisted one: the pull (pixels,
// y up) is the velocity less the first touch's push, 0.07 per pixel.
std::string AssistedDrag(double at, Vec ball) {
    const Vec v = SnapVelocity(ball);
    const float px = (v.x + 2.4f) / 0.07f, py = (v.y - 9.6f) / 0.07f;
    char line[96];
    std::snprintf(line, sizeof line, "%.2f drag 960 540 %.1f %.1f %.1f\n", at, 960.0f - px, 540.0f - py,
                  PULL);
    return line;
}

// The world position of a drawn object of the dump.
std::optional<Vec> WorldOf(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    if (object == nullptr || !object->contains("screenPosition")) return std::nullopt;
    return Vec{(object->at("screenPosition")[0].get<float>() - 960.0f) / PIXELS_PER_UNIT,
               (object->at("screenPosition")[1].get<float>() - 540.0f) / PIXELS_PER_UNIT};
}

// The waiting ball's centre: the ball under the field's holder whose slingshot bands show.
std::optional<Vec> WaitingBall(const GameRun& run) {
    const nlohmann::json* balls = run.Object(std::string(FIELD) + "Balls");
    if (balls == nullptr) return std::nullopt;
    for (const nlohmann::json& ball : balls->at("children")) {
        const std::string path = ball.value("path", std::string());
        if (run.Shows(path + "/Slingshot/LineInside")) return WorldOf(run, path + "/Body");
    }
    return std::nullopt;
}

std::string ToTraining() {
    char script[320];
    std::snprintf(script, sizeof script, "%.1f tap-object %s\n%.1f tap-object %s\n", PLAY, MENU_BAR_PLAY,
                  TRAINING, TRAINING_BUTTON);
    return script;
}

void PastTheTutorial(const GameProcess& game) {
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
}

TEST(TrainingProcessTest, APlayerTrainsScoresAnAssistedShotAndLeavesForHome) {
    // Mid-visit: the first ball waits with a pull held on it.
    GameProcess first;
    PastTheTutorial(first);
    const std::string picture = Platform::Testing::ShotPath("training-visit.png");
    char held[96];
    std::snprintf(held, sizeof held, "%.1f drag 960 540 930 480 1.0\n", READY);
    GameRun visit = first.RunHeadless(ToTraining() + held, {"--seconds", std::to_string(READY + 0.8),
                                                            "--seed", SEED, "--screenshot", picture});
    ASSERT_EQ(visit.status, 0) << visit.log;
    EXPECT_FALSE(visit.Logged("tap-object: no active object")) << visit.log;
    ASSERT_TRUE(visit.SceneLoaded("05-Training")) << visit.log;
    EXPECT_FALSE(visit.Logged("TrainingScene is missing")) << "the play area opens the scene";
    const std::optional<Vec> ball = WaitingBall(visit);
    ASSERT_TRUE(ball.has_value()) << "a ball waits";

    // The picture: one hoop, the waiting ball with its bands, the aim and snap lines, the lit
    // zone line and the assist button.
    EXPECT_TRUE(visit.Shows(std::string(FIELD) + "Hoops/LeftHoop"));
    EXPECT_FALSE(visit.Shows(std::string(FIELD) + "Hoops/RightHoop"));
    EXPECT_TRUE(visit.Shows(ASSIST));
    int aimDots = 0, snapDots = 0, litLines = 0;
    for (int i = 0; i < 100; ++i) {
        aimDots += visit.Shows(std::string(FIELD) + "TrajectoryView/Point_" + std::to_string(i)) ? 1 : 0;
        snapDots += visit.Shows(std::string(FIELD) + "SnapView/Point_" + std::to_string(i)) ? 1 : 0;
    }
    for (const char* line : {"OnePtShootLine", "TwoPtsShootLine", "ThreePtsShootLine"})
        litLines += visit.Shows(std::string(FIELD) + "ShootArea/LeftHoopShootLines/" + line) ? 1 : 0;
    EXPECT_GT(aimDots, 5);
    EXPECT_GT(snapDots, 5);
    EXPECT_EQ(litLines, 1);
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());

    // The same visit again, the ball pulled onto its assisted shot, then the way out.
    GameProcess game;
    PastTheTutorial(game);
    const double leave = READY + PULL + 3.0;
    char out[512];
    std::snprintf(
        out, sizeof out,
        "%.1f tap-object %sBtnMenuOpen\n%.1f tap-object %sMenu/BtnMenuQuitGame\n%.1f tap-object %s\n", leave,
        MENU, leave + 1.0, MENU, leave + 2.0, LEAVE);
    GameRun run = game.RunHeadless(ToTraining() + AssistedDrag(READY, *ball) + out,
                                   {"--seconds", std::to_string(leave + 10.0), "--seed", SEED});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    // The assisted shot drops through the ring before the menu is touched. (A tap on the menu's
    // buttons reaches the shot input too, as in a match: the next ball may fly on the kept aim.)
    const std::size_t basket = run.log.find("IncreaseScore: ");
    const std::size_t menu = run.log.find(std::string("tap-object ") + MENU + "BtnMenuOpen");
    ASSERT_NE(basket, std::string::npos) << run.log;
    EXPECT_LT(basket, menu) << "the assisted shot scored";
    EXPECT_TRUE(run.SceneLoaded("03-Lobby")) << run.log;
    EXPECT_FALSE(run.SceneLoaded("05-Training"));
    EXPECT_TRUE(run.Shows("LobbyView/HomeMenuView")) << "back on Home";
    const auto starts = game.Analytics("Game_Play_Start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(AnalyticsParameter(starts[0], "Game_Mode"), "Training");
    EXPECT_EQ(AnalyticsParameter(starts[0], "Court_Id"), "1");
}

}  // namespace
}  // namespace Tessaly::Testing
