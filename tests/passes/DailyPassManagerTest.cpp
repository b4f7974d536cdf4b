#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "passes/application/DailyPassManager.h"
#include "passes/data/DailyPassDataTestSupport.h"
#include "platform/json/Json.h"
#include "platform/time/Clock.h"

// The daily pass manager: cycles from the register day on the local clock, windows and
// states, match progress carried from tier to tier, and claims paid through the reward
// manager's grant on the local backend, acting only on the claim's own grant.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::DailyPassManager;
using Data::DailyPassState;
using Data::DailyPassType;
using Data::Testing::DailyPass;
using Data::Testing::DailyPassTitleData;
using Platform::DateTime;
using Platform::Json;

constexpr double DAY = 86400.0;

Json Line(const char* code, int amount) {
    return {{"VirtualCurrency", code}, {"Amount", amount}};
}

// A default box rolling `cards` copies of one Rare card (the only one a level-2 player can
// win) and nothing else.
Json CardBox(const std::string& id, int cards) {
    return {{"Id", id},
            {"Name", id},
            {"BoxType", "Default"},
            {"Rarity", "Rare"},
            {"VCType", "GM"},
            {"Price", 10},
            {"PrizeDropRateConfigList",
             Json::array({{{"CurrencyRewards", Json::array()},
                           {"CardRewards",
                            {{"TotalCardCount", cards},
                             {"UniqueCardCount", 1},
                             {"DropRates", Json::array({{{"Rarity", "Rare"}, {"Percentage", 100}}})}}}}})}};
}

// The box manager's fixture (reward, card, box and popup managers on the local backend) on
// UTC+01:00, with the level and stats managers; the daily pass manager is begun by Begin over
// the passes and register day a test gives.
class DailyPassManagerTest : public BoxManagerTest {
protected:
    void SetUp() override {
        Platform::Clock::SetLocalOffsetMinutes(60);
        BoxManagerTest::SetUp();
        Json boxes = ManagerBoxConfig();
        boxes["DefaultBoxConfigList"].push_back(CardBox("TwoCards", 2));
        boxes["DefaultBoxConfigList"].push_back(CardBox("ThreeCards", 3));
        title.Set("BoxConfig_v4", boxes);
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->Load();
        Start();
        Add<App::AppManagerSlot::Level>();
        Add<App::AppManagerSlot::Stats>();
        SetLevel(2);
    }

    // The passes' title data loaded again, the register day `registeredDaysAgo` days before
    // now at that local hour, then the manager begun.
    void Begin(const Json& passes, double registeredDaysAgo, int localHour, int extraClaimTime = 3600) {
        std::map<std::string, std::string> table{
            {"DailyPassConfig_v4", DailyPassTitleData(passes, extraClaimTime)}};
        Backend::PlayFabTitleDataStore::Save(&table);
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::DailyPassConfig>()->Load();
        Repositories().Get<App::RepositorySlot::DailyPass>()->Load();
        Repositories().Get<App::RepositorySlot::DailyPassAnimation>()->Load();
        const DateTime now = DateTime::Now();
        const DateTime local = now.Date().AddHours(localHour).AddDays(-registeredDaysAgo);
        Repositories().Get<App::RepositorySlot::Stats>()->DataCollection()->StatsData.CareerData.RegisterDay =
            local.AddMinutes(-60).WithKind(Platform::DateTimeKind::Utc);
        passes_ = Add<App::AppManagerSlot::DailyPass>();
        auto note = [this](const char* what) {
            return [this, what](Core::KEventSender, const Core::KEventArgs&) { events.push_back(what); };
        };
        passes_->OnDailyPassUpdatedEvent.Add(note("updated"));
        passes_->OnDailyPassProgressUpdatedEvent.Add(note("progress"));
        passes_->OnTierRewardClaimSucceededEvent.Add(note("claimed"));
        passes_->OnTierRewardClaimFailedEvent.Add(note("claim failed"));
        passes_->OnDailyPassOverlayRequestedEvent.Add(note("overlay"));
    }

    static App::RepositoryContainer& Repositories() { return App::RepositoryContainer::Instance(); }
    void SetLevel(int level) {
        Repositories().Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = level;
    }
    Data::DailyPassUserData& Record(DailyPassType type) { return *passes_->GetDailyPassUserData(type); }
    // Tiers' (value, completed, claimed) set directly.
    void SetTiers(DailyPassType type, const std::vector<Data::DailyPassTierUserData>& tiers) {
        Record(type).TierUserDataList = tiers;
    }
    std::vector<bool> Claimed(DailyPassType type) {
        std::vector<bool> claimed;
        for (const auto& tier : Record(type).TierUserDataList) claimed.push_back(tier.IsRewardClaimed);
        return claimed;
    }

