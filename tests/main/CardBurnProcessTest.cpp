// Card burning through the built executable and its local backend: a player past the tutorial
// at level 6 (the shipped cards, three CleanShot among them) opens the Cards tab from the menu
// bar, its card-burn button, picks two CleanShot and burns them: one CleanShot is left, the
// backend holds 40 coins less and 2 gems more and the device the same balances, "CardBurn_Burn"
// reports 2 Commons for 2 gems, and the screen is back on its info panel. A picture taken after
// the two picks shows both copies on the pile.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "platform/render/PngFile.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* CARDS = "LobbyView/MenuBarUIContainer/MenuBarUI/ContainerContent/Btn_MenuBar_Cards";
constexpr const char* ENTRY =
    "LobbyView/CardsMenuView/MainContainer/CardsMenuCardBurnButtonView/Btn_CardsMenu_CardBurn";
constexpr const char* MENU = "LobbyView/CardsMenuView/CardBurnMenuView";
const std::string CLEAN_SHOT = std::string(MENU) + "/SelectionContainer/CardContainer/CardBurnItem_CleanShot";
const std::string BURN = std::string(MENU) + "/BurnContainer/Btn_CardBurn_Burn";
constexpr const char* BARS = "LobbyView/ProfileBarUIContainer/ProfileBarUI/";
const std::string PILE = std::string(MENU) + "/PileContainer/CardContainer";

std::string Picks() {
    return std::string("8.0 tap-object ") + CARDS + "\n8.6 tap-object " + ENTRY + "\n9.2 tap-object " +
           CLEAN_SHOT + "/BtnCard\n9.6 tap-object " + CLEAN_SHOT + "/BtnCard\n";
}

// The CleanShot copies of the saved cards; -1 while the card file was never written (the
// shipped three).
int OwnedCleanShots(const GameProcess& game) {
    const nlohmann::json cards = game.Saved("Data/Common/Card");
    if (!cards.is_object()) return -1;
    for (const auto& stack : cards.value("CardDataList", nlohmann::json::array()))
        if (stack.value("CardId", -1) == 0 || stack.value("CardId", nlohmann::json()) == "CleanShot")
            return stack.value("Count", 0);
    return 0;
}

std::string TextOf(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string("(none)");
}

// No skip line names a part of card burning as missing.
void ExpectNoBurnSkip(const GameRun& run) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is missing, skipped") == std::string::npos) continue;
        for (const char* part : {"CardBurnManager", "CardsMenuController", "CardBurnSelection"})
            EXPECT_EQ(line.find(part), std::string::npos) << line;
    }
}

TEST(CardBurnProcessTest, TwoPickedCleanShotsBurnForTheServersGemsAndThePileShowsThemFirst) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(6);
    game.SaveOfferCounter(100);
    game.SaveUnlockAnimationsPlayed();
    ExpectCleanRun(game.RunHeadless("", {"--seconds", "6"}));
    const std::map<std::string, int> before = game.ServerBalances();
    ASSERT_TRUE(before.contains("GO") && before.contains("GM"));
    ASSERT_EQ(OwnedCleanShots(game), -1) << "the shipped cards, three CleanShot among them";

    // Two picks and a picture of the pile.
    const std::string picture = game.Folder().File("card-burn.png");
    const GameRun picked = game.RunHeadless(Picks(), {"--seconds", "10.2", "--screenshot", picture});
    ExpectCleanRun(picked);
    ExpectNoBurnSkip(picked);
    EXPECT_TRUE(picked.Shows(std::string(MENU) + "/BurnContainer")) << picked.log;
    const nlohmann::json* price = picked.Object(BURN + "/Normal/TxtGoldAmount/Face");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->value("text", std::string()), "40");
    const nlohmann::json* pile = picked.Object(PILE);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->value("children", nlohmann::json::array()).size(), 2u) << pile->dump();
    const nlohmann::json* count = picked.Object(CLEAN_SHOT + "/InfoContainer/TxtCount/Face");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->value("text", std::string()), "1");
    EXPECT_FALSE(Platform::PngFile::Read(picture).Empty());
    // Kept for a look when asked for.
    if (const char* shots = std::getenv("SWISHVALE_SHOT_DIR"))
        std::filesystem::copy_file(picture, std::string(shots) + "/card-burn-pile.png",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(game.ServerBalances(), before) << "nothing is burnt before the burn button";

    const GameRun burnt = game.RunHeadless(Picks() + "10.2 tap-object " + BURN + "\n", {"--seconds", "14"});
    ExpectCleanRun(burnt);
    ExpectNoBurnSkip(burnt);
    EXPECT_TRUE(burnt.Logged("CardBurnManager.OnRequestSuccess_ProcessCardBurn")) << burnt.log;
    EXPECT_EQ(OwnedCleanShots(game), 1);
    const std::map<std::string, int> after = game.ServerBalances();
    EXPECT_EQ(after.at("GO"), before.at("GO") - 40);
    EXPECT_EQ(after.at("GM"), before.at("GM") + 2);
    // The device shows the server's balances.
    EXPECT_EQ(TextOf(burnt, std::string(BARS) + "CoinBarUI/TxtSoftCurrency/Face"),
              std::to_string(after.at("GO")));
    EXPECT_EQ(TextOf(burnt, std::string(BARS) + "GemBarUI/TxtGem/Face"), std::to_string(after.at("GM")));
    const auto events = game.Analytics("CardBurn_Burn");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(AnalyticsParameter(events[0], "Common_Burn"), 2);
    EXPECT_EQ(AnalyticsParameter(events[0], "Earn_Gem"), 2);
    EXPECT_TRUE(burnt.Shows(std::string(MENU) + "/InfoContainer")) << "the burn ended on the info panel";
    EXPECT_FALSE(burnt.Shows(std::string(MENU) + "/WaitingResponse"));
    const nlohmann::json* left = burnt.Object(CLEAN_SHOT + "/InfoContainer/TxtCount/Face");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->value("text", std::string()), "1");
}

