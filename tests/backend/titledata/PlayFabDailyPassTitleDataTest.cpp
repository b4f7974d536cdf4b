/*
 * Saves hand-written entries one at a time and checks which record class each polymorphic element
 * becomes. The Type member picks the class, and an element whose Type is not accepted is handled
 * differently per list: a pass tier stays without its reward, a login day is left out, and a Free
 * TV pack is skipped with a warning. Store fills the title-data store, and the tests then read its
 * static pointers and cast the elements to the class they expect.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "backend/titledata/PlayFabTitleDataStore.h"
#include "platform/core/Log.h"

// The formats of the daily passes, the daily login calendar and Free TV as the title-data
// store reads them: each polymorphic element as the record its "Type" names.
namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::LogCapture;
using S = PlayFabTitleDataStore;

class PlayFabDailyPassTitleDataTest : public ::testing::Test {
protected:
    // Saves a table with this one key. The table is local, and the store gets its address just for
    // the length of the call.
    void Store(const std::string& key, const std::string& text) {
        std::map<std::string, std::string> table{{key, text}};
        S::Save(&table);
    }
    LogCapture log;
};

TEST_F(PlayFabDailyPassTitleDataTest, DailyPassTierRewardsReadAsTheirKind) {
    // The first three tiers name a known kind, the fourth gives its kind as the number 1, and the
    // fifth names "Card", which is no tier reward kind. The second pass gives its own type as the
    // number 0.
    Store("DailyPassConfig_v4", R"({"DailyPassExtraClaimTime": 3600, "DailyPassConfigDataList": [
        {"DailyPassType": "CasinoRoyale", "UnlockLevel": 5, "ActiveDayCount": 2, "InactiveDayCount": 2, "TierDataList": [
            {"Id": 1, "TierRequiredValue": 3, "RewardData": {"Type": "GO", "Amount": 40}},
            {"Id": 2, "TierRequiredValue": 4, "RewardData": {"Type": "GM", "Amount": 5}},
            {"Id": 3, "TierRequiredValue": 5, "RewardData": {"Type": "Box", "Amount": 1, "BoxId": "StoreEpicBox"}},
            {"Id": 4, "TierRequiredValue": 6, "RewardData": {"Type": 1, "Amount": 7}},
            {"Id": 5, "TierRequiredValue": 7, "RewardData": {"Type": "Card", "Amount": 2}}]},
        {"DailyPassType": 0, "ActiveDayCount": 3}]})");
    ASSERT_NE(S::PlayFabDailyPassConfigTitleData, nullptr);
    const PlayFabDailyPassConfigTitleData& title = *S::PlayFabDailyPassConfigTitleData;
    EXPECT_EQ(title.DailyPassExtraClaimTime, 3600);
    ASSERT_EQ(title.DailyPassConfigDataList.size(), 2u);
    const PlayFabDailyPassConfig& casino = title.DailyPassConfigDataList[0];
    EXPECT_EQ(casino.DailyPassType, Data::DailyPassType::CasinoRoyale);
    EXPECT_EQ(casino.UnlockLevel, 5);
    // The 0 in the entry reads as WorldTour.
    EXPECT_EQ(title.DailyPassConfigDataList[1].DailyPassType, Data::DailyPassType::WorldTour);

    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        bool (*isKind)(const PlayFabDailyPassTierRewardConfigData*);
        Data::DailyPassTierRewardType type;
        int amount;
    };
    auto gold = [](const PlayFabDailyPassTierRewardConfigData* r) {
        return dynamic_cast<const PlayFabDailyPassTierGoldRewardConfigData*>(r) != nullptr;
    };
    auto gems = [](const PlayFabDailyPassTierRewardConfigData* r) {
        return dynamic_cast<const PlayFabDailyPassTierGemRewardConfigData*>(r) != nullptr;
    };
    auto box = [](const PlayFabDailyPassTierRewardConfigData* r) {
        return dynamic_cast<const PlayFabDailyPassTierBoxRewardConfigData*>(r) != nullptr;
    };
    using Type = Data::DailyPassTierRewardType;
    // Row i describes tier i, so the rows have to stay in the order of the entry. There are four
    // rows for five tiers, as the last tier has no reward and is checked after the loop.
    const Case cases[] = {{"GO", gold, Type::GO, 40},
                          {"GM", gems, Type::GM, 5},
                          {"Box", box, Type::Box, 1},
                          {"GO by its number", gold, Type::GO, 7}};
    // Asserted before the loop and the fixed indices below, which would otherwise run past a
    // shorter list.
    ASSERT_EQ(casino.TierDataList.size(), 5u);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const PlayFabDailyPassTierRewardConfigData* reward = casino.TierDataList[i].RewardData.get();
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(cases[i].isKind(reward));
        EXPECT_EQ(reward->Type, cases[i].type);
        EXPECT_EQ(reward->Amount, cases[i].amount);
    }
    EXPECT_EQ(dynamic_cast<const PlayFabDailyPassTierBoxRewardConfigData&>(*casino.TierDataList[2].RewardData)
                  .BoxId,
              "StoreEpicBox");
    EXPECT_EQ(casino.TierDataList[4].RewardData, nullptr) << "a kind beyond Box reads as no reward";
    // The tier itself survives with its required value, so the tiers keep their positions even
    // when a reward is unknown. Code that walks the tiers has to expect a null reward.
    EXPECT_EQ(casino.TierDataList[4].TierRequiredValue, 7);
}

TEST_F(PlayFabDailyPassTitleDataTest, DailyRewardDaysReadAsTheirKindAndUnknownDaysAreLeftOut) {
    // "Trophy" names no kind of day, and the days around it are valid.
    Store("DailyRewardsConfig_v3",
          R"({"DailyRewardsConfigData": {"TotalDuration": 604800, "DayRewardConfigList": [
        {"Id": "1", "Type": "VC", "Amount": 50, "VCType": "GO"},
        {"Id": "2", "Type": "Box", "Amount": 1, "BoxId": "StoreRareBox", "IsBigReward": true},
        {"Id": "3", "Type": "Trophy", "Amount": 1},
        {"Id": "4", "Type": "CharacterCardPack", "Amount": 1, "PackId": "pack_rare"}]}})");
    ASSERT_NE(S::PlayFabDailyRewardsConfigTitleData, nullptr);
    const PlayFabDailyRewardsConfigData& calendar =
        S::PlayFabDailyRewardsConfigTitleData->DailyRewardsConfigData;
    EXPECT_EQ(calendar.TotalDuration, 604800);
    // Four days went in and three came out: the unknown day leaves no null behind, so day "4"
    // moves to index 2.
    ASSERT_EQ(calendar.DayRewardConfigList.size(), 3u);
    // A cast to a reference throws std::bad_cast on a wrong class, so the test stops there instead
    // of reading through a null pointer.
    const auto& vc =
        dynamic_cast<const PlayFabDailyRewardsDayCurrencyRewardConfigData&>(*calendar.DayRewardConfigList[0]);
    EXPECT_EQ(vc.VCType, Data::DailyRewardsCurrencyRewardType::GO);
    const auto& box =
        dynamic_cast<const PlayFabDailyRewardsDayBoxRewardConfigData&>(*calendar.DayRewardConfigList[1]);
    EXPECT_EQ(box.BoxId, "StoreRareBox");
    EXPECT_TRUE(box.IsBigReward);
    const auto& pack = dynamic_cast<const PlayFabDailyRewardsDayCharacterCardPackRewardConfigData&>(
        *calendar.DayRewardConfigList[2]);
    EXPECT_EQ(pack.Id, "4");
    EXPECT_EQ(pack.Type, Data::DailyRewardsDayRewardType::CharacterCardPack);
    EXPECT_EQ(pack.PackId, "pack_rare");
}

TEST_F(PlayFabDailyPassTitleDataTest, FreeTVContentsReadAsTheirKindAndPackRewardsTypedAsContentsAreSkipped) {
    // The pack list at the end holds one real pack and two elements shaped like box contents,
    // typed Card and Box. The same two types are valid inside RewardList above, so it depends on
    // the list whether a type is accepted.
    Store("FreeTVRewardConfig_v4", R"({
        "GemRewardConfig": {"RefreshDuration": 3600, "MaxRewardAmount": 30, "RewardOrder": [5, 10]},
        "CardRewardConfig": {"EpicCardRewardConfig": {"RefreshDuration": 60, "RewardOrder": [1]}},
        "BoxRewardConfig": {"OneTimeBoxRewardConfigList": [{"Id": "O", "RequiredAdCount": 3, "RewardList": [
            {"Type": "Card", "Amount": 2, "Rarity": "Epic"}, {"Type": "Box", "Id": "StoreRareBox"}, {"Type": "GO", "Amount": 9}]}]},
        "CharacterCardPackRewardConfigList": [
            {"Type": "CharacterCardPack", "Id": "pack_epic", "RefreshDuration": 86400, "RequiredAdCount": 4, "RewardAmount": 2},
            {"Type": "Card", "Amount": 1, "Rarity": "Rare"},
            {"Type": "Box", "Id": "StoreRareBox"}]})");
    ASSERT_NE(S::PlayFabFreeTVRewardConfigTitleData, nullptr);
    const PlayFabFreeTVRewardConfigTitleData& freeTV = *S::PlayFabFreeTVRewardConfigTitleData;
    EXPECT_EQ(freeTV.GemRewardConfig.RewardOrder, (std::vector<int>{5, 10}));
    EXPECT_EQ(freeTV.CardRewardConfig.EpicCardRewardConfig.RefreshDuration, 60);
    const auto& steps = freeTV.BoxRewardConfig.OneTimeBoxRewardConfigList.at(0).RewardList;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(dynamic_cast<const PlayFabFreeTVBoxRewardCardContent&>(*steps[0]).Rarity, "Epic");
    EXPECT_EQ(dynamic_cast<const PlayFabFreeTVBoxRewardBoxContent&>(*steps[1]).Id, "StoreRareBox");
    // Compares the exact class, because a cast to the base would also succeed for the card and box
    // contents. A GO reward has just an amount, so it stays a plain PlayFabFreeTVBoxRewardContent.
    EXPECT_EQ(typeid(*steps[2]), typeid(PlayFabFreeTVBoxRewardContent));
    EXPECT_EQ(steps[2]->Amount, 9);

    // The list is optional, and this assertion guards the arrow and at(0) below.
    ASSERT_TRUE(freeTV.CharacterCardPackRewardConfigList.has_value());
    ASSERT_EQ(freeTV.CharacterCardPackRewardConfigList->size(), 1u);
    const PlayFabFreeTVCharacterCardPackRewardConfigData& pack =
        freeTV.CharacterCardPackRewardConfigList->at(0);
    EXPECT_EQ(pack.Id, "pack_epic");
    EXPECT_EQ(pack.RefreshDuration, 86400);
    EXPECT_EQ(pack.RequiredAdCount, 4);
    EXPECT_EQ(pack.RewardAmount, 2);
    // Each skipped element is logged with the type it had, so both are looked for.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "is typed Card; skipped"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "is typed Box; skipped"));

    Store("FreeTVRewardConfig_v4", R"({"GemRewardConfig": {"MaxRewardAmount": 1}})");
    // Reads through the store's pointer again, because freeTV refers to the record from before
    // this Save. The new entry has no pack list, and the old one is not carried over: the optional
    // is empty instead of holding an empty list.
    EXPECT_FALSE(S::PlayFabFreeTVRewardConfigTitleData->CharacterCardPackRewardConfigList.has_value());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend
