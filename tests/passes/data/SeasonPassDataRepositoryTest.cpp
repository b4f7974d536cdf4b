/*
 * Checks the season pass from title data to player record: how rewards become typed configuration,
 * which season a load picks, and how server data is merged into the record. The clock is held at
 * one instant, so each season's dates alone decide whether it is running, in its claim-only time
 * or neither. Launch stores the title data and loads configurations before player data, because
 * the record points into the configuration. Merge then plays the part of a server answer, with or
 * without a reset.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "contracts/SeasonPassPlayerData.h"
#include "passes/application/data/SeasonPassConfigDataRepository.h"
#include "passes/application/data/SeasonPassDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

// The season configuration taken from title data, the season state by the clock, the player
// record's load (season choice, links) and the server merge.
namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Platform::Json;

constexpr std::int64_t NOW_MS = 1'767'268'800'000;  // 2026-01-01T12:00:00Z

// The extra fields are merged last, so they add keys such as BoxId and would also replace one of
// the three basic ones.
Json Reward(int id, const char* type, int amount, Json extra = Json::object()) {
    Json reward = {{"Id", id}, {"Type", type}, {"Amount", amount}};
    reward.update(extra);
    return reward;
}

Json Tier(int id, int xp, Json free, Json premium = Json::array()) {
    return {{"Id", id},
            {"TierRequiredXp", xp},
            {"FreeRewardList", std::move(free)},
            {"PremiumRewardList", std::move(premium)}};
}

// A season from `start` to `end` (ISO texts) with `extra` seconds of claim-only time and
// tiers 1 (100 XP: coins; gems), 2 (50 XP: a box; nothing) and 3 (80 XP: two common cards).
Json Season(int id, const char* start, const char* end, int extra = 3600) {
    return {{"Id", id},
            {"Name", "Season " + std::to_string(id)},
            {"StartDate", start},
            {"EndDate", end},
            {"Value", 10},
            {"ExtraDuration", extra},
            {"TierDataList",
             Json::array({Tier(1, 100, Json::array({Reward(1, "GO", 50)}), Json::array({Reward(1, "GM", 5)})),
                          Tier(2, 50, Json::array({Reward(1, "Box", 1, {{"BoxId", "StoreEpicBox"}})})),
                          Tier(3, 80, Json::array({Reward(1, "Card", 2, {{"Rarity", "Common"}})}))})}};
}

Json Title(Json seasons) {
    return {{"SeasonPassUnlockLevel", 3},
            {"SeasonPassGemValueOfXp", 0.25},
            {"SeasonPassConfigList", std::move(seasons)},
            {"SeasonPassPopupConfigData",
             {{"PopupShowRewardClaimCountDataList",
               Json::array({{{"PopupShowCount", 2}, {"RewardClaimCount", 3}},
                            {{"PopupShowCount", 1}, {"RewardClaimCount", 5}}})}}}};
}

Contracts::SeasonPassPlayerData Server(int season, std::vector<Contracts::SeasonPassTierPlayerData> tiers,
                                       bool premium = false) {
    Contracts::SeasonPassPlayerData data;
    data.Id = season;
    data.IsPremium = premium;
    data.TierUserDataList = std::move(tiers);
    return data;
}

// The premium track is Locked unless a test says otherwise, which suits a player without the
// premium pass.
Contracts::SeasonPassTierPlayerData ServerTier(
    int id, int xp, SeasonPassTierRewardState free,
    SeasonPassTierRewardState premium = SeasonPassTierRewardState::Locked) {
    return {id, xp, free, premium};
}

// The shipped defaults in a fresh data folder, the clock held at NOW_MS, the title data given
// in the title-data store (with the shipped boxes) and both containers loaded, configs first.
class SeasonPassDataTest : public ::testing::Test {
protected:
    // With the clock held, the time a test reads and the time the code under test reads are the
    // same instant. The boundary cases to the second depend on that.
    void SetUp() override { Platform::Clock::SetManual(NOW_MS); }

    void Launch(const Json& title) {
        std::map<std::string, std::string> table{{"SeasonPassConfig_v4", title.dump()}};
        Backend::PlayFabTitleDataStore::Save(&table);
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
    }

    // Passes the address of the argument, so a temporary built in the call is enough: it lives
    // until the merge returns.
    void Merge(const Contracts::SeasonPassPlayerData& data, bool didReset) {
        Player().InjectSeasonPassUserData(&data, didReset);
    }
    SeasonPassDataRepository& Player() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::SeasonPass>();
    }
    // Empty when no season could be chosen. Tests assert that it holds a record before they rely
    // on its contents, or have just merged one in.
    std::optional<SeasonPassUserData>& Record() { return Player().DataCollection()->SeasonPassUserData; }
    SeasonPassConfigDataRepositoryCollection& Config() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::SeasonPassConfig>()
                    ->DataCollection();
    }

    Tessaly::Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
};

TEST_F(SeasonPassDataTest, TheConfigTakesTheTitleDataWithEachRewardAsItsKind) {
    Json title = Title(Json::array({Season(7, "2025-12-01T00:00:00Z", "2026-02-01T00:00:00Z")}));
    // A kind given by its number, a kind of no name and a kind name in the wrong case.
    title["SeasonPassConfigList"][0]["TierDataList"][2]["PremiumRewardList"] =
        Json::array({Reward(1, "0", 3), Reward(2, "Trophy", 1), Reward(3, "gm", 1)});
    // The changed premium list has three entries of which one survives, so the test covers leaving
    // out single rewards while the rest of the tier is still taken.
    Launch(title);

    EXPECT_EQ(Config().SeasonPassUnlockLevel, 3);
    EXPECT_FLOAT_EQ(Config().SeasonPassGemValueOfXp, 0.25f);
    ASSERT_EQ(Config().SeasonPassPopupConfigData.PopupShowRewardClaimCountDataList.size(), 2u);
    EXPECT_EQ(Config().SeasonPassPopupConfigData.PopupShowRewardClaimCountDataList[1].RewardClaimCount, 5);
    ASSERT_EQ(Config().SeasonPassConfigDataList.size(), 1u);
    const SeasonPassConfigData& season = Config().SeasonPassConfigDataList[0];
    EXPECT_EQ(season.Id, 7);
    EXPECT_EQ(season.ExtraDuration, 3600);
    EXPECT_EQ(season.EndDate, Platform::DateTime::ParseIso8601("2026-02-01T00:00:00Z").value());
    ASSERT_EQ(season.TierDataList.size(), 3u);

    const auto& tier1 = season.TierDataList[0];
    ASSERT_EQ(tier1.FreeRewardList.size(), 1u);
    // The lists hold pointers to a common base, so the cast is what proves the kind that was
    // built. Where a list might be empty, at() throws and fails the test instead of reading past
    // the end.
    EXPECT_NE(dynamic_cast<const SeasonPassTierGoldRewardConfigData*>(tier1.FreeRewardList[0].get()),
              nullptr);
    EXPECT_EQ(tier1.FreeRewardList[0]->Amount, 50);
    EXPECT_NE(dynamic_cast<const SeasonPassTierGemRewardConfigData*>(tier1.PremiumRewardList.at(0).get()),
              nullptr);

    // The box's rarity comes from the default box config ("StoreEpicBox" is Epic).
    const auto* box = dynamic_cast<const SeasonPassTierBoxRewardConfigData*>(
        season.TierDataList[1].FreeRewardList.at(0).get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Type, SeasonPassTierRewardType::Box);
    EXPECT_EQ(box->BoxId, "StoreEpicBox");
    EXPECT_EQ(box->Rarity, Common::BoxRarity::Epic);
    EXPECT_TRUE(season.TierDataList[1].PremiumRewardList.empty());

    const auto& tier3 = season.TierDataList[2];
    const auto* card =
        dynamic_cast<const SeasonPassTierCardRewardConfigData*>(tier3.FreeRewardList.at(0).get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Rarity, Common::CardRarity::Common);
    EXPECT_EQ(card->Amount, 2);
    // "0" is the gem kind; "Trophy" and "gm" name none and are left out.
    ASSERT_EQ(tier3.PremiumRewardList.size(), 1u);
    EXPECT_EQ(tier3.PremiumRewardList[0]->Type, SeasonPassTierRewardType::GM);
    EXPECT_EQ(tier3.PremiumRewardList[0]->Amount, 3);
}

TEST_F(SeasonPassDataTest, TheTitleDataStoreReadsEachRewardAsTheSubRecordItsTypeNames) {
    Json title = Title(Json::array({Season(7, "2025-12-01T00:00:00Z", "2026-02-01T00:00:00Z")}));
    title["SeasonPassConfigList"][0]["TierDataList"][0]["FreeRewardList"] =
        Json::array({Reward(1, "Box", 1, {{"BoxId", "StoreRareBox"}})});
    Launch(title);
    // This looks one stage earlier than the test before: at the records the store parsed, not at
    // the configuration the repository builds from them. The rewards already have their own
    // classes here, so BoxId and Rarity are kept for the later step.
    const auto& stored = Backend::PlayFabTitleDataStore::PlayFabSeasonPassConfigTitleData;
    ASSERT_NE(stored, nullptr);
    const auto& tier = stored->SeasonPassConfigList.at(0).TierDataList.at(0);
    const auto* box = dynamic_cast<const Backend::PlayFabSeasonPassTierBoxRewardConfigData*>(
        tier.FreeRewardList.at(0).get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->BoxId, "StoreRareBox");
    EXPECT_NE(dynamic_cast<const Backend::PlayFabSeasonPassTierGemRewardConfigData*>(
                  tier.PremiumRewardList.at(0).get()),
              nullptr);
    const auto* card = dynamic_cast<const Backend::PlayFabSeasonPassTierCardRewardConfigData*>(
        stored->SeasonPassConfigList[0].TierDataList.at(2).FreeRewardList.at(0).get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Rarity, Common::CardRarity::Common);
}

// One moment in or around a season that lasts a day. A negative offset lies before the end: -86400
// is exactly the start and -86401 one second earlier.
struct StateCase {
    const char* name;
    double secondsFromEnd;  // now relative to EndDate; the season started a day before it
    int extra;
    SeasonPassState expected;
};

class SeasonPassStateTest : public SeasonPassDataTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(SeasonPassStateTest, TheStateFollowsTheClock) {
    SeasonPassConfigData season;
    // Now is fixed, so the season is moved around it. For an offset of 3599 the end lies 3599
    // seconds back, and with 3600 seconds of extra time one second is left.
    season.EndDate = Platform::DateTime::UtcNow().AddSeconds(-GetParam().secondsFromEnd);
    season.StartDate = season.EndDate.AddDays(-1);
    season.ExtraDuration = GetParam().extra;
    EXPECT_EQ(SeasonPassDataRepository::CalculateState(season), GetParam().expected);
}

// The pairs of cases around each limit fix the rule: start and end belong to the period they open.
// The season runs from its start up to but not including its end, and the extra time from the end
// up to but not including end plus extra. Without extra time the end leads straight to Inactive.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeasonPassStateTest,
    ::testing::Values(StateCase{"AtStart", -86400, 3600, SeasonPassState::Active},
                      StateCase{"BeforeStart", -86401, 3600, SeasonPassState::Inactive},
                      StateCase{"JustBeforeEnd", -1, 3600, SeasonPassState::Active},
                      StateCase{"AtEndWithExtra", 0, 3600, SeasonPassState::ExtraDuration},
                      StateCase{"AtEndWithoutExtra", 0, 0, SeasonPassState::Inactive},
                      StateCase{"LastSecondOfExtra", 3599, 3600, SeasonPassState::ExtraDuration},
                      StateCase{"AtEndOfExtra", 3600, 3600, SeasonPassState::Inactive}),
    [](const auto& info) { return std::string(info.param.name); });

// Season 4 ended at 11:30 and its 3600 extra seconds last until 12:30, so at 12:00 both seasons
// count as current. The list order decides, not which one is in its main period. The new record
// has no tiers, since those come from the server.
TEST_F(SeasonPassDataTest, LoadPicksTheFirstListedSeasonOfNowAndLinksTheRecord) {
    // Season 4 is in its claim-only time, season 5 runs: the one listed first counts.
    Launch(Title(Json::array({Season(4, "2025-11-01T00:00:00Z", "2026-01-01T11:30:00Z"),
                              Season(5, "2026-01-01T00:00:00Z", "2026-02-01T00:00:00Z")})));
    ASSERT_TRUE(Record());
    EXPECT_EQ(Record()->Id, 4);
    EXPECT_EQ(Record()->State, SeasonPassState::ExtraDuration);
    ASSERT_NE(Record()->ConfigData, nullptr);
    EXPECT_EQ(Record()->ConfigData->Id, 4);
    EXPECT_TRUE(Record()->TierUserDataList.empty());
    EXPECT_FALSE(Record()->IsPremium);
}

TEST_F(SeasonPassDataTest, WithoutASeasonOfNowLoadPicksTheLastListedSeasonFullyOver) {
    // Season 2 ended later but is listed before season 3.
    Launch(Title(Json::array({Season(2, "2025-06-01T00:00:00Z", "2025-12-01T00:00:00Z"),
                              Season(3, "2025-01-01T00:00:00Z", "2025-02-01T00:00:00Z"),
                              Season(9, "2027-01-01T00:00:00Z", "2027-02-01T00:00:00Z")})));
    // Season 3 wins by its place in the list: it ended in February, season 2 not before December.
    // Season 9 is listed last of all but has not started, so it is passed over.
    ASSERT_TRUE(Record());
    EXPECT_EQ(Record()->Id, 3);
    EXPECT_EQ(Record()->State, SeasonPassState::Inactive);
}

TEST_F(SeasonPassDataTest, WithOnlyFutureSeasonsTheRecordWaitsUnlinkedForTheServer) {
    // Two ways to have nothing to choose from: a season that lies ahead, and an empty list. Both
    // leave the record empty instead of linking it to a season that is not open.
    Launch(Title(Json::array({Season(9, "2027-01-01T00:00:00Z", "2027-02-01T00:00:00Z")})));
    EXPECT_FALSE(Record());
    Launch(Title(Json::array()));
    EXPECT_FALSE(Record());
}

TEST_F(SeasonPassDataTest, AStoredRecordIsRelinkedAtLoadAndKeepsWhatTheServerSent) {
    Launch(Title(Json::array({Season(7, "2025-12-01T00:00:00Z", "2026-02-01T00:00:00Z")})));
    Merge(Server(7,
                 {ServerTier(1, 100, SeasonPassTierRewardState::Claimable),
                  ServerTier(2, 10, SeasonPassTierRewardState::Active)},
                 true),
          false);
    // Set on the client's side, since the server's tiers carry no such flag. It survives the
    // restart below just because it is saved with the record.
    Record()->TierUserDataList[0].FreeRewardUserData.IsUnlockAnimationPlayed = true;
    Player().Save();

    // Plays a restart: configurations first, then the player data. The links to configuration
    // cannot come from the stored file and have to be set again by this load.
    App::ConfigRepositoryContainer::Instance().Launch();
    App::RepositoryContainer::Instance().Launch();
    ASSERT_TRUE(Record());
    // Two tiers although the season has three: loading does not add a record for a tier the server
    // never sent.
    ASSERT_EQ(Record()->TierUserDataList.size(), 2u);
    const SeasonPassTierUserData& first = Record()->TierUserDataList[0];
    EXPECT_TRUE(Record()->IsPremium);
    EXPECT_TRUE(first.FreeRewardUserData.IsUnlockAnimationPlayed);
    ASSERT_NE(first.ConfigData, nullptr);
    EXPECT_EQ(first.ConfigData->TierRequiredXp, 100);
    ASSERT_NE(first.PremiumRewardUserData.ConfigDataList, nullptr);
    EXPECT_EQ(first.PremiumRewardUserData.ConfigDataList->size(), 1u);
    // Xp equal to the requirement completes the tier.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(Record()->TierUserDataList[1].IsCompleted());
    // A tier with no premium reward still has its premium track, linked to the empty list.
    ASSERT_NE(Record()->TierUserDataList[1].PremiumRewardUserData.ConfigDataList, nullptr);
    EXPECT_TRUE(Record()->TierUserDataList[1].PremiumRewardUserData.ConfigDataList->empty());
}

TEST_F(SeasonPassDataTest, AMergeWithoutResetKeepsTheRecordsSeasonAndMergesItsTiers) {
    Launch(Title(Json::array({Season(7, "2025-12-01T00:00:00Z", "2026-02-01T00:00:00Z"),
                              Season(8, "2026-01-01T11:00:00Z", "2026-01-01T11:30:00Z")})));
    Merge(Server(7, {ServerTier(1, 40, SeasonPassTierRewardState::Active)}), false);
    Record()->TierUserDataList[0].FreeRewardUserData.IsUnlockAnimationPlayed = true;

    // Season 8 (in its claim-only time) with tier 1, an unknown tier 6, and tier 3.
    Merge(Server(8,
                 {ServerTier(1, 100, SeasonPassTierRewardState::Claimed),
                  ServerTier(6, 5, SeasonPassTierRewardState::Active),
                  ServerTier(3, 7, SeasonPassTierRewardState::Locked)},
                 true),
          false);
    ASSERT_TRUE(Record());
    // The record keeps season 7 and its configuration, while the state comes from the season sent:
    // season 8 ended at 11:30 and is in its extra time at 12:00, whereas season 7 would be Active.
    // Tier 1 takes the server's 100 XP and Claimed but keeps its animation flag. Tier 6 is in no
    // configuration and is dropped, so tier 3 follows at index 1.
    EXPECT_EQ(Record()->Id, 7);
    EXPECT_EQ(Record()->ConfigData->Id, 7);
    EXPECT_EQ(Record()->State, SeasonPassState::ExtraDuration);
    EXPECT_TRUE(Record()->IsPremium);
    ASSERT_EQ(Record()->TierUserDataList.size(), 2u);
    EXPECT_EQ(Record()->TierUserDataList[0].Xp, 100);
    EXPECT_EQ(Record()->TierUserDataList[0].FreeRewardUserData.State, SeasonPassTierRewardState::Claimed);
    EXPECT_TRUE(Record()->TierUserDataList[0].FreeRewardUserData.IsUnlockAnimationPlayed);
    EXPECT_EQ(Record()->TierUserDataList[1].Id, 3);
}

TEST_F(SeasonPassDataTest, AMergeWithResetReplacesTheRecordWithTheServersTiersOnly) {
    Launch(Title(Json::array({Season(7, "2025-12-01T00:00:00Z", "2026-02-01T00:00:00Z")})));
    Merge(Server(7, {ServerTier(1, 100, SeasonPassTierRewardState::Claimed),
                     ServerTier(2, 50, SeasonPassTierRewardState::Claimed)}),
          false);
    // Marks both tiers, so that the cleared flag after the reset shows a record built anew and not
    // a merged one.
    for (auto& tier : Record()->TierUserDataList) tier.FreeRewardUserData.IsUnlockAnimationPlayed = true;

    Merge(Server(7, {ServerTier(2, 0, SeasonPassTierRewardState::Active)}), true);
    // Tier 1 is gone because the reset takes over just what the server sent, here tier 2 with 0
    // XP.
    ASSERT_EQ(Record()->TierUserDataList.size(), 1u);
    EXPECT_EQ(Record()->TierUserDataList[0].Id, 2);
    EXPECT_FALSE(Record()->TierUserDataList[0].FreeRewardUserData.IsUnlockAnimationPlayed);
    EXPECT_EQ(Record()->State, SeasonPassState::Active);
}

TEST_F(SeasonPassDataTest, ARecordOfASeasonNotInTheConfigChangesNothingAndIsNotSaved) {
    Launch(Title(Json::array({Season(7, "2025-12-01T00:00:00Z", "2026-02-01T00:00:00Z")})));
    Merge(Server(7, {ServerTier(1, 40, SeasonPassTierRewardState::Active)}), false);
    // Asks for a reset, which would normally replace the record. The unknown season 99 has no
    // configuration to link to, so the call is ignored as a whole, like the null data on the next
    // line.
    Merge(Server(99, {ServerTier(1, 90, SeasonPassTierRewardState::Active)}), true);
    Player().InjectSeasonPassUserData(nullptr, true);
    EXPECT_EQ(Record()->TierUserDataList.at(0).Xp, 40);

    // Loads the record from its file. Reading 40 again shows that the ignored merge did not reach
    // the file and, as the test calls no Save, that the accepted merge stored its own result.
    App::RepositoryContainer::Instance().Launch();
    EXPECT_EQ(Record()->TierUserDataList.at(0).Xp, 40);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
