// A won box from the lobby's box slots to its rewards through the built executable: a player
// past the tutorial enters court 1 from the lobby, wins, goes home, taps the box in slot 0 and
// the info popup's unlock, leaves the app while the wall clock runs past the unlock, comes back
// to the slot unlocked once the backend confirms, opens it and taps through the reward popup.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* END_HOME = "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/BtnHome";
constexpr const char* SLOT = "LobbyView/HomeMenuView/MainContainer/BoxAreaView/BoxSlot_0/";
constexpr const char* INFO_UNLOCK =
    "LobbyView/PopupCanvas/PopupContainer/BoxInfoPopup/Panel/GoModeUnlock/BtnModeUnlock";
constexpr const char* REWARD_STEP = "LobbyView/PopupCanvas/PopupContainer/BoxRewardPopup/BtnStep";
// Longer than any box's unlock (the longest takes 8 hours).
constexpr int CLOCK_JUMP_SECONDS = 30000;
// More taps than the popup has steps; the ones after it closed find nothing to tap.
constexpr int REWARD_TAPS = 9;

std::string TextOf(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string();
}

TEST(BoxSlotProcessTest, AWonBoxIsUnlockedInItsSlotOpenedAndItsRewardsReachTheTopBars) {
    GameProcess game;
    game.SaveTutorialComplete();
    const nlohmann::json cards = {{"Version", "1.0"}, {"CardDataList", {{{"CardId", 1}, {"Count", 4}}}}};
    std::ofstream(game.DataDir() + "/Data/Common/Card.json") << cards.dump();

    // Into court 1 as the lobby's own run does; the match begins by 26 s and the pulls win it
    // before 72 s; home from the end screen at 84.5 s.
    std::ostringstream script;
    script << "9.5 tap-object " << MENU_BAR_PLAY << "\n10.5 tap-object " << ONE_VS_ONE << "\n11.5 tap-object "
           << COURT_ONE_PLAY << "\n22.5 tap-object " << SLOW_MO << "\n23.5 tap-object " << DONE << "\n"
           << ShotScript(72.0, 26.0) << "84.5 tap-object " << END_HOME << "\n"
           << "92.0 tap-object " << SLOT << "FullState/IdleState/Btn_BoxSlot_Unlock\n"
           << "93.0 tap-object " << INFO_UNLOCK << "\n"
           << "95.0 pause\n95.5 clock " << CLOCK_JUMP_SECONDS << "\n96.0 resume\n"
           << "99.5 tap-object " << SLOT << "FullState/UnlockedState/Btn_BoxSlot_Open\n";
    for (int i = 0; i < REWARD_TAPS; ++i) script << 101 + i << ".0 tap-object " << REWARD_STEP << "\n";
    GameRun run = game.RunHeadless(script.str(), {"--seconds", "112", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Logged("AddressSanitizer")) << run.log;
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is off screen")) << run.log;
    // Every tap but the spare reward taps found its button.
    EXPECT_EQ(run.CountLogged("tap-object: no active object"),
              run.CountLogged("tap-object: no active object (Path: " + std::string(REWARD_STEP) + ")"))
        << run.log;
    EXPECT_LT(run.CountLogged("tap-object: no active object"), REWARD_TAPS) << "the reward popup took taps";

    EXPECT_TRUE(run.Logged("BoxManager.RequestCommand_InventoryAction_StartUnlockProcess")) << run.log;
    EXPECT_TRUE(run.Logged("BoxManager.RequestCommand_InventoryAction_IsUnlockTimerCompleted")) << run.log;
    EXPECT_TRUE(run.Logged("BoxManager.RequestCommand_InventoryAction_FinishUnlockProcess")) << run.log;

    // The box has left its slot, the popups are closed, and the bars show what the backend holds.
    EXPECT_TRUE(run.Shows(std::string(SLOT) + "EmptyState")) << run.log;
    EXPECT_FALSE(run.Shows("LobbyView/PopupCanvas/PopupContainer/BoxRewardPopup"));
    EXPECT_FALSE(run.Shows("LobbyView/PopupCanvas/PopupContainer/BoxInfoPopup"));
    const std::map<std::string, int> server = game.ServerBalances();
    ASSERT_TRUE(server.count("GO") && server.count("GM"));
    EXPECT_EQ(TextOf(run, std::string(TOP_BARS) + "CoinBarUI/TxtSoftCurrency/Face"),
              std::to_string(server.at("GO")));
    EXPECT_EQ(TextOf(run, std::string(TOP_BARS) + "GemBarUI/TxtGem/Face"), std::to_string(server.at("GM")));
}

}  // namespace
}  // namespace Tessaly::Testing
