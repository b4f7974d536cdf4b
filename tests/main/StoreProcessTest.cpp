// Buying gems through the built executable and its local backend: for a player past the
// tutorial on Home the menu bar's shop opens the store with its gem and gold screens; a gem pack
// the phone's store delivers unasked is checked with the backend and shows the purchase
// success popup on the gem card; the device and the server both hold 200 gems more, the phone
// store's ledger reads the purchase delivered, then completed; the popup's OK closes it. A
// payment left pending arrives once at the next launch.

#include <gtest/gtest.h>

#include <algorithm>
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

constexpr const char* SHOP = "LobbyView/MenuBarUIContainer/MenuBarUI/ContainerContent/Btn_MenuBar_Shop";
constexpr const char* STORE_MENU =
    "LobbyView/StoreBackgroundContainer/StoreView/ScrollRectStore/StoreScreenContent/";
// The top bar's gem "+": the open store scrolls to its gem screen.
constexpr const char* GEM_BAR = "LobbyView/ProfileBarUIContainer/ProfileBarUI/GemBarUI/BtnGem";
const std::string SUCCESS = std::string(POPUPS) + "PurchaseSuccessPopup";
constexpr const char* PACK = "gem_pack_2";
constexpr int PACK_GEMS = 200;

std::string TextOf(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string();
}

int DeviceGems(const GameProcess& game) {
    const nlohmann::json currency = game.Saved("Data/Common/Currency");
    return currency.is_object() && currency.contains("GemData") ? currency["GemData"].value("Value", -1) : -1;
}

int ServerGems(const GameProcess& game) {
    const std::map<std::string, int> server = game.ServerBalances();
    const auto gems = server.find("GM");
    return gems != server.end() ? gems->second : -1;
}

// The ledger's steps for the pack, in order.
std::vector<std::string> LedgerSteps(const GameProcess& game) {
    std::vector<std::string> steps;
    for (const nlohmann::json& line : game.Records("InAppPurchases.jsonl", "product", PACK))
        steps.push_back(line.value("step", std::string()));
    return steps;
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

void ExpectTheStoreBuilt(const GameRun& run) {
    const std::vector<std::string> skipped = SkippedParts(run.log);
    for (const char* what : {"StoreService", "StoreService (STORE_INITIALIZED)", "PurchaseManager"})
        EXPECT_EQ(std::count(skipped.begin(), skipped.end(), what), 0) << what << "\n" << run.log;
}

TEST(StoreProcessTest, AGemPackDeliveredByThePhonesStoreReachesTheDeviceAndTheServerOnce) {
    GameProcess game;
    game.SaveTutorialComplete();
    GameRun first = game.RunHeadless("", {"--seconds", "8"});
    ExpectCleanRun(first);
    // The device writes its balances once they change; before, both hold the server's.
    const int serverBefore = ServerGems(game);
    ASSERT_GE(serverBefore, 0) << first.log;
    const int deviceBefore = serverBefore;

    // The shop is ready: it opens the store with the catalogue's packs.
    const std::string script = std::string("8.0 tap-object ") + SHOP + "\n9.0 iap deliver " + PACK + "\n";
    GameRun bought = game.RunHeadless(script, {"--seconds", "14"});
    ExpectCleanRun(bought);
    ExpectTheStoreBuilt(bought);
    EXPECT_FALSE(bought.Shows(std::string(MENU_BAR) + "/ContainerContent/Btn_MenuBar_Shop/ShopLock"));
    EXPECT_TRUE(bought.Shows(std::string(STORE_MENU) +
                             "StoreMenuScreenGemUI/ProductContainer/gem_pack_2/BtnPurchase"))
        << bought.log;
    EXPECT_TRUE(bought.Shows(std::string(STORE_MENU) + "StoreMenuScreenGoldUI/ProductContainer/gold_pack_1"));

    // The popup shows the gem card of the pack alone.
    ASSERT_TRUE(bought.Shows(SUCCESS)) << bought.log;
    EXPECT_EQ(TextOf(bought, SUCCESS + "/Panel/TxtProductName/Text"), "GEM PACK 2");
    EXPECT_TRUE(bought.Shows(SUCCESS + "/Panel/StoreMenuProductPackGemUI"));
    EXPECT_FALSE(bought.Shows(SUCCESS + "/Panel/StoreMenuProductPackGoldUI"));
    EXPECT_EQ(TextOf(bought, SUCCESS + "/Panel/StoreMenuProductPackGemUI/BtnPurchase/TxtPrice/Face"),
              "USD 4.99");

    EXPECT_EQ(DeviceGems(game), deviceBefore + PACK_GEMS);
    EXPECT_EQ(ServerGems(game), serverBefore + PACK_GEMS);
    // Bought outside the game ("unasked"), handed to the game, finished once the server granted it.
    EXPECT_EQ(LedgerSteps(game), (std::vector<std::string>{"unasked", "delivered", "completed"}));

    // The popup's OK closes it; the purchase is not counted again.
    const std::string ok =
        "8.0 iap deliver " + std::string(PACK) + "\n11.0 tap-object " + SUCCESS + "/Panel/Btn_Ok\n";
    GameRun closed = game.RunHeadless(ok, {"--seconds", "13"});
    ExpectCleanRun(closed);
    EXPECT_FALSE(closed.Shows(SUCCESS)) << closed.log;
    EXPECT_EQ(DeviceGems(game), deviceBefore + 2 * PACK_GEMS);
    EXPECT_EQ(ServerGems(game), serverBefore + 2 * PACK_GEMS);
}

// A payment the phone's store leaves waiting (a parent's approval, a slow bank) is not granted
// in that run; the next launch gets it at the store's initialisation, checks its receipt and
// grants it once: the device and the server agree, and a further launch grants nothing more.
TEST(StoreProcessTest, APendingPaymentArrivesOnceAtTheNextLaunch) {
    GameProcess game;
    game.SaveTutorialComplete();
    ExpectCleanRun(game.RunHeadless("", {"--seconds", "8"}));
    const int serverBefore = ServerGems(game);
    ASSERT_GE(serverBefore, 0);

    const std::string buy = std::string("8.0 tap-object ") + SHOP + "\n8.3 tap-object " + GEM_BAR +
                            "\n8.5 iap pending\n9.8 tap-object " + STORE_MENU +
                            "StoreMenuScreenGemUI/ProductContainer/" + PACK + "/BtnPurchase\n";
    GameRun waiting = game.RunHeadless(buy, {"--seconds", "12"});
    ExpectCleanRun(waiting);
    EXPECT_FALSE(waiting.Shows(SUCCESS)) << waiting.log;
    EXPECT_EQ(ServerGems(game), serverBefore) << waiting.log;

    GameRun next = game.RunHeadless("", {"--seconds", "10"});
    ExpectCleanRun(next);
    EXPECT_EQ(ServerGems(game), serverBefore + PACK_GEMS) << next.log;
    EXPECT_EQ(DeviceGems(game), serverBefore + PACK_GEMS) << next.log;

    ExpectCleanRun(game.RunHeadless("", {"--seconds", "10"}));
    EXPECT_EQ(ServerGems(game), serverBefore + PACK_GEMS);
    EXPECT_EQ(DeviceGems(game), serverBefore + PACK_GEMS);
}

}  // namespace
}  // namespace Tessaly::Testing
