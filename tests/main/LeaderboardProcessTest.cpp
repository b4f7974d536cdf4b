// The leaderboards through the built executable. In the lobby, the Home screen's ranking
// button opens the leaderboard screen on the local backend's Crown board: the computer players
// ahead and the player, with no crowns yet, last and highlighted in view; then the Ring tab and
// the rewards table.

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

std::string TextAt(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string("(none)");
}

// No skip line names the ranking button or the leaderboard menu.
void ExpectTheScreensBuilt(const GameRun& run) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") != std::string::npos) {
            EXPECT_EQ(line.find("HomeMenuRankingButtonController"), std::string::npos) << line;
            EXPECT_EQ(line.find("LeaderboardMenuController"), std::string::npos) << line;
        }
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

}  // namespace
}  // namespace Tessaly::Testing
