// The lobby's home through the built executable: a level-1 player five experience short of
// level 2 goes from Home through the menu bar's Play, 1v1 and court 1 into a match, shoots
// nothing and loses, levels up on the match's experience, claims the level-up popup's card and
// gem pages, and comes back home to the main screen with its menu bar and top bars.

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

constexpr const char* END_HOME = "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/BtnHome";
constexpr const char* PLAYERS =
    "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/GameEndScreenPlayersContainerUI/";

// The names of the run's analytics events with this parameter, as "name:value".
std::string AnalyticsValues(const GameProcess& game, const std::string& parameterName) {
    std::string values;
    for (const nlohmann::json& event : game.Analytics()) {
        const nlohmann::json value = AnalyticsParameter(event, parameterName);
        if (value.is_string())
            values += event.value("name", std::string()) + ":" + value.get<std::string>() + "\n";
    }
    return values;
}

TEST(LobbyHomeProcessTest, APlayerLevelsUpFromALostMatchAndComesBackToTheHomeScreen) {
    GameProcess game;
    PrepareLevelOnePlayer(game);
    // The lobby is up by 9 s; the opponent is found within 5 s of Play and the card selection
    // waits up to 6 s for Done; the lost match ends before 77 s and its level-up popup is up by
    // 84 s. Level 2 opens the characters: three claims pass its card, gem and character-pack
    // pages, the tutorial pack's popup is opened through, home loads the lobby again.
    const std::string script = LostMatchThroughTheCharacterPack() + "98.5 tap-object " + END_HOME + "\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "105", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is off screen")) << run.log;
    EXPECT_TRUE(run.Logged("MatchmakingManager.StartMatchmaking - CourtId: 1")) << run.log;
    ASSERT_TRUE(run.Logged("winner Enemy")) << run.log;

    // The lost match's experience made level 2; the popup went through both pages and closed.
    nlohmann::json level =
        nlohmann::json::parse(ReadFile(game.DataDir() + "/Data/Common/Level.json"), nullptr, false);
    ASSERT_FALSE(level.is_discarded());
    EXPECT_EQ(level["PlayerLevelData"].value("Level", 0), 2);
    EXPECT_FALSE(run.Shows("GameView/PopupCanvas/PopupContainer/LevelUpPopup"));
    EXPECT_FALSE(run.Logged("tap-object: the object is covered")) << run.log;

    // The match that reached the characters' level gave the tutorial character card pack.
    EXPECT_TRUE(run.Logged("CharacterManager - GiveTutorialCharacterCardPack")) << run.log;
    const nlohmann::json characters = game.Saved("Data/Common/Character")["UserData"];
    EXPECT_TRUE(characters.value("HasInitialPackOpened", false)) << characters.dump();
    int tutorialCards = 0;
    for (const auto& premium : characters.value("PremiumCharacterDataList", nlohmann::json::array()))
        if (premium.value("CardId", std::string()) == "character_blaze")
            tutorialCards = premium.value("CardCount", 0);
    EXPECT_EQ(tutorialCards, 5) << characters.dump();

    // Back on Home's main screen with the bar and the main screen's top bars.
    EXPECT_TRUE(run.Shows(MENU_BAR)) << run.log;
    for (const char* bar : {"XpBarUI", "CoinBarUI", "GemBarUI", "NewsletterBarUI", "ConnectBarUI"})
        EXPECT_TRUE(run.Shows(std::string(TOP_BARS) + bar)) << bar;
    for (const char* bar : {"CrownBarUI", "RingBarUI"})
        EXPECT_FALSE(run.Shows(std::string(TOP_BARS) + bar)) << bar;
    EXPECT_TRUE(run.Shows(std::string(TOP_BARS) + "XpBarUI/TxtLevel")) << run.log;

    EXPECT_TRUE(run.Shows("LobbyView/HomeMenuView/MainContainer"));
    EXPECT_FALSE(run.Shows("LobbyView/HomeMenuView/PlayAreaMenuView"));

    const std::string screens = AnalyticsValues(game, "Screen_Name");
    EXPECT_NE(screens.find("Screen_Open:Play_Area"), std::string::npos) << screens;
}

TEST(LobbyHomeProcessTest, TheSettingsTabReplacesHome) {
    GameProcess game;
    game.SaveTutorialComplete();
    GameRun run =
        game.RunHeadless(std::string("9.5 tap-object ") + MENU_BAR_SETTINGS + "\n", {"--seconds", "10.5"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_TRUE(run.Shows("LobbyView/SettingsMenuView/Panel")) << run.log;
    EXPECT_FALSE(run.Shows("LobbyView/HomeMenuView/MainContainer")) << "Home is hidden";
    EXPECT_TRUE(run.Shows(MENU_BAR));
    EXPECT_TRUE(run.Shows(std::string(TOP_BARS) + "GemBarUI"));
    EXPECT_FALSE(run.Shows(std::string(TOP_BARS) + "NewsletterBarUI"));
}

// The same lost match, ending on its result screen once the tutorial pack's popup is closed:
// the player's avatar cries, the opponent's is happy; the pack held the tutorial's five Blaze
// cards, and each step of its opening found the control it taps.
TEST(LobbyHomeProcessTest, TheLostMatchShowsTheCryingAndHappyAvatarsAndOpensTheTutorialPack) {
    GameProcess game;
    PrepareLevelOnePlayer(game);
    GameRun run = game.RunHeadless(LostMatchThroughTheCharacterPack(), {"--seconds", "98.5", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.Logged("winner Enemy")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is covered")) << run.log;

    EXPECT_EQ(run.CountLogged("[CharacterCardPackPopup] - OnShow: Common pack, blaze x5"), 1) << run.log;
    EXPECT_FALSE(run.Shows(PACK_POPUP)) << "Collect All closed it";
    for (const char* skipped : {"CharacterAvatarController", "CharacterBallSprite",
                                "CharacterManager (tutorial character card pack)"})
        EXPECT_FALSE(run.Logged(std::string(skipped) + " is missing, skipped")) << skipped;

    const struct {
        const char* side;
        const char* emotion;
    } avatars[] = {{"PlayerContainer", "_Crying_Medium"}, {"OpponentContainer", "_Happy_Medium"}};
    for (const auto& avatar : avatars) {
        SCOPED_TRACE(avatar.side);
        const std::string path =
            std::string(PLAYERS) + avatar.side + "/CharacterAvatarView/ImgFrame/ImgBackground/ImgCharacter";
        const nlohmann::json* picture = run.Object(path);
        ASSERT_NE(picture, nullptr) << path;
        const std::string sprite = picture->value("sprite", std::string());
        EXPECT_NE(sprite.find(avatar.emotion), std::string::npos) << sprite;
    }
    const nlohmann::json* player = run.Object(std::string(PLAYERS) +
                                              "PlayerContainer/CharacterAvatarView/ImgFrame/"
                                              "ImgBackground/ImgCharacter");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->value("sprite", std::string()), "Image_Ray_Crying_Medium")
        << "the shipped first default";
}

}  // namespace
}  // namespace Tessaly::Testing
