// The characters menu through the built executable. A level-1 player five experience short of
// level 2, with 5000 coins from the backend's first deposit, loses one match, levels up and
// opens the tutorial pack's five Blaze cards. The next launch opens the characters menu from the
// home screen's character button, selects Blaze, opens its info popup, upgrades it (two cards
// and 100 coins), closes the popup and equips Blaze with Use, goes back home and plays court 1:
// the search screen shows Blaze, and so does the next match's scoreboard.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "main/FirstLostMatch.h"
#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;
using namespace FirstLostMatch;

constexpr const char* CHARACTER_BUTTON =
    "LobbyView/HomeMenuView/MainContainer/HomeMenuCharacterButtonView/Btn_HomeMenu_Character";
constexpr const char* BLAZE =
    "LobbyView/HomeMenuView/CharacterMenuView/ScrollRectCharacters/CharacterListContent/"
    "UnlockedPremiumCharacterItemContainer/CharacterItemView_blaze/";
constexpr const char* INFO_POPUP = "LobbyView/PopupCanvas/PopupContainer/PremiumCharacterInfoPopup/Panel/";
constexpr const char* PANEL_NAME =
    "LobbyView/HomeMenuView/CharacterMenuView/CharacterEquippedView/ImgNameBg/TxtName/Face";
constexpr const char* CUSTOMIZE =
    "LobbyView/HomeMenuView/CharacterMenuView/CharacterEquippedView/BtnCustomize";
constexpr const char* MENU_HIDE = "LobbyView/HomeMenuView/CharacterMenuView/BtnHide";
constexpr const char* SEARCH_PLAYER =
    "LobbyView/MatchmakingMenuView/OpponentSearchNormalModeView/PlayerContainerHolder/PlayerContainer/"
    "CharacterContainer/";
constexpr const char* BOARD_FACE = "GameView/ScoreboardView/ImgPlayerCharacterAvatar";

// 5000 coins for the new account; the rest of the shipped content as it is.
std::string Content(GameProcess& game) {
    const std::string content = game.CopyBackendContent();
    nlohmann::json currencies = nlohmann::json::parse(ReadFile(content + "/Currencies.json"));
    for (auto& currency : currencies)
        if (currency.value("CurrencyCode", std::string()) == "GO") currency["InitialDeposit"] = 5000;
    std::ofstream(content + "/Currencies.json") << currencies.dump();
    return content;
}

// The lobby's characters steps: the home button, Blaze's Select, Info, the popup's Upgrade and
// close, Blaze's Use; the panel's Customise, ball 1 bought and put in use, the popup closed.
std::string CharacterSteps() {
    std::ostringstream script;
    script << "9.5 tap-object " << CHARACTER_BUTTON << "\n"
           << "10.5 tap-object " << BLAZE << "CharacterItemViewState_Normal/BtnSelect\n"
           << "11.5 tap-object " << BLAZE << "CharacterItemViewState_Selected/BtnInfo\n"
           << "12.5 tap-when-shown " << INFO_POPUP << "GoUnlockedContainer/BtnUpgrade\n"
           << "14.5 tap-object " << INFO_POPUP << "BtnHide\n"
           << "15.5 tap-when-shown " << BLAZE << "CharacterItemViewState_Selected/BtnUse\n"
           << "16.5 tap-when-shown " << CUSTOMIZE << "\n"
           << "17.5 tap-when-shown " << CUSTOMIZE_BALLS << CUSTOMIZE_BALL_1 << "\n"
           << "18.5 tap-object " << CUSTOMIZE_BALLS << CUSTOMIZE_PURCHASE
           << "\n"
           // The purchase closes every popup and opens the customise popup again, ball 1 owned.
           << "22.0 tap-when-shown " << CUSTOMIZE_BALLS << CUSTOMIZE_BALL_1 << "\n"
           << "23.0 tap-when-shown " << CUSTOMIZE_BALLS << CUSTOMIZE_EQUIP << "\n"
           << "24.0 tap-object " << CUSTOMIZE_HIDE << "\n";
    return script.str();
}

int BlazeCards(const nlohmann::json& characters) {
    for (const auto& premium : characters.value("PremiumCharacterDataList", nlohmann::json::array()))
        if (premium.value("Id", std::string()) == "blaze") return premium.value("CardCount", -1);
    return -1;
}

std::string TextAt(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string("(none)");
}

