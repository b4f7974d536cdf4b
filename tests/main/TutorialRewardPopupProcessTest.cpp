// The tutorial reward popup through the built executable: a fresh player who leaves the
// tutorial scene by its skip meets "TutorialRewardPopup" on the first lobby, claims it, the
// grant lands on the top bar's counters and the popup closes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* FLIGHT = "LobbyView/PopupCanvas/TutorialRewardFlight/";
// The tap ends the aiming step with a miss; the skip ends the scene into the lobby.
constexpr const char* SKIP_SCENE =
    "5.0 tap 960 540\n"
    "8.0 tap-object TutorialView/TutorialCanvas/BtnSkip\n";

// The text a dumped bordered text shows.
std::string FaceText(const GameRun& run, const std::string& path) {
    const nlohmann::json* face = run.Object(path + "/Face");
    return face != nullptr ? face->value("text", std::string()) : std::string();
}

TEST(TutorialRewardPopupProcessTest, AFreshPlayerClaimsTheSceneRewardOnTheFirstLobby) {
    GameProcess game;
    // The lobby is up, and the popup with it, by 16 s; its automatic claim is 15 s after that,
    // so what lands before 20 s is the tap's.
    GameRun open = game.RunHeadless(SKIP_SCENE, {"--seconds", "16", "--seed", "1"});
    ASSERT_EQ(open.status, 0) << open.log;
    ASSERT_TRUE(open.Shows(TUTORIAL_REWARD_POPUP)) << open.log;
    EXPECT_TRUE(open.Shows(TUTORIAL_REWARD_CLAIM));
    EXPECT_EQ(FaceText(open, std::string(TUTORIAL_REWARD_POPUP) + "/Panel/GoldReward/Amount/TxtValue"),
              "100");
    EXPECT_EQ(FaceText(open, std::string(TUTORIAL_REWARD_POPUP) + "/Panel/GemReward/Amount/TxtValue"), "10");
    const std::string coins = std::string(TOP_BARS) + "CoinBarUI/TxtSoftCurrency";
    const std::string gems = std::string(TOP_BARS) + "GemBarUI/TxtGem";
    const int coinsBefore = std::stoi(FaceText(open, coins));
    const int gemsBefore = std::stoi(FaceText(open, gems));

    GameProcess fresh;
    GameRun claimed =
        fresh.RunHeadless(std::string(SKIP_SCENE) + "16.0 tap-object " + TUTORIAL_REWARD_CLAIM + "\n",
                          {"--seconds", "20", "--seed", "1"});
    ASSERT_EQ(claimed.status, 0) << claimed.log;
    EXPECT_FALSE(claimed.Logged("AddressSanitizer")) << claimed.log;
    EXPECT_FALSE(claimed.Logged("tap-object: no active object")) << claimed.log;
    EXPECT_EQ(claimed.CountLogged("RewardManager.RequestCommand_GrantVirtualCurrency"), 1) << claimed.log;
    EXPECT_FALSE(claimed.Shows(TUTORIAL_REWARD_POPUP)) << "the given reward closed it";
    // The skip collected nothing in the scene: the configured 100 coins and 10 gems land.
    EXPECT_EQ(FaceText(claimed, coins), std::to_string(coinsBefore + 100));
    EXPECT_EQ(FaceText(claimed, gems), std::to_string(gemsBefore + 10));
    const nlohmann::json saved = fresh.Saved("Data/Common/Tutorial");
    ASSERT_FALSE(saved.is_discarded());
    EXPECT_TRUE(saved["SceneTutorialRewardData"].value("IsRewardGiven", false));
    // Landed and hidden again by then; in the air shortly after the tap.
    EXPECT_FALSE(claimed.Shows(FLIGHT + std::string("Coin_0")));
    GameProcess flying;
    GameRun air =
        flying.RunHeadless(std::string(SKIP_SCENE) + "16.0 tap-object " + TUTORIAL_REWARD_CLAIM + "\n",
                           {"--seconds", "16.8", "--seed", "1"});
    ASSERT_EQ(air.status, 0) << air.log;
    for (const char* kind : {"Coin_", "Gem_"})
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(air.Shows(FLIGHT + (kind + std::to_string(i)))) << kind << i;
}

}  // namespace
}  // namespace Tessaly::Testing
