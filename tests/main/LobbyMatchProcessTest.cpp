// The lobby's road into a match through the built executable: a player past the tutorial
// opens the play area with the menu bar's Play and the court menu with 1v1, plays court 1,
// picks a card in the card selection and is taken into the match; a player without the court's fee gets the
// not-enough-coins popup instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

const std::string COIN_POPUP = std::string(POPUPS) + "NotEnoughCoinPopup";

// The saved level-3 player of the card tests: SlowMo (id 1) four times, CleanShot (id 0) twice.
void PrepareLobbyPlayer(const GameProcess& game) {
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    const nlohmann::json cards = {
        {"Version", "1.0"}, {"CardDataList", {{{"CardId", 1}, {"Count", 4}}, {{"CardId", 0}, {"Count", 2}}}}};
    std::ofstream(game.DataDir() + "/Data/Common/Card.json") << cards.dump();
}

// The screen names of the run's "Screen_Open" events, in order.
std::vector<std::string> OpenedScreens(const GameProcess& game) {
    std::vector<std::string> names;
    for (const nlohmann::json& event : game.Analytics("Screen_Open"))
        names.push_back(AnalyticsParameter(event, "Screen_Name").get<std::string>());
    return names;
}

int SlowMoCopies(const GameProcess& game) {
    nlohmann::json cards =
        nlohmann::json::parse(ReadFile(game.DataDir() + "/Data/Common/Card.json"), nullptr, false);
    if (cards.is_discarded()) return -1;
    for (const auto& card : cards.value("CardDataList", nlohmann::json::array()))
        if (card.value("CardId", -1) == 1) return card.value("Count", -1);
    return 0;
}

// The row opens snapped to the player's newest court (court 2 at level 3): a drag to the right
// brings court 1 back into view before its Play is tapped.
std::string CourtOneScript() {
    return std::string("10.0 tap-object ") + MENU_BAR_PLAY + "\n10.5 tap-object " + ONE_VS_ONE +
           "\n11.0 drag 600 540 1200 540 0.4\n12.5 tap-object " + COURT_ONE_PLAY + "\n";
}

TEST(LobbyMatchProcessTest, OneVsOneCourtOnesPlayACardAndDoneLeadIntoTheMatch) {
    GameProcess game;
    PrepareLobbyPlayer(game);
    // The search finds the opponent within 5 s and hands over 3.5 s later; Done waits up to 6 s.
    const std::string script =
        CourtOneScript() + "23.0 tap-object " + SLOW_MO + "\n24.0 tap-object " + DONE + "\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "36", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is off screen")) << run.log;
    EXPECT_TRUE(run.Logged("MatchmakingManager.StartMatchmaking - CourtId: 1")) << run.log;
    EXPECT_TRUE(run.Logged("04-Game")) << run.log;
    EXPECT_TRUE(run.Shows("GameView")) << "the match scene is up";

    const std::vector<std::string> screens = OpenedScreens(game);
    EXPECT_NE(std::find(screens.begin(), screens.end(), "Court"), screens.end());
    EXPECT_NE(std::find(screens.begin(), screens.end(), "Matchmaking_Card_Selection_Screen"), screens.end());
    EXPECT_EQ(SlowMoCopies(game), 3) << "the deck took one of the four";
}

TEST(LobbyMatchProcessTest, WithoutTheCourtsFeePlayOpensTheNotEnoughCoinsPopup) {
    GameProcess game;
    PrepareLobbyPlayer(game);
    // The balances are the server's: a backend that opens accounts without coins.
    const std::string content = game.CopyBackendContent();
    std::ofstream(content + "/Currencies.json")
        << R"([{"CurrencyCode": "GO", "DisplayName": "Coins", "InitialDeposit": 0},
        {"CurrencyCode": "GM", "DisplayName": "Gems", "InitialDeposit": 0}])";
    GameRun run =
        game.RunHeadless(CourtOneScript(), {"--seconds", "14", "--seed", "3", "--backend-content", content});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Shows(COIN_POPUP)) << run.log;
    EXPECT_FALSE(run.Logged("MatchmakingManager.StartMatchmaking")) << "no request is made";
}

}  // namespace
}  // namespace Tessaly::Testing