    DailyPassManager* passes_ = nullptr;
    std::vector<std::string> events;
};

TEST_F(DailyPassManagerTest, CyclesCountFromTheRegisterDayOnTheLocalClockEachBoundaryInTheCycleBefore) {
    // Registered ten days ago at 09:00 local; now 13:00 local. A 3, I 4: cycle 1 covers days 0
    // to 7, cycle 2 days 7 to 14.
    Begin(Json::array({DailyPass("WorldTour", 3, 4, {3})}), 10, 9);
    const Data::DailyPassConfigData& config = *passes_->GetDailyPassConfigData(DailyPassType::WorldTour);
    EXPECT_EQ(passes_->CalculateId(config), 2);
    EXPECT_EQ(Record(DailyPassType::WorldTour).Id, 2);

    // Day 14 at 09:00 exactly: still 2; one millisecond later 3.
    Platform::Clock::Jump(4 * DAY - 4 * 3600);
    EXPECT_EQ(passes_->CalculateId(config), 2);
    Platform::Clock::Jump(0.001);
    EXPECT_EQ(passes_->CalculateId(config), 3);

    struct Case {
        double daysAgo;
        int id;
    };
    for (const Case& c : {Case{0, 1}, Case{6.9, 1}, Case{7.5, 2}, Case{70.5, 11}, Case{-1, 1}}) {
        Repositories().Get<App::RepositorySlot::Stats>()->DataCollection()->StatsData.CareerData.RegisterDay =
            DateTime::UtcNow().AddDays(-c.daysAgo);
        EXPECT_EQ(passes_->CalculateId(config), c.id) << c.daysAgo << " days ago";
    }
}

TEST_F(DailyPassManagerTest, ANewCycleFoundLateRunsItsWindowFromThatMoment) {
    // 13:00 local on the second day of cycle 2 (registered 8 days ago at 09:00 → day 8).
    Begin(Json::array({DailyPass("WorldTour", 3, 4, {3})}), 8, 9);
    const Data::DailyPassUserData& record = Record(DailyPassType::WorldTour);
    EXPECT_EQ(record.Id, 2);
    EXPECT_EQ(record.InitialDate, DateTime::Now());
    EXPECT_EQ(record.EndDate, DateTime::Now().AddDays(3));
    EXPECT_EQ(record.State, DailyPassState::Active);
    EXPECT_EQ(passes_->GetDailyPassAnimationData(DailyPassType::WorldTour)->Id, 2)
        << "replaced by the first Init";
}

TEST_F(DailyPassManagerTest, TheClockTickMovesTheStateOnAtEachBoundary) {
    Begin(Json::array({DailyPass("WorldTour", 3, 4, {3})}), 0, 13, 0);
    EXPECT_EQ(Record(DailyPassType::WorldTour).State, DailyPassState::Active);
    Run(2.0);
    EXPECT_TRUE(events.empty());
    // No claim-only time: the window's end goes straight to Inactive.
    Platform::Clock::Jump(3 * DAY);
    Run(1.5);
    EXPECT_EQ(Record(DailyPassType::WorldTour).State, DailyPassState::Inactive);
    EXPECT_EQ(events, std::vector<std::string>{"updated"});

    // With an hour of claim-only time the same window ends Claimable, then Inactive.
    Platform::Clock::Jump(-3 * DAY);
    App::ConfigRepositoryContainer::Instance()
        .Get<App::ConfigRepositorySlot::DailyPassConfig>()
        ->DataCollection()
        ->DailyPassExtraClaimTime = 3600;
    passes_->Init();
    EXPECT_EQ(Record(DailyPassType::WorldTour).State, DailyPassState::Active);
    events.clear();
    Platform::Clock::Jump(3 * DAY);
    Run(1.5);
    EXPECT_EQ(Record(DailyPassType::WorldTour).State, DailyPassState::Claimable);
    Platform::Clock::Jump(3600);
    Run(1.5);
    EXPECT_EQ(Record(DailyPassType::WorldTour).State, DailyPassState::Inactive);
    EXPECT_EQ(events, (std::vector<std::string>{"updated", "updated"}));
    // The pause ends with the cycle: a fresh record of cycle 2 whose window starts now.
    Platform::Clock::Jump(4 * DAY);
    Run(1.5);
    EXPECT_EQ(Record(DailyPassType::WorldTour).Id, 2);
    EXPECT_EQ(Record(DailyPassType::WorldTour).State, DailyPassState::Active);
}

