/*
 * Checks how the daily passes' configuration, the player's pass records and the unlock-animation
 * records stay in step when the title data changes. A test launches the containers with one
 * ladder, edits the loaded records in place, then either reloads with another ladder or resets one
 * pass. Pass records are matched by kind and their tiers by position, and each record points at
 * its entry in the loaded configuration. That is why the fixture loads the configuration before
 * the two player repositories.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "passes/data/DailyPassDataTestSupport.h"

// The daily passes' configuration from title data and the player's records: the merge by
// position at load, the resets of a new cycle, and the unlock-animation records.
namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Platform::Json;

TEST_F(DailyPassDataTest, TheConfigIsBuiltFromTheTitleDataWithEachRewardAsItsKind) {
    Json pass = DailyPass("CasinoRoyale", 2, 2, {3, 6, 9});
    // Replaces the helper's gold reward on each tier, so that three different kinds pass through
    // one configuration. The dynamic casts below then check which class was built, not just the
    // type value.
    pass["TierDataList"][0]["RewardData"] = {{"Type", "GM"}, {"Amount", 5}};
    pass["TierDataList"][1]["RewardData"] = {{"Type", "Box"}, {"Amount", 3}, {"BoxId", "StoreEpicBox"}};
    pass["TierDataList"][2]["RewardData"] = {{"Type", "Card"}, {"Amount", 1}};
    Launch(DailyPassTitleData(Json::array({pass}), 120));

    const DailyPassConfigDataRepositoryCollection& config = *Config().DataCollection();
    EXPECT_EQ(config.DailyPassExtraClaimTime, 120);
    ASSERT_EQ(config.DailyPassConfigDataList.size(), 1u);
    const DailyPassConfigData& casino = config.DailyPassConfigDataList[0];
    EXPECT_EQ(casino.DailyPassType, DailyPassType::CasinoRoyale);
    ASSERT_EQ(casino.TierDataList.size(), 3u);
    const auto* gems =
        dynamic_cast<const DailyPassTierGemRewardConfigData*>(casino.TierDataList[0].RewardData.get());
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->Amount, 5);
    const auto* box =
        dynamic_cast<const DailyPassTierBoxRewardConfigData*>(casino.TierDataList[1].RewardData.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Type, DailyPassTierRewardType::Box);
    EXPECT_EQ(box->Amount, 3);
    // The title data gives no rarity: the shipped default box config does.
    EXPECT_EQ(box->Rarity, Common::BoxRarity::Epic);
    EXPECT_EQ(casino.TierDataList[2].RewardData, nullptr) << "a kind beyond Box gives no reward";
}

TEST_F(DailyPassDataTest, APassWhoseCycleLastsNoDayIsLeftOutLogged) {
    // The second pass has one active and no inactive day and is kept, so the limit is a cycle of
    // zero days in total. The pass left out gets no player record either.
    Launch(DailyPassTitleData(
        Json::array({DailyPass("WorldTour", 0, 0, {1}), DailyPass("CasinoRoyale", 1, 0, {1})})));
    const auto& list = Config().DataCollection()->DailyPassConfigDataList;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].DailyPassType, DailyPassType::CasinoRoyale);
    EXPECT_TRUE(log.Contains("WorldTour runs 0 active and 0 inactive days"));
    EXPECT_EQ(Order(), std::vector<DailyPassType>{DailyPassType::CasinoRoyale});
}

TEST_F(DailyPassDataTest, StoredTiersAreMergedByPositionWithTheNewLadder) {
    struct Case {
        const char* what;
        std::vector<int> storedRequired;
        // Stored progress per tier: value, completed.
        std::vector<std::pair<int, bool>> stored;
        std::vector<int> newRequired;
        std::vector<std::pair<int, bool>> loaded;
    };
    const std::vector<std::pair<int, bool>> sixDone(6, {2, true});
    std::vector<std::pair<int, bool>> sixThenZero = sixDone;
    sixThenZero.push_back({0, false});
    sixThenZero.push_back({0, false});
    // The stored ladder and the stored progress of a case must have the same length, because the
    // loop below indexes the record's tiers by the latter. The last two cases show that completion
    // is carried over and not worked out again: a completed 5 is lifted to the new requirement of
    // 8, while 6 points stay uncompleted even though the requirement drops from 10 to 4.
    const Case cases[] = {
        {"six stored under eight", std::vector<int>(6, 2), sixDone, std::vector<int>(8, 2), sixThenZero},
        {"ten stored under eight", std::vector<int>(10, 2), std::vector<std::pair<int, bool>>(10, {2, true}),
         std::vector<int>(8, 2), std::vector<std::pair<int, bool>>(8, {2, true})},
        {"a completed tier raised from 5 to 8 holds 8", {5}, {{5, true}}, {8}, {{8, true}}},
        {"6 points under a requirement lowered to 4 stay", {10}, {{6, false}}, {4}, {{6, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture and its data folder, so each sets the cycle number and the
        // whole tier progress explicitly instead of counting on an untouched record.
        Launch(DailyPassTitleData(Json::array({DailyPass("CasinoRoyale", 3, 4, c.storedRequired)})));
        DailyPassUserData& record = *Record(DailyPassType::CasinoRoyale);
        record.Id = 4;
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            record.TierUserDataList[i].Value = c.stored[i].first;
            record.TierUserDataList[i].IsCompleted = c.stored[i].second;
            // Just the first tier is marked as claimed, so a flag that moved to another position
            // would show.
            record.TierUserDataList[i].IsRewardClaimed = i == 0;
        }
        record.State = DailyPassState::Active;
        ReloadWith(DailyPassTitleData(Json::array({DailyPass("CasinoRoyale", 3, 4, c.newRequired)})));

        const DailyPassUserData& loaded = *Record(DailyPassType::CasinoRoyale);
        EXPECT_EQ(loaded.Id, 4);
        EXPECT_EQ(loaded.State, DailyPassState::Inactive) << "the state is the manager's to compute";
        ASSERT_NE(loaded.Config, nullptr);
        // Compared by address: the record has to point at the entry in the list as it stands after
        // the reload, not at a copy or at an earlier entry.
        EXPECT_EQ(loaded.Config, &Config().DataCollection()->DailyPassConfigDataList[0]);
        ASSERT_EQ(loaded.TierUserDataList.size(), c.loaded.size());
        for (std::size_t i = 0; i < c.loaded.size(); ++i) {
            EXPECT_EQ(loaded.TierUserDataList[i].Id, static_cast<int>(i) + 1);
            EXPECT_EQ(loaded.TierUserDataList[i].Value, c.loaded[i].first) << "tier " << i;
            EXPECT_EQ(loaded.TierUserDataList[i].IsCompleted, c.loaded[i].second) << "tier " << i;
            EXPECT_EQ(loaded.TierUserDataList[i].IsRewardClaimed, i == 0 && i < c.stored.size())
                << "tier " << i;
        }
    }
}

TEST_F(DailyPassDataTest, KindsLeavingTheTitleDataDisappearAndNewOnesStartAtCycleZero) {
    Launch(DailyPassTitleData(Json::array({DailyPass("WorldTour", 3, 1, {2, 2})})));
    // Gives the old pass a cycle and some progress. Both passes sit at index 0 of their lists, so
    // if records were matched by position like tiers, the new pass would take over cycle 3 and the
    // 1 point.
    Record(DailyPassType::WorldTour)->Id = 3;
    Record(DailyPassType::WorldTour)->TierUserDataList[0].Value = 1;
    ReloadWith(DailyPassTitleData(Json::array({DailyPass("CasinoRoyale", 3, 1, {2, 2, 2})})));

    EXPECT_EQ(Order(), std::vector<DailyPassType>{DailyPassType::CasinoRoyale});
    const DailyPassUserData& casino = *Record(DailyPassType::CasinoRoyale);
    EXPECT_EQ(casino.Id, 0);
    EXPECT_EQ(casino.InitialDate, Platform::DateTime::MinValue());
    ASSERT_EQ(casino.TierUserDataList.size(), 3u);
    for (const DailyPassTierUserData& tier : casino.TierUserDataList) EXPECT_EQ(tier.Value, 0);
    ASSERT_EQ(Animations().DataCollection()->DailyPassAnimationDataList.size(), 1u);
    EXPECT_EQ(Animations().DataCollection()->DailyPassAnimationDataList[0].Type, DailyPassType::CasinoRoyale);
}

TEST_F(DailyPassDataTest, AResetReplacesTheRecordAtTheEndOfTheListAndSaves) {
    Launch(DailyPassTitleData(
        Json::array({DailyPass("WorldTour", 3, 1, {2, 2}), DailyPass("CasinoRoyale", 2, 2, {4})})));
    EXPECT_EQ(Order(), (std::vector<DailyPassType>{DailyPassType::WorldTour, DailyPassType::CasinoRoyale}));
    // Fills the first tier and the start date, so that the zero values expected after the reset
    // cannot be leftovers of a new record.
    Record(DailyPassType::WorldTour)->TierUserDataList[0] = {1, 2, true, true};
    Record(DailyPassType::WorldTour)->InitialDate = Platform::DateTime::Now();
    const DailyPassConfigData& worldTour = Config().DataCollection()->DailyPassConfigDataList[0];

    // The old record is removed and the new one appended, which turns the order around. The record
    // is therefore looked up again below; a pointer taken before the reset must not be used after
    // it.
    Passes().ResetDailyPassUserData(5, &worldTour);
    EXPECT_EQ(Order(), (std::vector<DailyPassType>{DailyPassType::CasinoRoyale, DailyPassType::WorldTour}));
    const DailyPassUserData& fresh = *Record(DailyPassType::WorldTour);
    EXPECT_EQ(fresh.Id, 5);
    EXPECT_EQ(fresh.InitialDate, Platform::DateTime::MinValue());
    EXPECT_EQ(fresh.TierUserDataList[0].Value, 0);
    EXPECT_FALSE(fresh.TierUserDataList[0].IsRewardClaimed);
    Passes().ResetDailyPassUserData(6, nullptr);  // nothing without a config
    EXPECT_EQ(Records().size(), 2u);

    // No Save is called here, so reading cycle 5 back proves that the reset stores its result
    // itself.
    Passes().Load();  // what was saved
    EXPECT_EQ(Record(DailyPassType::WorldTour)->Id, 5);
}

TEST_F(DailyPassDataTest, AnimationRecordsFollowThePassRecordsAndResetAtTheEnd) {
    Launch(DailyPassTitleData(
        Json::array({DailyPass("WorldTour", 3, 1, {2, 2}), DailyPass("CasinoRoyale", 2, 2, {4})})));
    Record(DailyPassType::WorldTour)->Id = 7;
    auto& list = Animations().DataCollection()->DailyPassAnimationDataList;
    ASSERT_EQ(list.size(), 2u);
    // Created at load with cycle 1 whatever the pass's cycle; the manager replaces it.
    EXPECT_EQ(list[0].Id, 1);
    EXPECT_EQ(list[0].TierAnimationDataList.size(), 2u);
    list[0].TierAnimationDataList[1].IsRewardAnimationPlayed = true;
    // Taken over unchanged at the next load, also when the ladder grew.
    ReloadWith(DailyPassTitleData(
        Json::array({DailyPass("WorldTour", 3, 1, {2, 2, 2}), DailyPass("CasinoRoyale", 2, 2, {4})})));
    // Fetched again instead of using the earlier reference, since the load may have replaced the
    // collection behind it.
    auto& reloaded = Animations().DataCollection()->DailyPassAnimationDataList;
    ASSERT_EQ(reloaded.size(), 2u);
    EXPECT_EQ(reloaded[0].TierAnimationDataList.size(), 2u);
    EXPECT_TRUE(reloaded[0].TierAnimationDataList[1].IsRewardAnimationPlayed);

    // The reset is what brings the animation record up to the current ladder: it had two tiers
    // until now and gets three, none of them played, with the cycle number passed in.
    Animations().ResetDailyPassAnimationData(7, &Config().DataCollection()->DailyPassConfigDataList[0]);
    auto& reset = Animations().DataCollection()->DailyPassAnimationDataList;
    ASSERT_EQ(reset.size(), 2u);
    EXPECT_EQ(reset[1].Type, DailyPassType::WorldTour);
    EXPECT_EQ(reset[1].Id, 7);
    ASSERT_EQ(reset[1].TierAnimationDataList.size(), 3u);
    for (const auto& tier : reset[1].TierAnimationDataList) EXPECT_FALSE(tier.IsRewardAnimationPlayed);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
