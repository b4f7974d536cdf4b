// The Free TV tab through the built executable, its advert network stand-in and its local
// backend: the gold screen's watched advert pays the ladder's first step and offers the second
// in "FreeTVRewardPopup"; a skipped advert from the popup pays nothing and the screen's button
// then asks for that second step; with no advert to show the tab is left uncovered; a box
// ladder's box step shows the box's rewards and then the ladder again; a used-up gold ladder
// comes back when the app returns after its window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"
#include "platform/render/PngFile.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

const std::string FREE_TV_BUTTON = std::string(MENU_BAR) + "/ContainerContent/Btn_MenuBar_FreeTv";
const std::string GOLD_SCREEN = "LobbyView/FreeTvMenuView/ScreenContainer/FreeTvScreenGoldUI";
const std::string GOLD_WATCH = GOLD_SCREEN + "/ButtonContainer/BtnWatchVideo";
const std::string REWARD_POPUP = std::string(POPUPS) + "FreeTVRewardPopup";
const std::string REWARD_GOLD = REWARD_POPUP + "/Panel/GoldContainer";
const std::string POPUP_WATCH = REWARD_GOLD + "/GetMoreContainer/BtnGoldWatchAd";
const std::string OVERLAY = "LobbyView/PopupCanvas/OverlayArea/OverlayLoading";
const std::string BOX_WATCH =
    "LobbyView/FreeTvMenuView/ScreenContainer/FreeTvScreenBoxRepeatableUI1/ButtonContainer/BtnWatchVideo";
const std::string LADDER = std::string(POPUPS) + "FreeTVWatchAndWinPopup";
const std::string LADDER_LAST = LADDER + "/Panel/ItemContainer/FreeTVWatchAndWinItemUI3";
const std::string BOX_REWARD_STEP = std::string(POPUPS) + "BoxRewardPopup/BtnStep";
constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
// Past the gold window's 12 hours.
constexpr const char* CLOCK_JUMP_SECONDS = "50000";

// Sets members of the player's Free TV state on the backend (JSON paths and values).
bool SetFreeTVState(const GameProcess& game, const std::string& assignments) {
    return game.ExecuteOnBackend("UPDATE user_data SET value = json_set(value, " + assignments +
                                 ") WHERE scope = 'ReadOnly' AND key = 'FreeTVRewardData' AND account_id = " +
                                 GameProcess::PLAYER_ACCOUNT + ";");
}

int LocalCoins(const GameProcess& game) {
    const nlohmann::json saved = game.Saved("Data/Common/Currency");
    return saved.is_object() ? saved["CoinData"].value("Value", -1) : -1;
}

std::string TextOf(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path + "/Face");
    return object != nullptr ? object->value("text", std::string()) : std::string();
}

std::vector<std::string> Leverages(const GameProcess& game) {
    std::vector<std::string> leverages;
    for (const nlohmann::json& event : game.Analytics("CurrencyReward_Ad_Clicked"))
        leverages.push_back(AnalyticsParameter(event, "Leverage").get<std::string>());
    return leverages;
}

class FreeTVScreensProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.SaveTutorialComplete();
        game.SaveOfferCounter(100);
        // A first launch makes the account and fetches the Free TV data.
        ExpectCleanRun(game.RunHeadless("", {"--seconds", "6", "--clock", CLOCK}));
        coins = game.ServerBalances()["GO"];
    }

    GameProcess game;
    int coins = 0;
};

TEST_F(FreeTVScreensProcessTest, TheGoldLadderPaysAWatchedAdvertAndOffersItsNextStep) {
    const std::string script = "1.0 ad watch\n8.0 tap-object " + FREE_TV_BUTTON + "\n9.0 tap-object " +
                               GOLD_WATCH + "\n27.0 ad skip\n28.0 tap-object " + POPUP_WATCH +
                               "\n46.0 ad watch\n47.0 tap-object " + GOLD_WATCH + "\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "66", "--clock", CLOCK});
    ExpectCleanRun(run);
    // 50 for the first advert, nothing for the skipped one, 75 for the third: the skip kept
    // the ladder's place.
    EXPECT_EQ(game.ServerBalances()["GO"], coins + 125) << run.log;
    EXPECT_EQ(LocalCoins(game), game.ServerBalances()["GO"]);
    EXPECT_TRUE(run.Shows(REWARD_GOLD)) << run.log;
    EXPECT_EQ(TextOf(run, REWARD_GOLD + "/TxtEarnedGoldAmount"), "75");
    EXPECT_EQ(TextOf(run, REWARD_GOLD + "/GetMoreContainer/TxtGetMoreGoldAmount"), "100");
    EXPECT_FALSE(run.Shows(OVERLAY));
    EXPECT_EQ(Leverages(game), (std::vector<std::string>{"1st", "2nd", "1st"}));
    EXPECT_EQ(game.Analytics("ad_click").size(), 3u);
    EXPECT_EQ(game.Analytics("CurrencyReward_Ad_Claimed").size(), 2u);
}

