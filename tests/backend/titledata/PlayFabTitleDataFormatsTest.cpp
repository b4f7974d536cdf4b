/*
 * Checks how seven title-data keys turn into typed records: with small documents that exercise
 * nested members, enums and reward kinds, with values that can't be read, and with the shipped
 * files. Each test passes a table to PlayFabTitleDataStore::Save and then inspects the static slot
 * of each key, along with the captured log. A key that reads replaces its slot; one that doesn't
 * leaves the slot alone and logs an error, so the log is what tells a fresh record from a kept
 * one. The shipped files are also compared with each other, since courts, environments and
 * leaderboards refer to one another by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>

#include "backend/titledata/PlayFabTitleDataStore.h"
#include "events/application/data/PlayFabEventsConfigTitleData.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

// The formats of matchmaking, courts, Blacktop, leaderboards, events and levels as the
// title-data store reads them.
namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using S = PlayFabTitleDataStore;

// Returns an empty string when the file can't be opened; the shipped-values test relies on this to
// notice a missing file.
std::string ShippedText(const std::string& key) {
    std::ifstream file(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData/" + key +
                       ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class PlayFabTitleDataFormatsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, and with it a new capture, so the checks for
    // error lines concern the running test.
    LogCapture log;
};

TEST_F(PlayFabTitleDataFormatsTest, EachKeyReadsIntoItsRecordWithTheRewardAndEventKinds) {
    // The documents mix the accepted spellings on purpose: LeaderboardType is the name "Ring" in
    // one key and the number 0 in another, and the curve types come once as a name and once as a
    // number. "Note" in "LevelUpConfig_v2" is a member that the record doesn't have.
    std::map<std::string, std::string> table = {
        {"MatchmakingConfig_v2", R"({"MatchConfig": {"MatchDuration": 60, "TutorialMatchCount": 2},
            "CourtConfigList": [{"Id": "2", "AllowEntryWithAd": true, "TrajectoryLength": 2.5,
                "CourtEntryRequirementsConfig": {"RequiredLevel": 3, "CurrencyRequirementsConfig": {"VCType": "GO", "Value": 25}},
                "RewardConfig": {"XpRewardConfig": {"XpWinValue": 40}, "LeaderboardStatisticsConfigList": [{"StatName": "Crown", "Value": 1}]},
                "BoxDropRateList": [{"BoxId": "RareBox", "DropPercentage": 30}]}]})"},
        {"LeaderboardConfig",
         R"({"LeaderboardConfigList": [{"LeaderboardName": "Crown", "LeaderboardType": "Ring",
            "RewardTableConfig": {"RewardList": [
                {"Type": "Currency", "SubType": "GM", "Amount": 500, "Standing": {"Min": 1, "Max": 1}},
                {"Type": "Box", "SubType": "RareBox", "Amount": 1, "Standing": {"Min": 2, "Max": 5}}]}}]})"},
        {"BlacktopConfig_v3", R"({"UnlockLevel": 6, "TotalDuration": 604800, "MatchmakingConfig": {
            "CourtConfigList": [{"Id": "1", "BallSpawnDuration": 0.6, "BoxDropRateList": [{"BoxId": "EpicBox", "DropPercentage": 5}]}],
            "CourtEnvironmentConfigDataList": [{"Id": "1", "Name": "Harbour", "AllowReflection": true}]},
            "LeaderboardConfigDataList": [{"LeaderboardName": "Crown_Blacktop_1", "LeaderboardType": 0,
                "RewardTableConfig": {"RewardList": [{"Type": "Currency", "SubType": "GM", "Amount": 9, "Standing": {"Min": 1, "Max": 1}}]}}]})"},
        {"EventsConfig_v3", R"({"EventsConfigList": [
            {"EventType": "KingsCup", "Id": "k", "PlayerCount": 20, "CurveTypeFromAnchorToFirst": "OutCubic",
             "RewardTableData": {"RewardDataList": [{"Type": "Currency", "SubType": "GO", "Amount": 7}]}},
            {"EventType": "GOAT", "Id": "g", "FirstInitializeGapDuration": 5, "CurveTypeFromLastToAnchor": 1}]})"},
        {"LevelConfig", R"({"RequiredXpPerLevel": [], "RepeatingIncreaseXp": 60})"},
        {"LevelUpConfig_v2", R"({"GemRewardList": [{"Level": 2, "GemRewardAmount": 5, "Note": "ignored"}]})"},
        {"ProfileConfig", R"({"ProfilePopupRequiredLevel": 2})"}};
    S::Save(&table);
    // Save doesn't throw for a bad key, so the log is checked before the slots. It also shows that
    // the extra "Note" member is no read error.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "does not read"));

    ASSERT_NE(S::PlayFabMatchmakingConfigTitleData, nullptr);
    const auto& matchmaking = *S::PlayFabMatchmakingConfigTitleData;
    EXPECT_EQ(matchmaking.MatchConfig.MatchDuration, 60);
    EXPECT_EQ(matchmaking.MatchConfig.TutorialMatchCount, 2);
    ASSERT_EQ(matchmaking.CourtConfigList.size(), 1u);
    const PlayFabCourtConfigData& court = matchmaking.CourtConfigList[0];
    EXPECT_EQ(court.Id, "2");
    EXPECT_TRUE(court.AllowEntryWithAd);
    EXPECT_FLOAT_EQ(court.TrajectoryLength, 2.5f);
    // The value sits two objects below the court, so this shows that nested requirement records
    // are filled as well.
    EXPECT_EQ(court.CourtEntryRequirementsConfig.CurrencyRequirementsConfig.Value, 25);
    EXPECT_EQ(court.RewardConfig.LeaderboardStatisticsConfigList.at(0).StatName, "Crown");
    EXPECT_EQ(court.BoxDropRateList.at(0).BoxId, "RareBox");
    EXPECT_EQ(court.BoxDropRateList.at(0).DropPercentage, 30);

    // "LeaderboardConfig" reads a currency reward with its code; any other kind stays plain.
    ASSERT_NE(S::PlayFabLeaderboardConfigTitleData, nullptr);
    const PlayFabLeaderboardConfig& crown = S::PlayFabLeaderboardConfigTitleData->LeaderboardConfigList.at(0);
    // The text "Ring" is turned into the enum value of that name.
    EXPECT_EQ(crown.LeaderboardType, Common::LeaderboardType::Ring);
    const auto& rewards = crown.RewardTableConfig.RewardList;
    ASSERT_EQ(rewards.size(), 2u);
    // The list holds base pointers. The cast succeeds only if the reader built the currency
    // record, through which the code in SubType is read.
    const auto* currency = dynamic_cast<const PlayFabLeaderboardCurrencyRewardData*>(rewards[0].get());
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->SubType, "GM");
    EXPECT_EQ(currency->Amount, 500);
    // An exact class check, because a dynamic_cast to the base would accept a currency record too.
    // The members of the base, such as Standing, are still filled for the box reward.
    EXPECT_EQ(typeid(*rewards[1]), typeid(PlayFabLeaderboardRewardData));
    EXPECT_EQ(rewards[1]->Standing.Max, 5);

    // The same reward inside "BlacktopConfig_v3" is plain: its code is not kept.
    ASSERT_NE(S::PlayFabBlacktopConfigTitleData, nullptr);
    const auto& blacktop = *S::PlayFabBlacktopConfigTitleData;
    EXPECT_EQ(blacktop.UnlockLevel, 6);
    EXPECT_EQ(blacktop.TotalDuration, 604800);
    EXPECT_EQ(blacktop.MatchmakingConfig.CourtConfigList.at(0).BoxDropRateList.at(0).BoxId, "EpicBox");
    EXPECT_TRUE(blacktop.MatchmakingConfig.CourtEnvironmentConfigDataList.at(0).AllowReflection);
    // Bound by reference so that typeid below sees the dynamic class. A copy into a base object
    // would slice the reward and make that check pass for any kind.
    const auto& blacktopReward = *blacktop.LeaderboardConfigDataList.at(0).RewardTableConfig.RewardList.at(0);
    EXPECT_EQ(typeid(blacktopReward), typeid(PlayFabLeaderboardRewardData));
    EXPECT_EQ(blacktopReward.Type, "Currency");
    EXPECT_EQ(blacktopReward.Amount, 9);

    ASSERT_NE(S::PlayFabEventsConfigTitleData, nullptr);
    const auto& events = S::PlayFabEventsConfigTitleData->EventsConfigList;
    ASSERT_EQ(events.size(), 2u);
    // The records keep the order of the JSON array, so index 0 is the KingsCup entry and index 1
    // the GOAT entry.
    const auto* kingsCup = dynamic_cast<const Data::KingsCupEventConfigData*>(events[0].get());
    ASSERT_NE(kingsCup, nullptr);
    EXPECT_EQ(kingsCup->PlayerCount, 20);
    EXPECT_EQ(kingsCup->CurveTypeFromAnchorToFirst, Data::KingsCupCurveType::OutCubic);
    // Unlike the leaderboard rewards, an event reward offers SubType without a cast.
    EXPECT_EQ(kingsCup->RewardTableData.RewardDataList.at(0)->SubType, "GO");
    const auto* goat = dynamic_cast<const Data::GOATEventConfigData*>(events[1].get());
    ASSERT_NE(goat, nullptr);
    EXPECT_EQ(goat->FirstInitializeGapDuration, 5);
    // The JSON gave the number 1 here, which reads as InCubic; the KingsCup entry above gave its
    // curve by name.
    EXPECT_EQ(goat->CurveTypeFromLastToAnchor, Data::KingsCupCurveType::InCubic);

    ASSERT_NE(S::PlayFabLevelConfigTitleData, nullptr);
    // An empty array is a valid value: the record is still built and its other member is read.
    EXPECT_TRUE(S::PlayFabLevelConfigTitleData->RequiredXpPerLevel.empty());
    EXPECT_EQ(S::PlayFabLevelConfigTitleData->RepeatingIncreaseXp, 60);
    ASSERT_NE(S::PlayFabLevelUpConfigTitleData, nullptr);
    EXPECT_EQ(S::PlayFabLevelUpConfigTitleData->GemRewardList.at(0).GemRewardAmount, 5);
    ASSERT_NE(S::PlayFabProfileConfigTitleData, nullptr);
    EXPECT_EQ(S::PlayFabProfileConfigTitleData->ProfilePopupRequiredLevel, 2);

    // Reset must empty each slot filled above. As the slots are static, it also keeps these
    // records from reaching a later test.
    S::Reset();
    EXPECT_EQ(S::PlayFabMatchmakingConfigTitleData, nullptr);
    EXPECT_EQ(S::PlayFabLeaderboardConfigTitleData, nullptr);
    EXPECT_EQ(S::PlayFabBlacktopConfigTitleData, nullptr);
    EXPECT_EQ(S::PlayFabEventsConfigTitleData, nullptr);
    EXPECT_EQ(S::PlayFabLevelConfigTitleData, nullptr);
    EXPECT_EQ(S::PlayFabLevelUpConfigTitleData, nullptr);
    EXPECT_EQ(S::PlayFabProfileConfigTitleData, nullptr);
}

TEST_F(PlayFabTitleDataFormatsTest, AnUnreadableValueKeepsTheLastRecord) {
    std::map<std::string, std::string> first = {{"ProfileConfig", R"({"ProfilePopupRequiredLevel": 2})"},
                                                {"EventsConfig_v3", R"({"EventsConfigList": []})"}};
    S::Save(&first);
    // These are copies of the pointers, not references to the slots. A reference would follow a
    // replaced slot, and the comparisons below would hold whatever Save did.
    auto profile = S::PlayFabProfileConfigTitleData;
    auto events = S::PlayFabEventsConfigTitleData;
    // Both values are well-formed JSON that doesn't fit the record: text where a number belongs,
    // and an event type without a record. One unknown event fails the whole key, whereas an
    // unknown leaderboard reward kind merely stays plain.
    std::map<std::string, std::string> second = {
        {"ProfileConfig", R"({"ProfilePopupRequiredLevel": "two"})"},
        {"EventsConfig_v3", R"({"EventsConfigList": [{"EventType": "Marathon"}]})"}};
    S::Save(&second);
    // Comparing the pointers shows that the very same record is still in the slot, not a new one
    // with equal contents.
    EXPECT_EQ(S::PlayFabProfileConfigTitleData, profile);
    EXPECT_EQ(S::PlayFabEventsConfigTitleData, events);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Key: ProfileConfig does not read"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Key: EventsConfig_v3 does not read"));
}

// The files the local backend publishes must read cleanly and hang together: every Blacktop
// court has its environment and its crown leaderboard, whose rewards "LeaderboardConfig" holds.
TEST_F(PlayFabTitleDataFormatsTest, TheShippedValuesReadCleanlyAndHangTogether) {
    std::map<std::string, std::string> table;
    for (const char* key : {"MatchmakingConfig_v2", "LeaderboardConfig", "BlacktopConfig_v3",
                            "EventsConfig_v3", "LevelConfig", "LevelUpConfig_v2", "ProfileConfig"}) {
        table[key] = ShippedText(key);
        // Stops at a missing file here, with its key in the message, before Save could turn it
        // into a less direct failure further down.
        ASSERT_FALSE(table[key].empty()) << key;
    }
    S::Save(&table);
    // Any error line fails the test, not just those about reading. Keys left out of the table are
    // logged as absent at Info level, so they don't disturb this check.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;

    ASSERT_NE(S::PlayFabMatchmakingConfigTitleData, nullptr);
    EXPECT_GT(S::PlayFabMatchmakingConfigTitleData->MatchConfig.MatchDuration, 0);
    EXPECT_FALSE(S::PlayFabMatchmakingConfigTitleData->CourtConfigList.empty());

    ASSERT_NE(S::PlayFabLeaderboardConfigTitleData, nullptr);
    // Gathers the names for the Blacktop check below, which looks up one leaderboard for each
    // court.
    std::set<std::string> leaderboards;
    for (const auto& config : S::PlayFabLeaderboardConfigTitleData->LeaderboardConfigList) {
        leaderboards.insert(config.LeaderboardName);
        EXPECT_FALSE(config.RewardTableConfig.RewardList.empty()) << config.LeaderboardName;
        for (const auto& reward : config.RewardTableConfig.RewardList) {
            const auto* currency = dynamic_cast<const PlayFabLeaderboardCurrencyRewardData*>(reward.get());
            // Stricter than the reader, which accepts other kinds as plain records: the shipped
            // leaderboards may hold currency rewards only.
            ASSERT_NE(currency, nullptr) << config.LeaderboardName;
            EXPECT_TRUE(currency->SubType == "GO" || currency->SubType == "GM") << config.LeaderboardName;
            // Standing is an inclusive range of places, so Min equal to Max, as in 1 to 1, is a
            // single place and allowed.
            EXPECT_LE(currency->Standing.Min, currency->Standing.Max) << config.LeaderboardName;
        }
    }
    EXPECT_TRUE(leaderboards.contains("Crown"));
    EXPECT_TRUE(leaderboards.contains("Ring"));

    ASSERT_NE(S::PlayFabBlacktopConfigTitleData, nullptr);
    const auto& blacktop = *S::PlayFabBlacktopConfigTitleData;
    ASSERT_FALSE(blacktop.MatchmakingConfig.CourtConfigList.empty());
    // Courts are tied to the rest by id: a court "2" needs an environment with Id "2" and a
    // leaderboard named "Crown_Blacktop_2". Adding a court therefore means adding both.
    for (const auto& court : blacktop.MatchmakingConfig.CourtConfigList) {
        bool hasEnvironment = false;
        for (const auto& environment : blacktop.MatchmakingConfig.CourtEnvironmentConfigDataList)
            hasEnvironment = hasEnvironment || environment.Id == court.Id;
        EXPECT_TRUE(hasEnvironment) << court.Id;
        EXPECT_TRUE(leaderboards.contains("Crown_Blacktop_" + court.Id)) << court.Id;
    }
    // Rewards in the Blacktop key's own list are read without their currency code, even when their
    // type is "Currency". That is why the matching names must exist in "LeaderboardConfig".
    for (const auto& config : blacktop.LeaderboardConfigDataList)
        for (const auto& reward : config.RewardTableConfig.RewardList)
            EXPECT_EQ(typeid(*reward), typeid(PlayFabLeaderboardRewardData)) << config.LeaderboardName;

    ASSERT_NE(S::PlayFabEventsConfigTitleData, nullptr);
    std::set<Data::EventType> kinds;
    for (const auto& event : S::PlayFabEventsConfigTitleData->EventsConfigList) {
        kinds.insert(event->EventType);
        // The record class must agree with the EventType stored in it. The else branch takes
        // anything that isn't KingsCup for GOAT, which the comparison of the whole set below backs
        // up.
        if (event->EventType == Data::EventType::KingsCup)
            EXPECT_NE(dynamic_cast<const Data::KingsCupEventConfigData*>(event.get()), nullptr);
        else
            EXPECT_NE(dynamic_cast<const Data::GOATEventConfigData*>(event.get()), nullptr);
    }
    // Equal sets mean that both kinds occur at least once and that no third kind does.
    EXPECT_EQ(kinds, (std::set<Data::EventType>{Data::EventType::KingsCup, Data::EventType::GOAT}));

    ASSERT_NE(S::PlayFabLevelConfigTitleData, nullptr);
    const auto& levels = S::PlayFabLevelConfigTitleData->RequiredXpPerLevel;
    ASSERT_FALSE(levels.empty());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Levels count from 1 without a gap, so the entry at index 0 must be level 1 and the one
        // at index 4 level 5. The cast avoids comparing signed with unsigned.
        EXPECT_EQ(levels[i].Level, static_cast<int>(i) + 1);
        EXPECT_GT(levels[i].TargetXp, 0);
    }
    ASSERT_NE(S::PlayFabLevelUpConfigTitleData, nullptr);
    EXPECT_FALSE(S::PlayFabLevelUpConfigTitleData->GemRewardList.empty());
    ASSERT_NE(S::PlayFabProfileConfigTitleData, nullptr);
    EXPECT_GE(S::PlayFabProfileConfigTitleData->ProfilePopupRequiredLevel, 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend
