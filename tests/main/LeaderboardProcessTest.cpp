// The leaderboards through the built executable. In the lobby, the Home screen's ranking
// button opens the leaderboard screen on the local backend's Crown board: the computer players
// ahead and the player, with no crowns yet, last and highlighted in view; then the Ring tab and
// the rewards table. After a won match in the first King's Cup window, the game-end popup
// follows the cup's started popup with the cup's board, and closing it reaches the end screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PixelImage.h"
#include "platform/render/PngFile.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* RANKING = "LobbyView/HomeMenuView/MainContainer/HomeMenuRankingButtonView/BtnRanking";
constexpr const char* MENU = "LobbyView/HomeMenuView/LeaderboardMenuView/";
const std::string ROWS =
    std::string(MENU) + "TableArea/Table/LeaderboardEntityPanelView/ScrollRect/Viewport/Content/";
const std::string REWARDS = std::string(POPUPS) + "LeaderboardRewardsTablePopup/Panel/";

constexpr const char* GAME_POPUPS = "GameView/PopupCanvas/PopupContainer/";
const std::string STARTED_CLOSE = std::string(GAME_POPUPS) + "KingsCupStartedInfoPopup/Panel/BtnHide";
const std::string RESULTS = std::string(GAME_POPUPS) + "GameEndLeaderboardResultsPopup/Panel/";
// 15:00 on the device (UTC+01:00), in the first King's Cup window.
constexpr const char* CLOCK = "2026-03-10T14:00:00Z";
constexpr const char* UTC_OFFSET = "60";
constexpr double SHOTS_UNTIL = 50.0;

std::string TextAt(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string("(none)");
}

// No skip line names the ranking button or the leaderboard menu, and no game-end popup was
// skipped for want of its screen.
void ExpectTheScreensBuilt(const GameRun& run) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") != std::string::npos) {
            EXPECT_EQ(line.find("HomeMenuRankingButtonController"), std::string::npos) << line;
            EXPECT_EQ(line.find("LeaderboardMenuController"), std::string::npos) << line;
        }
        EXPECT_EQ(line.find("Popup: false"), std::string::npos) << line;
    }
}

TEST(LeaderboardProcessTest, TheRankingButtonOpensTheCrownBoardWithThePlayersRowThenRingAndTheRewards) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    const std::string script = std::string("11.0 tap-object ") + RANKING + "\n";
    const std::string picture = Platform::Testing::ShotPath("swishvale-leaderboard-menu.png");
    GameRun crown = game.RunHeadless(script, {"--seconds", "14", "--screenshot", picture});
    ExpectCleanRun(crown);
    ExpectTheScreensBuilt(crown);
    ASSERT_TRUE(crown.Shows(MENU + std::string("TableArea"))) << crown.log;
    EXPECT_EQ(TextAt(crown, std::string(MENU) + "TxtStatLabel/Text"), "CROWN");
    const std::string own = ROWS + "LeaderboardEntity_41/";
    ASSERT_TRUE(crown.Shows(ROWS + "LeaderboardEntity_41")) << "scrolled to the player's row";
    EXPECT_EQ(TextAt(crown, own + "PlacementContainer/TxtPlacement/Face"), "41");
    EXPECT_EQ(TextAt(crown, own + "StatContainer/GoCrownContainer/TxtCrownAmount/Face"), "0");
    // The row's background, between the name and the crowns, in the player's own orange.
    const nlohmann::json* background = crown.Object(own + "ImgBg");
    ASSERT_NE(background, nullptr);
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());
    const nlohmann::json& rect = background->at("screenRect");
    EXPECT_EQ(image.Pixel(static_cast<int>(rect[0].get<float>() + rect[2].get<float>() * 0.57f),
                          static_cast<int>(rect[1].get<float>() + rect[3].get<float>() * 0.5f)),
              (Platform::Rgba{0xF7, 0xAF, 0x0E, 255}))
        << "highlighted";
    EXPECT_TRUE(crown.Shows(ROWS + "LeaderboardEntity_40")) << "a computer player right above";

    const std::string more =
        script + "13.0 tap-object " + MENU + "BtnRing\n15.0 tap-object " + MENU + "BtnRewardTable\n";
    GameRun ring = game.RunHeadless(more, {"--seconds", "17"});
    ExpectCleanRun(ring);
    ExpectTheScreensBuilt(ring);
    EXPECT_EQ(TextAt(ring, std::string(MENU) + "TxtStatLabel/Text"), "RING");
    ASSERT_TRUE(ring.Shows(REWARDS + "GoOtherRanksContainer")) << ring.log;
    EXPECT_EQ(TextAt(ring, REWARDS + "GoOtherRanksContainer/RankItemOthers1/TxtRank/Text"), "#4-10");
}

TEST(LeaderboardProcessTest,
     AWonCupMatchShowsTheGameEndBoardAfterTheStartedPopupAndItsCloseReachesTheEndScreen) {
    GameProcess game;
    game.UseShippedEvents();
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    const std::string script = ShotScript(SHOTS_UNTIL) + "60.0 tap-object " + STARTED_CLOSE + "\n";
    // The chain has run by 69 s: the animated rows gave way to the final table.
    const std::string picture = Platform::Testing::ShotPath("swishvale-game-end-leaderboard.png");
    GameRun chain = game.RunHeadless(script, {"--match", "1", "--seconds", "69", "--clock", CLOCK,
                                              "--utc-offset", UTC_OFFSET, "--screenshot", picture});
    ExpectCleanRun(chain);
    ExpectTheScreensBuilt(chain);
    ASSERT_TRUE(chain.Logged("winner Player")) << chain.log;
    ASSERT_TRUE(chain.Shows(RESULTS + "ImgLeaderboardTopBg")) << chain.log;
    EXPECT_EQ(TextAt(chain, RESULTS + "TxtStatLabel/Text"), "CUP");
    EXPECT_TRUE(chain.Shows(RESULTS + "ImgLeaderboardTopBg/GoLbKingsCup"));
    EXPECT_TRUE(chain.Shows(RESULTS + "BtnHide")) << "the close button follows the chain";
    EXPECT_FALSE(chain.Shows(RESULTS + "GoClickBlocker"));
    EXPECT_TRUE(
        chain.Shows(RESULTS + "ImgLeaderboardBg/TableWindow/TableArea/LeaderboardEntityPanelView/ScrollRect"))
        << "the final table";
    EXPECT_FALSE(chain.Shows(
        RESULTS + "ImgLeaderboardBg/TableWindow/LerpArea/LeaderboardLerpAnimationEntityPanelView"));
    EXPECT_FALSE(chain.Shows("GameView/GameEndView/ResultScreen")) << "the end screen waits behind it";

    GameProcess again;
    again.UseShippedEvents();
    again.SaveTutorialComplete();
    again.SaveOfferCounter(100);
    const std::string closing = script + "70.0 tap-object " + RESULTS + "BtnHide\n";
    GameRun closed = again.RunHeadless(
        closing, {"--match", "1", "--seconds", "72", "--clock", CLOCK, "--utc-offset", UTC_OFFSET});
    ExpectCleanRun(closed);
    ExpectTheScreensBuilt(closed);
    ASSERT_TRUE(closed.Logged("tap-object " + RESULTS + "BtnHide")) << closed.log;
    EXPECT_FALSE(closed.Shows(RESULTS + "ImgLeaderboardTopBg"));
    EXPECT_TRUE(closed.Shows("GameView/GameEndView")) << closed.log;
}

}  // namespace
}  // namespace Tessaly::Testing
