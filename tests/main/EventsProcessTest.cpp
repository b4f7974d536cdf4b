// The timed events through the built executable: a fresh install's first King's Cup opens at
// the launch with nineteen computer players from the local backend; a won match on court 1
// counts the win on its board and, after the result animations, announces the cup with
// "KingsCupStartedInfoPopup", whose button closes it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "platform/render/PixelImage.h"
#include "platform/render/PngFile.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* POPUP = "GameView/PopupCanvas/PopupContainer/KingsCupStartedInfoPopup";
constexpr const char* CLOSE = "GameView/PopupCanvas/PopupContainer/KingsCupStartedInfoPopup/Panel/BtnHide";
// 15:00 on the device (UTC+01:00).
constexpr const char* CLOCK = "2026-03-10T14:00:00Z";
constexpr const char* UTC_OFFSET = "60";
constexpr double SHOTS_UNTIL = 50.0;
// The result animations are over and the popup is up; the end screen waits behind it.
constexpr const char* POPUP_UP = "60";
constexpr const char* CLOSE_AT = "60.0";
constexpr const char* CLOSED = "61";

// No skip line names the events manager or its slot.
void ExpectNoEventsSkip(const GameRun& run) {
    const std::set<std::string> events = {"Events", "EventsManager"};
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t end = line.find(" is missing, skipped");
        const std::size_t owner = line.find("] - ");
        if (end == std::string::npos || owner == std::string::npos || owner > end) continue;
        const std::size_t step = line.find(": ", owner);
        if (step == std::string::npos || step > end) continue;
        std::istringstream names(line.substr(step + 2, end - step - 2));
        for (std::string name; std::getline(names, name, ',');) {
            name.erase(0, name.find_first_not_of(' '));
            name = name.substr(0, name.find(' '));
            EXPECT_FALSE(events.contains(name)) << line;
        }
    }
}

TEST(EventsProcessTest, AWonMatchCountsOnTheKingsCupBoardAndItsStartedPopupClosesWithItsButton) {
    GameProcess game;
    game.UseShippedEvents();
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    const std::string picture = game.Folder().File("kings-cup-" + std::to_string(::getpid()) + ".png");
    GameRun run =
        game.RunHeadless(ShotScript(SHOTS_UNTIL), {"--match", "1", "--seconds", POPUP_UP, "--clock", CLOCK,
                                                   "--utc-offset", UTC_OFFSET, "--screenshot", picture});
    ExpectCleanRun(run);
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    ExpectNoEventsSkip(run);
    EXPECT_TRUE(run.Shows(POPUP)) << "the started popup is up";
    EXPECT_TRUE(run.Shows(CLOSE));
    // The picture shows the close button's orange beside its label.
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());
    const nlohmann::json* button = run.Object(CLOSE);
    ASSERT_NE(button, nullptr);
    const nlohmann::json& rect = button->at("screenRect");
    EXPECT_EQ(image.Pixel(static_cast<int>(rect[0].get<float>() + rect[2].get<float>() * 0.08f),
                          static_cast<int>(rect[1].get<float>() + rect[3].get<float>() * 0.5f)),
              (Platform::Rgba{255, 138, 31, 255}));

    const nlohmann::json events = game.Saved("Data/Common/Events");
    ASSERT_TRUE(events.contains("KingsCupUserActiveData") && events["KingsCupUserActiveData"].is_object())
        << events.dump();
    const nlohmann::json& cup = events["KingsCupUserActiveData"];
    EXPECT_EQ(cup.value("State", ""), "Active");
    EXPECT_EQ(cup["LeaderboardEntryDataList"].size(), 20u) << "the player and nineteen computer players";
    EXPECT_EQ(cup["PlayerLeaderboardEntryData"].value("StatValue", -1), 10);
    EXPECT_EQ(cup.value("MatchCount", -1), 1);
    EXPECT_EQ(cup.value("MatchWinCount", -1), 1);
    EXPECT_TRUE(cup.value("IsEventStartedPopupShown", false));

    GameProcess again;
    again.UseShippedEvents();
    again.SaveTutorialComplete();
    again.SaveOfferCounter(100);
    GameRun closed = again.RunHeadless(
        ShotScript(SHOTS_UNTIL) + CLOSE_AT + " tap-object " + CLOSE + "\n",
        {"--match", "1", "--seconds", CLOSED, "--clock", CLOCK, "--utc-offset", UTC_OFFSET});
    ExpectCleanRun(closed);
    EXPECT_FALSE(closed.Shows(POPUP)) << "closed by its button";
}

}  // namespace
}  // namespace Tessaly::Testing