// With 100 coins six Commons (120) show the burn button's disabled look; its tap still asks, is
// refused on the device and opens "NotEnoughCoinPopup"; the pile stays and nothing is sent.
TEST(CardBurnProcessTest, CoinsShortOfThePriceOpenTheNotEnoughCoinPopupAndKeepThePile) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(6);
    game.SaveOfferCounter(100);
    game.SaveUnlockAnimationsPlayed();
    ExpectCleanRun(game.RunHeadless("", {"--seconds", "6"}));
    ASSERT_TRUE(game.ExecuteOnBackend(
        std::string("UPDATE currencies SET balance = 100 WHERE code = 'GO' AND account_id = ") +
        GameProcess::PLAYER_ACCOUNT));
    const std::string slowMo =
        std::string(MENU) + "/SelectionContainer/CardContainer/CardBurnItem_SlowMo/BtnCard";
    std::string script = std::string("8.0 tap-object ") + CARDS + "\n8.6 tap-object " + ENTRY + "\n";
    double at = 9.2;
    for (const std::string& target : {CLEAN_SHOT + "/BtnCard", CLEAN_SHOT + "/BtnCard",
                                      CLEAN_SHOT + "/BtnCard", slowMo, slowMo, slowMo}) {
        script += std::to_string(at) + " tap-object " + target + "\n";
        at += 0.3;
    }
    script += std::to_string(at + 0.3) + " tap-object " + BURN + "\n";
    const GameRun run = game.RunHeadless(script, {"--seconds", std::to_string(at + 1.5)});
    ExpectCleanRun(run);
    ExpectNoBurnSkip(run);
    EXPECT_TRUE(run.Shows("LobbyView/PopupCanvas/PopupContainer/NotEnoughCoinPopup")) << run.log;
    EXPECT_TRUE(run.Shows(BURN + "/Disable")) << "the disabled look";
    EXPECT_FALSE(run.Shows(BURN + "/Normal"));
    const nlohmann::json* price = run.Object(BURN + "/Disable/TxtDisabledGoldAmount/Face");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->value("text", std::string()), "120");
    const nlohmann::json* pile = run.Object(PILE);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->value("children", nlohmann::json::array()).size(), 6u) << "the pile is kept";
    EXPECT_TRUE(run.Shows(std::string(MENU) + "/Btn_CardBurn_Hide")) << "ready again";
    EXPECT_FALSE(run.Logged("CardBurnManager.OnRequestSuccess_ProcessCardBurn"));
    EXPECT_NE(OwnedCleanShots(game), 0) << "no card burnt";
}

}  // namespace
}  // namespace Tessaly::Testing
