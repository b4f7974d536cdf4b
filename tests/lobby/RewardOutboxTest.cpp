// Owed rewards through the reward manager's outbox, against the local backend's own grant
// function: the entry is on disk with its id before the grant reaches the backend, an
// answered grant leaves the file, and a grant whose answer never came goes again at the next
// launch, where the backend adds an id once.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ProgressionTestSupport.h"
#include "cards/application/CardManager.h"
#include "common/CardConfigData.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/RewardManager.h"
#include "platform/device/Device.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::CardManager;
using Application::Managers::CurrencyManager;
using Application::Managers::GrantVirtualCurrencyRequestEventArgs;
using Application::Managers::RewardManager;
using Common::CardId;
using Platform::BackendClient;
using Platform::Json;
using Slot = App::AppManagerSlot;

constexpr const char* OUTBOX = "Data/Common/RewardOutbox";

// The currency, card and reward managers over the loaded player files; Relaunch loads the
// files again and makes the three anew, as the next start of the game does.
class RewardOutboxTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        LoadRepositories();
        AddManagers();
    }

    void AddManagers() {
        currency = Add<Slot::Currency>();
        cards = Add<Slot::Card>();
        reward = Add<Slot::Reward>();
        reward->OnGrantVirtualCurrencyRequestSucceededEvent.Add(
            [this](Core::KEventSender, const GrantVirtualCurrencyRequestEventArgs& e) {
                succeeded.push_back(e.Ticket);
            });
    }
    void Relaunch() {
        for (Core::Managers::KManager* manager : added) manager->UnRegister();
        added.clear();
        BackendClient::ClearSentCalls();
        LoadRepositories();
        AddManagers();
    }

    Json Outbox() const { return Json::parse(folders.ReadStored(OUTBOX))["EntryList"]; }
    int Owned(CardId card) {
        const Data::CardData* stack = cards->GetCardPlayerData(card);
        return stack != nullptr ? stack->Count : 0;
    }

    CurrencyManager* currency = nullptr;
    CardManager* cards = nullptr;
    RewardManager* reward = nullptr;
    std::vector<int> succeeded;
};

TEST_F(RewardOutboxTest, TheEntryIsOnDiskBeforeTheGrantGoesAndTheAnswerToItsIdTakesItOut) {
    // The backend reads the player's outbox file the moment the grant reaches it.
    Json onDisk;
    Json received;
    service->RegisterFunction(GRANT, [&](BackendSim::CloudFunctionContext&, const Json& parameters) {
        onDisk = Outbox();
        received = parameters;
        return BackendSim::CloudFunctionResult::Success(
            {{"VirtualCurrency", {{{"VirtualCurrency", "GO"}, {"Amount", 570}}}},
             {"GrantId", parameters["GrantId"]}});
    });
    const int slowMos = Owned(CardId::SlowMo);
    const int ticket = reward->RequestCommand_GrantOwedRewards({{"GO", 70}, {"GM", 3}},
                                                               {{CardId::SlowMo, 2}, {CardId::SlowMo, 1}});

    ASSERT_EQ(onDisk.size(), 1u) << "the grant went before its entry was saved";
    const std::string id = received.value("GrantId", "");
    EXPECT_EQ(id.size(), 36u) << received.dump();
    EXPECT_EQ(onDisk[0]["GrantId"], id);
    EXPECT_EQ(onDisk[0]["VirtualCurrencies"], received["VirtualCurrencies"]);
    EXPECT_EQ(received["VirtualCurrencies"], Json::parse(R"([{"VirtualCurrency":"GO","Amount":70},
                                                             {"VirtualCurrency":"GM","Amount":3}])"));
    EXPECT_EQ(onDisk[0]["Cards"],
              (Json{{{"CardId", static_cast<int>(CardId::SlowMo)}, {"Count", 3}, {"CountBefore", slowMos}}}))
        << "one record per card, with the count before it";
    EXPECT_EQ(onDisk[0]["IsCardGiven"], true);
    EXPECT_EQ(Owned(CardId::SlowMo), slowMos + 3) << "the cards are the device's at once";

    Run(0.3);
    EXPECT_EQ(succeeded, (std::vector<int>{ticket}));
    EXPECT_EQ(currency->Coin().Value, 570);
    EXPECT_TRUE(Outbox().empty()) << "the answer to the id settles it";
}

