/*
 * Checks the Free TV rewards from backend data to paid grants. A test places the backend's data in
 * the player store, which rebuilds the repository's state against the loaded configuration, and
 * then adds the manager and subscribes to its events. Scripted replies drive the reward requests,
 * and the results are read from the recorded events, the currency, the owned cards and the rebuilt
 * state. The deadline tests run simulated seconds to see on which tick the manager asks for fresh
 * data, including after two different kinds of failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/FreeTVRewardConfigDataRepository.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "lobby/application/LevelManager.h"
#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/Clock.h"

// The Free TV state built from the backend's data, the manager's refresh deadline and
// allowances, and the grants of its replies (scripted envelopes over the game's commands).
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::FreeTVRewardManager;
using Platform::DateTime;
using Platform::Json;

// Gems [5, 10, 20] of 35 a window, gold [50, 100] of 150, cards common [1, 2]; a one-time
// box of four steps ending in a box, a repeatable box rolled whole, a duplicate id and a ladder
// of two "Split" boxes; one pack.
constexpr const char* CONFIG = R"({
    "GemRewardConfig": {"RefreshDuration": 3600, "MaxRewardAmount": 35, "RewardOrder": [5, 10, 20]},
    "GoldRewardConfig": {"RefreshDuration": 3600, "MaxRewardAmount": 150, "RewardOrder": [50, 100]},
    "CardRewardConfig": {
        "CommonCardRewardConfig": {"RefreshDuration": 3600, "RewardOrder": [1, 2]},
        "RareCardRewardConfig": {"RefreshDuration": 3600, "RewardOrder": [1]},
        "EpicCardRewardConfig": {"RefreshDuration": 3600, "RewardOrder": [1, 1]}},
    "BoxRewardConfig": {
        "RepeatableBoxRewardConfigList": [
            {"Id": "StoreBox", "RequiredAdCount": 1, "RefreshCooldown": 600, "RewardList": []},
            {"Id": "Ladder", "RequiredAdCount": 2, "RefreshCooldown": 0,
             "RewardList": [{"Type": "Box", "Amount": 0, "Id": "StoreBox"}, {"Type": "Box", "Amount": 0, "Id": "StoreBox"}]},
            {"Id": "Twice", "RequiredAdCount": 2, "RefreshCooldown": 0,
             "RewardList": [{"Type": "Box", "Amount": 0, "Id": "Split"}, {"Type": "Box", "Amount": 0, "Id": "Split"}]},
            {"Id": "StoreBox", "RequiredAdCount": 9, "RefreshCooldown": 0, "RewardList": []}],
        "OneTimeBoxRewardConfigList": [
            {"Id": "Once", "RequiredAdCount": 3,
             "RewardList": [{"Type": "GM", "Amount": 4}, {"Type": "GO", "Amount": 30}, {"Type": "Odd", "Amount": 1}]}]},
    "CharacterCardPackRewardConfigList": [{"Id": "pack_common", "RefreshDuration": 60, "RequiredAdCount": 1, "RewardAmount": 1}]
})";

// Dates go into the scripted JSON as ISO 8601 text, which the codec then reads back into date
// values.
std::string Iso(const DateTime& at) {
    return at.ToIso8601();
}

// The data function answered by a server error at the call layer; everything else passes.
class FailingData : public Platform::IBackendTransport {
public:
    // Only a reference to the real transport is kept, so that one must outlive this object.
    explicit FailingData(Platform::IBackendTransport& inner) : _inner(inner) {}
    // Counts just the data requests that were failed here; calls passed on to the real transport
    // are not included.
    int sent = 0;
    Platform::BackendCallResult Call(std::string_view callName, const Json& request,
                                     const std::string& session) override {
        // Both the call name and the function name must match. A request without a function name
        // falls back to empty text and is passed on.
        if (callName == Platform::BackendCallNames::EXECUTE_FUNCTION &&
            request.value("FunctionName", "") == "FreeTVReward_GetRewardData_v3") {
            ++sent;
            Platform::BackendError error;
            error.HttpCode = 500;
            error.Error = "InternalServerError";
            // The failure is returned by the transport itself, unlike a "Fail" envelope, which
            // arrives as an answered call. The manager treats the two differently: it asks again
            // at the next tick here, but waits a minute after the envelope.
            return Platform::BackendCallResult::Failure(error);
        }
        return _inner.Call(callName, request, session);
    }

private:
    Platform::IBackendTransport& _inner;
};

// The manager is not added by SetUp. Each test calls Backend first and Begin second, so that the
// manager starts from the state the test has prepared.
class FreeTVRewardManagerTest : public BoxManagerTest {
protected:
    void SetUp() override {
        BoxManagerTest::SetUp();
        Start();
        Add<App::AppManagerSlot::Level>();
        // The table must be saved before the repository loads it, because the links from state to
        // configuration are looked up in what was loaded.
        std::map<std::string, std::string> table{{"FreeTVRewardConfig_v4", CONFIG}};
        Backend::PlayFabTitleDataStore::Save(&table);
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::FreeTVRewardConfig>()
            ->Load();
    }
    void TearDown() override {
        // The record is a static of the store and would otherwise last into the next test, so it
        // is dropped before the base class takes the rest down.
        Backend::PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData.reset();
        BoxManagerTest::TearDown();
    }

    // The backend's data (the data reply's shape) placed in the store and the state rebuilt.
    void Backend(const Json& data) {
        // The JSON goes through the codec into the typed record, so a test writes just the parts
        // it cares about. FromJson returns an error or nothing, which is why having a value means
        // failure. A failed ASSERT leaves this helper only, not the test that called it.
        Backend::PlayFabFreeTVRewardsPlayerReadOnlyData record;
        ASSERT_FALSE(Platform::JsonCodec::FromJson(data, record).has_value()) << data.dump();
        // Replaces the whole record, so parts given in an earlier call do not linger.
        Backend::PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData =
            std::make_shared<Backend::PlayFabFreeTVRewardsPlayerReadOnlyData>(record);
        // The repository does not follow the store by itself; the state changes when it is rebuilt
        // here.
        State().CreateFreeTVRewardData();
    }
    // Gives the live repository, so a test can change an amount or a flag in place between two
    // checks.
    static Data::FreeTVRewardDataRepository& State() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
    }
    // Adds the manager and records its events. It is called once per test, as a second call would
    // subscribe again and double the entries.
    FreeTVRewardManager* Begin() {
        freeTv = Add<App::AppManagerSlot::FreeTVReward>();
        // Builds a handler that writes down a fixed word. The inner lambda accepts any event
        // argument type, so one helper serves events that carry different data.
        auto note = [this](const char* what) {
            return [this, what](Core::KEventSender, const auto&) { events.push_back(what); };
        };
        freeTv->OnGetFreeTVRewardDataSuccessEvent.Add(note("data"));
        freeTv->OnGetFreeTVRewardDataFailEvent.Add(note("data failed"));
        freeTv->OnGiveFreeTVRewardFailEvent.Add(note("give failed"));
        freeTv->OnGiveFreeTVBoxRewardDataFailEvent.Add(note("box failed"));
        freeTv->OnGiveFreeTVCurrencyRewardSuccessEvent.Add(
            [this](Core::KEventSender, const auto& e) { paid.push_back(e.Amount); });
        freeTv->OnGiveFreeTVCardRewardSuccessEvent.Add(
            [this](Core::KEventSender, const auto& e) { cardEvents.push_back(e.CardRewardList); });
        // Type and cards are pushed together, so the same index in both lists belongs to the same
        // box event.
        freeTv->OnGiveFreeTVBoxRewardDataSuccessEvent.Add([this](Core::KEventSender, const auto& e) {
            boxEvents.push_back(e.RewardType);
            boxCards.push_back(e.CardRewardList);
        });
        return freeTv;
    }
    // Counts the data function among the functions called so far, so the tests compare totals and
    // not calls since the last check.
    int DataRequests() const {
        int n = 0;
        for (const std::string& name : FunctionsCalled()) n += name == "FreeTVReward_GetRewardData_v3";
        return n;
    }
    // Scripts the next answer as a "Fail" envelope with the given code and an empty body.
    void AnswerFail(int code) { AnswerNext("Fail", code, Json::object()); }

    FreeTVRewardManager* freeTv = nullptr;
    // Outcomes as short words, in order; currency, card and box successes go to the lists below
    // instead.
    std::vector<std::string> events;
    std::vector<int> paid;
    std::vector<std::vector<Data::CardData>> cardEvents;
    std::vector<std::string> boxEvents;
    std::vector<std::vector<Data::CardData>> boxCards;
};

TEST_F(FreeTVRewardManagerTest, TheStateIsRebuiltWholeFromTheBackendDataLinkedToTheConfig) {
    const DateTime now = DateTime::UtcNow();
    // Gold stands at 200 although its limit is 150, the pack's end date is this very moment, and
    // the second pack id does not exist in the configuration.
    Backend({{"Gold", {{"RewardedAmount", 200}}},
             {"CharacterCardPackRewards",
              Json::array({{{"Id", "pack_common"}, {"EndDate", Iso(now)}}, {{"Id", "unknown_pack"}}})}});
    // No box part: both lists empty, not absent; no gem part: no gem record.
    ASSERT_NE(State().GetOneTimeBoxRewardData(), nullptr);
    EXPECT_TRUE(State().GetOneTimeBoxRewardData()->empty());
    EXPECT_TRUE(State().GetRepeatableBoxRewardData()->empty());
    EXPECT_EQ(State().GetGemRewardData(), nullptr);
    ASSERT_NE(State().GetGoldRewardData(), nullptr);
    // The record is linked to its own configuration entry, here the gold limit of 150.
    EXPECT_EQ(State().GetGoldRewardData()->Config->MaxRewardAmount, 150);
    // 200 of 150 still "differs"; the pack ending now is available; the unknown one is dropped.
    EXPECT_TRUE(State().IsGoldRewardAvailable());
    ASSERT_EQ(State().GetCharacterCardPackRewardData()->size(), 1u);
    EXPECT_EQ(State().GetAvailableCharacterCardPackRewardCount(), 1);

    // Boxes: an unconfigured id dropped, a duplicate config id links to the first entry.
    Backend({{"BoxRewardsData",
              {{"OneTimeBoxRewards", Json::array({{{"Id", "Once"}, {"Count", 3}, {"Completed", true}}})},
               {"RepeatableBoxRewards",
                Json::array(
                    {{{"Id", "StoreBox"}}, {{"Id", "Nope"}}, {{"Id", "Ladder"}, {"Completed", true}}})}}}});
    // Taken after the second rebuild, because the state it refers to is replaced each time the
    // data is placed.
    const auto& repeatables = *State().GetRepeatableBoxRewardData();
    // Three boxes were sent, but "Nope" has no configuration, which leaves StoreBox and Ladder.
    ASSERT_EQ(repeatables.size(), 2u);
    EXPECT_EQ(repeatables[0].Config->RequiredAdCount, 1) << "the first StoreBox config";
    EXPECT_EQ(State().GetGoldRewardData(), nullptr) << "the previous state is gone";
    // The one-time box is Completed and no longer counts, and of the two repeatable boxes only
    // StoreBox is open.
    EXPECT_EQ(State().GetAvailableOneTimeBoxRewardCount(), 0);
    EXPECT_EQ(State().GetAvailableRepeatableBoxRewardCount(), 1);
    EXPECT_EQ(Begin()->AvailableFreeTVRewardAmount(), 1) << "no gold part, no pack: the open box only";
}

TEST_F(FreeTVRewardManagerTest, TheLaddersAllowTheNextAdvertOnlyWithinWhatTheWindowHasLeft) {
    // The gem order is 5, 10, 20 with a limit of 35. With 15 already given, 20 are left, which the
    // step at index 2 uses up exactly.
    Backend({{"Gem", {{"RewardedAmount", 15}}}, {"CommonCard", {{"RewardedAmount", 1}}}});
    Begin();
    EXPECT_TRUE(freeTv->AllowNextGemReward(2)) << "20 of the 20 left";
    EXPECT_FALSE(freeTv->AllowNextGemReward(3)) << "past the ladder";
    State().GetGemRewardData()->RewardedAmount = 16;
    // With 16 given only 19 are left: too few for the 20 at index 2, but enough for the 10 at
    // index 1.
    EXPECT_FALSE(freeTv->AllowNextGemReward(2));
    EXPECT_TRUE(freeTv->AllowNextGemReward(1));
    State().GetGemRewardData()->RewardedAmount = 35;
    // At 35 nothing is left, so even the smallest step of 5 is refused.
    for (int index : {0, 1, 2}) EXPECT_FALSE(freeTv->AllowNextGemReward(index));
    // Cards: the allowance is the sum of the order (3).
    EXPECT_TRUE(freeTv->AllowNextCardReward(1, FreeTVRewardManager::FREETV_REWARDTYPE_CARD_COMMON));
    // The common order 1, 2 adds up to 3. After one card the step of 2 still fits, as 1 + 2 = 3,
    // but after two cards it would reach 4.
    State().GetCommonCardRewardData()->RewardedAmount = 2;
    EXPECT_FALSE(freeTv->AllowNextCardReward(1, FreeTVRewardManager::FREETV_REWARDTYPE_CARD_COMMON));
    EXPECT_FALSE(freeTv->AllowNextCardReward(0, 7)) << "no card code";
    // Codes outside the known range, 7 and -1, fall back to Gold, while 6 is Box.
    EXPECT_EQ(FreeTVRewardManager::GetRequestRewardType(7), Data::FreeTVRewardType::Gold);
    EXPECT_EQ(FreeTVRewardManager::GetRequestRewardType(-1), Data::FreeTVRewardType::Gold);
    EXPECT_EQ(FreeTVRewardManager::GetRequestRewardType(6), Data::FreeTVRewardType::Box);
}

TEST_F(FreeTVRewardManagerTest, TheSoonestWindowEndAsksForFreshDataOnThatTick) {
    const DateTime now = DateTime::UtcNow();
    // Two windows end after 90 and 30 seconds; the countdown has to take the nearer one.
    Backend(
        {{"Gem", {{"EndDate", Iso(now.AddSeconds(90))}}}, {"Gold", {{"EndDate", Iso(now.AddSeconds(30))}}}});
    Begin();
    EXPECT_TRUE(freeTv->HasActiveReward());
    EXPECT_NEAR(freeTv->RemainingTimeToRequestData(), 30.0, 0.01);
    // 29 ticks have passed and nothing may be asked yet. One more second takes the run over the
    // 30th.
    Run(29.5);
    EXPECT_EQ(DataRequests(), 0);
    Run(1.0);
    EXPECT_EQ(DataRequests(), 1) << "on the 30th tick";
}

TEST_F(FreeTVRewardManagerTest, WithoutAnyWindowSetTheCountdownNeverAsks) {
    // The amount has no end date beside it, so there is no window to wait for, and an absent date
    // must not be read as one long past.
    Backend({{"Gem", {{"RewardedAmount", 5}}}});
    Begin();
    EXPECT_FALSE(freeTv->HasActiveReward());
    Run(5.0);
    EXPECT_EQ(DataRequests(), 0);
}

TEST_F(FreeTVRewardManagerTest, AnEndedWindowAsksOnTheFirstTickAndAgainAfterEachFailure) {
    Backend({{"Gold", {{"EndDate", Iso(DateTime::UtcNow().AddSeconds(-5))}}}});
    // Wraps the fixture's transport, so calls other than the data function are still answered as
    // usual.
    FailingData failing(*transport);
    // Set before Begin, so that the manager's first data request already meets the failure.
    Platform::BackendClient::SetTransport(&failing);
    Begin();
    // The window ended five seconds ago, yet the remaining time is held at 0 and does not turn
    // negative.
    EXPECT_EQ(freeTv->RemainingTimeToRequestData(), 0.0);
    Run(1.05);
    EXPECT_GE(failing.sent, 1);
    // The failure need not reach the manager within the same tick, so this waits in steps of 0.1
    // second, 60 seconds at the longest, until its event is heard.
    for (int i = 0; i < 600 && std::find(events.begin(), events.end(), "data failed") == events.end(); ++i)
        Run(0.1);
    // The in-progress mark must be cleared, because a mark left standing would hold back the
    // requests that follow.
    ASSERT_FALSE(freeTv->IsGetRewardDataRequestInProgress()) << "a failure clears the mark";
    // Taken after the failure was reported, so a higher count below can only come from a new
    // attempt.
    const int sent = failing.sent;
    Run(1.05);
    EXPECT_GT(failing.sent, sent) << "the window is still over: the next tick asks again";
    // The wrapper is a local object, so the fixture's transport is put back before it goes out of
    // scope.
    Platform::BackendClient::SetTransport(transport.get());
}

TEST_F(FreeTVRewardManagerTest, AFailReplyShowsTheErrorAndTheNextRequestWaitsAMinute) {
    Backend({{"Gold", {{"EndDate", Iso(DateTime::UtcNow().AddSeconds(-5))}}}});
    Begin();
    // The scripted answer must be in place before the first tick, which sends the request straight
    // away as the window is already over.
    AnswerFail(503);
    Run(1.05);
    EXPECT_EQ(DataRequests(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"data failed"});
    EXPECT_FALSE(freeTv->IsGetRewardDataRequestInProgress());
    // After an answered refusal the countdown is set to 60 seconds, although the window's end
    // still lies in the past.
    EXPECT_NEAR(freeTv->RemainingTimeToRequestData(), 60.0, 1.0);
    // Still inside that minute, so the count stays at 1; the six seconds below carry the run past
    // it.
    Run(55.0);
    EXPECT_EQ(DataRequests(), 1);
    Run(6.0);
    EXPECT_EQ(DataRequests(), 2);
}

TEST_F(FreeTVRewardManagerTest, AResumePastAWindowEndAsksOnTheFirstTick) {
    Backend({{"Gold", {{"EndDate", Iso(DateTime::UtcNow().AddSeconds(600))}}}});
    Begin();
    // Ten minutes away: no tick ran meanwhile.
    Platform::Clock::Jump(700);
    // The countdown has to be worked out anew from the clock. 600 seconds less the 700 that passed
    // is below zero, so it becomes 0 and the next tick asks.
    freeTv->ReBegin();
    EXPECT_EQ(freeTv->RemainingTimeToRequestData(), 0.0);
    Run(1.05);
    EXPECT_EQ(DataRequests(), 1);
}

TEST_F(FreeTVRewardManagerTest, AGemReplyPaysTheDifferenceAndANewWindowItsWholeTotal) {
    // The replies are dated from this moment: the same start means the same window, a later one a
    // new window.
    const DateTime start = DateTime::UtcNow();
    Backend(
        {{"Gem", {{"RewardedAmount", 20}, {"StartDate", Iso(start)}, {"EndDate", Iso(start.AddHours(1))}}}});
    Begin();
    const int gems = currency->Gem().Value;
    // The reply carries the window's total and not the payment: 30 now against 20 before means 10
    // gems are due.
    AnswerData({{"RewardedAmount", 30},
                {"StartDate", Iso(start)},
                {"EndDate", Iso(start.AddHours(1))},
                {"Type", 0}});
    freeTv->GiveFreeTVGemRewardRequest(1);
    Run(0.5);
    EXPECT_EQ(paid, std::vector<int>{10});
    EXPECT_EQ(currency->Gem().Value, gems + 10);
    // The state takes over the reply's total, which is the base for the next difference.
    EXPECT_EQ(State().GetGemRewardData()->RewardedAmount, 30);
    // The window ended between: the reply's window is new, its 5 are all paid now.
    AnswerData({{"RewardedAmount", 5},
                {"StartDate", Iso(start.AddHours(2))},
                {"EndDate", Iso(start.AddHours(3))},
                {"Type", 0}});
    // The old total of 30 must not be taken off the new window's 5, as the difference would be
    // -25.
    freeTv->GiveFreeTVGemRewardRequest(0);
    Run(0.5);
    EXPECT_EQ(paid, (std::vector<int>{10, 5}));
    // A refusal shows the error popup and changes nothing.
    AnswerFail(403);
    freeTv->GiveFreeTVGemRewardRequest(0);
    Run(0.5);
    // The refused request leaves the total at 5, so a later reply is still measured against the
    // right base.
    EXPECT_EQ(State().GetGemRewardData()->RewardedAmount, 5);
    EXPECT_EQ(events.back(), "give failed");
}

TEST_F(FreeTVRewardManagerTest, TheCardRollPicksDistinctCardsOrSpreadsTheRestOverThePool) {
    // The pool owns its cards through unique pointers, hence the moves; the roll reads the list
    // and returns its own card data.
    Application::Calculators::BoxRewardCalculator::CardConfigList pool;
    for (Common::CardId id : {Common::CardId::CleanShot, Common::CardId::SlowMo, Common::CardId::Multiplier2x,
                              Common::CardId::Pistons, Common::CardId::Gravity}) {
        auto card = std::make_unique<Data::CardConfigData>();
        card->Id = id;
        card->Rarity = Common::CardRarity::Rare;
        pool.push_back(std::move(card));
    }
    // A sixth rare card that opens at level 50. The rolls below pass level 1, so it must not
    // appear in them.
    auto locked = std::make_unique<Data::CardConfigData>();
    locked->Rarity = Common::CardRarity::Rare;
    locked->UnlockLevel = 50;
    pool.push_back(std::move(locked));
    // Returns the upper bound on every call, which makes the picks predictable: the last card
    // still left is taken each time, first Gravity and then Pistons.
    struct Highest : Application::Calculators::BoxRollRandom {
        int Range(int, int max) override { return max; }
    } random;
    const auto three = FreeTVRewardManager::RollCards(pool, Common::CardRarity::Rare, 1, 3, random);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].CardId, Common::CardId::Gravity);
    EXPECT_EQ(three[1].CardId, Common::CardId::Pistons);
    for (const auto& card : three) EXPECT_EQ(card.Count, 1);
    // Seven cards are asked for but only five can be picked, so all five are given and the
    // remaining 2 are added to their counts, keeping the total at 7.
    const auto seven = FreeTVRewardManager::RollCards(pool, Common::CardRarity::Rare, 1, 7, random);
    ASSERT_EQ(seven.size(), 5u) << "every unlocked card, the level-50 one left out";
    int total = 0;
    for (const auto& card : seven) total += card.Count;
    EXPECT_EQ(total, 7);
    // Asking for none, or for a rarity the pool does not hold, returns an empty list instead of
    // drawing from nothing.
    EXPECT_TRUE(FreeTVRewardManager::RollCards(pool, Common::CardRarity::Rare, 1, 0, random).empty());
    EXPECT_TRUE(FreeTVRewardManager::RollCards(pool, Common::CardRarity::Epic, 1, 3, random).empty())
        << "an empty pool gives no cards";
}

TEST_F(FreeTVRewardManagerTest, ACardReplyOfNoCardsStillRaisesItsEventAndWritesTheCloud) {
    const DateTime start = DateTime::UtcNow();
    Backend({{"EpicCard", {{"RewardedAmount", 1}, {"StartDate", Iso(start)}}}});
    Begin();
    // The total stays at 1 in the same window, so the difference is 0 and there is no card to
    // roll.
    AnswerData(
        {{"RewardedAmount", 1}, {"StartDate", Iso(start)}, {"EndDate", Iso(start.AddHours(1))}, {"Type", 4}});
    freeTv->GiveFreeTVEpicCardRewardRequest(1);
    Run(0.5);
    ASSERT_EQ(cardEvents.size(), 1u);
    // The success event comes even with an empty list, so a listener must not count on a first
    // card.
    EXPECT_TRUE(cardEvents[0].empty());
    // The stored data had no end date, so this value can only have come from the reply: the state
    // is updated even when nothing is paid.
    EXPECT_EQ(State().GetEpicCardRewardData()->EndDate, start.AddHours(1));
}

TEST_F(FreeTVRewardManagerTest, BoxStepsPayInTurnAndAFinishedOrUnknownBoxPaysNothing) {
    Backend({{"BoxRewardsData",
              {{"OneTimeBoxRewards", Json::array({{{"Id", "Once"}}})},
               {"RepeatableBoxRewards", Json::array({{{"Id", "Ladder"}}})}}}});
    Begin();
    const int gems = currency->Gem().Value;
    // The reply's Count picks the step: 1 is the first entry, 4 gems.
    AnswerData({{"Id", "Once"}, {"Count", 1}, {"Completed", false}, {"Type", "OneTime"}});
    // The box is in the one-time list although the request names "Repeatable", and it is still
    // found and paid.
    freeTv->GiveFreeTVBoxRewardRequest("Once", "Repeatable");
    Run(0.5);
    EXPECT_EQ(currency->Gem().Value, gems + 4);
    EXPECT_EQ(State().GetOneTimeBoxRewardData()->front().Count, 1);
    // A step of no known kind: the box's fail event.
    AnswerData({{"Id", "Once"}, {"Count", 3}, {"Completed", true}, {"Type", "OneTime"}});
    // Count 3 leads to the entry of type "Odd", which matches no reward kind, so the fail event is
    // raised and no success is recorded.
    freeTv->GiveFreeTVBoxRewardRequest("Once", "Repeatable");
    Run(0.5);
    EXPECT_EQ(events.back(), "box failed");
    // Finished before this reply: nothing paid.
    State().GetOneTimeBoxRewardData()->front().Completed = true;
    // Cleared so that the single "box failed" below can only belong to the reply for the finished
    // box.
    events.clear();
    AnswerData({{"Id", "Once"}, {"Count", 3}, {"Completed", true}, {"Type", "OneTime"}});
    freeTv->GiveFreeTVBoxRewardRequest("Once", "Repeatable");
    Run(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"box failed"});
    // Over all three replies only the first one's gems were paid.
    EXPECT_EQ(boxEvents, std::vector<std::string>{"GM"});
    // An id in neither list.
    AnswerData({{"Id", "Gone"}, {"Count", 1}, {"Completed", false}, {"Type", "Repeatable"}});
    freeTv->GiveFreeTVBoxRewardRequest("Gone", "Repeatable");
    Run(0.5);
    EXPECT_EQ(events.back(), "box failed");

    // A ladder of two "Box" steps: the first the Free TV roll, the last the store box's own
    // roll (its 9 gold), each with its popup.
    rewardPopup->shown.clear();
    // Count 1 of the 2 adverts needed, so this is an inner step; the reply with Count 2 below is
    // the last one and completes the box.
    AnswerData({{"Id", "Ladder"}, {"Count", 1}, {"Completed", false}, {"Type", "Repeatable"}});
    freeTv->GiveFreeTVBoxRewardRequest("Ladder", "Repeatable");
    Run(0.5);
    AnswerData({{"Id", "Ladder"}, {"Count", 2}, {"Completed", true}, {"Type", "Repeatable"}});
    freeTv->GiveFreeTVBoxRewardRequest("Ladder", "Repeatable");
    Run(0.5);
    EXPECT_EQ(boxEvents, (std::vector<std::string>{"GM", "Box", "Box"}));
    EXPECT_TRUE(State().GetRepeatableBoxRewardData()->front().Completed);
    const std::vector<Json> grants = GrantsSent();
    // Stops here if no grant was sent, because back() on an empty list is undefined.
    ASSERT_FALSE(grants.empty());
    EXPECT_EQ(grants.back(), Grant("GO", 9)) << "the last step rolls the store box itself";
}

// "Split" gives three cards of a rarity that is never certain (99 %): the Free TV roll keeps
// picking until it has three distinct cards, the store's roll takes one card and tops it up.
TEST_F(FreeTVRewardManagerTest, ALaddersBoxStepsRollTheFreeTVWayAndTheLastOneTheBoxsOwnWay) {
    // Starts from the fixture's box configuration and adds one box, so the other boxes keep their
    // definitions.
    Json boxes = ManagerBoxConfig();
    boxes["DefaultBoxConfigList"].push_back(
        {{"Id", "Split"},
         {"Name", "Split"},
         {"BoxType", "Default"},
         {"Rarity", "Common"},
         {"VCType", "GM"},
         {"Price", 10},
         {"PrizeDropRateConfigList",
          Json::array({{{"CurrencyRewards", Json::array()},
                        {"CardRewards",
                         {{"TotalCardCount", 3},
                          {"UniqueCardCount", 3},
                          {"DropRates", Json::array({{{"Rarity", "Common"}, {"Percentage", 99}}})}}}}})}});
    std::map<std::string, std::string> table{{"BoxConfig_v4", boxes.dump()}};
    Backend::PlayFabTitleDataStore::Save(&table);
    // The box configuration has to be loaded again after saving, otherwise the steps would find no
    // box named "Split".
    App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->Load();
    Backend({{"BoxRewardsData", {{"RepeatableBoxRewards", Json::array({{{"Id", "Twice"}}})}}}});
    Begin();
    // Adds up the owned count of every configured card, so the check at the end does not depend on
    // which cards the rolls picked.
    const int owned = [this] {
        int total = 0;
        for (const auto& config : cards->CardConfigDataList()) total += Owned(config->Id);
        return total;
    }();
    // The two steps differ only in Count and Completed: with 2 the ladder of two adverts is done.
    for (int count : {1, 2}) {
        AnswerData({{"Id", "Twice"}, {"Count", count}, {"Completed", count == 2}, {"Type", "Repeatable"}});
        freeTv->GiveFreeTVBoxRewardRequest("Twice", "Repeatable");
        Run(0.5);
    }
    // Both steps must have raised a box event before their card lists are read by index.
    ASSERT_EQ(boxCards.size(), 2u);
    ASSERT_EQ(boxCards[0].size(), 3u) << "the first step: the Free TV roll";
    for (const Data::CardData& card : boxCards[0]) EXPECT_EQ(card.Count, 1);
    // Three cards have three pairs, and comparing each of them shows that no card came twice.
    EXPECT_NE(boxCards[0][0].CardId, boxCards[0][1].CardId);
    EXPECT_NE(boxCards[0][1].CardId, boxCards[0][2].CardId);
    EXPECT_NE(boxCards[0][0].CardId, boxCards[0][2].CardId);
    ASSERT_EQ(boxCards[1].size(), 1u) << "the last step: the box's standard roll";
    // The standard roll drew a single card, and its count is raised to the box's total of 3.
    EXPECT_EQ(boxCards[1][0].Count, 3);
    int now = 0;
    for (const auto& config : cards->CardConfigDataList()) now += Owned(config->Id);
    // Each step gives three cards whichever way they are rolled, so 3 + 3 = 6 more are owned.
    EXPECT_EQ(now, owned + 6);
    EXPECT_TRUE(State().GetRepeatableBoxRewardData()->front().Completed);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
