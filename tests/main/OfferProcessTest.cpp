// Offers through the built executable and its local backend: a player past the tutorial whose
// "Offer" file has one app start left sees the starter offer open by itself in the lobby; its
// purchase button, with the phone's store delivering, ends in the box reward; the backend marks
// the offer bought, the saved offers no longer hold it and the device's balances are the
// server's. On the next launch the Home tab's mega deal button opens the mega deal popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

const std::string STARTER = std::string(POPUPS) + "StarterOfferPopup";
const std::string MEGA_DEAL = std::string(POPUPS) + "MegaDealOfferPopup";
const std::string BOX_REWARD = std::string(POPUPS) + "BoxRewardPopup";
constexpr const char* MEGA_DEAL_BUTTON =
    "LobbyView/HomeMenuView/MainContainer/HomeMenuOfferButtonView/Btn_HomeMenu_MegaDeal";

// The ids of the saved offers of one list ("OneTimeOfferDataList").
std::vector<std::string> SavedOfferIds(const GameProcess& game, const char* list) {
    std::vector<std::string> ids;
    const nlohmann::json offer = game.Saved("Data/Common/Offer");
    if (!offer.is_object() || !offer.contains("OfferGroupData") || !offer["OfferGroupData"].is_object())
        return ids;
    for (const nlohmann::json& entry : offer["OfferGroupData"].value(list, nlohmann::json::array()))
        ids.push_back(entry["Config"].value("Id", std::string()));
    return ids;
}

std::map<std::string, int> DeviceBalances(const GameProcess& game) {
    const nlohmann::json currency = game.Saved("Data/Common/Currency");
    if (!currency.is_object()) return {};
    return {{"GO", currency["CoinData"].value("Value", -1)}, {"GM", currency["GemData"].value("Value", -1)}};
}

// What the skip lines ("[owner] - step: what is missing, skipped") name, one entry per part a
// line lists ("A, B").
std::vector<std::string> SkippedParts(const std::string& log) {
    static const std::string TAIL = " is missing, skipped";
    std::vector<std::string> parts;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tail = line.rfind(TAIL);
        const std::size_t step = line.find("] - ");
        const std::size_t what = step == std::string::npos ? step : line.find(": ", step);
        if (tail == std::string::npos || what == std::string::npos || what > tail) continue;
        std::istringstream listed(line.substr(what + 2, tail - what - 2));
        for (std::string part; std::getline(listed, part, ',');)
            parts.push_back(part.substr(part.find_first_not_of(' ')));
    }
    return parts;
}

void ExpectTheOffersBuilt(const GameRun& run) {
    const std::vector<std::string> skipped = SkippedParts(run.log);
    for (const char* what : {"OfferManager", "HomeMenuOfferButtonController", "Offer"})
        EXPECT_EQ(std::count(skipped.begin(), skipped.end(), what), 0) << what << "\n" << run.log;
}

TEST(OfferProcessTest, TheStarterOfferOpensByItselfAndItsPurchaseEndsInTheBoxReward) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(1);
    const std::string script = "9.0 iap deliver\n9.5 tap-object " + STARTER + "/Panel/Btn_Purchase\n";
    GameRun bought = game.RunHeadless(script, {"--seconds", "16"});
    ExpectCleanRun(bought);
    ExpectTheOffersBuilt(bought);
    EXPECT_TRUE(bought.Logged("tap-object " + STARTER + "/Panel/Btn_Purchase")) << bought.log;
    EXPECT_TRUE(bought.Shows(BOX_REWARD)) << bought.log;
    EXPECT_FALSE(bought.Shows(STARTER));
    EXPECT_TRUE(bought.Logged("OfferManagerModuleOneTime.RequestCommand_OfferAction_UpdateOfferState"))
        << bought.log;

    const std::vector<std::string> oneTime = SavedOfferIds(game, "OneTimeOfferDataList");
    EXPECT_EQ(std::count(oneTime.begin(), oneTime.end(), "offer_starter"), 0);
    EXPECT_EQ(std::count(oneTime.begin(), oneTime.end(), "offer_daily"), 1)
        << game.Saved("Data/Common/Offer").dump();
    const std::map<std::string, int> server = game.ServerBalances();
    const std::map<std::string, int> device = DeviceBalances(game);
    for (const char* code : {"GO", "GM"}) {
        ASSERT_TRUE(server.contains(code)) << code;
        EXPECT_EQ(device.at(code), server.at(code)) << code;
    }

    // The initial popup set the launch counter back to 3, saved: the next launch counts it down
    // to 2 and opens no offer by itself; the mega deal button opens the mega deal.
    EXPECT_EQ(game.Saved("Data/Common/Offer").value("RemainingGameOpenCountToShowPopup", 0), 3);
    const std::string tap = "10.0 tap-object " + std::string(MEGA_DEAL_BUTTON) + "\n";
    GameRun next = game.RunHeadless(tap, {"--seconds", "12"});
    ExpectCleanRun(next);
    ExpectTheOffersBuilt(next);
    EXPECT_FALSE(next.Shows(STARTER));
    EXPECT_FALSE(next.Shows(std::string(POPUPS) + "SuperDealOfferPopup"));
    EXPECT_EQ(game.Saved("Data/Common/Offer").value("RemainingGameOpenCountToShowPopup", 0), 2);
    EXPECT_TRUE(next.Shows(MEGA_DEAL)) << next.log;
    EXPECT_TRUE(next.Shows(MEGA_DEAL + "/Panel/Btn_Purchase"));
    EXPECT_EQ(game.Analytics("Menu_Button_Click").empty(), false);
}

}  // namespace
}  // namespace Tessaly::Testing
