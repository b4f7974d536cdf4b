/*
 * Runs SeasonPassManager against scripted backend replies and checks the events it raises, the
 * functions it calls, the grants it sends and the record it keeps. A test scripts replies first,
 * then makes a request and lets Run deliver them. A claim takes two steps: its reply is merged
 * into the record, then the rewards are handed over, with a grant if there is currency to send.
 * The fixture logs events as strings in one list, so comparing the whole list also catches
 * unexpected, repeated or misordered events.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/application/SeasonPassPopupData.h"
#include "passes/application/data/SeasonPassConfigDataRepository.h"
#include "passes/application/data/SeasonPassDataRepository.h"
#include "platform/json/Json.h"
#include "platform/time/Clock.h"
#include "ui/popups/CapturePopup.h"

// The season pass manager against scripted season functions: merges, the skip price, one
// claim at a time, the hand-over of a track's rewards through the reward manager's grant, the
// premium offer rule and the season clock.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::SeasonPassCardRewardPopupData;
using Application::Managers::SeasonPassManager;
using Application::Managers::SeasonPassPopupData;
using Data::SeasonPassState;
using Data::SeasonPassTierRewardState;
using Platform::Json;

// Compared as whole strings with the called function names in Calls, so they must match what the
// manager sends exactly.
constexpr const char* INIT = "SeasonPass_InitPlayerData_v4";
constexpr const char* SKIP = "SeasonPass_PurchaseTier_v4";
constexpr const char* CLAIM = "SeasonPass_ClaimTierReward_v4";

// Keys in extra are merged last and replace those set here; the default empty object adds nothing.
Json Reward(int id, const char* type, int amount, Json extra = Json::object()) {
    Json reward = {{"Id", id}, {"Type", type}, {"Amount", amount}};
    reward.update(extra);
    return reward;
}

// Season 7 ends an hour after the fixture's clock (2026-01-01T12:00Z) with an hour of
// claim-only time. Tier 1 (100 XP): free 50 coins, premium 10 gems and 500 coins; tier 2
// (100): free three common cards; tier 3 (200): free the store box, premium two coin
// rewards of 20 and 30; tier 4 (200): free 0 coins.
std::string SeasonTitleData() {
    auto tier = [](int id, int xp, Json free, Json premium) {
        return Json{
            {"Id", id}, {"TierRequiredXp", xp}, {"FreeRewardList", free}, {"PremiumRewardList", premium}};
    };
    Json tiers =
        Json::array({tier(1, 100, Json::array({Reward(1, "GO", 50)}),
                          Json::array({Reward(1, "GM", 10), Reward(2, "GO", 500)})),
                     tier(2, 100, Json::array({Reward(1, "Card", 3, {{"Rarity", "Common"}})}), Json::array()),
                     tier(3, 200, Json::array({Reward(1, "Box", 1, {{"BoxId", "StoreBox"}})}),
                          Json::array({Reward(1, "GO", 20), Reward(2, "GO", 30)})),
                     tier(4, 200, Json::array({Reward(1, "GO", 0)}), Json::array())});
    // The season's end is one jump of 3600 s from the fixture's clock, and the end of its
    // claim-only time is a second jump of the same length.
    Json season = {{"Id", 7},
                   {"Name", "Season 7"},
                   {"StartDate", "2025-12-01T00:00:00Z"},
                   {"EndDate", "2026-01-01T13:00:00Z"},
                   {"Value", 10},
                   {"ExtraDuration", 3600},
                   {"TierDataList", tiers}};
    // The fixture's level 5 is above the unlock level of 3. At 0.25 gems per XP, tier 4 of
    // ServerRecord, with 20 of 200 XP, costs 180 × 0.25 = 45 gems to skip.
    return Json{{"SeasonPassUnlockLevel", 3},
                {"SeasonPassGemValueOfXp", 0.25},
                {"SeasonPassConfigList", Json::array({season})},
                {"SeasonPassPopupConfigData",
                 {{"PopupShowRewardClaimCountDataList",
                   Json::array({{{"PopupShowCount", 2}, {"RewardClaimCount", 3}},
                                {{"PopupShowCount", 1}, {"RewardClaimCount", 5}}})}}}}
        .dump();
}

// States travel as plain numbers: 2 marks a claimable track and 1, as AnswerClaim sets it, a
// claimed one.
Json ServerTier(int id, int xp, int free, int premium = 0) {
    return {{"Id", id}, {"Xp", xp}, {"FreeRewardState", free}, {"PremiumRewardState", premium}};
}

// Tiers 1 to 3 complete and claimable, tier 4 at 20 XP.
Json ServerRecord(bool premium = false) {
    return {
        {"Id", 7},
        {"IsPremium", premium},
        {"TierUserDataList", Json::array({ServerTier(1, 100, 2, premium ? 2 : 0), ServerTier(2, 100, 2),
                                          ServerTier(3, 200, 2, premium ? 2 : 0), ServerTier(4, 20, 3)})}};
}

using CaptureCardRewardPopup = CapturePopup<SeasonPassCardRewardPopupData>;

// The box manager's fixture (reward, card, box and popup managers on the local backend; the
// store box rolls 9 coins) with a level manager at level 5, the season above and the season
// pass manager begun once its init reply is scripted. The local backend serves the grants.
class SeasonPassManagerTest : public BoxManagerTest {
protected:
    void SetUp() override {
        std::map<std::string, std::string> table{{"SeasonPassConfig_v4", SeasonTitleData()}};
        // Saved ahead of the base SetUp, so the season is in the title data store before anything
        // started there can read it.
        Backend::PlayFabTitleDataStore::Save(&table);
        BoxManagerTest::SetUp();
        Add<App::AppManagerSlot::Level>();
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = 5;
        BoxManagerTest::Start();
        Platform::SceneObject& container = *errorPopup->Object().Parent();
        cardPopup =
            AddCapture<CaptureCardRewardPopup>(container, SeasonPassManager::SEASON_PASS_CARD_REWARD_POPUP);
        // Comes after AddCapture, so the card popup is already a child of the container when the
        // popup manager is initialised with it.
        auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
        popups->SetContainer({&container.GetTransform()});
        popups->Init();
    }

    template <typename T>
    T* AddCapture(Platform::SceneObject& container, const char* name) {
        Platform::SceneObject* object = container.CreateChild(name);
        // Inactive before the popup behaviour is added, so the popup starts out hidden.
        object->SetActive(false);
        auto* popup = object->AddBehaviour<T>();
        popup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        return popup;
    }

    // The manager begun, its init answered with `record` (or the given envelope).
    SeasonPassManager& StartSeason(const Json& record = ServerRecord(), bool didReset = false) {
        // Scripted before the manager is added, because adding it sends the init request without
        // any call from the test.
        AnswerData({{"SeasonPassUserData", record}, {"DidReset", didReset}});
        season = Add<App::AppManagerSlot::SeasonPass>();
        // Listening starts after the request has gone out but before Run delivers the reply, so
        // the events of the first merge are still caught.
        ListenToSeason();
        Run(0.3);
        return *season;
    }

    void ListenToSeason() {
        // The inner lambda copies the fixture pointer and the text pointer, so it stays valid
        // after this function returns; the texts are string literals.
        auto plain = [this](const char* what) {
            return [this, what](Core::KEventSender, const Core::KEventArgs&) { events.push_back(what); };
        };
        season->OnSeasonPassTierSkipSucceededEvent.Add([this](Core::KEventSender, const auto& e) {
            events.push_back("skipped " + std::to_string(e.TierId));
        });
        season->OnSeasonPassTierSkipFailedEvent.Add(plain("skip failed"));
        season->OnSeasonPassTierRewardClaimSucceededEvent.Add([this](Core::KEventSender, const auto& e) {
            events.push_back("claimed " + std::to_string(e.TierId) + (e.IsPremium ? " premium" : " free"));
        });
        season->OnSeasonPassTierRewardClaimFailedEvent.Add(plain("claim failed"));
        season->OnSeasonPassMenuOverlayRequestedEvent.Add(plain("overlay"));
        season->OnSeasonPassDataUpdatedEvent.Add(plain("updated"));
        season->OnSeasonPassDataResetEvent.Add(plain("reset"));
        season->OnSeasonPassResetRequestedEvent.Add(plain("reset requested"));
        season->OnSeasonPassStateUpdatedEvent.Add(plain("state updated"));
    }

    // Counts over the whole test, including the init call of StartSeason, so a test that starts a
    // season begins with one INIT call.
    int Calls(const std::string& name) const {
        int count = 0;
        for (const std::string& each : FunctionsCalled()) count += each == name ? 1 : 0;
        return count;
    }

    // The claim reply of a tier's track, the record after it carrying that track Claimed.
    void AnswerClaim(int tierId, bool premium) {
        // The premium flag also makes the record a premium one, so the merge that follows a
        // premium claim does not take the pass away again. A tier id not in the list leaves the
        // record as it was.
        Json record = ServerRecord(premium);
        for (Json& tier : record["TierUserDataList"])
            if (tier["Id"] == tierId) tier[premium ? "PremiumRewardState" : "FreeRewardState"] = 1;
        AnswerData({{"SeasonPassUserData", record},
                    {"DidReset", false},
                    {"TierId", tierId},
                    {"IsPremium", premium}});
    }

    // Needs a season started first, since the pointer is null until then. The reference is to the
    // manager's live record, so a test's writes are seen by its next call.
    Data::SeasonPassUserData& Record() { return *season->SeasonPassUserData(); }
    // The live configuration, which lets a test change a price after the manager has started.
    Data::SeasonPassConfigDataRepositoryCollection& Config() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::SeasonPassConfig>()
                    ->DataCollection();
    }
    // One currency line as it stands in a grant. Tests compare whole grants, so both the amounts
    // and the order of the lines count.
    static Json Line(const char* code, int amount) { return {{"VirtualCurrency", code}, {"Amount", amount}}; }

    SeasonPassManager* season = nullptr;
    CaptureCardRewardPopup* cardPopup = nullptr;
    // Filled by ListenToSeason; tests clear it after the start to drop the "updated" of the init
    // reply.
    std::vector<std::string> events;
};

TEST_F(SeasonPassManagerTest, TheInitReplyIsMergedAndLinksTheTiers) {
    StartSeason();
    EXPECT_EQ(Calls(INIT), 1);
    EXPECT_TRUE(season->IsSeasonPassInitialized);
    EXPECT_EQ(events, (std::vector<std::string>{"updated"}));
    EXPECT_EQ(Record().State, SeasonPassState::Active);
    ASSERT_NE(season->GetCurrentTierUserData(), nullptr);
    // Tiers 1 to 3 are complete, so the first one still short of its XP is tier 4, at 20 of 200.
    EXPECT_EQ(season->GetCurrentTierUserData()->Id, 4);
    EXPECT_TRUE(season->SeasonPassFreeHasClaimableReward());
    // Tier 2 has no premium reward: never claimable; tier 4 is not complete.
    EXPECT_FALSE(season->IsSeasonPassRewardClaimable(2, false));
    EXPECT_FALSE(season->IsSeasonPassRewardClaimable(4, true));
    // The flag here is true for the free track, the reverse of ClaimTierReward. This asks about
    // tier 1's premium track, which counts as claimable although the record is not a premium one.
    EXPECT_TRUE(season->IsSeasonPassRewardClaimable(1, false));
    EXPECT_FALSE(season->SeasonPassHasClaimableReward() && !season->SeasonPassFreeHasClaimableReward());
    // Rewards are found by id in the track's list, as their own kind.
    EXPECT_NE(season->GetRewardData<Data::SeasonPassTierGemRewardConfigData>(1, false, 1), nullptr);
    EXPECT_EQ(season->GetRewardData<Data::SeasonPassTierGemRewardConfigData>(1, true, 1), nullptr);
    EXPECT_NE(season->GetRewardData<Data::SeasonPassTierGoldRewardConfigData>(1, true, 1), nullptr);
    // Tier 1's premium list holds ids 1 and 2, so an unknown id gives null as well.
    EXPECT_EQ(season->GetRewardData<Data::SeasonPassTierGoldRewardConfigData>(1, false, 3), nullptr);
}

struct SkipCase {
    const char* name;
    float gemValue;
    int missingXp;
    int cost;
};

class SeasonPassSkipCostTest : public SeasonPassManagerTest,
                               public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SeasonPassSkipCostTest, TheSkipCostsTheMissingXpTimesTheGemValueRoundedUp) {
    StartSeason();
    Config().SeasonPassGemValueOfXp = GetParam().gemValue;
    Data::SeasonPassTierUserData* tier = season->GetCurrentTierUserData();
    ASSERT_EQ(tier->Id, 4);
    // The pointer leads into the live record. Tier 4 needs 200 XP, so 148 missing means 52 earned,
    // and the cost follows the new value without another merge.
    tier->Xp = 200 - GetParam().missingXp;
    EXPECT_EQ(season->GetCurrentTierSkipCost(), GetParam().cost);
}

// 149 × 0.25 = 37.25 rounds up to 38, while 148 and 152 give whole numbers and stay at 37 and 38.
// The 16 depends on precision: 0.1f × 150 is slightly over 15, but a product rounded to float
// would be exactly 15 and cost one gem less.
INSTANTIATE_TEST_SUITE_P(Cases, SeasonPassSkipCostTest,
                         ::testing::Values(SkipCase{"Quarter148", 0.25f, 148, 37},
                                           SkipCase{"Quarter149", 0.25f, 149, 38},
                                           SkipCase{"Quarter152", 0.25f, 152, 38},
                                           // 0.1f is a little above a tenth.
                                           SkipCase{"Tenth150", 0.1f, 150, 16},
                                           SkipCase{"Free", 0.0f, 150, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonPassManagerTest, WithEveryTierCompleteTheLastIsCurrentAndCannotBeSkipped) {
    Json record = ServerRecord();
    // 250 is past the 200 needed. The plain formula would give (200 - 250) × 0.25 = -12.5, so the
    // expected 0 also shows that a surplus never turns into a negative price.
    record["TierUserDataList"][3]["Xp"] = 250;
    StartSeason(record);
    ASSERT_NE(season->GetCurrentTierUserData(), nullptr);
    EXPECT_EQ(season->GetCurrentTierUserData()->Id, 4);
    EXPECT_EQ(season->GetCurrentTierSkipCost(), 0);
    EXPECT_FALSE(season->AllowSkipTier());
    EXPECT_TRUE(season->IsSeasonPassFullyCompleted());
}

TEST_F(SeasonPassManagerTest, ASkipTakesTheRepliedGemsAndReportsTheTier) {
    StartSeason();
    events.clear();
    Json record = ServerRecord();
    record["TierUserDataList"][3]["Xp"] = 200;
    // RemainingGem is the balance after the purchase. The manager takes it over as it stands, so
    // the test expects 3 whatever the fixture held before.
    AnswerData({{"SeasonPassUserData", record}, {"DidReset", false}, {"TierId", 4}, {"RemainingGem", 3}});
    season->RequestCommand_SeasonPassAction_PurchaseSeasonPassTier();
    Run(0.3);
    EXPECT_EQ(Calls(SKIP), 1);
    EXPECT_EQ(currency->Gem().Value, 3);
    // The merge comes before the success event, so a listener to "skipped" already reads the new
    // XP.
    EXPECT_EQ(events, (std::vector<std::string>{"overlay", "updated", "skipped 4"}));
    EXPECT_TRUE(season->IsSeasonPassFullyCompleted());
}

TEST_F(SeasonPassManagerTest, FailRepliesRaiseOnlyFailureEventsAndOnlyTheInitShowsTheErrorPopup) {
    // The failure must be queued before the manager is added, as its init request takes the next
    // scripted reply.
    AnswerNext("Fail", 500, Json());
    season = Add<App::AppManagerSlot::SeasonPass>();
    ListenToSeason();
    Run(0.3);
    EXPECT_TRUE(errorPopup->Visible());
    EXPECT_FALSE(season->IsSeasonPassInitialized);
    EXPECT_TRUE(events.empty());
    // Skips and claims wait for the first merge: refused without any event.
    season->RequestCommand_SeasonPassAction_PurchaseSeasonPassTier();
    season->RequestCommand_SeasonPassAction_ClaimTierReward(1, false);
    Run(0.3);
    EXPECT_EQ(Calls(SKIP) + Calls(CLAIM), 0);
    EXPECT_TRUE(events.empty());

    // Clears the init's error popup, so that the check at the end can show that neither the skip
    // nor the claim brought it back.
    App::AppManagerContainer::Find<App::AppManagerSlot::Popup>()->HideAll();
    AnswerData({{"SeasonPassUserData", ServerRecord()}, {"DidReset", false}});
    // A failed init can be asked for again by hand, and its merge is what opens the way for skips
    // and claims.
    season->RequestCommand_SeasonPassAction_InitPlayerSeasonPassData();
    Run(0.3);
    events.clear();
    AnswerNext("Fail", 402, Json());
    season->RequestCommand_SeasonPassAction_PurchaseSeasonPassTier();
    Run(0.3);
    AnswerNext("Fail", 409, Json());
    season->RequestCommand_SeasonPassAction_ClaimTierReward(1, false);
    Run(0.3);
    // The overlay is requested as the call goes out, before the outcome is known, so it comes
    // ahead of a failure as well.
    EXPECT_EQ(events, (std::vector<std::string>{"overlay", "skip failed", "overlay", "claim failed"}));
    EXPECT_FALSE(errorPopup->Visible());
    EXPECT_TRUE(GrantsSent().empty());
}

TEST_F(SeasonPassManagerTest, ASecondClaimWhileOneIsInFlightIsRefusedSilently) {
    StartSeason();
    events.clear();
    AnswerClaim(1, false);
    season->RequestCommand_SeasonPassAction_ClaimTierReward(1, false);
    // Run has not been called yet, so the first claim's reply is still on its way. The second adds
    // neither an overlay nor a failure event, and tier 2 is not queued for later.
    season->RequestCommand_SeasonPassAction_ClaimTierReward(2, false);
    EXPECT_EQ(events, (std::vector<std::string>{"overlay"}));
    Run(0.5);
    EXPECT_EQ(Calls(CLAIM), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"overlay", "updated", "claimed 1 free"}));
    // Once handed over, the next claim goes out.
    AnswerClaim(4, false);
    season->RequestCommand_SeasonPassAction_ClaimTierReward(4, false);
    Run(0.3);
    // One claim before and one now: the refused request for tier 2 never reached the backend.
    EXPECT_EQ(Calls(CLAIM), 2);
}

TEST_F(SeasonPassManagerTest, APremiumTrackOfGemsAndCoinsSendsOneGrantOfBoth) {
    StartSeason(ServerRecord(true));
    events.clear();
    AnswerClaim(1, true);
    season->RequestCommand_SeasonPassAction_ClaimTierReward(1, true);
    Run(0.5);
    ASSERT_EQ(GrantsSent().size(), 1u);
    // Both rewards share one grant, with lines in the order of the tier's list; two separate
    // grants would fail the size check above.
    EXPECT_EQ(GrantsSent()[0], (Json{{"VirtualCurrencies", Json::array({Line("GM", 10), Line("GO", 500)})}}));
    EXPECT_EQ(events, (std::vector<std::string>{"overlay", "updated", "claimed 1 premium"}));
    EXPECT_EQ(Record().TierUserDataList[0].PremiumRewardUserData.State, SeasonPassTierRewardState::Claimed);
    int logged = 0;
    for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
        logged += event.name == "SeasonPass_Reward_Claimed" ? 1 : 0;
    // One entry for the claim, not one for each of the track's two rewards.
    EXPECT_EQ(logged, 1);

    // Two coin rewards of one track go out as one line of their sum.
    AnswerClaim(3, true);
    season->RequestCommand_SeasonPassAction_ClaimTierReward(3, true);
    Run(0.5);
    ASSERT_EQ(GrantsSent().size(), 2u);
    // The rewards of 20 and 30 share a currency code, so they are added up to 50 before the grant
    // is built.
    EXPECT_EQ(GrantsSent()[1], (Json{{"VirtualCurrencies", Json::array({Line("GO", 50)})}}));
}

TEST_F(SeasonPassManagerTest, ACardOnlyTrackSendsNoGrantYetShowsItsCards) {
    StartSeason();
    events.clear();
    // Sums the counts of all stacks, because a drawn card may raise a stack the player already
    // has. The difference of 3 then holds whichever cards are rolled.
    int before = 0;
    for (const Data::CardData& stack : cards->PlayerCardDataList()) before += stack.Count;
    AnswerClaim(2, false);
    season->RequestCommand_SeasonPassAction_ClaimTierReward(2, false);
    Run(0.5);
    EXPECT_TRUE(GrantsSent().empty());
    ASSERT_NE(cardPopup->shown, nullptr);
    EXPECT_EQ(cardPopup->shown->CardRarity, Common::CardRarity::Common);
    int drawn = 0;
    for (const Data::CardData& card : cardPopup->shown->RewardedCardList) drawn += card.Count;
    EXPECT_EQ(drawn, 3);
    int after = 0;
    for (const Data::CardData& stack : cards->PlayerCardDataList()) after += stack.Count;
    EXPECT_EQ(after - before, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"overlay", "updated", "claimed 2 free"}));
    // Cards are held by the manager until they have been shown, so nothing may be left waiting
    // here.
    EXPECT_FALSE(season->HasCardOrBoxReward());
}

TEST_F(SeasonPassManagerTest, ABoxRewardRollsOnTheDeviceAndItsCoinsGoIntoTheGrant) {
    StartSeason();
    events.clear();
    AnswerClaim(3, false);
    season->RequestCommand_SeasonPassAction_ClaimTierReward(3, false);
    Run(0.5);
    ASSERT_EQ(GrantsSent().size(), 1u);
    // The grant names no box: the box is opened first and the 9 coins it rolled are sent as an
    // ordinary currency line.
    EXPECT_EQ(GrantsSent()[0], (Json{{"VirtualCurrencies", Json::array({Line("GO", 9)})}}));
    ASSERT_FALSE(rewardPopup->shown.empty());
    EXPECT_EQ(rewardPopup->shown.back()->BoxRewardPopupDataContent.at(0).BoxId, "StoreBox");
    EXPECT_EQ(events.back(), "claimed 3 free");
}

TEST_F(SeasonPassManagerTest, AFailedGrantFailsTheClaimAndTheBoxWaitsForTheNextHandOver) {
    StartSeason();
    events.clear();
    AnswerClaim(3, false);
    // Replies are used in the order they are scripted: the claim takes the one from AnswerClaim
    // and the grant that follows takes this failure.
    AnswerNext("Fail", 400, Json());  // the grant
    season->RequestCommand_SeasonPassAction_ClaimTierReward(3, false);
    Run(0.5);
    EXPECT_EQ(GrantsSent().size(), 1u);
    // "updated" still comes first, because the claim itself was accepted and merged before the
    // grant failed.
    EXPECT_EQ(events, (std::vector<std::string>{"overlay", "updated", "claim failed"}));
    EXPECT_TRUE(rewardPopup->shown.empty());
    EXPECT_TRUE(season->HasCardOrBoxReward());
    // The track stays as the backend answered: Claimed.
    EXPECT_EQ(season->GetSeasonPassTierUserData(3)->FreeRewardUserData.State, SeasonPassTierRewardState::Claimed);

    // Closing the popups sets off the next hand-over. It finishes inside this call, as the checks
    // below follow without a Run.
    App::AppManagerContainer::Find<App::AppManagerSlot::Popup>()->HideAll();
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    EXPECT_FALSE(season->HasCardOrBoxReward());
    // By now the failed claim is over, so the box goes out without its tier: the event carries
    // tier 0 and the free track instead of tier 3.
    EXPECT_EQ(events.back(), "claimed 0 free");
}

TEST_F(SeasonPassManagerTest, ATrackWhoseLinesAreAllBelowOneSendsNoGrantAndStillEndsTheClaim) {
    Json record = ServerRecord();
    // Completes tier 4, whose free reward is 0 coins. That amount gives no grant line, and with no
    // lines there is no grant whose reply could end the claim, so the hand-over has to end it
    // itself.
    record["TierUserDataList"][3]["Xp"] = 200;
    StartSeason(record);
    events.clear();
    AnswerClaim(4, false);
    season->RequestCommand_SeasonPassAction_ClaimTierReward(4, false);
    Run(0.5);
    EXPECT_TRUE(GrantsSent().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"overlay", "updated", "claimed 4 free"}));
}

TEST_F(SeasonPassManagerTest, AClaimRepliedWithAResetCountsAsFailed) {
    StartSeason();
    events.clear();
    AnswerData(
        {{"SeasonPassUserData", ServerRecord()}, {"DidReset", true}, {"TierId", 1}, {"IsPremium", false}});
    season->RequestCommand_SeasonPassAction_ClaimTierReward(1, false);
    Run(0.5);
    // A reset raises "reset" in place of "updated". Tier 1 of the new record is not the track that
    // was asked for, so nothing is granted.
    EXPECT_EQ(events, (std::vector<std::string>{"overlay", "reset", "claim failed"}));
    EXPECT_TRUE(GrantsSent().empty());
}

struct OfferCase {
    int claimedFreeTracks;
    bool offered;
};

class SeasonPassOfferTest : public SeasonPassManagerTest, public ::testing::WithParamInterface<OfferCase> {};

// Pairs (2 × 3) then (1 × 5): the offer shows at 3, 6 and 11 claimed free tracks only.
TEST_P(SeasonPassOfferTest, ThePremiumOfferShowsAtTheRunningSumsOfTheClaimCounts) {
    StartSeason();
    // Replaces the tiers with 14, more than the four configured, so that counts past the last sum
    // of 11 can be tried too.
    Record().TierUserDataList.clear();
    for (int id = 1; id <= 14; ++id) {
        // The reference is used only within this pass, since the next emplace_back may move the
        // list.
        Data::SeasonPassTierUserData& tier = Record().TierUserDataList.emplace_back();
        tier.Id = id;
        if (id <= GetParam().claimedFreeTracks)
            tier.FreeRewardUserData.State = SeasonPassTierRewardState::Claimed;
    }
    EXPECT_EQ(season->AllowShowSeasonPassPopup(), GetParam().offered);
    Record().IsPremium = true;
    EXPECT_FALSE(season->AllowShowSeasonPassPopup());
    // Put back before the state changes, so that each condition is tried alone. The two checks
    // tell most at 3, 6 and 11, where the offer would otherwise show.
    Record().IsPremium = false;
    Record().State = SeasonPassState::ExtraDuration;
    EXPECT_FALSE(season->AllowShowSeasonPassPopup());
}

INSTANTIATE_TEST_SUITE_P(Cases, SeasonPassOfferTest,
                         ::testing::Values(OfferCase{0, false}, OfferCase{2, false}, OfferCase{3, true},
                                           OfferCase{4, false}, OfferCase{5, false}, OfferCase{6, true},
                                           OfferCase{7, false}, OfferCase{9, false}, OfferCase{10, false},
                                           OfferCase{11, true}, OfferCase{12, false}, OfferCase{14, false}));

TEST_F(SeasonPassManagerTest, TheClockRaisesTheClaimOnlyTimeOnceThenAsksForANewSeasonOnce) {
    StartSeason();
    events.clear();
    Platform::Clock::Jump(3600.0);  // EndDate
    // Long enough for the clock to be looked at again after the change, so a state event raised on
    // each look would appear twice.
    Run(2.5);
    EXPECT_EQ(events, (std::vector<std::string>{"state updated"}));
    EXPECT_EQ(Record().State, SeasonPassState::ExtraDuration);
    // Entering the claim-only time is worked out on the device; no new record is asked for.
    EXPECT_EQ(Calls(INIT), 1);

    // The reply names season 7 again, which has run out by the clock, so the condition for asking
    // still holds after the merge. The last Run checks that no further request follows.
    Json next = {{"Id", 7}, {"IsPremium", false}, {"TierUserDataList", Json::array()}};
    AnswerData({{"SeasonPassUserData", next}, {"DidReset", true}});
    Platform::Clock::Jump(3600.0);  // EndDate + ExtraDuration
    Run(2.5);
    EXPECT_EQ(events, (std::vector<std::string>{"state updated", "reset requested", "reset"}));
    EXPECT_EQ(Calls(INIT), 2);
    EXPECT_TRUE(season->IsSeasonPassInitialized);
    Run(2.5);
    EXPECT_EQ(Calls(INIT), 2);
}

TEST_F(SeasonPassManagerTest, ARecordFromTheMatchEndIsMergedAndAResetIsReported) {
    StartSeason();
    events.clear();
    Contracts::SeasonPassPlayerData data;
    // The id matches the configured season, and the list carries one tier where the first record
    // had four; the merge replaces the list and does not add to it.
    data.Id = 7;
    data.TierUserDataList = {{1, 40, SeasonPassTierRewardState::Active, SeasonPassTierRewardState::Locked}};
    season->InjectSeasonPassUserData(&data, true);
    season->InjectSeasonPassUserData(nullptr, false);
    // The two calls together raise one reset and one update, and the null record leaves the tier
    // merged by the first call in place.
    EXPECT_EQ(events, (std::vector<std::string>{"reset", "updated"}));
    ASSERT_EQ(Record().TierUserDataList.size(), 1u);
    EXPECT_EQ(Record().TierUserDataList[0].Xp, 40);

    season->SeasonPassTierRewardAnimationPlayed(1, true);
    // Tier 9 is not in the record, so the call must change nothing. In both calls true stands for
    // the free track, which is why the premium flag stays false.
    season->SeasonPassTierRewardAnimationPlayed(9, true);
    EXPECT_TRUE(Record().TierUserDataList[0].FreeRewardUserData.IsUnlockAnimationPlayed);
    EXPECT_FALSE(Record().TierUserDataList[0].PremiumRewardUserData.IsUnlockAnimationPlayed);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
