// The events screen through the built executable: on a fresh install the first King's Cup
// opens at the launch with nineteen computer players from the local backend; the Home screen's
// events button opens the events screen, its King's Cup button the cup's menu over the board of
// twenty rows, and the menu's Play lands on the normal-mode court list.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* EVENTS_BUTTON =
    "LobbyView/HomeMenuView/MainContainer/HomeMenuEventsButtonView/BtnEvents";
constexpr const char* SCREEN = "LobbyView/HomeMenuView/EventsMenuView/";
constexpr const char* KINGS_CUP_BUTTON =
    "LobbyView/HomeMenuView/EventsMenuView/MainContainer/KingsCupButton/EventsMenuKingsCupButtonView/"
    "BtnKingsCup";
constexpr const char* MENU = "LobbyView/HomeMenuView/EventsMenuView/KingsCupMenuView/";
constexpr const char* COURT_LIST = "LobbyView/HomeMenuView/PlayAreaMenuView/NormalModeMenuView";
// 15:00 on the device (UTC+01:00).
constexpr const char* CLOCK = "2026-03-10T14:00:00Z";
constexpr const char* UTC_OFFSET = "60";

std::string TextAt(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string("(none)");
}

// No skip line names the events screen, its Home button or the play area's event buttons.
void ExpectTheScreensBuilt(const GameRun& run) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") == std::string::npos) continue;
        for (const char* part : {"EventsMenuController", "HomeMenuEventsButtonController", "EventButtonMVCs",
                                 "KingsCupAndGOATButtonMVCs", "PlayAreaMenuKingsCupButtonController"})
            EXPECT_EQ(line.find(part), std::string::npos) << line;
    }
}

TEST(EventsScreensProcessTest, TheHomeEventsButtonLeadsToTheKingsCupBoardAndItsPlayToTheCourtList) {
    GameProcess game;
    game.UseShippedEvents();
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    const std::string open =
        std::string("10.0 tap-object ") + EVENTS_BUTTON + "\n11.0 tap-object " + KINGS_CUP_BUTTON + "\n";
    const std::vector<std::string> clock = {"--clock", CLOCK, "--utc-offset", UTC_OFFSET};
    std::vector<std::string> args = {"--seconds", "14"};
    args.insert(args.end(), clock.begin(), clock.end());
    // Five flicks up the table bring its foot into view.
    std::string flicks;
    for (const char* at : {"11.4", "11.8", "12.2", "12.6", "13.0"})
        flicks += std::string(at) + " drag 1200 420 1200 900 0.3\n";
    GameRun menu = game.RunHeadless(open + flicks, args);
    ExpectCleanRun(menu);
    ExpectTheScreensBuilt(menu);
    ASSERT_TRUE(menu.Shows(std::string(MENU) + "TableArea")) << menu.log;
    EXPECT_FALSE(menu.Shows(std::string(SCREEN) + "MainContainer"));
    EXPECT_TRUE(menu.Shows(std::string(MENU) + "BtnPlay")) << "the cup runs";
    EXPECT_NE(TextAt(menu, std::string(MENU) + "TimeLeftContainer/TxtTimeLeft/Text"), "Finished!");
    EXPECT_NE(TextAt(menu, std::string(MENU) + "TimeLeftContainer/TxtTimeLeft/Text"), "(none)");
    // The board holds the player and the nineteen computer players: twenty rows.
    const nlohmann::json events = game.Saved("Data/Common/Events");
    ASSERT_TRUE(events.contains("KingsCupUserActiveData")) << events.dump();
    EXPECT_EQ(events["KingsCupUserActiveData"]["LeaderboardEntryDataList"].size(), 20u);
    const std::string rows =
        std::string(MENU) + "TableArea/Table/LeaderboardEntityPanelView/ScrollRect/Viewport/Content/";
    // Flicked up to its foot, the table ends on the twentieth row.
    EXPECT_TRUE(menu.Shows(rows + "LeaderboardEntity_20")) << menu.log;
    EXPECT_EQ(TextAt(menu, rows + "LeaderboardEntity_20/PlacementContainer/TxtPlacement/Face"), "20");
    EXPECT_FALSE(menu.Shows(rows + "LeaderboardEntity_21"));

    args[1] = "15";
    GameRun play = game.RunHeadless(open + "12.5 tap-object " + MENU + "BtnPlay\n", args);
    ExpectCleanRun(play);
    ExpectTheScreensBuilt(play);
    EXPECT_TRUE(play.Shows(COURT_LIST)) << play.log;
    EXPECT_FALSE(play.Shows(std::string(SCREEN) + "KingsCupMenuView"));
}

}  // namespace
}  // namespace Tessaly::Testing
