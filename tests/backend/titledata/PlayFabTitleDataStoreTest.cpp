/*
 * Exercises PlayFabTitleDataStore as a whole: the complete shipped table, the choice of record
 * class by type names, the prize table of a court, and what Save keeps when input is absent or
 * bad. The tests call Save with a table and then compare the typed static slots, the JSON returned
 * by Find and the log. The first test goes on to start the config repository container on the
 * saved data, so Save has to come before Init and Launch. Slots and container are process-wide, so
 * the state one test leaves is there for the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "framework/data/KTitleData.h"
#include "passes/application/data/PlayFabTasksConfigTitleData.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace Backend = Tessaly::Swishvale::Backend;
namespace Data = Tessaly::Swishvale::Data;
namespace Platform = Tessaly::Platform;
using Backend::PlayFabTitleDataStore;
using Platform::LogCapture;
using Platform::LogLevel;

namespace {

// The file name without its extension is the key, so "RateConfig.json" fills "RateConfig". A
// missing folder makes directory_iterator throw, which fails the calling test.
std::map<std::string, std::string> ShippedTitleData() {
    std::map<std::string, std::string> table;
    for (const auto& entry : std::filesystem::directory_iterator(
             ::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        table[entry.path().stem().string()] = text.str();
    }
    return table;
}

class PlayFabTitleDataStoreTest : public ::testing::Test {
protected:
    LogCapture log;
};

TEST_F(PlayFabTitleDataStoreTest, TheShippedFilesFillAllThirtyTwoKeysAndEveryConfigHookTakesThem) {
    // The folders reset the data layer's global state, the title-data slot among it.
    Tessaly::Testing::ContainerTestFolders folders;
    std::map<std::string, std::string> table = ShippedTitleData();
    // Tied to the number of shipped files: adding or removing a .json file in that folder means
    // changing this count.
    ASSERT_EQ(table.size(), 32u);
    PlayFabTitleDataStore::Save(&table);

    EXPECT_TRUE(PlayFabTitleDataStore::UpdateRepository);
    for (const std::string& key : PlayFabTitleDataStore::Keys()) {
        // The same key must be found in two places after one Save: in the store itself and in the
        // data layer's KTitleData.
        EXPECT_NE(PlayFabTitleDataStore::Instance().Find(key), nullptr) << key;
        EXPECT_NE(Tessaly::Data::KTitleData::Find(key), nullptr) << key;
    }
    ASSERT_NE(PlayFabTitleDataStore::PlayFabVersionConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabVersionConfigTitleData->MinApiVersion_Android, "1.0.0");
    ASSERT_NE(PlayFabTitleDataStore::PlayFabBoxConfigTitleData, nullptr);
    EXPECT_FALSE(PlayFabTitleDataStore::PlayFabBoxConfigTitleData->TimedBoxConfigList.empty());
    ASSERT_NE(PlayFabTitleDataStore::PlayFabOfferConfigTitleData, nullptr);
    ASSERT_NE(PlayFabTitleDataStore::PlayFabTasksConfigTitleData, nullptr);
    ASSERT_NE(PlayFabTitleDataStore::PlayFabTutorialConfigTitleData, nullptr);
    EXPECT_NE(PlayFabTitleDataStore::PlayFabStoreConfigTitleData, nullptr);
    EXPECT_NE(PlayFabTitleDataStore::PlayFabAdConfigTitleData, nullptr);
    EXPECT_NE(PlayFabTitleDataStore::PlayFabRateConfigTitleData, nullptr);
    EXPECT_NE(PlayFabTitleDataStore::PlayFabSKADConfigTitleData, nullptr);
    EXPECT_NE(PlayFabTitleDataStore::PlayFabPowerUpCardConfigTitleData, nullptr);
    EXPECT_NE(PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData, nullptr);
    EXPECT_NE(PlayFabTitleDataStore::PlayFabDezaZevorConfigTitleData, nullptr);
    EXPECT_NE(PlayFabTitleDataStore::PlayFabHoopBlockConfigTitleData, nullptr);
    // Looked at before the container starts, so a failure here points to reading the records and
    // not to the repositories that use them.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "does not read"));

    // The container is a single shared instance. It starts only after Save has stored the data its
    // configs read, and DeInit at the end takes it down again for later tests.
    auto& container = Tessaly::Swishvale::App::ConfigRepositoryContainer::Instance();
    container.Init();
    container.Launch();
    EXPECT_TRUE(container.Ready());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "title data unreadable"));
    // Searches the lines of all levels for this phrase, while the checks around it each look at
    // one level.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("no title data"), std::string::npos) << line.text;
    EXPECT_FALSE(log.Contains(LogLevel::Info, "can't be parsed"));
    // A skipped record is only a warning and doesn't stop the container from being ready, so it
    // needs a check of its own.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "record skipped"));
    container.DeInit();
}

TEST_F(PlayFabTitleDataStoreTest, DiscriminatorsPickTheRecordKindsAndUnknownMembersAreIgnored) {
    // The table mixes known and unknown type names with members that the records don't have, such
    // as "Surprise" and "Extra". Those members must not stop the key from being read.
    std::map<std::string, std::string> table = {
        {"OfferConfig_v2", R"({"OfferTypePriority": ["Limited"], "Surprise": 1, "OfferConfigList": [
            {"Id": "a", "Type": "Limited", "Duration": 60, "Extra": true},
            {"Id": "b", "Type": "LimitedOneTime", "Duration": 70},
            {"Id": "c", "Type": "Permanent", "RequiredAlternateGameCountToShowPopup": 4}]})"},
        {"TasksConfig_v2", R"({"MissionConfigDataContainer": {
            "BigRewardConfigDataList": [{"RewardType": "Trophy", "Value": 1}, {"RewardType": "Box", "BoxId": "StoreRareBox", "Value": 2}],
            "EngagementMissionConfigDataList": [
                {"Id": "m1", "TaskSubType": "WinMatchOnCourt", "CourtId": "3",
                 "RewardConfigList": [{"RewardType": "Box", "BoxId": "RareBox", "Value": 1}, {"RewardType": "Nope"}]},
                {"Id": "m2", "TaskSubType": "WinMatch"}]}})"}};
    PlayFabTitleDataStore::Save(&table);

    const auto& offers = PlayFabTitleDataStore::PlayFabOfferConfigTitleData->OfferConfigList;
    ASSERT_EQ(offers.size(), 3u);
    auto* limited = dynamic_cast<Backend::PlayFabLimitedOfferConfigData*>(offers[0].get());
    ASSERT_NE(limited, nullptr);
    EXPECT_EQ(limited->Duration, 60);
    // "LimitedOneTime" gets the plain offer record although its JSON has a Duration: the Type
    // decides the class, not the members present.
    EXPECT_EQ(typeid(*offers[1]), typeid(Backend::PlayFabOfferConfigData));
    auto* permanent = dynamic_cast<Backend::PlayFabPermanentOfferConfigData*>(offers[2].get());
    ASSERT_NE(permanent, nullptr);
    EXPECT_EQ(permanent->RequiredAlternateGameCountToShowPopup, 4);

    const auto& missions = PlayFabTitleDataStore::PlayFabTasksConfigTitleData->MissionConfigDataContainer;
    // Two big rewards went in and one came out. The unknown "Trophy" entry is dropped, not kept as
    // a plain record as a season-pass reward would be, so the box moves up to index 0.
    ASSERT_EQ(missions.BigRewardConfigDataList.size(), 1u);
    auto* bigBox = dynamic_cast<Data::BoxRewardConfigData*>(missions.BigRewardConfigDataList[0].get());
    ASSERT_NE(bigBox, nullptr);
    EXPECT_EQ(bigBox->BoxId, "StoreRareBox");
    EXPECT_EQ(bigBox->Value, 2);
    ASSERT_EQ(missions.EngagementMissionConfigDataList.size(), 2u);
    auto* onCourt =
        dynamic_cast<Data::WinMatchOnCourtTaskConfigData*>(missions.EngagementMissionConfigDataList[0].get());
    ASSERT_NE(onCourt, nullptr);
    EXPECT_EQ(onCourt->CourtId, "3");
    // The "Nope" reward is dropped in the same way inside a mission, and the mission itself
    // survives.
    ASSERT_EQ(onCourt->RewardConfigList.size(), 1u);
    EXPECT_NE(dynamic_cast<Data::BoxRewardConfigData*>(onCourt->RewardConfigList[0].get()), nullptr);
    // "WinMatch" needs no court, and its task stays the plain base class.
    EXPECT_EQ(typeid(*missions.EngagementMissionConfigDataList[1]), typeid(Data::TaskConfigData));
}

TEST_F(PlayFabTitleDataStoreTest, ACourtTakesThePrizeTableAtItsNumberLessOne) {
    // The card counts 1, 2 and 3 mark the three entries, so the value found tells which one was
    // picked.
    std::map<std::string, std::string> table = {{"BoxConfig_v4", R"({"TimedBoxConfigList": [{"Id": "T",
        "PrizeDropRateConfigList": [{"CardRewards": {"TotalCardCount": 1}}, {"CardRewards": {"TotalCardCount": 2}},
                                    {"CardRewards": {"TotalCardCount": 3}}]}]})"}};
    PlayFabTitleDataStore::Save(&table);
    const auto& list =
        PlayFabTitleDataStore::PlayFabBoxConfigTitleData->TimedBoxConfigList[0].PrizeDropRateConfigList;
    const auto* court2 = Backend::PrizeDropRateForCourt(list, "2");
    ASSERT_NE(court2, nullptr);
    // Court "2" gives index 1. The result points into the list itself and isn't a copy, so it's
    // valid only as long as the record that owns the list.
    EXPECT_EQ(court2, &list[1]);
    EXPECT_EQ(court2->CardRewards.TotalCardCount, 2);
    // Null is the answer for a court without a table: "4" would be index 3 of a list of three, "0"
    // would be index -1, and "x" is no number.
    EXPECT_EQ(Backend::PrizeDropRateForCourt(list, "4"), nullptr);
    EXPECT_EQ(Backend::PrizeDropRateForCourt(list, "0"), nullptr);
    EXPECT_EQ(Backend::PrizeDropRateForCourt(list, "x"), nullptr);
}

TEST_F(PlayFabTitleDataStoreTest, AnAbsentTableOrKeyOrAnUnreadableValueKeepsTheLastRecords) {
    std::map<std::string, std::string> first = {
        {"VersionConfig", R"({"ApiVersion": 3, "MinApiVersion_Android": "1.2.0"})"},
        {"RateConfig", R"({"MinLevelToShowGameEndRatePopup": 4})"}};
    PlayFabTitleDataStore::Save(&first);
    // Holds on to the first record across the later saves, to compare the slot with it and to see
    // whether its contents change.
    auto version = PlayFabTitleDataStore::PlayFabVersionConfigTitleData;

    // A null table is accepted: it clears UpdateRepository, leaves the records as they are and
    // logs at Info level.
    PlayFabTitleDataStore::Save(nullptr);
    EXPECT_FALSE(PlayFabTitleDataStore::UpdateRepository);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabVersionConfigTitleData, version);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "PlayFabServiceModuleTitleData.SaveTitleData: Acquired TitleData is null!"));

    // Three ways to give no new record in one table: "VersionConfig" is left out, "RateConfig" is
    // JSON of the wrong type, and "AdConfig_v3" isn't JSON at all.
    std::map<std::string, std::string> second = {
        {"RateConfig", R"({"MinLevelToShowGameEndRatePopup": "high"})"}, {"AdConfig_v3", "{not json"}};
    PlayFabTitleDataStore::Save(&second);
    // The flag follows the arrival of a table, not its contents: it is true although none of the
    // three keys gave a new record.
    EXPECT_TRUE(PlayFabTitleDataStore::UpdateRepository);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabVersionConfigTitleData->ApiVersion, 3);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabRateConfigTitleData->MinLevelToShowGameEndRatePopup, 4);
    // The JSON kept for Find must match the typed record. "high" parses as JSON but doesn't fit
    // the record, so the earlier 4 has to stay in both places.
    EXPECT_EQ((*PlayFabTitleDataStore::Instance().Find("RateConfig"))["MinLevelToShowGameEndRatePopup"], 4);
    // With no earlier value for this key there is nothing to keep, so Find returns null.
    EXPECT_EQ(PlayFabTitleDataStore::Instance().Find("AdConfig_v3"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Key: VersionConfig is absent"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Key: AdConfig_v3 is no JSON"));

    // A record read before a new reply keeps its old values.
    std::map<std::string, std::string> third = {{"VersionConfig", R"({"ApiVersion": 4})"}};
    PlayFabTitleDataStore::Save(&third);
    // Save puts a new record into the slot and doesn't write into the old one, so code still
    // holding the old pointer sees consistent values.
    EXPECT_EQ(version->ApiVersion, 3);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabVersionConfigTitleData->ApiVersion, 4);
}

}  // namespace