TEST(CharactersMenuProcessTest, APlayerUpgradesAndEquipsBlazeFromTheCharactersMenuAndPlaysWithIt) {
    GameProcess game;
    PrepareLevelOnePlayer(game);
    game.SaveOfferCounter(100);
    const std::string content = Content(game);
    const GameRun first =
        game.RunHeadless(LostMatchThroughTheCharacterPack(),
                         {"--seconds", "98.5", "--seed", "3", "--backend-content", content});
    ExpectCleanRun(first);
    ASSERT_TRUE(first.Logged("winner Enemy")) << first.log;
    ASSERT_EQ(BlazeCards(game.Saved("Data/Common/Character")["UserData"]), 5);
    const int coins = game.ServerBalances()["GO"];
    ASSERT_GE(coins, 5000 - 100) << "the first deposit, less court 1's fee";

    // Home's button, Blaze's Info and Upgrade, the popup closed, Use; back home and court 1's Play:
    // the run ends on the search screen.
    std::ostringstream script;
    script << CharacterSteps() << "25.0 tap-object " << MENU_HIDE << "\n26.0 tap-object " << MENU_BAR_PLAY
           << "\n27.0 tap-object " << ONE_VS_ONE << "\n28.0 tap-object " << COURT_ONE_PLAY << "\n";
    const GameRun second =
        game.RunHeadless(script.str(), {"--seconds", "34.5", "--backend-content", content});
    ExpectCleanRun(second);
    EXPECT_EQ(game.Analytics("Character_Upgraded").size(), 1u);
    EXPECT_EQ(game.Analytics("Character_Selected").size(), 1u);
    for (const char* part : {"HomeMenuCharacterButtonController", "CharacterMenuController"})
        EXPECT_FALSE(second.Logged(std::string(part) + " is missing, skipped")) << part;

    // The backend's level-up took two of the five cards and 100 coins; the device keeps its answer.
    const std::string upgrade = "Characters_LevelUp_v3: OnRequest_Success: jsonResult: ";
    const std::size_t at = second.log.find(upgrade);
    ASSERT_NE(at, std::string::npos) << second.log;
    const std::string line =
        second.log.substr(at + upgrade.size(), second.log.find('\n', at) - at - upgrade.size());
    const nlohmann::json reply = nlohmann::json::parse(line, nullptr, false)["responseResult"]["Data"];
    ASSERT_TRUE(reply.is_object()) << line;
    EXPECT_EQ(reply["VirtualCurrency"].value("GO", -1), coins - 100);
    EXPECT_EQ(BlazeCards(reply["UserData"]), 3);
    const nlohmann::json characters = game.Saved("Data/Common/Character")["UserData"];
    EXPECT_EQ(BlazeCards(characters), 3);
    EXPECT_EQ(characters.value("EquippedCharacterId", std::string()), "blaze");
    // Ball 1 cost 1500 coins on the backend, and court 1's search its fee; the device keeps the
    // ball owned and in use.
    constexpr int COURT_ONE_FEE = 25;
    EXPECT_EQ(game.ServerBalances()["GO"], coins - 100 - 1500 - COURT_ONE_FEE);
    EXPECT_EQ(game.Saved("Data/Common/Currency")["CoinData"].value("Value", -1), game.ServerBalances()["GO"]);
    bool ownsBallOne = false;
    for (const auto& ball : game.Saved("Data/Common/Ball").value("BallUserDataList", nlohmann::json::array()))
        if (ball.value("Id", std::string()) == "1") ownsBallOne = ball.value("IsPurchased", false);
    EXPECT_TRUE(ownsBallOne) << game.Saved("Data/Common/Ball").dump();
    EXPECT_EQ(game.Saved("Data/Common/PlayerProfile")["PlayerProfileData"].value("BallId", std::string()),
              "1");
    EXPECT_FALSE(second.Logged("CharacterCustomizePopup is missing, skipped"));
    EXPECT_EQ(TextAt(second, std::string(SEARCH_PLAYER) + "TxtCharacterName/Text"), "BLAZE");

    // The equipped character goes into the match.
    const GameRun third =
        game.RunHeadless("", {"--match", "1", "--seconds", "12", "--backend-content", content});
    ExpectCleanRun(third);
    const nlohmann::json* face = third.Object(BOARD_FACE);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->value("sprite", std::string()).find("Blaze"), std::string::npos) << face->dump();
    // And its ball: the player's balls wear skin 1.
    EXPECT_NE(third.tree.dump().find("\"Image_Ball_Small_1\""), std::string::npos);
}

}  // namespace
}  // namespace Tessaly::Testing
