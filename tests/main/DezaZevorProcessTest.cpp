// DezaZevor through the built executable and its local backend, with a config of 3 rounds
// (the third a guarantee round, round 2 forced to foul after a clean round 1, no other foul)
// and accounts opened with 50 gems: a player past the tutorial at level 5 opens the Cards tab
// from the menu bar, its DezaZevor button, enters for 20 gems, picks a hidden card each round
// (twice in round 2), continues the foul for 10 gems and claims the three cards. The card file
// gains 3 copies, the backend and the device hold 20 gems, "DezaZevor_Enter" and then
// "DezaZevor_Reward" (3 rounds, 10 gems spent, 1 foul) are reported and the screen is back on
// its entry. With "ad watch" and the advert button instead, the backend keeps 30 gems.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* CARDS = "LobbyView/MenuBarUIContainer/MenuBarUI/ContainerContent/Btn_MenuBar_Cards";
constexpr const char* OPEN =
    "LobbyView/CardsMenuView/MainContainer/CardsMenuDezaZevorButtonView/Btn_CardsMenu_DezaZevor";
constexpr const char* MENU = "LobbyView/CardsMenuView/DezaZevorMenuView";
const std::string ENTRY = std::string(MENU) + "/DezaZevorEntryView";
const std::string ENTER = ENTRY + "/EntryWithGemContainer/Btn_DezaZevor_EntryWithGem";
const std::string BOARD = std::string(MENU) + "/DezaZevorGameplayView";
constexpr const char* POPUPS = "LobbyView/PopupCanvas/PopupContainer/";

std::string HiddenCard(int slot) {
    return BOARD + "/HiddenCardContainer/DezaZevorHiddenCard_" + std::to_string(slot);
}

// Three rounds, the third safe; round 2 fouls when round 1 did not; no other foul.
constexpr const char* CONFIG = R"({
  "UnlockLevel": 5, "FreeEntryTimeThreshold": 86400, "GemEntryCost": 20, "BaseContinueWithGemCost": 10,
  "TotalRoundCount": 3, "EveryGuaranteeRoundCount": 3,
  "SeriesFailPercentageConfigDataList": [{"Min": 1, "Max": 3, "DefaultPercentage": 0.0, "FailedCurrentSeriesPercentage": 0.0}],
  "SeriesForceFailPercentageConfigDataList": [{"Min": 1, "Max": 1, "ForceFailRound": 2, "Percentage": 100.0}],
  "SeriesCardPoolConfigDataList": [],
  "CardRarityPriceConfigData": {"VCType": "GO", "Common": 10.0, "Rare": 20.0, "Epic": 30.0}
})";

// The shipped content with the run's config and 50 gems for a new account.
std::string Content(GameProcess& game) {
    const std::string content = game.CopyBackendContent();
    std::ofstream(content + "/TitleData/DezaZevorConfig_v4.json") << CONFIG;
    std::ofstream(content + "/Currencies.json")
        << R"([{"CurrencyCode": "GO", "DisplayName": "Coins", "InitialDeposit": 500},
        {"CurrencyCode": "GM", "DisplayName": "Gems", "InitialDeposit": 50}])";
    return content;
}

// Open, enter, win round 1, pick the foul in round 2, go on with `goOn` (a popup button),
// pick again, win round 3 and claim. `wait` seconds pass after `goOn` (an advert's length).
std::string RunScript(const std::string& goOn, double wait = 0.0, const std::string& before = "") {
    std::ostringstream script;
    script << before << "8.0 tap-object " << CARDS << "\n8.6 tap-object " << OPEN << "\n9.2 tap-object "
           << ENTER << "\n12.2 tap-object " << HiddenCard(1) << "\n16.8 tap-object " << HiddenCard(1)
           << "\n19.0 tap-object " << POPUPS << "DezaZevorFoulPopup/Panel/" << goOn << "\n"
           << 19.9 + wait << " tap-object " << HiddenCard(2) << "\n"
           << 24.5 + wait << " tap-object " << HiddenCard(3) << "\n"
           << 28.8 + wait << " tap-object " << POPUPS << "DezaZevorYouWonPopup/Panel/Btn_Claim\n";
    return script.str();
}

// All copies of the saved cards; -1 while the card file was never written.
int OwnedCopies(const GameProcess& game) {
    const nlohmann::json cards = game.Saved("Data/Common/Card");
    if (!cards.is_object()) return -1;
    int copies = 0;
    for (const auto& stack : cards.value("CardDataList", nlohmann::json::array()))
        copies += stack.value("Count", 0);
    return copies;
}

