/*
 * Feeds a sequence of record maps to the player data store's static Save and checks which parsed
 * records it then publishes. The steps share one static state, so their order matters: each check
 * depends on what the Save before it left behind.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "platform/core/Log.h"

namespace Backend = Tessaly::Swishvale::Backend;
namespace Platform = Tessaly::Platform;
using Backend::PlayFabPlayerDataStore;
using Records = std::map<std::string, Platform::PlayFab::UserDataRecord>;

namespace {

class PlayFabPlayerDataStoreTest : public ::testing::Test {
protected:
    // gtest builds a new fixture per test, so the capture covers one test's log lines.
    Platform::LogCapture log;
};

Platform::PlayFab::UserDataRecord Value(const std::string& text) {
    Platform::PlayFab::UserDataRecord record;
    record.Value = text;
    return record;
}

TEST_F(PlayFabPlayerDataStoreTest, EachReadReplacesTheThreeRecordsAndANullMapKeepsThem) {
    Records full = {
        {"FreeBoxData", Value(R"({"StartDate": "2026-01-01T12:00:00Z", "EndDate": "2026-01-01T16:00:00Z"})")},
        {"FreeTVRewardData",
         Value(R"({"Gem": {"RewardedAmount": 2}, "CharacterCardPackRewards": [{"Id": "p"}]})")},
        {"CharacterData", Value(R"({"EquippedCharacterId": "blaze"})")}};
    PlayFabPlayerDataStore::Save(&full);
    EXPECT_TRUE(PlayFabPlayerDataStore::UpdateRepository);
    ASSERT_NE(PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData, nullptr);
    EXPECT_EQ(PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData->Gem->RewardedAmount, 2);
    EXPECT_EQ(PlayFabPlayerDataStore::PlayFabCharacterUserReadOnlyData->EquippedCharacterId, "blaze");

    PlayFabPlayerDataStore::Save(nullptr);
    EXPECT_FALSE(PlayFabPlayerDataStore::UpdateRepository);
    // Still set from the full map, which shows that a null map leaves the earlier records in
    // place.
    EXPECT_NE(PlayFabPlayerDataStore::PlayFabCharacterUserReadOnlyData, nullptr);
    EXPECT_TRUE(log.Contains("Acquired PlayerReadOnly is null!"));

    // One of three entries is present, so the other two records go back to null instead of keeping
    // 2 and "blaze".
    Records freeBoxOnly = {{"FreeBoxData", full.at("FreeBoxData")}};
    PlayFabPlayerDataStore::Save(&freeBoxOnly);
    EXPECT_NE(PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData, nullptr);
    EXPECT_EQ(PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData, nullptr);
    EXPECT_EQ(PlayFabPlayerDataStore::PlayFabCharacterUserReadOnlyData, nullptr);

    // An empty map is not a null one: it counts as an update and clears all three records.
    Records none;
    PlayFabPlayerDataStore::Save(&none);
    EXPECT_TRUE(PlayFabPlayerDataStore::UpdateRepository);
    EXPECT_EQ(PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData, nullptr);

    // The closing brace is missing, so parsing fails; the logged error tells this from an absent
    // entry.
    Records broken = {{"FreeBoxData", Value("{\"StartDate\": 5")}};
    PlayFabPlayerDataStore::Save(&broken);
    EXPECT_EQ(PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData, nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "FreeBoxData does not read"));
}

}  // namespace
