// The match-end screen through the built executable: a match on court 1 won by scripted shots
// against the local backend, whose end-match reply draws the box; then the screen's buttons.

#include <gtest/gtest.h>

#include <string>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* SCREEN = "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/";
// The shots stop before the end screen shows, so no drag lands on its buttons.
constexpr double SHOTS_UNTIL = 50.0;
// The end screen's buttons take taps once its result animations and popup delay are over.
constexpr const char* BUTTONS_READY = "69.0";
constexpr const char* RUN_SECONDS = "73";

std::string UpToTheEndScreen() {
    return ShotScript(SHOTS_UNTIL) + CloseGameEndBoard(SHOTS_UNTIL);
}

bool InScene(const GameRun& run, const std::string& name) {
    if (!run.tree.contains("scenes")) return false;
    for (const auto& scene : run.tree["scenes"])
        if (scene.value("name", std::string()) == name) return true;
    return false;
}

TEST(MatchEndProcessTest, AfterAWonMatchTheEndScreenShowsTheBoxAndHomeReturnsToTheLobby) {
    GameProcess game;
    game.SaveTutorialComplete();
    // Seen first without a tap: the screen with its box once the reply is in.
    GameRun shown = game.RunHeadless(UpToTheEndScreen(), {"--match", "1", "--seconds", "63"});
    ASSERT_EQ(shown.status, 0) << shown.log;
    EXPECT_FALSE(shown.Logged("AddressSanitizer")) << shown.log;
    ASSERT_TRUE(shown.Logged("winner Player")) << shown.log;
    EXPECT_TRUE(shown.Shows(std::string(SCREEN) + "BtnHome"));
    EXPECT_TRUE(shown.Shows(std::string(SCREEN) + "BtnPlayAgain"));
    const std::string boxBlock =
        std::string(SCREEN) + "GameEndScreenGameResultsUI/GoRewardContainer/GoBoxRewardContainer/";
    EXPECT_TRUE(shown.Shows(boxBlock + "GoBoxContainer/BtnBox")) << "the reply named the won box";
    EXPECT_FALSE(shown.Shows(boxBlock + "GoWaitingResponse"));

    GameProcess again;
    again.SaveTutorialComplete();
    GameRun home =
        again.RunHeadless(UpToTheEndScreen() + BUTTONS_READY + " tap-object " + SCREEN + "BtnHome\n",
                          {"--match", "1", "--seconds", RUN_SECONDS});
    ASSERT_EQ(home.status, 0) << home.log;
    EXPECT_FALSE(home.Logged("tap-object: no active object")) << home.log;
    EXPECT_FALSE(home.Logged("tap-object: the object is covered")) << home.log;
    EXPECT_EQ(home.Object("GameView"), nullptr) << "the match scene is gone";
    EXPECT_TRUE(InScene(home, "03-Lobby")) << home.tree.dump().substr(0, 400);
}

TEST(MatchEndProcessTest, PlayAgainPaysTheCourtsFeeOnceMoreAndGoesToTheLobbyForTheRematch) {
    GameProcess game;
    game.SaveTutorialComplete();
    GameRun run =
        game.RunHeadless(UpToTheEndScreen() + BUTTONS_READY + " tap-object " + SCREEN + "BtnPlayAgain\n",
                         {"--match", "1", "--seconds", RUN_SECONDS});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is covered")) << run.log;
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    EXPECT_EQ(run.CountLogged("MatchmakingManager.RequestCommand_MatchmakingAction_EnterMatch"), 2)
        << "the first match and the rematch";
    // 500 before the first fee, and 500 - 25 + 50 - 25 after the rematch's.
    EXPECT_EQ(run.CountLogged(R"("Balance":500,"CourtId":"1")"), 2);
    EXPECT_TRUE(InScene(run, "03-Lobby"));
}

TEST(MatchEndProcessTest, AFreshPlayersFirstWinShowsTheTutorialBoxAndNoButton) {
    GameProcess game;
    GameRun run = game.RunHeadless(UpToTheEndScreen(), {"--match", "1", "--seconds", "63"});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.Logged("Match ended")) << run.log;
    for (const char* button : {"BtnHome", "BtnPlayAgain", "BtnPlayNextCourt"})
        EXPECT_FALSE(run.Shows(std::string(SCREEN) + button)) << button;
    EXPECT_TRUE(run.Shows(std::string(SCREEN) +
                          "GameEndScreenGameResultsUI/GoRewardContainer/GoBoxRewardContainer/GoBoxContainer/"
                          "Btn_BoxSlot_TutorialBoxUnlock"))
        << "the tutorial box shows at once, its button under its tutorial name";
    // Its arrival starts the box part: the overlay points at the box.
    EXPECT_TRUE(run.Shows("GameView/TutorialCanvas/TutorialUIContainer/BtnTutorial")) << run.log;
    EXPECT_TRUE(run.Shows("GameView/TutorialCanvas/TutorialArea/ImgClickBlocker"));
}

}  // namespace
}  // namespace Tessaly::Testing