// The shipped cards' copies, as the first launch saved or left them.
int CopiesBefore(const GameProcess& game) {
    const int saved = OwnedCopies(game);
    return saved >= 0 ? saved : 8;
}

// No skip line names a part of DezaZevor as missing.
void ExpectNoDezaZevorSkip(const GameRun& run) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") == std::string::npos) continue;
        for (const char* part : {"DezaZevorManager", "DezaZevorMenu", "DezaZevorEntry", "DezaZevorGameplay",
                                 "DezaZevorFoulPopup", "DezaZevorGiveUpPopup", "DezaZevorYouWonPopup"})
            EXPECT_EQ(line.find(part), std::string::npos) << line;
    }
}

class DezaZevorProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.SaveTutorialComplete();
        game.SavePlayerLevel(5);
        game.SaveOfferCounter(100);
        game.SaveUnlockAnimationsPlayed();
        content = Content(game);
        ExpectCleanRun(game.RunHeadless("", {"--seconds", "6", "--backend-content", content}));
        ASSERT_EQ(game.ServerBalances().at("GM"), 50);
        copiesBefore = CopiesBefore(game);
    }

    GameProcess game;
    std::string content;
    int copiesBefore = 0;
};

TEST_F(DezaZevorProcessTest, ARunWithAGemContinueAfterItsFoulPaysThreeCardsForThirtyGems) {
    const GameRun run = game.RunHeadless(RunScript("Btn_ContinueWithGem"),
                                         {"--seconds", "29.5", "--backend-content", content});
    ExpectCleanRun(run);
    ExpectNoDezaZevorSkip(run);
    EXPECT_TRUE(run.Logged("DezaZevorManager.OnRequestSuccess_DezaZevor_EnterWithGem"));
    EXPECT_TRUE(run.Logged("DezaZevorManager.OnRequestSuccess_DezaZevor_ContinueWithGem"));
    EXPECT_EQ(OwnedCopies(game), copiesBefore + 3);
    EXPECT_EQ(game.ServerBalances().at("GM"), 20);
    // The DezaZevor screen shows no bars: the device's saved balance is the server's.
    const nlohmann::json currency = game.Saved("Data/Common/Currency");
    EXPECT_EQ(currency.value("GemData", nlohmann::json::object()).value("Value", -1), 20) << currency.dump();

    const auto enters = game.Analytics("DezaZevor_Enter");
    const auto rewards = game.Analytics("DezaZevor_Reward");
    ASSERT_EQ(enters.size(), 1u);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(AnalyticsParameter(enters[0], "Enter_State"), "gem_spent");
    EXPECT_EQ(AnalyticsParameter(rewards[0], "Derod_Round"), 3);
    EXPECT_EQ(AnalyticsParameter(rewards[0], "Derod_Gem_Spent"), 10);
    EXPECT_EQ(AnalyticsParameter(rewards[0], "Derod_Foul_Count"), 1);
    std::vector<std::string> order;
    for (const nlohmann::json& event : game.Analytics())
        if (const std::string name = event.value("name", std::string()); name.starts_with("DezaZevor_"))
            order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"DezaZevor_Enter", "DezaZevor_Reward"}));

    EXPECT_TRUE(run.Shows(ENTRY)) << "the dump ends on the entry screen";
    EXPECT_FALSE(run.Shows(BOARD));
    EXPECT_FALSE(run.Shows(std::string(POPUPS) + "DezaZevorYouWonPopup"));
}

TEST_F(DezaZevorProcessTest, AnAdvertInsteadOfGemsKeepsThirtyGems) {
    // The advert plays for 15 s, the game paused.
    const double advert = 15.5;
    const GameRun run =
        game.RunHeadless(RunScript("Btn_WatchAd", advert, "1.0 ad watch\n"),
                         {"--seconds", std::to_string(29.5 + advert), "--backend-content", content});
    ExpectCleanRun(run);
    ExpectNoDezaZevorSkip(run);
    EXPECT_FALSE(run.Logged("DezaZevorManager.RequestCommand_DezaZevor_ContinueWithGem"));
    EXPECT_EQ(OwnedCopies(game), copiesBefore + 3);
    EXPECT_EQ(game.ServerBalances().at("GM"), 30);
    const auto clicks = game.Analytics("ad_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(AnalyticsParameter(clicks[0], "Button"), "DezaZevorFoulPopup");
    const auto rewards = game.Analytics("DezaZevor_Reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(AnalyticsParameter(rewards[0], "Derod_Gem_Spent"), 0);
    EXPECT_TRUE(run.Shows(ENTRY));
}

}  // namespace
}  // namespace Tessaly::Testing
