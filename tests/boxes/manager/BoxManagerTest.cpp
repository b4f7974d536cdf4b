/*
 * Drives the box manager from outside and checks what it leaves behind: events heard, boxes on the
 * duration clock, stored JSON, local balances and calls sent to the backend. A test starts the
 * manager over an inventory, queues scripted replies before the action that asks for them, and
 * runs the frame loop for 0.3 seconds to let them arrive. Checks placed before that run see the
 * state while a reply is still out, those after it the settled state, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxManagerTestSupport.h"
#include "backend/commands/PFC_AllowStartUnlockProcess.h"
#include "backend/commands/PFC_FreeBoxRefreshTimer.h"
#include "backend/commands/PFC_SkipUnlockProcessWithAd.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "backend/playerdata/PlayFabPlayerReadOnlyData.h"
#include "framework/core/KMissing.h"
#include "platform/storage/SettingsStore.h"

// The box manager itself: its begin and end, the inventory synchronisation, the rolls, the
// conversion of rolled contents and the grant.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::BoxRewardType;
using Data::DurationEntityState;
using Platform::Json;
using Strings = std::vector<std::string>;

// Flattens a reward list into one text, so a single comparison covers order, type, amount and id
// and a failure prints the whole list. Each entry ends with "; ", the last one too: 5 gems read as
// Gem 5 "Gem"; with a trailing space.
std::string Describe(const std::vector<Data::BoxRewardData>& list) {
    std::string text;
    for (const Data::BoxRewardData& reward : list)
        text += std::string(Platform::EnumName(reward.RewardType)) + " " +
                std::to_string(reward.RewardAmount) + " \"" + reward.CardId + "\"; ";
    return text;
}

// --- begin, end, synchronisation ---

TEST_F(BoxManagerTest, TheBeginPutsTheCountingBoxOnTheClockAndSavesTheFreeBoxDates) {
    // Set before the start because the manager takes its free box dates from here as it begins;
    // the end date, 60 seconds after START_MS, is checked below.
    Backend::PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData =
        std::make_shared<const Backend::PlayFabFreeBoxPlayerReadOnlyData>(
            Backend::PlayFabFreeBoxPlayerReadOnlyData{Platform::DateTime::FromUnixMs(START_MS),
                                                      Platform::DateTime::FromUnixMs(START_MS + 60'000)});
    // The first item carries no unlock end and so becomes an idle box; the second ends 30 seconds
    // after the start and is in progress.
    Start({TimedBoxItem("idle-1"), TimedBoxItem("counting-2", "1", START_MS + 30'000)});

    ASSERT_EQ(clock->EntityList().size(), 1u);
    // Compares addresses, not values: the clock has to hold the very object the manager hands out,
    // seen through its duration interface.
    EXPECT_EQ(clock->EntityList()[0], static_cast<Data::IDurationEntity*>(Box("counting-2")));
    EXPECT_EQ(manager->FreeBoxData().EndDate, Platform::DateTime::FromUnixMs(START_MS + 60'000));
    // Read back from the data folder, so this shows that the begin wrote the boxes out and did not
    // just keep them in memory.
    const Json stored = Json::parse(folders.ReadStored("Data/Common/Box"));
    EXPECT_EQ(stored["TimedBoxDataList"].size(), 2u);
    EXPECT_EQ(Core::MissingLine::Count(log, "BoxManager", "PFC_AllowStartUnlockProcess"), 0)
        << "no command is missing";
    EXPECT_TRUE(manager->IsAnyBoxInProgress());
    EXPECT_EQ(manager->GetTimedBoxData(DurationEntityState::Idle)->ItemInstanceId, "idle-1");
    EXPECT_EQ(manager->RequiredLevelForLastBoxSlot(), 7);
    EXPECT_TRUE(manager->IsFreeBoxInitialized()) << "never written reads 1";
    Platform::SettingsStore::Shared().SetInt(Application::Managers::BoxManager::FREEBOX_INITIALIZED_PREFS_KEY,
                                             0);
    EXPECT_FALSE(manager->IsFreeBoxInitialized());
    // The store's field is static, so the dates would otherwise carry over into later tests of the
    // same process.
    Backend::PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData.reset();
}

TEST_F(BoxManagerTest, ASynchronisationAnnouncesEveryBoxAndKeepsOnlyTheCountingOneCounting) {
    Start({TimedBoxItem("idle-1"), TimedBoxItem("counting-2", "1", START_MS + 30'000)});
    heard.clear();

    // The counting box returns in another position with its end moved from 30 to 20 seconds after
    // the start, next to a box that was already in progress when it first arrived.
    manager->UpdateInventoryBoxItems({TimedBoxItem("counting-2", "1", START_MS + 20'000),
                                      TimedBoxItem("idle-1"),
                                      TimedBoxItem("late-3", "2", START_MS + 90'000)});
    // Boxes are announced in the order of the inventory, known ones included, so "added" does not
    // mean that a box is new.
    EXPECT_EQ(heard, (Strings{"added counting-2", "added idle-1", "added late-3"}));
    ASSERT_EQ(clock->EntityList().size(), 1u) << "a box in progress from the backend is not registered";
    // The box is looked up again after the synchronisation, so a clock still holding an object
    // from before a rebuild would fail here.
    EXPECT_EQ(clock->EntityList()[0], static_cast<Data::IDurationEntity*>(Box("counting-2")));
    EXPECT_DOUBLE_EQ(Box("counting-2")->Duration, 20.0) << "from its rebuilt time";
    EXPECT_EQ(Box("late-3")->DurationState, DurationEntityState::InProgress);

    heard.clear();
    // The list replaces the whole inventory: a box missing from it is dropped and must leave the
    // clock as well.
    manager->UpdateInventoryBoxItems({TimedBoxItem("idle-1")});
    EXPECT_EQ(heard, (Strings{"added idle-1"}));
    EXPECT_TRUE(clock->EntityList().empty()) << "the counting box is gone";

    heard.clear();
    manager->UpdateInventoryBoxItems({});
    EXPECT_TRUE(heard.empty());
}

TEST_F(BoxManagerTest, TheEndSavesTheBoxRepositoryAndAReplyAfterTheManagerIsGoneReachesNobody) {
    Start({TimedBoxItem("idle-1")});
    manager->SetWatchedAdCountForSlotFullBox(2);
    EXPECT_EQ(manager->WatchedAdCountForSlotFullBox(), 2);
    manager->UnRegister();
    std::erase(added, manager);
    manager->End();
    // The count was set in memory before the end, so finding it in the stored file shows that the
    // end saved it.
    EXPECT_EQ(Json::parse(folders.ReadStored("Data/Common/Box"))["WatchedAdCountForSlotFullBox"], 2);

    // A call still out when the manager is destroyed (a restart): its reply is dropped.
    AnswerData({{"ItemInstanceId", "idle-1"}, {"AllowUnlock", false}});
    manager->StartUnlockProcess("idle-1");
    // The manager is removed after its request went out and before the loop runs, so the reply
    // arrives with nobody to take it. The raw pointer is cleared too, since it would dangle.
    managers->Set<App::AppManagerSlot::Box>(nullptr);
    manager = nullptr;
    Run(0.3);
    // One logged request proves that the call was really made; without it the zero below would
    // also hold if nothing had been sent.
    EXPECT_EQ(log.Count("BoxManager.RequestCommand_InventoryAction_AllowStartUnlockProcess"), 1);
    EXPECT_EQ(log.Count("BoxManager.OnRequestSuccess_InventoryAction_AllowStartUnlockProcess"), 0)
        << "no reply handler outlives the manager";
}

// Another sender of the same function (the debug panel) hears its own reply alone.
TEST_F(BoxManagerTest, ACallFromAnotherSenderMovesNoBox) {
    Start({TimedBoxItem("idle-1")});
    heard.clear();
    // The reply allows the unlock on purpose: a manager that took it for its own would go on to
    // request the start, which the zero counts below would catch.
    AnswerData({{"ItemInstanceId", "idle-1"}, {"AllowUnlock", true}});
    auto* command = Infrastructure::Backend::PlayFabCommandManager::Instance()
                        .Get<Infrastructure::Backend::PFC_AllowStartUnlockProcess>();
    ASSERT_NE(command, nullptr);
    command->SendWithoutTimer({"idle-1"}, nullptr, {});
    Run(0.3);
    EXPECT_EQ(log.Count("BoxManager.OnRequestSuccess_InventoryAction_AllowStartUnlockProcess"), 0);
    EXPECT_EQ(log.Count("BoxManager.RequestCommand_InventoryAction_StartUnlockProcess"), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Box("idle-1")->DurationState, DurationEntityState::Idle);
}

// --- rolls ---

TEST_F(BoxManagerTest, ATimedBoxRollsItsCourtsTableTheLastBeyondThemAndTheFirstWithoutACourt) {
    Start();
    struct Case {
        std::optional<std::string> court;
        bool gems;  // the court-2 table gives 7 gems and nothing else
    };
    // The box has two tables. Court "1" takes the first and "2" the second, "9" lies past the end
    // and falls back to the last, which is again the second. No court, a text that is no number
    // and "0" all give the first.
    const Case cases[] = {{"1", false},          {"2", true},  {"9", true},
                          {std::nullopt, false}, {"x", false}, {"0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.court.value_or("none"));
        const Data::BoxRewardContent content = manager->GetTimedBoxRewardContents("CommonBox", c.court);
        if (c.gems) {
            ASSERT_EQ(content.CurrencyRewardDataList.size(), 1u);
            EXPECT_EQ(content.CurrencyRewardDataList[0].VCType, "GM");
            EXPECT_EQ(content.CurrencyRewardDataList[0].Amount, 7);
            EXPECT_TRUE(content.CardRewardDataList.empty());
        } else {
            // The gold amount is rolled between 40 and 80, so just the currency is checked; the
            // assert keeps the index valid.
            ASSERT_FALSE(content.CurrencyRewardDataList.empty());
            EXPECT_EQ(content.CurrencyRewardDataList[0].VCType, "GO");
        }
    }
    // An unknown box id yields empty content, not a failure.
    EXPECT_TRUE(manager->GetTimedBoxRewardContents("NoSuchBox", "1").CurrencyRewardDataList.empty());
    const Data::BoxRewardContent store = manager->GetDefaultBoxRewardContents("StoreBox");
    ASSERT_EQ(store.CurrencyRewardDataList.size(), 1u);
    // The store box has 9 as both minimum and maximum, which makes its roll predictable.
    EXPECT_EQ(store.CurrencyRewardDataList[0].Amount, 9);
    EXPECT_TRUE(manager->GetTutorialBoxRewardContents().CardRewardDataList.empty())
        << "no table, nothing rolled";
}

// --- conversion and grant ---

TEST_F(BoxManagerTest, ContentsConvertCurrencyFirstThenCardsAndLeaveTheContentAsItWas) {
    Start();
    Data::BoxRewardContent content;
    content.CardRewardDataList = {{Common::CardId::SlowMo, 2}, {Common::CardId::Magnet, 1}};
    content.CurrencyRewardDataList = {{"GO", 120}, {"GM", 5}};
    const Data::BoxRewardContent before = content;

    const std::vector<Data::BoxRewardData> rewards = manager->CalculateBoxRewards(content);
    // Cards were filled in first above, yet the currencies lead the result. GO turns into Coin and
    // GM into Gem, and a currency carries its own name where a card carries its id.
    EXPECT_EQ(Describe(rewards), "Coin 120 \"Coin\"; Gem 5 \"Gem\"; Card 2 \"SlowMo\"; Card 1 \"Magnet\"; ");
    EXPECT_EQ(rewards[2].CardIdType, Common::CardId::SlowMo);
    EXPECT_EQ(content.CardRewardDataList.size(), before.CardRewardDataList.size());
    EXPECT_TRUE(manager->CalculateBoxRewards({}).empty());
}

TEST_F(BoxManagerTest, TheGrantLeavesOutAmountsBelowOneAndSendsNoneWhenNothingIsLeft) {
    Start();
    struct Case {
        const char* name;
        std::vector<Data::BoxCurrencyRewardData> currencies;
        std::vector<Json> grants;
        int coins;
        int gems;
    };
    // Two currencies travel in one grant call, so the expected value is one grant with a second
    // entry and not two grants.
    Json both = ProgressionTest::Grant("GO", 50);
    both["VirtualCurrencies"].push_back({{"VirtualCurrency", "GM"}, {"Amount", 3}});
    // Each case starts from 100 coins and 20 gems. With GO 50 and GM 0 the grant lists gold alone
    // and coins reach 150. With GO 0 and GM -2 nothing is sent, but the local gems still follow
    // the list: 20 - 2 = 18.
    const Case cases[] = {
        {"GO 50, GM 0", {{"GO", 50}, {"GM", 0}}, {ProgressionTest::Grant("GO", 50)}, 150, 20},
        {"GO 50, GM 3", {{"GO", 50}, {"GM", 3}}, {both}, 150, 23},
        {"GO 0, GM -2", {{"GO", 0}, {"GM", -2}}, {}, 100, 18},
        {"nothing", {}, {}, 100, 20},
    };
    // Counts across the cases, because the log is not cleared between them while the sent calls
    // are.
    int uploads = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::BackendClient::ClearSentCalls();
        currency->UpdateCoin(100);
        currency->UpdateGem(20);
        Data::BoxRewardContent content;
        content.CurrencyRewardDataList = c.currencies;
        // Queues one reply for each grant expected; a spare one could answer a call of the next
        // case.
        for (std::size_t i = 0; i < c.grants.size(); ++i) AnswerGrant(Json::array());

        manager->GiveBoxRewards(manager->CalculateBoxRewards(content), content);
        EXPECT_EQ(GrantsSent(), c.grants);
        EXPECT_EQ(currency->Coin().Value, c.coins) << "the local balances follow the list";
        EXPECT_EQ(currency->Gem().Value, c.gems);
        EXPECT_EQ(Core::MissingLine::Count(log, "BoxManager", "PlayFabService"), ++uploads)
            << "the cloud upload is asked every time";
        // Lets the queued reply arrive within its own case, before the balances are set back for
        // the next.
        Run(0.3);
    }
}

TEST_F(BoxManagerTest, TheBoxsCurrenciesAndCardsWaitInTheOutboxUnderTheGrantsIdUntilItIsAnswered) {
    Start();
    // Taken before the grant, since the outbox entry must record this number as the count before.
    const int slowMos = Owned(Common::CardId::SlowMo);
    Data::BoxRewardContent content;
    content.CurrencyRewardDataList = {{"GO", 50}, {"GM", 0}};
    content.CardRewardDataList = {{Common::CardId::SlowMo, 2}};
    // The reply reports the balance after the grant, 100 + 50 = 150, not the amount added.
    AnswerGrant(Json::parse(R"([{"VirtualCurrency":"GO","Amount":150}])"));
    manager->GiveBoxRewards(manager->CalculateBoxRewards(content), content);

    // Read before the loop runs, so the entry is on disk while the grant is still unanswered.
    const Json entries = Json::parse(folders.ReadStored("Data/Common/RewardOutbox"))["EntryList"];
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(GrantIdsSent().size(), 1u);
    // The same id in the stored entry and in the sent call is what ties the two together.
    EXPECT_EQ(entries[0]["GrantId"], GrantIdsSent()[0]);
    EXPECT_FALSE(GrantIdsSent()[0].empty());
    EXPECT_EQ(entries[0]["VirtualCurrencies"], Json::parse(R"([{"VirtualCurrency":"GO","Amount":50}])"));
    EXPECT_EQ(entries[0]["Cards"], (Json{{{"CardId", static_cast<int>(Common::CardId::SlowMo)},
                                          {"Count", 2},
                                          {"CountBefore", slowMos}}}));
    // Cards do not wait for the backend: they are marked as given and already counted, while the
    // entry itself stays until the reply.
    EXPECT_EQ(entries[0]["IsCardGiven"], true);
    EXPECT_EQ(Owned(Common::CardId::SlowMo), slowMos + 2);

    Run(0.3);
    // The answered grant takes its entry out of the stored outbox.
    EXPECT_TRUE(Json::parse(folders.ReadStored("Data/Common/RewardOutbox"))["EntryList"].empty());
    EXPECT_EQ(currency->Coin().Value, 150);
}

TEST_F(BoxManagerTest, TheGrantAddsTheListedCardsAndSkipsATextThatIsNoCard) {
    Start();
    const int slowMo = Owned(Common::CardId::SlowMo);
    Data::BoxRewardContent content;
    content.CardRewardDataList = {{Common::CardId::SlowMo, 2}};
    std::vector<Data::BoxRewardData> rewards = manager->CalculateBoxRewards(content);
    // The id beside the text is a real card, so the entry is turned down for its text, "NoCard",
    // and the log names it.
    rewards.push_back({"NoCard", Common::CardId::CleanShot, BoxRewardType::Card, 4});

    manager->GiveBoxRewards(rewards, content);
    ASSERT_NE(cards->GetCardPlayerData(Common::CardId::SlowMo), nullptr);
    // The bad entry comes last in the list and leaves the two listed cards granted.
    EXPECT_EQ(cards->GetCardPlayerData(Common::CardId::SlowMo)->Count, slowMo + 2);
    EXPECT_TRUE(log.Contains("\"NoCard\" is no card"));
    // The content holds no currency, so cards alone cause no grant call.
    EXPECT_TRUE(GrantsSent().empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