TEST_F(RewardOutboxTest, OnlyCardsLeaveTheOutboxOnceGivenAndNoGrantGoes) {
    const int magnets = Owned(CardId::Magnet);
    EXPECT_EQ(reward->RequestCommand_GrantOwedRewards({}, {{CardId::Magnet, 4}}), 0);
    EXPECT_EQ(Owned(CardId::Magnet), magnets + 4);
    EXPECT_TRUE(Outbox().empty());
    EXPECT_TRUE(GrantsSent().empty());
}

// However the grant went wrong, the entry waits in the file and the next launch sends it again
// under its id; the backend pays it once, whether or not it had acted on the lost one.
TEST_F(RewardOutboxTest, AGrantThatWentWrongGoesAgainAtTheNextLaunchAndIsPaidOnce) {
    struct Case {
        const char* name;
        // What the first send meets, set before it and undone after.
        void (*fault)(bool on);
        bool reachedTheServer;
    } cases[] = {
        {"offline",
         [](bool on) {
             Platform::Device::SetInternetReachability(
                 on ? Platform::NetworkReachability::NotReachable
                    : Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
         },
         false},
        {"a connection error",
         [](bool on) {
             if (on)
                 BackendClient::FailNextCalls(
                     Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1);
         },
         false},
        {"an answer that never came",
         [](bool on) { BackendClient::SetNoAnswer(Platform::BackendCallNames::EXECUTE_FUNCTION, on); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int coins = ServerBalance("GO"), gems = ServerBalance("GM");
        const int slowMos = Owned(CardId::SlowMo);
        c.fault(true);
        reward->RequestCommand_GrantOwedRewards({{"GO", 40}, {"GM", 2}}, {{CardId::SlowMo, 2}});
        Run(1.0);
        c.fault(false);
        EXPECT_EQ(ServerBalance("GO"), c.reachedTheServer ? coins + 40 : coins);
        ASSERT_EQ(Outbox().size(), 1u) << "unconfirmed, the entry stays";
        const std::string id = Outbox()[0]["GrantId"];

        Relaunch();
        EXPECT_EQ(GrantIdsSent(), (std::vector<std::string>{id})) << "sent again under its id";
        Run(0.5);
        EXPECT_EQ(ServerBalance("GO"), coins + 40) << "paid once";
        EXPECT_EQ(ServerBalance("GM"), gems + 2);
        EXPECT_EQ(currency->Coin().Value, ServerBalance("GO"));
        EXPECT_EQ(Json::parse(folders.ReadStored("Data/Common/Currency"))["CoinData"]["Value"],
                  ServerBalance("GO"));
        EXPECT_TRUE(Outbox().empty());
        EXPECT_EQ(Owned(CardId::SlowMo), slowMos + 2) << "the cards were given once, at the first launch";

        Relaunch();
        Run(0.5);
        EXPECT_TRUE(GrantsSent().empty()) << "a third launch has nothing to send";
        EXPECT_EQ(ServerBalance("GO"), coins + 40);
        EXPECT_EQ(Owned(CardId::SlowMo), slowMos + 2);
    }
}

// A crash between the saves of the card file and of the outbox leaves an entry whose cards are
// marked not given: each card's count against its count before tells what is still owed.
TEST_F(RewardOutboxTest, CardsACrashLeftHalfGivenAreCompletedOnceAtTheNextLaunch) {
    cards->AddCardToPlayer(CardId::SlowMo, 5 - Owned(CardId::SlowMo));
    cards->AddCardToPlayer(CardId::Magnet, 9 - Owned(CardId::Magnet));
    ASSERT_EQ(cards->GetCardPlayerData(CardId::Pistons), nullptr);
    // SlowMo got its 2 before the crash (3 + 2), Magnet not (9), Pistons had no stack yet.
    const Json entry = {{"GrantId", "0c5e-crash"},
                        {"VirtualCurrencies", Json::array()},
                        {"Cards",
                         {{{"CardId", static_cast<int>(CardId::SlowMo)}, {"Count", 2}, {"CountBefore", 3}},
                          {{"CardId", static_cast<int>(CardId::Magnet)}, {"Count", 4}, {"CountBefore", 9}},
                          {{"CardId", static_cast<int>(CardId::Pistons)}, {"Count", 1}, {"CountBefore", 0}}}},
                        {"IsCardGiven", false}};
    App::RepositoryContainer::Instance().SaveRepositories();
    folders.Store(OUTBOX, Json{{"Version", "1.0"}, {"EntryList", {entry}}}.dump());

    Relaunch();
    EXPECT_EQ(Owned(CardId::SlowMo), 5) << "given before the crash";
    EXPECT_EQ(Owned(CardId::Magnet), 13);
    EXPECT_EQ(Owned(CardId::Pistons), 1);
    EXPECT_TRUE(Outbox().empty()) << "a reward of cards alone is done once they are given";
    EXPECT_TRUE(GrantsSent().empty());

    Relaunch();
    EXPECT_EQ(Owned(CardId::Magnet), 13) << "nothing twice";
    EXPECT_EQ(Owned(CardId::Pistons), 1);
}

TEST_F(RewardOutboxTest, AGrantTheBackendRefusesAsMalformedIsGivenUpAndOneItCannotAddNowWaits) {
    auto entry = [](const char* id, int coins) {
        return Json{{"GrantId", id},
                    {"VirtualCurrencies", {{{"VirtualCurrency", "GO"}, {"Amount", coins}}}},
                    {"Cards", Json::array()},
                    {"IsCardGiven", true}};
    };
    folders.Store(
        OUTBOX,
        Json{{"Version", "1.0"}, {"EntryList", {entry("9-too-large", 99'999), entry("7-full", 10)}}}.dump());
    // Coins five short of the int range: the second grant would leave it (409, not malformed).
    auto account =
        service->Store().FindAccountByLogin(BackendSim::LoginKind::CustomId, "commands-test-player");
    ASSERT_TRUE(account);
    ASSERT_TRUE(service->Store().ChangeBalance(account->Id, "GO",
                                               std::numeric_limits<int>::max() - 5 - ServerBalance("GO")));
    const int coins = ServerBalance("GO");

    Relaunch();
    EXPECT_EQ(GrantIdsSent(), (std::vector<std::string>{"9-too-large"})) << "one grant on the wire";
    Run(0.5);
    EXPECT_EQ(GrantIdsSent(), (std::vector<std::string>{"9-too-large", "7-full"}));
    ASSERT_EQ(Outbox().size(), 1u);
    EXPECT_EQ(Outbox()[0]["GrantId"], "7-full") << "the backend may take it later";
    EXPECT_EQ(ServerBalance("GO"), coins);
}

TEST_F(RewardOutboxTest, AnEntryOfAnotherVersionIsStillOwedAndOneWithoutAnIdIsDropped) {
    const Json owed = {{"GrantId", "1-old"},
                       {"VirtualCurrencies", {{{"VirtualCurrency", "GM"}, {"Amount", 3}}}},
                       {"Cards", Json::array()},
                       {"IsCardGiven", true}};
    Json nameless = owed;
    nameless["GrantId"] = "";
    folders.Store(OUTBOX, Json{{"Version", "0.9"}, {"EntryList", {owed, nameless}}}.dump());
    const int gems = ServerBalance("GM");

    Relaunch();
    Run(0.5);
    EXPECT_EQ(GrantIdsSent(), (std::vector<std::string>{"1-old"}));
    EXPECT_EQ(ServerBalance("GM"), gems + 3);
    EXPECT_TRUE(Outbox().empty());
    EXPECT_TRUE(log.Contains("entry(ies) without a grant id dropped"));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
