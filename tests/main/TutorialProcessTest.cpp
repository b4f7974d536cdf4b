// The tutorial through the built executable: a first launch opens the tutorial scene, where
// three drags score the three baskets (or a skip ends it) and the lobby follows; a player whose
// scene reward was granted is led from the lobby's Play button into the first match, which
// completes the PlayNormalMode part and readies the Box part; the lobby's first step dims all
// but the Play button under the step's bubble; each lobby step's tutorial button lies over the
// control it shows, and a tap on that control meets the tutorial button and nothing else.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"
#include "platform/render/PngFile.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* TUTORIAL = "Data/Common/Tutorial";
// How the input script names what a tap at a covered control's centre met: the tutorial button.
const std::string MET_TUTORIAL_BUTTON = std::string("Hit: ") + TUTORIAL_BUTTON + ")";

// The shipped progress as it stands once the tutorial scene is done and its reward granted:
// the Scene part Complete, the PlayNormalMode part and its first step Ready.
void SaveSceneRewardGranted(const GameProcess& game) {
    nlohmann::json tutorial = nlohmann::json::parse(
        ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/" + TUTORIAL + ".json"));
    tutorial["TutorialData"]["ScenePartState"] = 3;
    nlohmann::json& part = tutorial["TutorialData"]["PlayNormalModePartData"];
    part["State"] = 1;
    part["StepDataList"][0]["State"] = 1;
    tutorial["SceneTutorialRewardData"] = {{"IsRewardGiven", true}, {"RewardPairs", {{"GO", 0}, {"GM", 0}}}};
    std::filesystem::create_directories(game.DataDir() + "/Data/Common");
    std::ofstream(game.DataDir() + "/" + TUTORIAL + ".json") << tutorial.dump();
}

TEST(TutorialProcessTest, AFirstLaunchOpensTheTutorialSceneAndReportsTheBeginOnce) {
    GameProcess game;
    GameRun first = game.RunHeadless("", {"--seconds", "10"});
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_FALSE(first.Logged("AddressSanitizer")) << first.log;
    EXPECT_TRUE(first.SceneLoaded("02-Tutorial")) << first.tree.dump(1).substr(0, 2000);
    EXPECT_NE(first.Object("TutorialManagerContainer"), nullptr) << first.log;
    EXPECT_EQ(game.Analytics("tutorial_begin").size(), 1u);

    GameRun second = game.RunHeadless("", {"--seconds", "10"});
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_TRUE(second.SceneLoaded("02-Tutorial"));
    EXPECT_EQ(game.Analytics("tutorial_begin").size(), 1u) << "once per installation";
}

// The "tutorial_step" events of the folder's runs as "id:skip", in order.
std::vector<std::string> TutorialStepsWithSkip(const GameProcess& game) {
    std::vector<std::string> steps;
    for (const nlohmann::json& event : game.Analytics("tutorial_step"))
        steps.push_back(AnalyticsParameter(event, "Step_Id").dump() + ":" +
                        AnalyticsParameter(event, "Skip").get<std::string>());
    return steps;
}

TEST(TutorialProcessTest, ThreeDragsScoreTheScenesBasketsAndTheLobbyFollows) {
    GameProcess game;
    // The intro animation ends by 3.3 s and each ball is ready a second after it spawns; each
    // drag is pulled so that the aim assist takes it onto the hoop from its spot (one, two and
    // three points), and the closing message ends the scene 4 s after the third basket.
    const std::string script =
        "5.0 drag 960 540 947 464 0.5\n"
        "9.0 drag 960 540 933 463 0.5\n"
        "15.0 drag 960 540 921 461 0.5\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "30", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    EXPECT_TRUE(run.SceneLoaded("03-Lobby")) << run.log;

    EXPECT_EQ(TutorialStepsWithSkip(game),
              (std::vector<std::string>{"1:False", "2:False", "3:False", "4:False"}));
    const nlohmann::json saved = game.Saved(TUTORIAL);
    ASSERT_FALSE(saved.is_discarded());
    EXPECT_EQ(saved["TutorialData"].value("ScenePartState", -1), 3);
    // 5, 10 and 20 coins by basket order with the shipped reward table; the assisted shots drop
    // through the ring clean, 2 gems each.
    const nlohmann::json rewards = saved["SceneTutorialRewardData"]["RewardPairs"];
    EXPECT_EQ(rewards.value("GO", -1), 35) << rewards.dump();
    EXPECT_EQ(rewards.value("GM", -1), 6) << rewards.dump();
    EXPECT_FALSE(saved["SceneTutorialRewardData"].value("IsRewardGiven", true));
}

TEST(TutorialProcessTest, ASkipInTheFirstScoringStepEndsTheSceneIntoTheLobby) {
    GameProcess game;
    // The tap completes the aim step and shoots the ball straight up, a miss: the first scoring
    // step runs on with its skip button shown.
    const std::string script =
        "5.0 tap 960 540\n"
        "8.0 tap-object TutorialView/TutorialCanvas/BtnSkip\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "16", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_TRUE(run.SceneLoaded("03-Lobby")) << run.log;
    EXPECT_EQ(TutorialStepsWithSkip(game), (std::vector<std::string>{"1:False", "2:True"}));
    EXPECT_EQ(game.Saved(TUTORIAL)["TutorialData"].value("ScenePartState", -1), 3);
}

TEST(TutorialProcessTest, TheLobbyLeadsAGrantedPlayerIntoTheFirstMatch) {
    GameProcess game;
    SaveSceneRewardGranted(game);
    // The lobby is up by 9 s; the court list scrolls back over 3 s after 1v1; the opponent is
    // found within 5 s of the court's Play, and before the part is complete there is no card
    // selection: the match scene is up well before 32 s.
    // The blocker covers the lobby: a tap at the centre of Play, 1v1 and Court 1's Play meets
    // the tutorial button lying over each.
    std::ostringstream script;
    script << "9.5 tap-object " << MENU_BAR_PLAY << "\n"
           << "10.5 tap-object " << ONE_VS_ONE << "\n"
           << "14.5 tap-object " << COURT_ONE_PLAY << "\n";
    GameRun run = game.RunHeadless(script.str(), {"--seconds", "32", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_EQ(run.CountLogged("tap-object: the object is covered"), run.CountLogged(MET_TUTORIAL_BUTTON))
        << "only the tutorial button over a control is in a tap's way\n"
        << run.log;
    // The part finished with the match's start: the match scene's blocker is down.
    ASSERT_TRUE(run.Shows("GameView/TutorialCanvas/TutorialArea")) << run.log;
    EXPECT_FALSE(run.Shows("GameView/TutorialCanvas/TutorialArea/ImgClickBlocker"));
    EXPECT_TRUE(run.Logged("MatchmakingManager.StartMatchmaking - CourtId: 1")) << run.log;
    EXPECT_TRUE(run.SceneLoaded("04-Game")) << run.log;

    EXPECT_EQ(TutorialStepIds(game), (std::vector<int>{6, 7, 8, 9, 11, 10}));
    const nlohmann::json saved = game.Saved(TUTORIAL);
    ASSERT_FALSE(saved.is_discarded());
    EXPECT_EQ(saved["TutorialData"]["PlayNormalModePartData"].value("State", -1), 3);
    for (const auto& step : saved["TutorialData"]["PlayNormalModePartData"]["StepDataList"])
        EXPECT_EQ(step.value("State", -1), 3) << step.dump();
    EXPECT_EQ(saved["TutorialData"]["BoxPartData"].value("State", -1), 1);
    EXPECT_EQ(saved["TutorialData"]["BoxPartData"]["StepDataList"][0].value("State", -1), 1);
}

// The first lobby step as the player sees it: the screen darkened but for a window around the
// menu bar's Play, which stands as bright as in a lobby without the tutorial, and the step's
// text in dark letters on the light bubble.
TEST(TutorialProcessTest, TheLobbysFirstStepDimsAllButPlayUnderItsBubble) {
    GameProcess plain;
    plain.SaveTutorialComplete();
    const std::string plainPicture = plain.Folder().File("lobby-plain.png");
    ASSERT_EQ(plain.RunHeadless("", {"--seconds", "10", "--screenshot", plainPicture}).status, 0);
    GameProcess game;
    SaveSceneRewardGranted(game);
    const std::string picture = game.Folder().File("lobby-tutorial-step-1.png");
    GameRun run = game.RunHeadless("", {"--seconds", "10", "--screenshot", picture});
    ASSERT_EQ(run.status, 0) << run.log;
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    const Platform::PixelImage without = Platform::PngFile::Read(plainPicture);
    ASSERT_FALSE(image.Empty());
    ASSERT_FALSE(without.Empty());
    ASSERT_TRUE(run.Shows(TUTORIAL_BLOCKER));

    const nlohmann::json* play = run.Object(MENU_BAR_PLAY);
    const nlohmann::json* connect = run.Object(std::string(TOP_BARS) + "ConnectBarUI/BtnConnect");
    ASSERT_TRUE(play && connect);
    auto at = [](const nlohmann::json& object, float dx, float dy) {
        const auto& r = object.at("screenRect");
        return std::pair<int, int>{static_cast<int>(r[0].get<float>() + dx),
                                   static_cast<int>(r[1].get<float>() + dy)};
    };
    const auto [px, py] = at(*play, 12.0f, 75.0f);
    EXPECT_LT(ColourDistance(image.Pixel(px, py), without.Pixel(px, py)), 12)
        << "the window leaves Play as it is";
    const auto [cx, cy] = at(*connect, 10.0f, 10.0f);
    const Platform::Rgba lit = without.Pixel(cx, cy);
    const Platform::Rgba dimmed = image.Pixel(cx, cy);
    ASSERT_GT(lit.g, 80) << "the connect button is green";
    EXPECT_LT(dimmed.g, lit.g / 2) << "everything outside the window is darkened";

    const nlohmann::json* text = run.Object(
        "LobbyView/TutorialCanvas/TutorialUIContainer/TutorialInfoView/Content/BubbleContainer/"
        "TxtInfoRect/TxtInfo");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->value("text", std::string()), "Tap PLAY to find your first match!");
    const auto& r = text->at("screenRect");
    const auto [bx, by] = at(*text, -12.0f, 4.0f);
    const Platform::Rgba bubble = image.Pixel(bx, by);
    EXPECT_TRUE(bubble.r > 220 && bubble.g > 220 && bubble.b > 200) << "the bubble is light";
    int dark = 0;
    for (int y = static_cast<int>(r[1].get<float>());
         y < static_cast<int>(r[1].get<float>() + r[3].get<float>()); ++y)
        for (int x = static_cast<int>(r[0].get<float>());
             x < static_cast<int>(r[0].get<float>() + r[2].get<float>()); ++x) {
            const Platform::Rgba p = image.Pixel(x, y);
            dark += p.r < 90 && p.g < 90 && p.b < 90 ? 1 : 0;
        }
    EXPECT_GT(dark, 3000) << "the text is typed in dark letters";
}

// Each lobby step as the run leaves it: the tutorial button has the screen rectangle of the
// control the step shows (within a pixel), court 1's Play after the court list's scroll and
// its settling against the list's edge included.
TEST(TutorialProcessTest, EachLobbyStepsTutorialButtonLiesOverTheControlItShows) {
    struct Case {
        const char* seconds;
        std::string script;
        const char* control;
    };
    const std::string play = std::string("9.5 tap-object ") + MENU_BAR_PLAY + "\n";
    const std::string oneVsOne = std::string("10.5 tap-object ") + ONE_VS_ONE + "\n";
    for (const Case& c : {Case{"10", "", MENU_BAR_PLAY}, Case{"11", play, ONE_VS_ONE},
                          Case{"14.5", play + oneVsOne, COURT_ONE_PLAY}}) {
        SCOPED_TRACE(c.control);
        GameProcess game;
        SaveSceneRewardGranted(game);
        GameRun run = game.RunHeadless(c.script, {"--seconds", c.seconds, "--seed", "3"});
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_TRUE(run.Shows(TUTORIAL_BUTTON)) << run.log;
        const nlohmann::json* button = run.Object(TUTORIAL_BUTTON);
        const nlohmann::json* control = run.Object(c.control);
        ASSERT_TRUE(button && control && button->contains("screenRect") && control->contains("screenRect"));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(button->at("screenRect")[i].get<float>(), control->at("screenRect")[i].get<float>(),
                        1.0f)
                << "button " << button->at("screenRect").dump() << ", control "
                << control->at("screenRect").dump();
    }
}

TEST(TutorialProcessTest, AQuitBeforeTheSavePointStartsThePartOverAtItsFirstStep) {
    GameProcess game;
    SaveSceneRewardGranted(game);
    std::ostringstream quitAfterOneVsOne;
    quitAfterOneVsOne << "9.5 tap-object " << MENU_BAR_PLAY << "\n"
                      << "10.5 tap-object " << ONE_VS_ONE << "\n";
    GameRun quit = game.RunHeadless(quitAfterOneVsOne.str(), {"--seconds", "11"});
    ASSERT_EQ(quit.status, 0) << quit.log;
    EXPECT_EQ(quit.CountLogged("tap-object: the object is covered"), quit.CountLogged(MET_TUTORIAL_BUTTON))
        << quit.log;
    EXPECT_EQ(TutorialStepIds(game), (std::vector<int>{6, 7}));
    EXPECT_TRUE(quit.Shows(TUTORIAL_BLOCKER)) << "the part runs: the blocker covers the lobby";

    // The next launch resumes at step 1: the Play button is a tutorial step again, and the
    // steps after it start over.
    GameRun again =
        game.RunHeadless(std::string("9.5 tap-object ") + MENU_BAR_PLAY + "\n", {"--seconds", "10.5"});
    ASSERT_EQ(again.status, 0) << again.log;
    EXPECT_EQ(TutorialStepIds(game), (std::vector<int>{6, 7, 6}));
    const nlohmann::json steps =
        game.Saved(TUTORIAL)["TutorialData"]["PlayNormalModePartData"]["StepDataList"];
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].value("State", -1), 3);
    EXPECT_EQ(steps[1].value("State", -1), 3) << "the play area showed";
    EXPECT_EQ(steps[2].value("State", -1), 2) << "1v1 is the running step again";
    for (int i = 3; i < 7; ++i) EXPECT_EQ(steps[i].value("State", -1), 0) << i;
}

}  // namespace
}  // namespace Tessaly::Testing
