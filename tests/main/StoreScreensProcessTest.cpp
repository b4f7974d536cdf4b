// The store menu's screens through the built executable and its local backend, for a player
// past the tutorial: the menu bar's shop opens the store, the top bar's gem "+" scrolls it to
// the gem packs, a pack bought through the phone's store shows the success popup, a drag
// brings the boxes, and the rare box bought with the new gems opens its reward popup; the
// device and the server agree on the gems. A cancelled phone purchase shows nothing, a failed
// one the failure popup. Drags back along the row bring the offer cards, whose info button
// opens the offer's popup; further along, a card pack's info button opens the pack's info popup
// and its close button closes it. At a match end the coin bar opens the store and its hide button
// closes it.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* SHOP = "LobbyView/MenuBarUIContainer/MenuBarUI/ContainerContent/Btn_MenuBar_Shop";
constexpr const char* GEM_BAR = "LobbyView/ProfileBarUIContainer/ProfileBarUI/GemBarUI/BtnGem";
constexpr const char* ROW =
    "LobbyView/StoreBackgroundContainer/StoreView/ScrollRectStore/StoreScreenContent/";
const std::string GEM_CARD =
    std::string(ROW) + "StoreMenuScreenGemUI/ProductContainer/gem_pack_2/BtnPurchase";
const std::string RARE_BOX =
    std::string(ROW) + "StoreMenuScreenBoxUI/ProductContainer/StoreRareBox/Btn_Purchase";
const std::string STARTER_CARD = std::string(ROW) + "StoreMenuScreenOfferUI/ProductContainer/offer_starter";
const std::string SUCCESS = std::string(POPUPS) + "PurchaseSuccessPopup";
const std::string FAIL = std::string(POPUPS) + "PurchaseFailPopup";
const std::string BOX_REWARD = std::string(POPUPS) + "BoxRewardPopup";
constexpr const char* GAME_END = "GameView/GameEndView/";

int DeviceGems(const GameProcess& game) {
    const nlohmann::json currency = game.Saved("Data/Common/Currency");
    return currency.is_object() && currency.contains("GemData") ? currency["GemData"].value("Value", -1) : -1;
}

int ServerGems(const GameProcess& game) {
    const std::map<std::string, int> server = game.ServerBalances();
    const auto gems = server.find("GM");
    return gems != server.end() ? gems->second : -1;
}

void ExpectEveryTapLanded(const GameRun& run) {
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is off screen")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is covered")) << run.log;
    EXPECT_EQ(run.CountLogged("StoreMenuSnapRequest is missing"), 0);
    EXPECT_EQ(run.CountLogged("StoreController is missing"), 0);
}

// Opens the store at `at` seconds and scrolls it to the gem packs.
std::string OpenAtGems(double at) {
    return std::to_string(at) + " tap-object " + SHOP + "\n" + std::to_string(at + 0.3) + " tap-object " +
           GEM_BAR + "\n";
}

TEST(StoreScreensProcessTest, AGemPackThenARareBoxBoughtInTheStoreAgreeWithTheServer) {
    GameProcess game;
    game.SaveTutorialComplete();
    ASSERT_EQ(game.RunHeadless("", {"--seconds", "8"}).status, 0);
    const int gemsBefore = ServerGems(game);
    ASSERT_GE(gemsBefore, 0);

    // The boxes are left of the gems: one slow drag to the right, so the row coasts only a
    // little after the release.
    const std::string script = OpenAtGems(8.0) + "9.8 tap-object " + GEM_CARD + "\n13.0 tap-object " +
                               SUCCESS + "/Panel/Btn_Ok\n14.0 drag 200 820 1800 820 3.0\n19.0 tap-object " +
                               RARE_BOX + "\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "23"});
    ExpectEveryTapLanded(run);
    EXPECT_FALSE(run.Shows(SUCCESS)) << "closed by its OK";
    EXPECT_TRUE(run.Shows(BOX_REWARD)) << run.log;
    EXPECT_TRUE(run.Shows(std::string(ROW) + "StoreMenuScreenBoxUI/ProductContainer/StoreRareBox"));
    // 200 gems in, 150 out for the box, plus what the box gave.
    EXPECT_GE(ServerGems(game), gemsBefore + 50) << run.log;
    EXPECT_EQ(DeviceGems(game), ServerGems(game)) << run.log;
}

TEST(StoreScreensProcessTest, ACancelledPhonePurchaseShowsNothingAndAFailedOneTheFailurePopup) {
    GameProcess game;
    game.SaveTutorialComplete();
    GameRun cancelled = game.RunHeadless(
        OpenAtGems(8.0) + "9.5 iap cancel\n9.8 tap-object " + GEM_CARD + "\n", {"--seconds", "13"});
    ExpectEveryTapLanded(cancelled);
    EXPECT_FALSE(cancelled.Shows(SUCCESS)) << cancelled.log;
    EXPECT_FALSE(cancelled.Shows(FAIL)) << cancelled.log;
    EXPECT_FALSE(cancelled.Shows(std::string(POPUPS) + "PurchaseProcessingPopup"));

    GameRun failed = game.RunHeadless(OpenAtGems(8.0) + "9.5 iap fail\n9.8 tap-object " + GEM_CARD + "\n",
                                      {"--seconds", "13"});
    ExpectEveryTapLanded(failed);
    EXPECT_TRUE(failed.Shows(FAIL)) << failed.log;
    EXPECT_FALSE(failed.Shows(SUCCESS));
}

