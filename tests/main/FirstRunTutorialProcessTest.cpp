// The whole first-run tutorial through the built executable, every control reached the way a
// player reaches it: the scene's three drags, the reward popup's claim, the lobby part by taps on
// each control (which meet the tutorial button lying over it), the first match won by shots, and
// the box part on the match-end screen (the box, its unlock, open now with gems or the
// countdown, the reward popup) until Home returns to a lobby without the tutorial.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* TUTORIAL_FILE = "Data/Common/Tutorial";
constexpr const char* BOX_FILE = "Data/Common/Box";
constexpr const char* CURRENCY_FILE = "Data/Common/Currency";
constexpr const char* MATCH_TUTORIAL_BUTTON = "GameView/TutorialCanvas/TutorialUIContainer/BtnTutorial";
constexpr const char* BOX_INFO_POPUP = "GameView/PopupCanvas/PopupContainer/BoxInfoPopup";
constexpr const char* BOX_REWARD_STEP = "GameView/PopupCanvas/PopupContainer/BoxRewardPopup/BtnStep";
constexpr const char* END_HOME = "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/BtnHome";
constexpr const char* END_BOX =
    "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/GameEndScreenGameResultsUI/"
    "GoRewardContainer/GoBoxRewardContainer/GoBoxContainer/";
const std::string END_BOX_UNLOCK = std::string(END_BOX) + "Btn_BoxSlot_TutorialBoxUnlock";
const std::string END_BOX_OPEN = std::string(END_BOX) + "Btn_BoxSlot_TutorialBoxOpen";
const std::string INFO_POPUP_UNLOCK =
    std::string(BOX_INFO_POPUP) + "/Panel/GoModeUnlock/Btn_InfoPopup_TutorialBoxUnlock";
const std::string INFO_POPUP_OPEN_NOW =
    std::string(BOX_INFO_POPUP) + "/Panel/GoModeOpenNow/Btn_InfoPopup_TutorialBoxOpenNow";
constexpr const char* LOBBY_SLOT_0_UNLOCK =
    "LobbyView/HomeMenuView/MainContainer/BoxAreaView/BoxSlot_0/FullState/IdleState/"
    "Btn_BoxSlot_TutorialBoxUnlock";

// Up to the match-end screen: the scene's drags (as in the scene's own test), the claim once
// the popup is up, Play, 1v1 and, after the court list's 3 s scroll, court 1's Play, each
// tapped at its centre where the tutorial button lies over it; the match starts by 37 s and
// its 40 s are won by shots. The game-end board is closed as soon as it can be; the end
// screen shows by 91 s, and the box part starts as its box lands.
std::string UpToTheEndScreen() {
    std::ostringstream script;
    script << "5.0 drag 960 540 947 464 0.5\n"
           << "9.0 drag 960 540 933 463 0.5\n"
           << "15.0 drag 960 540 921 461 0.5\n"
           << "23.0 tap-object " << TUTORIAL_REWARD_CLAIM << "\n"
           << "24.25 tap-object " << MENU_BAR_PLAY << "\n"
           << "25.25 tap-object " << ONE_VS_ONE << "\n"
           << "29.25 tap-object " << COURT_ONE_PLAY << "\n"
           << ShotScript(74.0, 40.0) << CloseGameEndBoard(74.0);
    return script.str();
}

// The box on the end screen, then its info popup's unlock.
std::string TheBoxAndItsUnlock() {
    std::ostringstream script;
    script << "92.0 tap-object " << END_BOX_UNLOCK << "\n"
           << "93.5 tap-object " << INFO_POPUP_UNLOCK << "\n";
    return script.str();
}

// Every tap the tutorial's blocker covered met a tutorial button (the one over the control
// tapped), and nothing else.
void ExpectOnlyTutorialButtonsInTheTapsWay(const GameRun& run) {
    EXPECT_EQ(run.CountLogged("tap-object: the object is covered"),
              run.CountLogged(std::string("Hit: ") + TUTORIAL_BUTTON + ")") +
                  run.CountLogged(std::string("Hit: ") + MATCH_TUTORIAL_BUTTON + ")"))
        << run.log;
}

// The box reward popup's steps, one a second from `from`: more taps than it has steps, and the
// ones after it closed find nothing.
std::string TapThroughTheBoxRewards(double from) {
    std::ostringstream script;
    for (int i = 0; i < 9; ++i) script << from + i << " tap-object " << BOX_REWARD_STEP << "\n";
    return script.str();
}

void ExpectTheTutorialCompleteAndSaved(const GameProcess& game) {
    const nlohmann::json saved = game.Saved(TUTORIAL_FILE);
    ASSERT_FALSE(saved.is_discarded());
    const nlohmann::json& tutorial = saved["TutorialData"];
    EXPECT_EQ(tutorial.value("ScenePartState", -1), 3);
    for (const char* part : {"PlayNormalModePartData", "BoxPartData"}) {
        EXPECT_EQ(tutorial[part].value("State", -1), 3) << part;
        for (const auto& step : tutorial[part]["StepDataList"]) EXPECT_EQ(step.value("State", -1), 3) << part;
    }
    EXPECT_TRUE(saved["SceneTutorialRewardData"].value("IsRewardGiven", false));
    EXPECT_TRUE(game.Saved(BOX_FILE)["TutorialBoxData"].is_null()) << "the opened box is gone";
    EXPECT_EQ(game.Analytics("tutorial_begin").size(), 1u);
    EXPECT_EQ(game.Analytics("tutorial_complete").size(), 1u);
}

