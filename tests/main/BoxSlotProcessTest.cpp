// A won box from the lobby's box slots to its rewards through the built executable: a player
// past the tutorial enters court 1 from the lobby, wins, goes home, taps the box in slot 0 and
// the info popup's unlock, leaves the app while the wall clock runs past the unlock, comes back
// to the slot unlocked once the backend confirms, opens it and taps through the reward popup.
//
// And across a lost grant: the grant of the opened box's coins and gems goes unanswered (the
// backend acts on it, the device never hears) or never leaves the device (offline), and the run
// ends there. The next launch over the same data folder and backend database sends the grant
// again from the reward outbox: the backend holds the box's currencies once, the device's
// "Currency.json" agrees with it, and a third launch changes nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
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
constexpr const char* OUTBOX = "Data/Common/RewardOutbox";
// Longer than any box's unlock (the longest takes 8 hours).
constexpr int CLOCK_JUMP_SECONDS = 30000;
// More taps than the popup has steps; the ones after it closed find nothing to tap.
constexpr int REWARD_TAPS = 9;
// A launch reaches the lobby by 9 s; its grants are answered well before this.
constexpr const char* SHORT_LAUNCH_SECONDS = "14";

// Into court 1 as the lobby's own run does; the match begins by 26 s and the pulls win it
// before 72 s; the game-end board closed; home from the end screen at 89.5 s; the box in
// slot 0 unlocked across a pause and its Open tapped at 104.5 s. `extra` is script steps at
// times of their own.
std::string OpenTheWonBox(const std::string& extra = "") {
    std::ostringstream script;
    script << "9.5 tap-object " << MENU_BAR_PLAY << "\n10.5 tap-object " << ONE_VS_ONE << "\n11.5 tap-object "
           << COURT_ONE_PLAY << "\n22.5 tap-object " << SLOW_MO << "\n23.5 tap-object " << DONE << "\n"
           << ShotScript(72.0, 26.0) << CloseGameEndBoard(72.0) << "89.5 tap-object " << END_HOME << "\n"
           << "97.0 tap-object " << SLOT << "FullState/IdleState/Btn_BoxSlot_Unlock\n"
           << "98.0 tap-object " << INFO_UNLOCK << "\n"
           << "100.0 pause\n100.5 clock " << CLOCK_JUMP_SECONDS << "\n101.0 resume\n"
           << (extra.empty() ? "" : extra + "\n") << "104.5 tap-object " << SLOT
           << "FullState/UnlockedState/Btn_BoxSlot_Open\n";
    return script.str();
}

std::string TextOf(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string();
}

TEST(BoxSlotProcessTest, AWonBoxIsUnlockedInItsSlotOpenedAndItsRewardsReachTheTopBars) {
    GameProcess game;
    game.SaveTutorialComplete();
    const nlohmann::json cards = {{"Version", "1.0"}, {"CardDataList", {{{"CardId", 1}, {"Count", 4}}}}};
    std::ofstream(game.DataDir() + "/Data/Common/Card.json") << cards.dump();

    std::ostringstream script;
    script << OpenTheWonBox();
    for (int i = 0; i < REWARD_TAPS; ++i) script << 106 + i << ".0 tap-object " << REWARD_STEP << "\n";
    GameRun run = game.RunHeadless(script.str(), {"--seconds", "117", "--seed", "3"});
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

// The coins and gems the device's own file holds.
std::map<std::string, int> DeviceBalances(const GameProcess& game) {
    const nlohmann::json currency = game.Saved("Data/Common/Currency");
    return {{"GO", currency["CoinData"].value("Value", -1)}, {"GM", currency["GemData"].value("Value", -1)}};
}

struct Case {
    const char* name;
    std::string fault;
    // Whether the backend acted on the first send of the grant.
    bool reachedTheBackend;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class BoxSlotOutboxProcessTest : public ::testing::TestWithParam<Case> {};

TEST_P(BoxSlotOutboxProcessTest, ALostGrantOfAnOpenedBoxIsPaidOnceAtTheNextLaunch) {
    const Case& c = GetParam();
    GameProcess game;
    game.SaveTutorialComplete();

    GameRun first = game.RunHeadless(OpenTheWonBox(c.fault), {"--seconds", "109", "--seed", "3"});
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_TRUE(first.Logged("winner Player")) << first.log;
    ASSERT_TRUE(first.Logged("BoxManager.OnRequestSuccess_InventoryAction_FinishUnlockProcess")) << first.log;
    ASSERT_EQ(first.CountLogged("RewardManager.RequestCommand_GrantOwedRewards"), 1) << first.log;
    if (!c.reachedTheBackend) {
        ASSERT_TRUE(first.Logged("RewardManager.OnRequestFail_GrantVirtualCurrency"))
            << "the fault falls between the open's request and its answer, 0.1 s later\n"
            << first.log;
    }

    // The box's currencies wait in the outbox, its cards are the player's already.
    const nlohmann::json waiting = game.Saved(OUTBOX)["EntryList"];
    ASSERT_EQ(waiting.size(), 1u) << first.log;
    std::map<std::string, int> rolled;
    for (const nlohmann::json& item : waiting[0]["VirtualCurrencies"])
        rolled[item["VirtualCurrency"]] += item["Amount"].get<int>();
    ASSERT_GT(rolled["GO"], 0) << waiting.dump();
    EXPECT_EQ(waiting[0]["IsCardGiven"], true);
    const nlohmann::json cards = game.Saved("Data/Common/Card");
    const std::map<std::string, int> before = game.ServerBalances();
    // The device added the box's amounts at once; the backend has them only if it got the grant.
    for (const char* code : {"GO", "GM"})
        EXPECT_EQ(DeviceBalances(game).at(code), before.at(code) + (c.reachedTheBackend ? 0 : rolled[code]))
            << code;

    GameRun second = game.RunHeadless("", {"--seconds", SHORT_LAUNCH_SECONDS});
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_TRUE(second.Logged("SendOutbox: 1 unconfirmed grant(s) sent again")) << second.log;
    EXPECT_TRUE(second.Logged("Settle: grant " + waiting[0]["GrantId"].get<std::string>() + " answered"))
        << second.log;
    EXPECT_TRUE(game.Saved(OUTBOX)["EntryList"].empty());
    const std::map<std::string, int> paid = game.ServerBalances();
    for (const char* code : {"GO", "GM"}) {
        EXPECT_EQ(paid.at(code), before.at(code) + (c.reachedTheBackend ? 0 : rolled[code]))
            << code << ": the box's amount is on the backend once";
    }
    EXPECT_EQ(DeviceBalances(game), paid);
    EXPECT_EQ(game.Saved("Data/Common/Card"), cards) << "the box's cards were not given again";

    GameRun third = game.RunHeadless("", {"--seconds", SHORT_LAUNCH_SECONDS});
    ASSERT_EQ(third.status, 0) << third.log;
    EXPECT_FALSE(third.Logged("SendOutbox:")) << third.log;
    EXPECT_EQ(game.ServerBalances(), paid);
    EXPECT_EQ(DeviceBalances(game), paid);
    EXPECT_EQ(game.Saved("Data/Common/Card"), cards);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BoxSlotOutboxProcessTest,
    ::testing::Values(Case{"Unanswered", "104.0 no-answer InventoryVCAction_GrantVirtualCurrency", true},
                      Case{"Offline", "104.68 offline", false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tessaly::Testing