TEST(StoreScreensProcessTest, DragsFromTheGemPacksShowTheOfferCards) {
    GameProcess game;
    game.SaveTutorialComplete();
    // The offers are the row's first screen: from the gems, drags to the right until the row
    // stops at its start; then the starter card's info button.
    std::string script = OpenAtGems(8.0);
    for (double at : {9.5, 11.0, 12.5, 14.0}) script += std::to_string(at) + " drag 200 820 1800 820 1.0\n";
    script += "16.5 tap-object " + STARTER_CARD + "/Btn_Info\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "18"});
    ExpectEveryTapLanded(run);
    EXPECT_TRUE(run.Shows(STARTER_CARD)) << run.log;
    EXPECT_TRUE(run.Shows(std::string(ROW) + "StoreMenuScreenOfferUI/ProductContainer/offer_daily"));
    EXPECT_TRUE(run.Shows(std::string(POPUPS) + "StarterOfferPopup")) << run.log;
    EXPECT_EQ(run.CountLogged("StoreMenuScreenOfferUI is missing"), 0);
}

TEST(StoreScreensProcessTest, APacksInfoButtonOpensItsInfoPopupWhoseCloseButtonClosesIt) {
    const std::string packs = std::string(ROW) + "StoreMenuScreenCharacterCardPackUI/ProductContainer/";
    const std::string info = std::string(POPUPS) + "CharacterCardPackInfoPopup";
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    // The packs are left of the boxes: two slow drags from the gems. The rare pack's info is
    // opened and closed, then the epic pack's is left open.
    const std::string script =
        OpenAtGems(8.0) + "9.5 drag 200 820 1800 820 3.0\n13.0 drag 200 820 1800 820 3.0\n" +
        "16.5 tap-when-shown " + packs + "pack_rare/Btn_Info\n" + "17.5 tap-when-shown " + info +
        "/Panel/BtnHide\n" + "18.5 tap-when-shown " + packs + "pack_epic/Btn_Info\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "21"});
    ExpectEveryTapLanded(run);
    EXPECT_EQ(run.CountLogged("tap-when-shown: shown"), 3) << run.log;
    EXPECT_EQ(run.CountLogged("PopupName: CharacterCardPackInfoPopup"), 2) << run.log;
    ASSERT_TRUE(run.Shows(info)) << run.log;
    auto text = [&run, &info](const std::string& path) {
        const nlohmann::json* object = run.Object(info + "/Panel/" + path);
        return object != nullptr ? object->value("text", std::string()) : std::string("(none)");
    };
    EXPECT_EQ(text("ImgTitleBorder/TxtPackName/Text"), "EPIC PACK");
    EXPECT_EQ(text("GoTotalCharacterCards/TxtTotalCharacterCardsCount/Text"), "20");
    EXPECT_FALSE(run.Shows(info + "/Panel/GoRarityPercents/GoRareRarityPercentContainer"))
        << "the epic pack lists no Rare";
    EXPECT_TRUE(run.Shows(info + "/Panel/GoRarityPercents/GoEpicRarityPercentContainer"));
}

TEST(StoreScreensProcessTest, AtAMatchEndTheCoinBarOpensTheStoreAndItsHideButtonClosesIt) {
    constexpr double SHOTS_UNTIL = 50.0;
    const std::string coin = std::string(GAME_END) + "HudBars/GameEndHudView/GameEndHudCoinBarUI/BtnCoin";
    const std::string hide = std::string(GAME_END) + "StoreMenu/StoreView/HideContainer/Btn_StoreHide";
    GameProcess game;
    game.SaveTutorialComplete();
    GameRun open = game.RunHeadless(
        ShotScript(SHOTS_UNTIL) + CloseGameEndBoard(SHOTS_UNTIL) + "69.0 tap-object " + coin + "\n",
        {"--match", "1", "--seconds", "72"});
    ExpectEveryTapLanded(open);
    EXPECT_TRUE(open.Shows(std::string(GAME_END) + "StoreMenu/StoreView")) << open.log;
    EXPECT_TRUE(open.Shows(hide)) << "the match end's store has its hide button";
    EXPECT_TRUE(open.Shows(std::string(GAME_END) + "StoreMenu/StoreView/ScrollRectStore/StoreScreenContent/"
                                                   "StoreMenuScreenGoldUI/ProductContainer/gold_pack_1"));

    GameRun closed = game.RunHeadless(ShotScript(SHOTS_UNTIL) + CloseGameEndBoard(SHOTS_UNTIL) +
                                          "69.0 tap-object " + coin + "\n71.0 tap-object " + hide + "\n",
                                      {"--match", "1", "--seconds", "73"});
    ExpectEveryTapLanded(closed);
    EXPECT_FALSE(closed.Shows(std::string(GAME_END) + "StoreMenu/StoreView")) << closed.log;
    EXPECT_TRUE(closed.Shows(std::string(GAME_END) + "ResultScreen/GameEndScreenNormalModeView/BtnHome"));
}

}  // namespace
}  // namespace Tessaly::Testing