TEST_F(FreeTVScreensProcessTest, WithNoAdvertToShowTheTabIsLeftUncovered) {
    const std::string script =
        "1.0 ad no-fill\n8.0 tap-object " + FREE_TV_BUTTON + "\n9.0 tap-object " + GOLD_WATCH + "\n";
    const std::string picture = game.Folder().File("free-tv-" + std::to_string(::getpid()) + ".png");
    GameRun run = game.RunHeadless(script, {"--seconds", "11", "--clock", CLOCK, "--screenshot", picture});
    ExpectCleanRun(run);
    EXPECT_TRUE(run.Shows(GOLD_WATCH)) << run.log;
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());
    if (const char* shots = std::getenv("SWISHVALE_SHOT_DIR"))
        Platform::PngFile::Write(std::string(shots) + "/swishvale-free-tv-tab.png", image);
    EXPECT_FALSE(run.Shows(OVERLAY));
    EXPECT_EQ(game.Analytics("ad_click").size(), 1u);
    EXPECT_EQ(game.ServerBalances()["GO"], coins);
}

TEST_F(FreeTVScreensProcessTest, TheLaddersBoxStepShowsTheBoxRewardsAndThenTheLadder) {
    // Two steps paid already, and the last step open at level 2.
    game.SavePlayerLevel(2);
    ASSERT_TRUE(SetFreeTVState(game, "'$.BoxRewardsData.RepeatableBoxRewards[0].Count', 2"));
    std::string script = "1.0 ad watch\n8.0 tap-object " + FREE_TV_BUTTON + "\n9.0 tap-object " + BOX_WATCH +
                         "\n10.0 tap-object " + LADDER_LAST + "/BtnWatchAd\n";
    // The box's rewards take eight taps.
    for (int second = 28; second < 36; ++second)
        script += std::to_string(second) + ".0 tap-object " + BOX_REWARD_STEP + "\n";
    const std::string picture = game.Folder().File("free-tv-ladder-" + std::to_string(::getpid()) + ".png");
    GameRun run = game.RunHeadless(script, {"--seconds", "38", "--clock", CLOCK, "--screenshot", picture});
    ExpectCleanRun(run);
    // The ladder, then the box's rewards, then the ladder again.
    const std::size_t ladder = run.log.find("PopupName: FreeTVWatchAndWinPopup");
    const std::size_t box = run.log.find("PopupName: BoxRewardPopup", ladder);
    ASSERT_NE(box, std::string::npos) << run.log;
    EXPECT_NE(run.log.find("PopupName: FreeTVWatchAndWinPopup", box), std::string::npos) << run.log;
    EXPECT_EQ(game.Analytics("BoxReward_Ad_Claimed").size(), 1u);
    EXPECT_EQ(game.Analytics("ad_click").size(), 1u);
    // The ladder is back with its last step paid.
    EXPECT_TRUE(run.Shows(LADDER)) << run.log;
    EXPECT_TRUE(run.Shows(LADDER_LAST + "/CollectedContainer")) << run.log;
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());
    if (const char* shots = std::getenv("SWISHVALE_SHOT_DIR"))
        Platform::PngFile::Write(std::string(shots) + "/swishvale-free-tv-ladder.png", image);
}

TEST_F(FreeTVScreensProcessTest, AUsedUpGoldLadderComesBackWhenTheAppReturnsAfterItsWindow) {
    ASSERT_TRUE(SetFreeTVState(game,
                               "'$.Gold.RewardedAmount', 600, '$.Gold.StartDate', '2026-01-01T12:00:00Z', "
                               "'$.Gold.EndDate', '2026-01-02T00:00:00Z'"));
    // Used up: the countdown in the button's place.
    GameRun before =
        game.RunHeadless("8.0 tap-object " + FREE_TV_BUTTON + "\n", {"--seconds", "9", "--clock", CLOCK});
    ExpectCleanRun(before);
    EXPECT_TRUE(before.Shows(GOLD_SCREEN + "/TimeContainer")) << before.log;
    EXPECT_FALSE(before.Shows(GOLD_WATCH));

    const std::string script = "8.0 tap-object " + FREE_TV_BUTTON + "\n10.0 pause\n10.5 clock " +
                               CLOCK_JUMP_SECONDS + "\n11.0 resume\n";
    GameRun run = game.RunHeadless(script, {"--seconds", "15", "--clock", CLOCK});
    ExpectCleanRun(run);
    // The launch's data and the renewed data after the return.
    EXPECT_EQ(run.CountLogged("FreeTVReward_GetRewardData_v3: OnRequest_Success: jsonResult"), 2) << run.log;
    EXPECT_TRUE(run.Shows(GOLD_WATCH)) << run.log;
    EXPECT_FALSE(run.Shows(GOLD_SCREEN + "/TimeContainer"));
    EXPECT_EQ(game.Analytics("ad_click").size(), 0u);
}

}  // namespace
}  // namespace Tessaly::Testing
