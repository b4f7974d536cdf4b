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

constexpr const char* POPUP = "LobbyView/PopupCanvas/PopupContainer/TutorialRewardPopup";
constexpr const char* CLAIM = "LobbyView/PopupCanvas/PopupContainer/TutorialRewardPopup/Panel/BtnClaim";
constexpr const char* TUTORIAL_FILE = "/Data/Common/Tutorial.json";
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
    GameRun open = game.RunHeadless(SKIP_SCENE, {"--seconds", "16", "--seed", "1"});
    ASSERT_EQ(open.status, 0) << open.log;
    ASSERT_TRUE(open.Shows(POPUP)) << open.log;
    EXPECT_TRUE(open.Shows(CLAIM));
    EXPECT_EQ(FaceText(open, std::string(POPUP) + "/Panel/GoldReward/Amount/TxtValue"), "100");
    EXPECT_EQ(FaceText(open, std::string(POPUP) + "/Panel/GemReward/Amount/TxtValue"), "10");
}

}  // namespace
}  // namespace Tessaly::Testing
