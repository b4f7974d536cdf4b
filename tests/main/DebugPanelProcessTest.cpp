// The debug panel through the built executable: off in the shipped configuration, on with a
// developer build's configuration given by --app-config, where a tester opens it from its
// corner, chooses the Coin page and grants coins that the backend then holds.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ShippedData.h"
#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

constexpr const char* SKIP_LINE = "the debug panel (SRDebug) is missing";
// The launch reaches the lobby by 9 s; the grant is answered well before the end.
constexpr const char* SCRIPT =
    "9.0 tap-when-shown DebugPanel/Trigger\n"
    "9.5 tap-when-shown DebugPanel/Tab_Coin\n"
    "10.0 tap-when-shown DebugPanel/IncreaseCoin_1000\n";

std::string TextOf(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? object->value("text", std::string()) : std::string();
}

int NewAccountCoins() {
    for (const nlohmann::json& currency : ShippedJson("backend/Currencies.json"))
        if (currency.at("CurrencyCode") == "GO") return currency.at("InitialDeposit").get<int>();
    return -1;
}

TEST(DebugPanelProcessTest, TheShippedConfigurationHasNoPanel) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    GameRun run = game.RunHeadless("", {"--seconds", "3"});
    ExpectCleanRun(run);
    EXPECT_EQ(run.Object("DebugPanel"), nullptr);
    EXPECT_FALSE(run.Logged("[DebugPanel]")) << run.log;
    EXPECT_FALSE(run.Logged(SKIP_LINE));
}

TEST(DebugPanelProcessTest, ATesterGrantsCoinsFromTheCoinPage) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SaveOfferCounter(100);
    nlohmann::json config = ShippedJson("AppConfig.json");
    config["SRDebugEnable"] = true;
    game.Folder().Write("AppConfig.json", config.dump(2));

    GameRun run =
        game.RunHeadless(SCRIPT, {"--seconds", "13", "--app-config", game.Folder().File("AppConfig.json")});
    ExpectCleanRun(run);
    EXPECT_FALSE(run.Logged(SKIP_LINE)) << run.log;
    EXPECT_TRUE(run.Shows("DebugPanel/IncreaseCoin_1000")) << run.log;
    const int coins = NewAccountCoins() + 1000;
    EXPECT_EQ(game.ServerBalances()["GO"], coins);
    EXPECT_EQ(TextOf(run, std::string(TOP_BARS) + "CoinBarUI/TxtSoftCurrency/Face"), std::to_string(coins))
        << run.log;
}

}  // namespace
}  // namespace Tessaly::Testing
