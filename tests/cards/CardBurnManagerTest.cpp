/*
 * Takes the card-burn manager through picking, pricing, sending and the server's answer, then
 * checks the cards, balances, events and log lines left behind. The fixture prepares config,
 * level, cards and currency before the manager builds its list, and writes each event it hears
 * into one list of strings. Tests queue a reply before sending, then run the engine so that it
 * arrives. Until then the burn is only a request: cards and balances change with the answer, not
 * with the send.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/titledata/PlayFabTitleDataStore.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/CardManager.h"
#include "framework/core/KMissing.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/json/EnumNames.h"
#include "platform/sdk/Analytics.h"

// The card-burn manager against scripted "CardBurn_Process" replies, over the shipped cards and
// the shipped burn config (Common 20 coins / 1 gem, Rare 60 / 3, Epic 200 / 10, from level 6).
namespace Tessaly::Swishvale::Testing {
namespace {

using Common::CardId;
using Common::CardRarity;
using Data::CardBurnItemData;
using Data::CardBurnItemSlotState;
using Manager = Application::Managers::CardBurnManager;

// Compared with the function name in the recorded call, so a renamed call in the manager fails the
// test.
constexpr const char* BURN = "CardBurn_Process";

class CardBurnManagerTest : public ProgressionTest {
protected:
    // The order matters: config and level come first, then the managers, then stacks and balances,
    // and the burn list last, because its entries are made from all of these.
    void SetUp() override {
        ProgressionTest::SetUp();
        AddServicesWithAnalytics();
        LoadRepositories();
        auto config = std::make_shared<Backend::PlayFabCardBurnConfigData>();
        config->UnlockLevel = 6;
        // Currency code, then the amounts for Common, Rare and Epic. Burning costs "GO" and pays
        // "GM", the same codes the replies use for balances.
        config->PriceConfig = Backend::PlayFabCardBurnConfig{"GO", 20, 60, 200};
        config->RewardConfig = Backend::PlayFabCardBurnConfig{"GM", 1, 3, 10};
        Backend::PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData = std::move(config);
        // Exactly the unlock level, so the tests run at the lowest level where burning is open.
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = 6;
        currency = Add<App::AppManagerSlot::Currency>();
        Add<App::AppManagerSlot::Level>();
        Add<App::AppManagerSlot::Stats>();
        cards = Add<App::AppManagerSlot::Card>();
        // SlowMo has a single copy, so burning it shows what happens to a stack's last one.
        cards->SetPlayerCardDataList({{CardId::CleanShot, 3}, {CardId::SlowMo, 1}, {CardId::FreeZone, 2}});
        currency->UpdateCoin(1000);
        currency->UpdateGem(50);
        manager = Add<App::AppManagerSlot::CardBurn>();
        // Each handler appends one string, so a test can check which events came, how often and in
        // what order.
        manager->OnCardBurnItemSelectedEvent.Add(
            [this](Core::KEventSender, const Data::CardBurnItemSelectedEventArgs& e) {
                heard.push_back("picked " + std::string(Platform::EnumName(e.CardId)));
            });
        manager->OnCardBurnDiscardItemSelectedEvent.Add(
            [this](Core::KEventSender, const Data::CardBurnDiscardItemSelectedEventArgs& e) {
                heard.push_back("put back " + std::string(Platform::EnumName(e.CardId)));
            });
        manager->OnCardBurnSucceededEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { heard.push_back("burnt"); });
        manager->OnCardBurnFailedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { heard.push_back("failed"); });
        manager->OnCardBurnRequestFailedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { heard.push_back("refused"); });
        manager->InitCardBurnDataList();
        // Drops what the setup logged, leaving only the events of the test itself.
        Platform::Analytics::ClearLoggedEvents();
    }

    // The result points into the list handed in, so it holds only while that list is neither
    // destroyed nor rebuilt. Null means the card has no entry.
    const CardBurnItemData* Entry(const std::vector<CardBurnItemData>& list, CardId id) const {
        for (const CardBurnItemData& entry : list)
            if (entry.CardId == id) return &entry;
        return nullptr;
    }
    // A missing stack and an empty one both read as 0.
    int Owned(CardId id) {
        const Data::CardData* stack = cards->GetCardPlayerData(id);
        return stack != nullptr ? stack->Count : 0;
    }
    // Picks CleanShot, SlowMo and FreeZone (Epic) and sends them.
    void PickThreeAndSend() {
        for (CardId id : {CardId::CleanShot, CardId::SlowMo, CardId::FreeZone})
            manager->SelectCardBurnItem(id);
        manager->RequestBurnSelectedCards();
    }
    // The reply's shape: a verdict and the balances after it, as totals and not as differences.
    static Platform::Json Reply(bool success, int coins, int gems) {
        return {{"IsSuccess", success}, {"Balance", {{"GO", coins}, {"GM", gems}}}};
    }
    // One string for each burn event, with its parameters in logged order. Each part ends in a
    // space, so the expected strings end in one too.
    std::vector<std::string> BurnEvents() const {
        std::vector<std::string> names;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
            if (event.name == "CardBurn_Burn") {
                std::string text;
                // The four counts; the common parameters every event carries are left out.
                for (const Platform::AnalyticsParameter& parameter : event.parameters) {
                    // Null when the parameter holds something other than a 64-bit integer, which
                    // leaves text values out.
                    const auto* number = std::get_if<std::int64_t>(&parameter.value);
                    if (number != nullptr &&
                        (parameter.name.ends_with("_Burn") || parameter.name == "Earn_Gem"))
                        text += parameter.name + "=" + std::to_string(*number) + " ";
                }
                names.push_back(text);
            }
        return names;
    }

    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::CardManager* cards = nullptr;
    Manager* manager = nullptr;
    std::vector<std::string> heard;
};

// Unlocked cards come first whether owned or not: FreeZone has two copies and still stands behind
// Gravity, which has none. Gravity is unlocked without copies and so Disabled, while Magnet is
// still Locked at level 6.
TEST_F(CardBurnManagerTest, TheListHoldsEveryCardUnlockedFirstWithItsCopiesAndState) {
    std::vector<CardId> order;
    for (const CardBurnItemData& entry : manager->CardBurnItemDataList()) order.push_back(entry.CardId);
    EXPECT_EQ(order, (std::vector<CardId>{CardId::CleanShot, CardId::SlowMo, CardId::Multiplier2x,
                                          CardId::Pistons, CardId::Gravity, CardId::Locked3Pts,
                                          CardId::ClutchPlus10, CardId::FreeZone, CardId::DrDiet,
                                          CardId::XLarge, CardId::BlindTest, CardId::Magnet}));
    const CardBurnItemData* clean = Entry(manager->CardBurnItemDataList(), CardId::CleanShot);
    EXPECT_EQ(clean->CardCount, 3);
    EXPECT_EQ(clean->State, CardBurnItemSlotState::Normal);
    EXPECT_EQ(Entry(manager->CardBurnItemDataList(), CardId::FreeZone)->CardRarity, CardRarity::Epic);
    EXPECT_EQ(Entry(manager->CardBurnItemDataList(), CardId::Gravity)->State,
              CardBurnItemSlotState::Disabled);
    EXPECT_EQ(Entry(manager->CardBurnItemDataList(), CardId::Magnet)->State, CardBurnItemSlotState::Locked);
    EXPECT_EQ(manager->UnlockLevel(), 6);
    EXPECT_TRUE(manager->IsCardBurnUnlocked());
}

// A pick moves one copy from the card list to the selection, so three picks of CleanShot turn 3
// and 0 into 0 and 3. Putting back reverses this, and a call with nothing left to move raises no
// event.
TEST_F(CardBurnManagerTest, PicksTakeOwnedCopiesOnlyAndPuttingBackKeepsAnEmptyEntry) {
    for (int i = 0; i < 4; ++i) manager->SelectCardBurnItem(CardId::CleanShot);
    EXPECT_EQ(heard, (std::vector<std::string>(3, "picked CleanShot"))) << "a fourth pick raises nothing";
    EXPECT_EQ(Entry(manager->CardBurnItemDataList(), CardId::CleanShot)->CardCount, 0);
    ASSERT_EQ(manager->SelectedCardBurnItemDataList().size(), 1u);
    EXPECT_EQ(manager->SelectedCardBurnItemDataList()[0].CardCount, 3);
    manager->SelectCardBurnItem(CardId::Gravity);
    EXPECT_EQ(manager->SelectedCardBurnItemDataList().size(), 1u) << "a card not owned is not picked";

    heard.clear();
    for (int i = 0; i < 3; ++i) manager->SelectCardBurnDiscardItem(CardId::CleanShot);
    manager->SelectCardBurnDiscardItem(CardId::CleanShot);
    EXPECT_EQ(heard, (std::vector<std::string>(3, "put back CleanShot")));
    // An entry in the selection is no proof of a pick; its count has to be read. With 0 copies the
    // price is 0, which the 1000 coins cover, so AllowCardBurn stays true while
    // AllowDiscardCardContainer is already false.
    ASSERT_EQ(manager->SelectedCardBurnItemDataList().size(), 1u) << "the entry stays at 0";
    EXPECT_EQ(manager->SelectedCardBurnItemDataList()[0].CardCount, 0);
    EXPECT_EQ(manager->CalculateBurnPrice(), 0);
    EXPECT_FALSE(manager->AllowDiscardCardContainer());
    EXPECT_TRUE(manager->AllowCardBurn());
    EXPECT_EQ(Entry(manager->CardBurnItemDataList(), CardId::CleanShot)->CardCount, 3);
}

// CleanShot and SlowMo are Common and FreeZone is Epic: 2 x 20 + 1 x 200 = 240 coins, and 2 x 1 +
// 1 x 10 = 12 gems.
TEST_F(CardBurnManagerTest, TwoCommonsAndAnEpicCost240AndPay12AndSendOnlyCounts) {
    for (CardId id : {CardId::CleanShot, CardId::SlowMo, CardId::FreeZone}) manager->SelectCardBurnItem(id);
    EXPECT_EQ(manager->CalculateBurnPrice(), 240);
    EXPECT_EQ(manager->CalculateBurnGemRewardAmount(), 12);
    // UpdateCoin replaces the balance, here with exactly the price.
    currency->UpdateCoin(240);
    EXPECT_TRUE(manager->AllowCardBurn()) << "coins equal to the price are enough";
    manager->RequestBurnSelectedCards();
    const std::vector<Platform::Json> calls = FunctionCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["FunctionName"], BURN);
    // The request names no cards, only copies per rarity, and a rarity without picks is sent as 0.
    EXPECT_EQ(calls[0]["FunctionParameter"],
              (Platform::Json{{"CommonCardCount", 2}, {"RareCardCount", 0}, {"EpicCardCount", 1}}));
}

TEST_F(CardBurnManagerTest, CoinsShortOfThePriceSendNothing) {
    // One coin below the price of 240.
    currency->UpdateCoin(239);
    PickThreeAndSend();
    EXPECT_TRUE(FunctionCalls().empty());
    // "refused" is raised during the request itself, before any frame runs; "failed" is kept for a
    // request the server answered.
    EXPECT_EQ(heard.back(), "refused");
    EXPECT_EQ(manager->SelectedCardBurnItemDataList().size(), 3u) << "the picks stay";
}

TEST_F(CardBurnManagerTest, AConfirmedBurnRemovesThePicksReportsAndSetsTheServersBalances) {
    // The balances a burn of these picks leads to: 1000 - 240 = 760 coins and 50 + 12 = 62 gems.
    AnswerNext("Success", 200, Reply(true, 760, 62));
    PickThreeAndSend();
    // Gives the queued reply time to arrive; without it nothing has been burnt yet.
    Run(0.3);
    EXPECT_EQ(heard.back(), "burnt");
    EXPECT_EQ(Owned(CardId::CleanShot), 2);
    EXPECT_EQ(Owned(CardId::SlowMo), 0) << "the last copy burns too";
    EXPECT_EQ(Owned(CardId::FreeZone), 1);
    EXPECT_EQ(currency->Coin().Value, 760);
    EXPECT_EQ(currency->Gem().Value, 62);
    EXPECT_TRUE(manager->SelectedCardBurnItemDataList().empty());
    EXPECT_EQ(BurnEvents(), (std::vector<std::string>{"Common_Burn=2 Rare_Burn=0 Epic_Burn=1 Earn_Gem=12 "}));
    // No tasks manager is set up, so the report shows as one line about the missing manager.
    EXPECT_EQ(Core::MissingLine::Count(log, "CardBurnManager", "TasksManager"), 1)
        << "the CardBurn task report";
    // The pick had already lowered the list from 3 to 2, so the confirmation must not take the
    // copy off again.
    EXPECT_EQ(Entry(manager->CardBurnItemDataList(), CardId::CleanShot)->CardCount, 2)
        << "the list already showed the copies left";
}

// Both cases raise "failed" and keep cards and picks. They differ in the coins: a failed call
// carries no balances, so 1000 stays, while an answered refusal brings 900, which is taken over.
TEST_F(CardBurnManagerTest, ARefusalOrAFailureLeavesTheCardsAndPicks) {
    struct Case {
        const char* label;
        const char* status;
        Platform::Json data;
        int coins;
    } cases[] = {
        {"status Fail: nothing else", "Fail", Platform::Json::object(), 1000},
        {"IsSuccess false: the server's balances", "Success", Reply(false, 900, 40), 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        heard.clear();
        // The cases share one fixture, and the first leaves its picks behind. Clearing them and
        // rebuilding the list makes SlowMo's only copy available to pick again.
        manager->ClearSelectedCardBurnItemDataList();
        manager->InitCardBurnDataList();
        AnswerNext(c.status, c.status == std::string("Fail") ? 500 : 200, c.data);
        PickThreeAndSend();
        Run(0.3);
        EXPECT_EQ(heard.back(), "failed");
        EXPECT_EQ(Owned(CardId::CleanShot), 3);
        EXPECT_EQ(currency->Coin().Value, c.coins);
        EXPECT_EQ(manager->SelectedCardBurnItemDataList().size(), 3u);
        EXPECT_TRUE(BurnEvents().empty());
    }
}

// The first send leaves picks and coins untouched until its answer, so the second passes the price
// check and goes out as well. The first answer burns the cards; the second only moves the balances
// on, from 760 to 520 coins and from 62 to 74 gems.
TEST_F(CardBurnManagerTest, AConfirmationNoRequestWaitsForOnlySetsTheBalances) {
    // Two sends before the first answer: the second answer finds nothing outstanding.
    AnswerNext("Success", 200, Reply(true, 760, 62));
    AnswerNext("Success", 200, Reply(true, 520, 74));
    PickThreeAndSend();
    manager->RequestBurnSelectedCards();
    Run(0.3);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"picked CleanShot", "picked SlowMo", "picked FreeZone", "burnt"}));
    EXPECT_EQ(Owned(CardId::CleanShot), 2) << "burnt once";
    EXPECT_EQ(currency->Coin().Value, 520);
    EXPECT_EQ(currency->Gem().Value, 74);
    EXPECT_EQ(BurnEvents().size(), 1u);
}

// Each balance is applied by itself: the missing coins stay at 1000 rather than falling to 0, the
// gems still become 62, and the gap is logged.
TEST_F(CardBurnManagerTest, AReplyWithoutABalanceKeepsThatBalance) {
    AnswerNext("Success", 200, {{"IsSuccess", true}, {"Balance", {{"GM", 62}}}});
    PickThreeAndSend();
    Run(0.3);
    EXPECT_EQ(currency->Coin().Value, 1000);
    EXPECT_EQ(currency->Gem().Value, 62);
    EXPECT_TRUE(log.Contains("the reply carries no \"GO\" balance"));
}

// Neither the request nor the reply names the cards, so the manager has to remember what it sent.
// Reading the selection when the answer comes would burn nothing here.
TEST_F(CardBurnManagerTest, TheBurnOfARequestIsWhatWasSentNotWhatIsPickedWhenTheAnswerComes) {
    AnswerNext("Success", 200, Reply(true, 760, 62));
    PickThreeAndSend();
    // The menu closes while the answer is on its way: the picks go.
    manager->ClearSelectedCardBurnItemDataList();
    Run(0.3);
    EXPECT_EQ(heard.back(), "burnt");
    EXPECT_EQ(Owned(CardId::CleanShot), 2) << "the paid copies are burnt";
    EXPECT_EQ(Owned(CardId::SlowMo), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