TEST_F(DailyPassManagerTest, APassBelowItsUnlockLevelIsLockedAndALevelUpStartsIt) {
    Begin(Json::array({DailyPass("CasinoRoyale", 2, 2, {3}, 5)}), 0, 13);
    EXPECT_EQ(Record(DailyPassType::CasinoRoyale).State, DailyPassState::Locked);
    EXPECT_EQ(Record(DailyPassType::CasinoRoyale).InitialDate, DateTime::MinValue());
    EXPECT_TRUE(passes_->GetDailyPassActiveTypeList().empty());
    SetLevel(5);
    passes_->Init();
    EXPECT_EQ(Record(DailyPassType::CasinoRoyale).State, DailyPassState::Active);
}

TEST_F(DailyPassManagerTest, ProgressCarriesFromTierToTierAndStopsAtTheLast) {
    Begin(Json::array({DailyPass("WorldTour", 3, 4, {3, 3, 5}), DailyPass("CasinoRoyale", 3, 4, {3, 3, 5}),
                       DailyPass("GOAT", 3, 4, {1})}),
          0, 13);
    // 2 points in the first tier plus 6: the first two complete, 2 points in the third.
    SetTiers(DailyPassType::WorldTour, {{1, 2, false, false}, {2, 0, false, false}, {3, 0, false, false}});
    passes_->IncreaseDailyPassProgress(DailyPassType::WorldTour, 6);
    const auto& tiers = Record(DailyPassType::WorldTour).TierUserDataList;
    EXPECT_TRUE(tiers[0].IsCompleted && tiers[1].IsCompleted);
    EXPECT_EQ(tiers[0].Value, 3);
    EXPECT_EQ(tiers[2].Value, 2);
    EXPECT_FALSE(tiers[2].IsCompleted);
    EXPECT_EQ(passes_->CalculateTotalCurrentValue(DailyPassType::WorldTour), 8);
    EXPECT_EQ(passes_->CalculateTotalRequiredValue(DailyPassType::WorldTour, 2), 6);
    EXPECT_EQ(passes_->GetCurrentTierUserData(DailyPassType::WorldTour)->Id, 3);

    // A match: 1 to World Tour, the used cards (0 here) to Casino Royale, nothing to GOAT.
    events.clear();
    passes_->DistributeGameData(0);
    EXPECT_EQ(tiers[2].Value, 3);
    EXPECT_EQ(Record(DailyPassType::CasinoRoyale).TierUserDataList[0].Value, 0);
    EXPECT_EQ(Record(DailyPassType::GOAT).TierUserDataList[0].Value, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "progress", "progress"}));

    // Completing the last tier loses the surplus; later progress adds nothing and raises nothing.
    passes_->IncreaseDailyPassProgress(DailyPassType::WorldTour, 10);
    EXPECT_TRUE(tiers[2].IsCompleted);
    EXPECT_EQ(tiers[2].Value, 5);
    events.clear();
    passes_->IncreaseDailyPassProgress(DailyPassType::WorldTour, 4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(passes_->GetCurrentTierUserData(DailyPassType::WorldTour)->Id, 3)
        << "the last when all are done";
}

TEST_F(DailyPassManagerTest, TheSnapshotHoldsTheActivePassesCurrentTiers) {
    Begin(Json::array({DailyPass("WorldTour", 3, 4, {3, 3}), DailyPass("CasinoRoyale", 2, 2, {4}, 9)}), 0,
          13);
    passes_->CacheTierUserDataBeforeTheMatch();
    passes_->CacheTierConfigDataBeforeTheMatch();
    passes_->DistributeGameData(2);
    ASSERT_EQ(passes_->CachedBeforeTheMatchDailyPassTierUserDataList().size(), 1u);
    EXPECT_EQ(passes_->GetCachedTierUserData(DailyPassType::WorldTour)->DailyPassTierUserData.Value, 0);
    EXPECT_EQ(Record(DailyPassType::WorldTour).TierUserDataList[0].Value, 1);
    EXPECT_FALSE(passes_->GetCachedTierUserData(DailyPassType::CasinoRoyale).has_value())
        << "locked: no entry";
    EXPECT_NE(passes_->GetTierCachedConfigData(DailyPassType::WorldTour, 2), nullptr);
    passes_->ClearCacheTierUserDataBeforeTheMatch();
    passes_->ClearCacheTierConfigDataBeforeTheMatch();
    EXPECT_EQ(passes_->GetTierCachedConfigData(DailyPassType::WorldTour, 2), nullptr);
}