void ExpectLocalBalancesAsTheServers(const GameProcess& game) {
    const nlohmann::json currency = game.Saved(CURRENCY_FILE);
    const std::map<std::string, int> server = game.ServerBalances();
    ASSERT_EQ(server.count("GO"), 1u);
    ASSERT_EQ(server.count("GM"), 1u);
    EXPECT_EQ(currency["CoinData"].value("Value", -1), server.at("GO"));
    EXPECT_EQ(currency["GemData"].value("Value", -1), server.at("GM"));
}

TEST(FirstRunTutorialProcessTest, AFreshPlayerPlaysTheWholeTutorialByTapsAndOpensTheBoxWithGems) {
    GameProcess game;
    std::ostringstream script;
    script << UpToTheEndScreen()
           << TheBoxAndItsUnlock()
           // The popup stays open, so the slot's open-now and the popup's showing pass by
           // themselves: the tutorial button lies over the popup's open now.
           << "95.0 tap-object " << INFO_POPUP_OPEN_NOW << "\n"
           << TapThroughTheBoxRewards(96.0)
           // The end screen's buttons show once the part is over.
           << "105.5 tap-object " << END_HOME << "\n";
    GameRun run = game.RunHeadless(script.str(), {"--seconds", "111", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    ExpectOnlyTutorialButtonsInTheTapsWay(run);
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;

    EXPECT_EQ(TutorialStepIds(game),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13, 14, 15, 16, 18}));
    ExpectTheTutorialCompleteAndSaved(game);
    ExpectLocalBalancesAsTheServers(game);

    EXPECT_EQ(run.Object("GameView"), nullptr) << "Home left the match scene";
    EXPECT_TRUE(run.Shows("LobbyView/HomeMenuView/MainContainer")) << "the lobby opens on Home's main screen";
    EXPECT_FALSE(run.Shows(TUTORIAL_BLOCKER));
    EXPECT_FALSE(run.Shows(TUTORIAL_BUTTON));
    EXPECT_FALSE(run.Shows(TUTORIAL_REWARD_POPUP));
}

TEST(FirstRunTutorialProcessTest, LeftAloneTheCountdownEndsTheUnlockAndATapOnTheBoxOpensIt) {
    GameProcess game;
    // The 10 s unlock started at 93.5 s runs out at 103.5 s; the tutorial button then lies over
    // the box's open button.
    std::ostringstream script;
    script << UpToTheEndScreen() << TheBoxAndItsUnlock() << "105.0 tap-object " << END_BOX_OPEN << "\n"
           << TapThroughTheBoxRewards(106.0);
    GameRun run = game.RunHeadless(script.str(), {"--seconds", "115", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    ExpectOnlyTutorialButtonsInTheTapsWay(run);

    // 17 at the countdown's end and again from the box's open button, which reports it first.
    EXPECT_EQ(TutorialStepIds(game),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13, 14, 15, 17, 17, 18}));
    ExpectTheTutorialCompleteAndSaved(game);
    ExpectLocalBalancesAsTheServers(game);
    EXPECT_FALSE(run.Shows(BOX_INFO_POPUP)) << "the countdown's end closed the info popup";
    EXPECT_TRUE(run.Shows(END_HOME));

    // Nothing was paid: the box's 5 gems (its fixed range) land on the end-match balance whole.
    std::smatch endMatch;
    ASSERT_TRUE(
        std::regex_search(run.log, endMatch, std::regex(R"(EndMatch_v5: OnRequest_Success: .*"GM":(\d+))")))
        << run.log;
    EXPECT_EQ(game.ServerBalances().at("GM"), std::stoi(endMatch[1]) + 5);
}

TEST(FirstRunTutorialProcessTest, AQuitBeforeTheBoxTapResumesAtTheBoxInItsLobbySlot) {
    GameProcess game;
    GameRun quit = game.RunHeadless(UpToTheEndScreen(), {"--seconds", "91.5", "--seed", "1"});
    ASSERT_EQ(quit.status, 0) << quit.log;
    ASSERT_TRUE(quit.Shows(MATCH_TUTORIAL_BUTTON)) << "the box part runs on the end screen";
    // The tutorial button lies on the landed box (within a pixel), the box's tap target.
    const nlohmann::json* button = quit.Object(MATCH_TUTORIAL_BUTTON);
    const nlohmann::json* box = quit.Object(END_BOX_UNLOCK);
    ASSERT_TRUE(button && box && button->contains("screenRect") && box->contains("screenRect")) << quit.log;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(button->at("screenRect")[i].get<float>(), box->at("screenRect")[i].get<float>(), 1.0f)
            << "button " << button->at("screenRect").dump() << ", box " << box->at("screenRect").dump();

    GameRun again = game.RunHeadless("", {"--seconds", "12"});
    ASSERT_EQ(again.status, 0) << again.log;
    EXPECT_NE(again.Object("LobbyView"), nullptr) << again.log;
    EXPECT_FALSE(again.Shows(TUTORIAL_REWARD_POPUP)) << "the scene's reward was granted before the match";
    EXPECT_TRUE(again.Shows(LOBBY_SLOT_0_UNLOCK)) << "the tutorial box takes the first slot";
    EXPECT_TRUE(again.Shows(TUTORIAL_BLOCKER));
    EXPECT_TRUE(again.Shows(TUTORIAL_BUTTON));
    const nlohmann::json steps = game.Saved(TUTORIAL_FILE)["TutorialData"]["BoxPartData"]["StepDataList"];
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].value("State", -1), 3);
    EXPECT_NE(steps[1].value("State", -1), 3) << "the box tap is still to come";
    EXPECT_EQ(steps[2].value("State", -1), 0);
}

}  // namespace
}  // namespace Tessaly::Testing
