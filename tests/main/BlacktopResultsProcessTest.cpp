// The previous Blacktop period's rewards at the lobby's start, through the built executable: a
// level-6 player who entered court 1 last week finds the last-tournament rewards popup open
// with that court's card, and its Play leads to the Blacktop courts of the play area. The
// popup marks the period as shown in the player's Blacktop file.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* POPUP = "LobbyView/PopupCanvas/PopupContainer/BlacktopLastTournamentRewardsPopup";
constexpr const char* PLAY =
    "LobbyView/PopupCanvas/PopupContainer/BlacktopLastTournamentRewardsPopup/Panel/BtnPlayBlacktop";
constexpr const char* CARD =
    "LobbyView/PopupCanvas/PopupContainer/BlacktopLastTournamentRewardsPopup/Panel/TransformGrid/"
    "BlacktopCourtReward_1";
constexpr const char* PLAY_AREA = "LobbyView/HomeMenuView/PlayAreaMenuView";
// Tuesday 2026-01-06 10:00Z; the week's period began on Monday 00:00Z.
constexpr const char* CLOCK = "2026-01-06T10:00:00Z";
constexpr long long PERIOD_START_MS = 1'767'571'200'000;
constexpr long long WEEK_MS = 7LL * 24 * 3600 * 1000;
constexpr long long DAY_MS = 24LL * 3600 * 1000;

// Level 6, and a court 1 tournament of last week's Wednesday on the backend.
void Prepare(GameProcess& game) {
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    game.SavePlayerLevel(6);
    const std::string previousStart = std::to_string(PERIOD_START_MS - WEEK_MS + 2 * DAY_MS);
    const std::string record =
        R"({"Current":{"StartMs":)" + std::to_string(PERIOD_START_MS) +
        R"(,"Courts":[]},"Previous":{"StartMs":)" + std::to_string(PERIOD_START_MS - WEEK_MS) +
        R"(,"Courts":[{"CourtId":"1","StartMs":)" + previousStart + R"(,"EndMs":)" +
        std::to_string(PERIOD_START_MS - WEEK_MS + 3 * DAY_MS) +
        R"(,"WinCount":2,"LoseCount":1,"LastAcceptedMs":)" + previousStart +
        R"(}]},"LastActivate":{"Parameters":"","AtMs":0,"Data":""},"LastEndMatch":{"Parameters":"","AtMs":0,"Data":""}})";
    // The first launch makes the account.
    const GameRun install = game.RunHeadless("", {"--seconds", "3", "--clock", CLOCK});
    EXPECT_EQ(install.status, 0) << install.log;
    EXPECT_TRUE(game.ExecuteOnBackend(
        "INSERT OR REPLACE INTO internal_data (account_id, key, value, updated_ms) VALUES (" +
        std::string(GameProcess::PLAYER_ACCOUNT) + ", 'BlacktopRecord', '" + record + "', 0);"));
}

TEST(BlacktopResultsProcessTest, TheLobbyStartShowsLastWeeksCourtOnceAndPlayLeadsToTheBlacktopCourts) {
    GameProcess game;
    Prepare(game);
    GameRun shown = game.RunHeadless("", {"--seconds", "12", "--clock", CLOCK});
    ExpectCleanRun(shown);
    ASSERT_TRUE(shown.Shows(POPUP)) << shown.log;
    EXPECT_TRUE(shown.Shows(CARD));
    const nlohmann::json* name = shown.Object(std::string(CARD) + "/CourtContainer/TxtCourtName/Face");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->value("text", ""), "HARBOR YARD");
    EXPECT_FALSE(shown.Logged("BlacktopLastTournamentRewardsPopup is missing"));
    EXPECT_EQ(game.Analytics("Blacktop_Reward").size(), 1u);
    // The period is marked shown: the next start would open without the popup.
    nlohmann::json blacktop = game.Saved("Data/Common/Blacktop");
    ASSERT_TRUE(blacktop.contains("BlacktopData")) << blacktop.dump();
    ASSERT_TRUE(blacktop["BlacktopData"].contains("BlacktopLastTournamentRewardData")) << blacktop.dump();

    // Without the mark it opens again; its Play leads to the play area's Blacktop page.
    blacktop["BlacktopData"].erase("BlacktopLastTournamentRewardData");
    std::ofstream(game.DataDir() + "/Data/Common/Blacktop.json") << blacktop.dump();
    GameRun played = game.RunHeadless("10.0 tap-object " + std::string(PLAY) + "\n",
                                      {"--seconds", "11", "--clock", CLOCK});
    ExpectCleanRun(played);
    EXPECT_TRUE(played.Logged("BlacktopLastTournamentRewardsPopup")) << played.log;
    EXPECT_FALSE(played.Shows(POPUP));
    EXPECT_TRUE(played.Shows(PLAY_AREA));
    EXPECT_FALSE(played.Shows(std::string(PLAY_AREA) + "/MainContainer"));
    EXPECT_FALSE(played.Shows(std::string(PLAY_AREA) + "/NormalModeMenuView"));
}

}  // namespace
}  // namespace Tessaly::Testing
