// The Blacktop screens through the built executable: a level-6 player early in a Blacktop week
// opens the play area, taps the Blacktop button (its one-time unlock played a moment before),
// which initialises Blacktop on the local backend and opens the Blacktop menu with one card per
// court: court 1 open to enter, courts 2 and 3 locked at levels 10 and 14.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

// Tuesday 2026-01-06 10:00Z; the week's period began on Monday 00:00Z.
constexpr const char* CLOCK = "2026-01-06T10:00:00Z";
constexpr const char* BUTTON =
    "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/PlayAreaMenuBlacktopButtonView/BtnBlacktop";
constexpr const char* MENU = "LobbyView/HomeMenuView/PlayAreaMenuView/BlacktopMenuView";
const std::string CARDS = std::string(MENU) + "/ScrollRectCourt/CourtContainer/";

std::string Text(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string("(none)");
}

TEST(BlacktopMenuProcessTest, TheBlacktopButtonOpensTheMenuWithOneCardPerCourt) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    game.SavePlayerLevel(6);
    const std::string enter = CARDS + "Blacktop_Court_1/AvailableUI/BtnEnter";
    const std::string script = std::string("9.5 tap-object ") + MENU_BAR_PLAY + "\n11.5 tap-object " +
                               BUTTON + "\n13.5 tap-object " + enter + "\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "14.5", "--clock", CLOCK});
    ExpectCleanRun(run);
    ASSERT_TRUE(run.Logged(std::string("tap-object ") + BUTTON)) << run.log;
    ASSERT_TRUE(run.Shows(MENU)) << run.log;
    EXPECT_FALSE(run.Shows("LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer"));
    for (const char* id : {"1", "2", "3"}) EXPECT_TRUE(run.Shows(CARDS + "Blacktop_Court_" + id)) << id;
    EXPECT_TRUE(run.Shows(CARDS + "Blacktop_Court_1/AvailableUI"));
    EXPECT_EQ(Text(run, CARDS + "Blacktop_Court_2/LockedUI/BtnLocked/TxtUnlockInfo/Text"), "OPENS AT LVL 10");
    EXPECT_EQ(Text(run, CARDS + "Blacktop_Court_3/LockedUI/BtnLocked/TxtUnlockInfo/Text"), "OPENS AT LVL 14");
    EXPECT_NE(Text(run, std::string(MENU) + "/TxtTimeLeft/Text"), "Finished!");

    int blacktopClicks = 0;
    for (const nlohmann::json& event : game.Analytics("Menu_Button_Click"))
        blacktopClicks += AnalyticsParameter(event, "Menu_Button_Name") == "Blacktop";
    EXPECT_EQ(blacktopClicks, 1);
    // The button's unlock animation played at this first show at the level, and is kept.
    bool played = false;
    for (const auto& entry :
         game.Saved("Data/Common/MenuState").value("MenuStateInfoDataList", nlohmann::json::array()))
        if (entry.value("Id", std::string()) == "BlacktopButton")
            played = entry.value("DidUnlockAnimationPlay", false);
    EXPECT_TRUE(played);

    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") == std::string::npos) continue;
        for (const char* part : {"BlacktopManager", "BlacktopMVCs", "BlacktopMenuController is missing"})
            EXPECT_EQ(line.find(part), std::string::npos) << line;
    }
    // Enter reaches the menu, which opens the entry panel.
    EXPECT_TRUE(run.Logged("OnCourtBtnEnterClicked")) << run.log;
}

}  // namespace
}  // namespace Tessaly::Testing
