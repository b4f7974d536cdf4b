/*
 * Drives the reward manager with scripted cloud function answers and checks what is sent, which
 * balances change and in which order events arrive. A grant request returns a ticket, and frames
 * must then run before its answer is applied; the success or failure event carries the same
 * ticket. Scripted answers are consumed in order, so each is set up to match the grant it belongs
 * to. Further tests hand rewards straight to the device without the backend, and one checks the
 * configured reward formula on plain data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ProgressionTestSupport.h"
#include "cards/application/CardManager.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/data/RewardConfigData.h"
#include "lobby/application/data/RewardData.h"
#include "platform/device/Device.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::CurrencyManager;
using Application::Managers::GrantVirtualCurrencyRequestEventArgs;
using Application::Managers::RewardManager;
using Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData;
using Platform::Json;
using Slot = App::AppManagerSlot;
using Strings = std::vector<std::string>;

// The reward manager on the game's grant command, the currency manager over the loaded
// "Currency" file, and the popup manager with the shared error popup. `heard` lists, in
// order, the balance events ("gem 120") and the grant outcomes ("succeeded 1", by ticket).
class RewardManagerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        LoadRepositories();
        currency = Add<Slot::Currency>();
        reward = Add<Slot::Reward>();
        errorPopup = AddPopupsWithErrorPopup();

        // The starting balances are set before the handlers are added, so they leave no entries in
        // `heard` and each test begins with an empty list.
        currency->UpdateCoin(500);
        currency->UpdateGem(40);
        currency->OnCoinValueChangedEvent.Add([this](Core::KEventSender, const auto& e) {
            heard.push_back("coin " + std::to_string(e.Value));
        });
        currency->OnGemValueChangedEvent.Add(
            [this](Core::KEventSender, const auto& e) { heard.push_back("gem " + std::to_string(e.Value)); });
        reward->OnGrantVirtualCurrencyRequestSucceededEvent.Add(
            [this](Core::KEventSender, const GrantVirtualCurrencyRequestEventArgs& e) {
                heard.push_back("succeeded " + std::to_string(e.Ticket));
            });
        reward->OnGrantVirtualCurrencyRequestFailedEvent.Add(
            [this](Core::KEventSender, const GrantVirtualCurrencyRequestEventArgs& e) {
                heard.push_back("failed " + std::to_string(e.Ticket));
            });
    }

    // Hides the static ProgressionTest::Grant, which only builds the expected parameters. Tests
    // that compare with GrantsSent therefore name the base class. This one sends the request and
    // returns its ticket.
    int Grant(const std::string& code, int amount) {
        return reward->RequestCommand_GrantVirtualCurrency({{code, amount}});
    }
    // Reads the file anew on each call, so a check sees what was saved and not what the manager
    // holds in memory.
    Json StoredCurrency() const { return Json::parse(folders.ReadStored("Data/Common/Currency")); }

    CurrencyManager* currency = nullptr;
    RewardManager* reward = nullptr;
    CaptureErrorPopup* errorPopup = nullptr;
    Strings heard;
};

// --- answers ---

TEST_F(RewardManagerTest, AnAnswerSetsTheBalancesItListsRaisesTheirEventsThenSucceeds) {
    // The grant asks for gems only, yet the answer also lists coins. The amounts are totals that
    // replace the balance: coins go from 500 to 3400. The unknown "XX" is passed over without an
    // event, and the grant still succeeds.
    AnswerGrant(Json::parse(R"([{"VirtualCurrency":"GM","Amount":120},{"VirtualCurrency":"GO","Amount":3400},
                               {"VirtualCurrency":"XX","Amount":9}])"));
    const int ticket = Grant("GM", 80);
    // The request goes out inside the call, before any frame has run.
    EXPECT_EQ(GrantsSent(), (std::vector<Json>{ProgressionTest::Grant("GM", 80)}));
    EXPECT_EQ(currency->Gem().Value, 40) << "nothing is added before the answer";
    Run(0.3);

    EXPECT_EQ(heard, (Strings{"gem 120", "coin 3400", "succeeded " + std::to_string(ticket)}));
    EXPECT_EQ(currency->Gem().Value, 120);
    EXPECT_EQ(currency->Coin().Value, 3400);
    EXPECT_EQ(StoredCurrency()["CoinData"]["Value"], 3400);
    EXPECT_EQ(errorPopup->shown, nullptr);
}

TEST_F(RewardManagerTest, AnAnswerWithoutBalancesStillSavesAndSucceeds) {
    // With the file gone, finding it again after the answer proves that this grant saved it, even
    // though no balance changed.
    std::filesystem::remove(folders.Player().File("Data/Common/Currency.json"));
    AnswerGrant(Json::array());
    const int ticket = Grant("GO", 10);
    Run(0.3);

    EXPECT_EQ(heard, (Strings{"succeeded " + std::to_string(ticket)}));
    ASSERT_TRUE(folders.Stored("Data/Common/Currency"));
    EXPECT_EQ(StoredCurrency()["GemData"]["Value"], 40);
}

TEST_F(RewardManagerTest, AFailReplyShowsTheErrorPopupWithItsCodeAndOnlyFails) {
    // The call itself is answered here, and the envelope's status reports the failure. That sets
    // it apart from a call that gets an error or is never sent.
    AnswerNext("Fail", 417, Json::object());
    const int ticket = Grant("GM", 5);
    Run(0.3);

    EXPECT_EQ(heard, (Strings{"failed " + std::to_string(ticket)}));
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(errorPopup->shown->ErrorCode, "417");
    EXPECT_EQ(currency->Gem().Value, 40);
    EXPECT_EQ(currency->Coin().Value, 500);
}

TEST_F(RewardManagerTest, ARefusedOrFailedCallOnlyFailsAndTheNextGrantStillGoes) {
    // Without a network the failure event is raised before the request returns, so a handler hears
    // a ticket that the caller does not have yet.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    const int refused = Grant("GM", 5);
    EXPECT_EQ(heard, (Strings{"failed " + std::to_string(refused)})) << "inside the call";
    EXPECT_TRUE(GrantsSent().empty());
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);

    heard.clear();
    // The error is meant for one call only, so it hits the grant of 6, and the scripted answer set
    // after it goes to the grant of 7.
    Platform::BackendClient::FailNextCalls(
        Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1);
    const int errored = Grant("GM", 6);
    AnswerGrant(Json::parse(R"([{"VirtualCurrency":"GM","Amount":46}])"));
    const int next = Grant("GM", 7);
    Run(0.5);

    EXPECT_EQ(heard,
              (Strings{"failed " + std::to_string(errored), "gem 46", "succeeded " + std::to_string(next)}));
    EXPECT_EQ(errorPopup->shown, nullptr) << "only a Fail reply shows the popup";
    // The grants of 6 and 7 were sent once each; the one refused without a network never went out.
    EXPECT_EQ(GrantsSent().size(), 2u);
}

// --- overlapping grants ---

TEST_F(RewardManagerTest, GrantsOfOneFrameGoOneAtATimeAndEveryAnswerIsApplied) {
    // Both answers are totals, in sending order. If the second were treated as an amount to add,
    // the gems would end at 50 + 70 = 120 instead of 70.
    AnswerGrant(Json::parse(R"([{"VirtualCurrency":"GM","Amount":50}])"));
    AnswerGrant(
        Json::parse(R"([{"VirtualCurrency":"GM","Amount":70},{"VirtualCurrency":"GO","Amount":520}])"));
    const int first = Grant("GM", 10);
    const int second = reward->RequestCommand_GrantVirtualCurrency({{"GM", 20}, {"GO", 20}});
    EXPECT_NE(first, second);
    EXPECT_EQ(GrantsSent().size(), 1u) << "one grant on the wire";
    // The queue count leaves out the grant already on the wire: two were requested, one is sent
    // and one waits.
    EXPECT_EQ(reward->QueuedGrantCount(), 1u);
    Run(0.5);

    Json both = ProgressionTest::Grant("GM", 20);
    both["VirtualCurrencies"].push_back({{"VirtualCurrency", "GO"}, {"Amount", 20}});
    EXPECT_EQ(GrantsSent(), (std::vector<Json>{ProgressionTest::Grant("GM", 10), both}));
    // The first grant's events are all raised before the second's, so a handler sees each success
    // right after the balances that belong to it.
    EXPECT_EQ(heard, (Strings{"gem 50", "succeeded " + std::to_string(first), "gem 70", "coin 520",
                              "succeeded " + std::to_string(second)}));
    EXPECT_EQ(currency->Gem().Value, 70);
    EXPECT_EQ(currency->Coin().Value, 520);
}

TEST_F(RewardManagerTest, AGrantBehindALostAnswerGoesFifteenSecondsAfterItWithoutARetry) {
    Platform::BackendClient::SetNoAnswer(Platform::BackendCallNames::EXECUTE_FUNCTION, true);
    // This answer is used up by the lost call and never reaches the device. The next total builds
    // on it: 45 + 7 = 52.
    AnswerGrant(Json::parse(R"([{"VirtualCurrency":"GM","Amount":45}])"));
    const int lost = Grant("GM", 5);
    Run(2.0);
    Platform::BackendClient::SetNoAnswer(Platform::BackendCallNames::EXECUTE_FUNCTION, false);
    AnswerGrant(Json::parse(R"([{"VirtualCurrency":"GM","Amount":52}])"));
    const int later = Grant("GM", 7);
    // The lost grant was sent at 0 s and the later one requested at 2 s, so this stops at 14.5 s,
    // just short of the wait's end. The loss has not been reported as a failure yet either.
    Run(12.5);
    EXPECT_EQ(GrantsSent().size(), 1u) << "still waiting at 14.5 s";
    EXPECT_TRUE(heard.empty());

    // Now at 15.5 s the waiting grant has gone out. The list holds the lost grant once, which
    // shows that it was not sent again.
    Run(1.0);
    EXPECT_EQ(GrantsSent(),
              (std::vector<Json>{ProgressionTest::Grant("GM", 5), ProgressionTest::Grant("GM", 7)}));
    Run(0.5);
    EXPECT_EQ(heard,
              (Strings{"failed " + std::to_string(lost), "gem 52", "succeeded " + std::to_string(later)}));
    EXPECT_EQ(currency->Gem().Value, 52) << "the backend's balance, lost grant included";
}

// --- rewards on the device ---

TEST_F(RewardManagerTest, GiveAppliesCurrencyAsTruncatedAmountsAndSkipsWhatItCannotName) {
    struct Case {
        Data::RewardData reward;
        int coins;
        int gems;
    };
    // Amounts are cut towards zero: 2.9 adds 2, and -1.5 takes away 1, giving 499 where rounding
    // down would give 498. An unknown currency name, an amount too large for an int and an unknown
    // reward type leave both balances alone.
    const Case cases[] = {
        {{"", "Currency", "Gold", 2.9}, 502, 40},   {{"", "Currency", "Gem", 3.0}, 500, 43},
        {{"", "Currency", "Gold", -1.5}, 499, 40},  {{"", "Currency", "Silver", 9.0}, 500, 40},
        {{"", "Currency", "Gold", 1e300}, 500, 40}, {{"Magnet", "Box", "Gold", 2.0}, 500, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.Type + " " + std::to_string(c.reward.Amount));
        // Reset for each case, so the expected values don't depend on the cases before.
        currency->UpdateCoin(500);
        currency->UpdateGem(40);
        reward->Give(c.reward);
        EXPECT_EQ(currency->Coin().Value, c.coins);
        EXPECT_EQ(currency->Gem().Value, c.gems);
    }
    // Give works on the device alone and sends no grant to the backend.
    EXPECT_TRUE(GrantsSent().empty());
}

TEST_F(RewardManagerTest, GiveAddsCardsByNameOrNumberAndLogsAnIdThatIsNoCardWhileTheListGoesOn) {
    Application::Managers::CardManager* cards = Add<Slot::Card>();
    // A card without player data counts as 0, so the differences below also hold for a card the
    // player does not own yet.
    auto owned = [cards](Common::CardId card) {
        const Data::CardData* data = cards->GetCardPlayerData(card);
        return data ? data->Count : 0;
    };
    const int magnets = owned(Common::CardId::Magnet);
    const int slowMos = owned(Common::CardId::SlowMo);
    // The two bad ids stand between good entries, and the gems come last: reaching 40 + 4 = 44
    // proves that a bad id does not end the list.
    reward->Give(std::vector<Data::RewardData>{{"Magnet", "Card", "", 2.0},
                                               {"magnet", "Card", "", 2.0},
                                               {"99", "Card", "", 1.0},
                                               {"1", "Card", "", 3.0},
                                               {"", "Currency", "Gem", 4.0}});
    EXPECT_EQ(owned(Common::CardId::Magnet), magnets + 2);
    EXPECT_EQ(owned(Common::CardId::SlowMo), slowMos + 3) << "by number";
    EXPECT_TRUE(log.Contains("Given id can't be parsed to CardId - Id: magnet")) << "case counts";
    EXPECT_TRUE(log.Contains("Given id can't be parsed to CardId - Id: 99")) << "a number that names no card";
    EXPECT_EQ(currency->Gem().Value, 44);
}

// --- configured rewards ---

TEST(CurrencyRewardConfigDataTest, CoinsGrowWithTheDayBetweenTheClampsGemsStayAsConfigured) {
    Data::CurrencyRewardConfigData coins;
    coins.Value = 100;
    coins.VCType = "GO";
    // A copy that differs only in its currency code, so the code alone accounts for the different
    // results.
    Data::CurrencyRewardConfigData gems = coins;
    gems.VCType = "GM";
    struct Case {
        int day;
        int coins;
    };
    // With the arguments 2, 3 and 7, days 2 and 3 give 100 * 2 = 200, day 5 gives 100 * 2 * 5 =
    // 1000, and day 9 gives the same as day 7, 100 * 2 * 7 = 1400.
    for (const Case& c : {Case{2, 200}, Case{3, 200}, Case{5, 1000}, Case{7, 1400}, Case{9, 1400}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(coins.GetRewardValue(c.day, 2, 3, 7), c.coins);
        EXPECT_EQ(gems.GetRewardValue(c.day, 2, 3, 7), 100);
    }
    // The full product would be 1,000,000 * 1000 * 5000, far beyond an int, so the result stops at
    // the largest int.
    coins.Value = 1'000'000;
    EXPECT_EQ(coins.GetRewardValue(5000, 1000, 3, 5000), std::numeric_limits<int>::max()) << "never wraps";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
