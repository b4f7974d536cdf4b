// Grants against the local backend's own grant function, not scripted replies: whatever the
// order of requests and answers, the device ends with the balances the server holds.

#include <gtest/gtest.h>

#include <string>

#include "ProgressionTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/StatsManager.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/BackendClient.h"
#include "platform/playfab/FunctionModels.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::CurrencyManager;
using Application::Managers::LevelManager;
using Application::Managers::RewardManager;
using Platform::Json;
using Slot = App::AppManagerSlot;

// No answer is scripted in these tests, so a grant runs against the same store that ServerBalance
// reads, and the expected values are taken from there before each change.
class RewardGrantBackendTest : public ProgressionTest {
protected:
    static constexpr int LEVEL_2_GEMS = 15;

    void SetUp() override {
        ProgressionTest::SetUp();
        // Level 1 asks for 100 XP, so a gain of exactly 100 is enough to reach level 2, whose gem
        // reward is configured just below.
        title.Set("LevelConfig", {{"RequiredXpPerLevel",
                                   {{{"Level", 1}, {"TargetXp", 100}}, {{"Level", 2}, {"TargetXp", 120}}}},
                                  {"RepeatingIncreaseXp", 50}});
        title.Set("LevelUpConfig_v2",
                  {{"GemRewardList", {{{"Level", 2}, {"GemRewardAmount", LEVEL_2_GEMS}}}}});
        // The title data is set first, then the repositories are loaded, then the managers are
        // added. Add builds, begins and registers a manager at once, so whatever it reads at that
        // point is already in place.
        LoadRepositories();
        currency = Add<Slot::Currency>();
        Add<Slot::Stats>();
        reward = Add<Slot::Reward>();
        level = Add<Slot::Level>();
        // The device starts with other balances than the server's, as after an offline session.
        currency->UpdateCoin(7);
        currency->UpdateGem(3);
    }

    // ServerBalance gives -1 without an account, so a missing player shows up here as a mismatch.
    void ExpectDeviceHoldsTheServersBalances() {
        EXPECT_EQ(currency->Coin().Value, ServerBalance("GO"));
        EXPECT_EQ(currency->Gem().Value, ServerBalance("GM"));
    }

    CurrencyManager* currency = nullptr;
    RewardManager* reward = nullptr;
    LevelManager* level = nullptr;
};

TEST_F(RewardGrantBackendTest, ALevelUpsGemsAreTheServersAndTheDeviceTakesItsBalances) {
    // Read from the server, because the device starts at 3 gems of its own: adding the reward
    // locally would give 3 + 15 = 18, whatever the server holds.
    const int gemsBefore = ServerBalance("GM");
    level->IncreaseXp(100, false);
    Run(0.5);

    EXPECT_EQ(level->Level(), 2);
    EXPECT_EQ(ServerBalance("GM"), gemsBefore + LEVEL_2_GEMS);
    ExpectDeviceHoldsTheServersBalances();
}

TEST_F(RewardGrantBackendTest, TwoGrantsOfOneFrameAreBothAddedAndApplied) {
    const int coins = ServerBalance("GO"), gems = ServerBalance("GM");
    reward->RequestCommand_GrantVirtualCurrency({{"GO", 40}});
    // Requested before a frame has run since the first grant. The coins of both must add up on the
    // server: 40 + 2 = 42.
    reward->RequestCommand_GrantVirtualCurrency({{"GM", 5}, {"GO", 2}});
    Run(1.0);

    EXPECT_EQ(ServerBalance("GO"), coins + 42);
    EXPECT_EQ(ServerBalance("GM"), gems + 5);
    ExpectDeviceHoldsTheServersBalances();
}

TEST_F(RewardGrantBackendTest, AfterALostAnswerTheNextGrantsReplyBringsTheDeviceLevelWithTheServer) {
    const int gems = ServerBalance("GM");
    // The backend still carries out the call while this is set and only the answer is missing, so
    // the 4 gems are counted there and the device hears nothing.
    Platform::BackendClient::SetNoAnswer(Platform::BackendCallNames::EXECUTE_FUNCTION, true);
    reward->RequestCommand_GrantVirtualCurrency({{"GM", 4}});
    Run(1.0);
    Platform::BackendClient::SetNoAnswer(Platform::BackendCallNames::EXECUTE_FUNCTION, false);
    reward->RequestCommand_GrantVirtualCurrency({{"GM", 6}});
    // The second grant waits until about 15 s after the unanswered one was sent. One second has
    // passed already, so 16 more cover the wait and the reply.
    Run(16.0);

    EXPECT_EQ(ServerBalance("GM"), gems + 10) << "the server counted the grant whose answer was lost";
    ExpectDeviceHoldsTheServersBalances();
}

TEST_F(RewardGrantBackendTest, ARefusedGrantChangesNeitherTheServerNorTheDevice) {
    const int coins = ServerBalance("GO"), gems = ServerBalance("GM");
    // Each list breaks one rule for an item: an unknown currency, a zero amount, a fraction, a
    // number given as text, and an amount that is too large.
    for (const Json& items : {Json::parse(R"([{"VirtualCurrency":"XX","Amount":5}])"),
                              Json::parse(R"([{"VirtualCurrency":"GO","Amount":0}])"),
                              Json::parse(R"([{"VirtualCurrency":"GM","Amount":2.5}])"),
                              Json::parse(R"([{"VirtualCurrency":"GM","Amount":"5"}])"),
                              Json::parse(R"([{"VirtualCurrency":"GO","Amount":100000000}])")}) {
        SCOPED_TRACE(items.dump());
        // Sent as the raw cloud function, since the typed request cannot carry a bad amount.
        Platform::PlayFab::ExecuteFunctionRequest request;
        request.FunctionName = GRANT;
        request.FunctionParameter = {{"VirtualCurrencies", items}};
        Platform::BackendClient::ExecuteFunction(request, nullptr, nullptr);
        Run(0.3);
        EXPECT_EQ(ServerBalance("GO"), coins);
        EXPECT_EQ(ServerBalance("GM"), gems);
    }
    EXPECT_EQ(currency->Coin().Value, 7);
    EXPECT_EQ(currency->Gem().Value, 3);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