TEST_F(DailyPassManagerTest, ClaimAllTakesTheActivePassesCompletedTiersUpToTheFirstIncompleteOne) {
    Begin(Json::array({DailyPass("WorldTour", 3, 4, {1, 1, 1, 1}, 1, 10),
                       DailyPass("CasinoRoyale", 3, 4, {1}, 1, 7)}),
          0, 13);
    // Tier 1 claimed already, tier 2 to claim, tier 3 open, tier 4 completed after a config change.
    SetTiers(DailyPassType::WorldTour,
             {{1, 1, true, true}, {2, 1, true, false}, {3, 0, false, false}, {4, 1, true, false}});
    SetTiers(DailyPassType::CasinoRoyale, {{1, 1, true, false}});
    const int goldBefore = ServerBalance("GO");
    passes_->ClaimAvailableRewards();
    Run(1.0);
    const std::vector<Json> grants = GrantsSent();
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]["VirtualCurrencies"], Json::array({Line("GO", 17)}));
    EXPECT_EQ(ServerBalance("GO"), goldBefore + 17);
    EXPECT_EQ(Claimed(DailyPassType::WorldTour), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Claimed(DailyPassType::CasinoRoyale), std::vector<bool>{true});
    EXPECT_EQ(events, std::vector<std::string>{"claimed"}) << "no overlay for claim-all";

    // Nothing left: no grant goes out, and the claim ends as a success.
    passes_->ClaimAvailableRewards();
    EXPECT_EQ(GrantsSent().size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"claimed", "claimed"}));
}

TEST_F(DailyPassManagerTest, TwoBoxesWithTheSameCardAddItsCopiesOnceTheGrantSucceeds) {
    Json worldTour = DailyPass("WorldTour", 3, 4, {1, 1, 1});
    worldTour["TierDataList"][0]["RewardData"] = {{"Type", "Box"}, {"Amount", 1}, {"BoxId", "TwoCards"}};
    worldTour["TierDataList"][1]["RewardData"] = {{"Type", "Box"}, {"Amount", 1}, {"BoxId", "ThreeCards"}};
    worldTour["TierDataList"][2]["RewardData"] = {{"Type", "GM"}, {"Amount", 4}};
    Begin(Json::array({worldTour}), 0, 13);
    SetTiers(DailyPassType::WorldTour, {{1, 1, true, false}, {2, 1, true, false}, {3, 1, true, false}});
    const Common::CardId rare = static_cast<Common::CardId>(3);
    const int before = Owned(rare);

    // A failed grant gives nothing and leaves every tier claimable.
    AnswerNext("Fail", 500, Json::object());
    passes_->ClaimAvailableRewards();
    Run(1.0);
    EXPECT_EQ(events.back(), "claim failed");
    EXPECT_EQ(Owned(rare), before);
    EXPECT_TRUE(rewardPopup->shown.empty());
    EXPECT_EQ(Claimed(DailyPassType::WorldTour), (std::vector<bool>{false, false, false}));
    EXPECT_NE(errorPopup->shown, nullptr) << "the reward manager shows the error popup";
    managers->Get<App::AppManagerSlot::Popup>()->HideAll();  // else the box popup queues behind it

    passes_->ClaimAvailableRewards();
    Run(1.0);
    EXPECT_EQ(events.back(), "claimed");
    EXPECT_EQ(Owned(rare), before + 5);
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    ASSERT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent.size(), 2u);
    EXPECT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent[0].BoxId, "TwoCards");
    EXPECT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent[1].BoxId, "ThreeCards");
    EXPECT_EQ(Claimed(DailyPassType::WorldTour), (std::vector<bool>{true, true, true}));
}

TEST_F(DailyPassManagerTest, OneClaimAtATimeAndOnlyItsOwnGrantEndsIt) {
    Begin(Json::array({DailyPass("WorldTour", 3, 4, {1, 1, 1}, 1, 10)}), 0, 13);
    SetTiers(DailyPassType::WorldTour, {{1, 1, true, false}, {2, 1, true, false}, {3, 0, false, false}});
    auto* reward = managers->Get<App::AppManagerSlot::Reward>();
    // A foreign grant goes out first and is answered before the claim's own.
    reward->RequestCommand_GrantVirtualCurrency({{"GO", 5}});
    passes_->ClaimReward(DailyPassType::WorldTour, 1);
    EXPECT_EQ(events, std::vector<std::string>{"overlay"});
    EXPECT_TRUE(passes_->IsClaimInProgress());

    // Refused before its overlay while the first waits; so are tiers that cannot be claimed.
    passes_->ClaimReward(DailyPassType::WorldTour, 2);
    passes_->ClaimAvailableRewards();
    EXPECT_EQ(events, std::vector<std::string>{"overlay"});
    EXPECT_TRUE(log.Contains("a claim waits for its grant"));
    Run(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"overlay", "claimed"}));
    EXPECT_EQ(Claimed(DailyPassType::WorldTour), (std::vector<bool>{true, false, false}));

    for (int tier : {1, 3, 9}) passes_->ClaimReward(DailyPassType::WorldTour, tier);
    EXPECT_EQ(events.size(), 2u);
    const std::vector<Json> grants = GrantsSent();
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[1]["VirtualCurrencies"], Json::array({Line("GO", 10)}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
