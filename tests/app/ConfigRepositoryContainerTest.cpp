/*
 * Runs the configuration container through its whole life, from Init through Launch to DeInit, and
 * checks what each stage leaves in its slots. A launch reads the shipped defaults under
 * Data/Config/, lets repositories with an inject hook lay title data over them, then raises
 * OnReady, or OnFail when a config can't be loaded. The fixture calls Init and counts those two
 * events, so a test has to set its title data or shipped files before it calls Launch. The
 * container is one shared instance, while the fixture around it is rebuilt for each test. Later
 * tests cover malformed title data, a lost default, saving, clearing and the Need helpers that
 * callers use to reach a slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ConfigRepositoryName.h"
#include "app/ContainerTestSupport.h"
#include "app/Need.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "events/application/data/BlacktopConfigDataRepository.h"
#include "events/application/data/EventsConfigDataRepository.h"
#include "events/application/data/LeaderboardConfigDataRepository.h"
#include "framework/core/KMissing.h"
#include "framework/data/KDataConverterJson.h"
#include "framework/data/KRepository.h"
#include "framework/data/KTitleDataTable.h"
#include "freetv/application/data/DailyRewardsConfigDataRepository.h"
#include "freetv/application/data/FreeTVRewardConfigDataRepository.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "game/application/data/HoopBlockConfigDataRepository.h"
#include "game/application/data/OpponentNameConfigDataRepository.h"
#include "game/application/data/OpponentStatsConfigDataRepository.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "matchmaking/application/data/MatchmakingConfigDataRepository.h"
#include "passes/application/data/DailyPassConfigDataRepository.h"
#include "passes/application/data/SeasonPassConfigDataRepository.h"
#include "passes/application/data/TasksConfigDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/json/Json.h"
#include "platform/storage/TextAssets.h"
#include "services/application/data/AdConfigDataRepository.h"
#include "store/application/data/OfferConfigDataRepository.h"
#include "store/application/data/StoreConfigDataRepository.h"

namespace Core = Tessaly::Core;
namespace Common = Tessaly::Swishvale::Common;
namespace Data = Tessaly::Swishvale::Data;
namespace KData = Tessaly::Data;
namespace Platform = Tessaly::Platform;
namespace Testing = Tessaly::Testing;
namespace App = Tessaly::Swishvale::App;
using App::ConfigRepositoryContainer;
using Platform::Json;
using Platform::LogCapture;
using Platform::LogLevel;
using Tessaly::Data::KRepositoryState;

namespace {

// The 31 keys in load order, compared as a whole vector, so a swapped pair fails just as a lost
// key does. The order matters between configs: ConfigCharacter comes before ConfigCard, whose
// synergies are taken from the characters, and ConfigBox comes before ConfigDailyPass, which looks
// up box rarities. ConfigHoopBlock is last, which the fixture and several tests use as the sign
// that loading ran to the end.
const std::vector<std::string> CONFIG_KEYS = {"ConfigAICard",
                                              "ConfigAIShot",
                                              "ConfigAILevelCourt",
                                              "ConfigOpponentName",
                                              "ConfigOpponentStats",
                                              "ConfigCourt",
                                              "ConfigCharacter",
                                              "ConfigCharacterCardPack",
                                              "ConfigCard",
                                              "ConfigBox",
                                              "ConfigTutorial",
                                              "ConfigOffer",
                                              "ConfigLeaderboard",
                                              "ConfigFreeTVReward",
                                              "ConfigSeasonPass",
                                              "ConfigStore",
                                              "ConfigBlacktop",
                                              "ConfigDezaZevor",
                                              "ConfigDailyPass",
                                              "ConfigRate",
                                              "ConfigAd",
                                              "ConfigMatchmaking",
                                              "ConfigLevelUp",
                                              "ConfigProfile",
                                              "ConfigAICharacter",
                                              "ConfigDailyRewards",
                                              "ConfigEvents",
                                              "ConfigAI",
                                              "ConfigTasks",
                                              "ConfigBall",
                                              "ConfigHoopBlock"};

// A small title-data reply: enough of each record to show that its hook takes it.
KData::KTitleDataTable TitleDataFixture() {
    // Records go in under their title-data names, which differ from the shipped keys: ConfigBox is
    // fed by BoxConfig_v4 and ConfigCard by PowerUpCardConfig. Several records carry a value that
    // no enum or reward type knows, so the injection test can tell a dropped entry from a kept
    // one.
    KData::KTitleDataTable table;
    // One record feeds two repositories: MatchConfig goes to the matchmaking config and
    // CourtConfigList to the court config. The duration of 75 differs from the shipped 60, so the
    // value read back shows which source won.
    table.Set("MatchmakingConfig_v2", Json::parse(R"({
        "MatchConfig": {"MatchDuration": 75, "ManipulatedLevel": 2, "ManipulatedMatchDuration": 50,
                        "TutorialMatchCount": 2, "TutorialMatchDuration": 30},
        "CourtConfigList": [{"Id": "9", "AllowEntryWithAd": true, "TrajectoryLength": 3.5,
                             "BoxDropRateList": [{"BoxId": "RareBox", "DropPercentage": 40}]}]})"));
    // "Mythic", "Shiny" and "Sideways" are the unknown names here; each should cost its own entry
    // and leave its neighbours alone. Box D1 is referred to by the daily pass, tasks, season pass
    // and free TV records below, and its Legendary rarity is checked through the daily pass, so
    // changing its Id or Rarity affects more than the box checks.
    table.Set("BoxConfig_v4", Json::parse(R"({
        "RequiredLevelForLastBoxSlot": 7,
        "PriceConfig": {"PriceUpdateInterval": 30},
        "RequiredAdByRarityConfig": {"Rare": 5, "Mythic": 9},
        "TimedBoxConfigList": [
            {"Id": "T1", "BoxType": "Timed", "Rarity": "Epic", "UnlockDuration": 60,
             "PrizeDropRateConfigList": [{"CardRewards": {"TotalCardCount": 6, "DropRates": [{"Rarity": "Rare", "Percentage": 50}, {"Rarity": "Shiny", "Percentage": 1}]}}]},
            {"Id": "T2", "BoxType": "Sideways", "Rarity": "Epic"}],
        "DefaultBoxConfigList": [{"Id": "D1", "BoxType": "Default", "Rarity": "Legendary", "Price": 99}],
        "TutorialBoxConfig": {"Id": "tutorial_box", "BoxType": "Tutorial", "Rarity": "Common", "VCType": "GM"}})"));
    // Tier 2 names box D1 but gives no rarity. The rarity expected on the loaded reward can
    // therefore come only from the box config.
    table.Set("DailyPassConfig_v4", Json::parse(R"({
        "DailyPassExtraClaimTime": 120,
        "DailyPassConfigDataList": [{"DailyPassType": "CasinoRoyale", "ActiveDayCount": 2, "TierDataList": [
            {"Id": 1, "TierRequiredValue": 3, "RewardData": {"Type": "GO", "Amount": 40}},
            {"Id": 2, "TierRequiredValue": 6, "RewardData": {"Type": "Box", "Amount": 1, "BoxId": "D1"}}]}]})"));
    // Gravity has its own extra field and so shows that the Id picks a derived card record. Two
    // cards against the shipped twelve show that the list is replaced and not merged.
    table.Set("PowerUpCardConfig", Json::parse(R"({"CardConfigDataList": [
        {"Id": "Gravity", "Duration": 9.5, "ExtraGravityScaleYValue": 0.8},
        {"Id": "Magnet", "Duration": 4.0}]})"));
    table.Set("AdConfig_v3", Json::parse(R"({"InterstitialAdsConfig": {"Level": 9, "MatchCount": 4}})"));
    // "Trophy" is a reward type without a record and should vanish from the list. Mission m1 needs
    // the court-specific record because of its TaskSubType, while m2 should end as the plain base
    // record.
    table.Set("TasksConfig_v2", Json::parse(R"({"MissionConfigDataContainer": {
        "RewardMultiplier": 2,
        "BigRewardConfigDataList": [{"RewardType": "Box", "Value": 1, "BoxId": "D1"}, {"RewardType": "Trophy", "Value": 1}],
        "EngagementMissionConfigDataList": [
            {"Id": "m1", "TaskSubType": "WinMatchOnCourt", "CourtId": "3", "DurationType": "Weekly",
             "RewardConfigList": [{"RewardType": "VC", "Value": 10, "VCType": "GO"}]},
            {"Id": "m2", "TaskSubType": "PlayMatch"}]}})"));
    table.Set(
        "EventsConfig_v3",
        Json::parse(
            R"({"EventsConfigList": [{"EventType": "GOAT", "Id": "g", "FirstInitializeGapDuration": 5}]})"));
    table.Set("SeasonPassConfig_v4", Json::parse(R"({"SeasonPassUnlockLevel": 4, "SeasonPassConfigList": [
        {"Id": 2, "StartDate": "2025-03-01T00:00:00Z", "TierDataList": [
            {"Id": 1, "FreeRewardList": [{"Id": 1, "Type": "Box", "Amount": 1, "BoxId": "D1"}]}]}]})"));
    // "Legend" is not a period name. It sits beside a valid MaxLevel of 4 so that the test can see
    // the rest of the record survive the fallback.
    table.Set(
        "AICharacterConfig",
        Json::parse(
            R"({"PremiumCharacterSelectionConfig": {"MaxLevel": 4, "Period": "Legend", "RatioList": {"blaze": 100}}})"));
    table.Set("FreeTVRewardConfig_v4", Json::parse(R"({"BoxRewardConfig": {
        "RepeatableBoxRewardConfigList": [{"Id": "R", "RewardList": [{"Type": "Card", "Amount": 2, "Rarity": "Rare"}, {"Type": "Box", "Id": "D1"}]}],
        "OneTimeBoxRewardConfigList": [{"Id": "O", "RewardList": [{"Type": "Card", "Amount": 2, "Rarity": "Rare"}]}]}})"));
    // "Nope" should drop out of the priority list without disturbing the order of the other two.
    // The four offers have four different types, and the loaded collection sorts them into lists
    // by type.
    table.Set("OfferConfig_v2", Json::parse(R"({"OfferTypePriority": ["Permanent", "Nope", "OneTime"],
        "OfferConfigList": [{"Id": "a", "Type": "OneTime"}, {"Id": "b", "Type": "Permanent", "RequiredAlternateGameCountToShowPopup": 7},
                            {"Id": "c", "Type": "Limited", "Duration": 60}, {"Id": "d", "Type": "LimitedOneTime"}]})"));
    // Court 5 has no entry in the environment list and court 6 has one, which covers both outcomes
    // of matching environments to courts by Id.
    table.Set("BlacktopConfig_v3", Json::parse(R"({"UnlockLevel": 11, "MatchmakingConfig": {
        "CourtConfigList": [{"Id": "5"}, {"Id": "6"}],
        "CourtEnvironmentConfigDataList": [{"Id": "6", "Name": "Harbour"}]},
        "LeaderboardConfigDataList": [{"LeaderboardName": "Crown_Blacktop_6", "LeaderboardType": "Crown",
            "RewardTableConfig": {"RewardList": [{"Type": "Currency", "SubType": "GM", "Amount": 9, "Standing": {"Min": 1, "Max": 1}}]}}]})"));
    table.Set("DailyRewardsConfig_v3",
              Json::parse(R"({"DailyRewardsConfigData": {"TotalDuration": 99, "DayRewardConfigList": [
        {"Id": "1", "Type": "VC", "Amount": 5, "VCType": "GM"}, {"Id": "2", "Type": "CharacterCardPack", "PackId": "p"}]}})"));
    // Keys whose repositories have no inject hook: their title data is never taken.
    table.Set("LeaderboardConfig", Json::parse(R"({"LeaderboardConfigList": []})"));
    return table;
}

class ConfigRepositoryContainerTest : public ::testing::Test {
protected:
    // Init comes first because OnReady's handler looks up a repository in the slots that Init
    // fills. The handlers are added once and stay attached over a later DeInit and Init, so a test
    // that launches twice sees readyCount reach 2.
    void SetUp() override {
        container.Init();
        readyToken = container.OnReady.Add([this](Core::KEventSender sender, const Core::KEventArgs&) {
            EXPECT_EQ(sender, &container);
            ++readyCount;
            // HoopBlockConfig is the last to load, so finding it Succeeded inside the handler
            // proves that OnReady is raised after the final load and not part way through.
            EXPECT_EQ(
                container.GetRepositoryInfo(container.Get<App::ConfigRepositorySlot::HoopBlockConfig>())
                    ->State,
                KRepositoryState::Succeeded);
        });
        failToken =
            container.OnFail.Add([this](Core::KEventSender, const Core::KEventArgs&) { ++failCount; });
    }
    // The handlers capture this fixture, while the container is reached through Instance and
    // carries on into the next test. Leaving them attached would let a later launch call into a
    // destroyed fixture.
    void TearDown() override {
        container.OnReady.Remove(readyToken);
        container.OnFail.Remove(failToken);
    }

    // The shipped default of a key as its collection reads it.
    template <typename TCollection>
    std::string ShippedText(const std::string& key) {
        // The shipped text is parsed and serialized again instead of being compared raw, so layout
        // and omitted fields can't cause a difference. FileName and Path are filled in because a
        // collection loaded through its repository carries them. The key has to name a shipped
        // config that parses, since both results are dereferenced without a check.
        KData::KDataConverterJson json;
        auto shipped = json.Deserialize<TCollection>(*Platform::TextAssets::Load("Data/Config/" + key));
        shipped.Value->FileName = key;
        shipped.Value->Path = "Data/Config/";
        return json.Serialize(*shipped.Value);
    }

    // Members are built from top to bottom, so the test folders and the log capture exist before
    // the container is fetched and before SetUp calls Init. They are destroyed after TearDown has
    // run.
    Testing::ContainerTestFolders folders;
    LogCapture log;
    ConfigRepositoryContainer& container = ConfigRepositoryContainer::Instance();
    Platform::EventToken readyToken = 0;
    Platform::EventToken failToken = 0;
    // Both counters start at zero in each test, because the framework builds a new fixture object
    // per test. They count events, which lets a test tell "raised once" from "raised at all".
    int readyCount = 0;
    int failCount = 0;
};

// The baseline launch, with shipped files alone. The values read at its end, 60 for the match
// duration and 12 cards, are the ones that the title-data tests expect to see replaced or kept.
TEST_F(ConfigRepositoryContainerTest, AllThirtyOneLoadInOrderAndRaiseReadyOnce) {
    EXPECT_FALSE(container.Ready());
    container.Launch();
    EXPECT_EQ(Testing::LoadedKeys(log, "Data/Config/"), CONFIG_KEYS);
    EXPECT_TRUE(container.Ready());
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(failCount, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[ConfigRepositoryContainer] - LoadRepository: Start (Key: ConfigAICard)"));
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[ConfigRepositoryContainer] - LoadRepository: End (Key: ConfigHoopBlock)"));
    // Each error line becomes its own failure with the log text in it, so a broken config names
    // itself. ADD_FAILURE does not stop the loop, and the remaining errors are reported too.
    for (const auto& l : log.Lines())
        if (l.level == LogLevel::Error) ADD_FAILURE() << l.text;
    // Without title data every hook says so and keeps the shipped values.
    EXPECT_TRUE(log.Contains(
        LogLevel::Info,
        "[BoxConfigDataRepository] - OnInjectDataCollection: no title data (Key: BoxConfig_v4)"));
    EXPECT_EQ(container.Get<App::ConfigRepositorySlot::MatchmakingConfig>()
                  ->DataCollection()
                  ->MatchConfig.MatchDuration,
              60);
    EXPECT_EQ(
        container.Get<App::ConfigRepositorySlot::CardConfig>()->DataCollection()->CardConfigDataList.size(),
        12u);
}

// Title data reaches the hooks by two routes, and both have to be filled before Launch because the
// hooks run while the repositories load. The checks then go config by config. Where later lines
// index into a list, its size is checked first with ASSERT, so a short list ends the test instead
// of being read out of range.
TEST_F(ConfigRepositoryContainerTest, InjectHooksTakeTheTitleData) {
    KData::KTitleDataTable table = TitleDataFixture();
    // These configs read the title-data store's typed records, as the launch stores them.
    std::map<std::string, std::string> tasks;
    // The six names must all be set in the fixture table, as the result of Find is used unchecked.
    // The store takes each record as text, hence dump.
    for (const char* key : {"TasksConfig_v2", "DailyPassConfig_v4", "FreeTVRewardConfig_v4",
                            "DailyRewardsConfig_v3", "SeasonPassConfig_v4", "OfferConfig_v2"})
        tasks[key] = table.Find(key)->dump();
    Tessaly::Swishvale::Backend::PlayFabTitleDataStore::Save(&tasks);
    // This serves the configs that read the raw table, such as matchmaking, box and ads. Without
    // it they would keep their shipped values, even with the typed store filled.
    KData::KTitleData::SetSource(&table);
    container.Launch();
    EXPECT_EQ(failCount, 0);

    EXPECT_EQ(container.Get<App::ConfigRepositorySlot::MatchmakingConfig>()
                  ->DataCollection()
                  ->MatchConfig.MatchDuration,
              75);
    // The court list comes out of MatchmakingConfig_v2, the same record that set the duration
    // above. It holds one court where the shipped config has seven, so title data replaces the
    // list as a whole.
    const auto& courts =
        container.Get<App::ConfigRepositorySlot::CourtConfig>()->DataCollection()->CourtConfigInfoDataList;
    ASSERT_EQ(courts.size(), 1u);
    EXPECT_EQ(courts[0].Id, "9");
    EXPECT_FLOAT_EQ(courts[0].TrajectoryLength, 3.5f);
    EXPECT_EQ(courts[0].BoxDropRateList[0].DropPercentage, 40);

    const Data::BoxConfigDataCollection& boxes =
        *container.Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection();
    EXPECT_EQ(boxes.RequiredLevelForLastBoxSlot, 7);
    EXPECT_EQ(boxes.PriceConfigData.PriceUpdateInterval, 30);
    // The map is compared whole: "Mythic": 9 must leave no trace, not even under a fallback
    // rarity. Only Rare, 5 remains of the two entries.
    EXPECT_EQ(boxes.RequiredAdByRarityConfig,
              (std::map<Common::BoxRarity, int>{{Common::BoxRarity::Rare, 5}}));
    ASSERT_EQ(boxes.TimedBoxConfigDataList.size(), 1u);  // "Sideways" does not parse
    EXPECT_TRUE(log.Contains("BoxId: T2 - BoxType can't be parsed"));
    // The record lists two drop rates, Rare at 50 and "Shiny" at 1. The unknown rarity is dropped
    // on its own, leaving one rate, and the box that holds it stays.
    const auto& cards = boxes.TimedBoxConfigDataList[0].PrizeDropRateConfigList[0].CardRewards;
    EXPECT_EQ(cards.TotalCardsCount, 6);
    ASSERT_EQ(cards.DropRates.size(), 1u);
    EXPECT_EQ(boxes.TutorialBoxConfigData.VCType, "");

    // The daily pass reads the box config, which loaded before it.
    const auto& pass = container.Get<App::ConfigRepositorySlot::DailyPassConfig>()
                           ->DataCollection()
                           ->DailyPassConfigDataList.at(0);
    EXPECT_EQ(pass.DailyPassType, Data::DailyPassType::CasinoRoyale);
    // Index 1 is tier 2, whose reward has Type "Box" and so becomes a box reward record. Its BoxId
    // D1 is looked up among the boxes, where D1 is Legendary; were the box config loaded later, or
    // not injected, that rarity could not be found.
    auto* boxReward =
        dynamic_cast<Data::DailyPassTierBoxRewardConfigData*>(pass.TierDataList.at(1).RewardData.get());
    ASSERT_NE(boxReward, nullptr);
    EXPECT_EQ(boxReward->Rarity, Common::BoxRarity::Legendary);
    // Tier 1 has reward type "GO", which selects the gold reward record.
    EXPECT_NE(
        dynamic_cast<Data::DailyPassTierGoldRewardConfigData*>(pass.TierDataList.at(0).RewardData.get()),
        nullptr);

    const Data::CardConfigDataCollection& cardConfig =
        *container.Get<App::ConfigRepositorySlot::CardConfig>()->DataCollection();
    ASSERT_EQ(cardConfig.CardConfigDataList.size(), 2u);
    // The list holds pointers to a base record, and the Id "Gravity" decides which derived record
    // is made. The cast returns null if the base type was built instead, and the ASSERT stops the
    // test before that null is used.
    auto* gravity = dynamic_cast<Data::GravityCardConfigData*>(cardConfig.CardConfigDataList[0].get());
    ASSERT_NE(gravity, nullptr);
    EXPECT_FLOAT_EQ(gravity->ExtraGravityScaleYValue, 0.8f);
    ASSERT_EQ(cardConfig.OriginalCardConfigDataList.size(), 2u);
    // The originals are separate objects with equal values, which the pointer check and the value
    // check prove together. If both lists shared their records, a change made to a card in play
    // would also change the value it is meant to be compared with or restored from.
    EXPECT_NE(cardConfig.OriginalCardConfigDataList[0].get(), cardConfig.CardConfigDataList[0].get());
    // This casts to a reference, so a wrong record type throws std::bad_cast, which the test
    // framework reports as a failure.
    EXPECT_FLOAT_EQ(dynamic_cast<Data::GravityCardConfigData&>(*cardConfig.OriginalCardConfigDataList[0])
                        .ExtraGravityScaleYValue,
                    0.8f);
    // Synergies come from the shipped character config (no title data for it here): the
    // premium character "frost" boosts Gravity first in its Rookie period.
    ASSERT_EQ(gravity->CardCharacterSynergyConfigDataList.size(), 1u);
    EXPECT_EQ(gravity->CardCharacterSynergyConfigDataList[0].CharacterId, "frost");
    EXPECT_EQ(gravity->CardCharacterSynergyConfigDataList[0].CharacterPeriod,
              Common::CharacterPeriod::Rookie);

    // The level comes from a record that holds nothing but InterstitialAdsConfig. The section it
    // leaves out, NoAdsConfig, reads as zero.
    EXPECT_EQ(
        container.Get<App::ConfigRepositorySlot::AdConfig>()->DataCollection()->InterstitialAdsConfig.Level,
        9);
    EXPECT_EQ(container.Get<App::ConfigRepositorySlot::AdConfig>()->DataCollection()->NoAdsConfig.Duration,
              0);

    const auto& missions =
        container.Get<App::ConfigRepositorySlot::TasksConfig>()->DataCollection()->MissionConfigDataContainer;
    EXPECT_EQ(missions.RewardMultiplier, 2);
    ASSERT_EQ(missions.BigRewardConfigDataList.size(), 1u);  // "Trophy" has no record
    EXPECT_EQ(missions.BigRewardConfigDataList[0]->RewardType(), Data::RewardType::Box);
    ASSERT_EQ(missions.EngagementMissionConfigDataList.size(), 2u);
    // TaskSubType "WinMatchOnCourt" selects the derived record that has a CourtId. The shared
    // fields, such as DurationType, are read for it as well.
    auto* onCourt =
        dynamic_cast<Data::WinMatchOnCourtTaskConfigData*>(missions.EngagementMissionConfigDataList[0].get());
    ASSERT_NE(onCourt, nullptr);
    EXPECT_EQ(onCourt->CourtId, "3");
    EXPECT_EQ(onCourt->DurationType, Data::TaskDurationType::Weekly);
    // typeid compares the exact type of the object. A dynamic_cast to TaskConfigData would also
    // succeed for any derived mission and so could not show that "PlayMatch" stays a plain record.
    EXPECT_EQ(typeid(*missions.EngagementMissionConfigDataList[1]), typeid(Data::TaskConfigData));

    const auto& events =
        container.Get<App::ConfigRepositorySlot::EventsConfig>()->DataCollection()->EventsConfigList;
    ASSERT_EQ(events.size(), 1u);
    // EventType "GOAT" picks the derived event record. The list size alone would not show that,
    // since a base record would count the same.
    EXPECT_NE(dynamic_cast<Data::GOATEventConfigData*>(events[0].get()), nullptr);

    const auto& seasons = container.Get<App::ConfigRepositorySlot::SeasonPassConfig>()
                              ->DataCollection()
                              ->SeasonPassConfigDataList;
    ASSERT_EQ(seasons.size(), 1u);
    // The start date ends in "Z", and the parsed value has to keep that as its UTC kind. Losing it
    // would let the season start shift with the local time zone.
    EXPECT_EQ(seasons[0].StartDate.Kind(), Platform::DateTimeKind::Utc);
    auto* seasonBox = dynamic_cast<Data::SeasonPassTierBoxRewardConfigData*>(
        seasons[0].TierDataList[0].FreeRewardList[0].get());
    ASSERT_NE(seasonBox, nullptr);
    EXPECT_EQ(seasonBox->BoxId, "D1");

    // A period that is no member name counts as Rookie.
    EXPECT_EQ(container.Get<App::ConfigRepositorySlot::AICharacterConfig>()
                  ->DataCollection()
                  ->PremiumCharacterSelectionConfigData.Period,
              Common::CharacterPeriod::Rookie);
    // The unknown period falls back on its own; the valid MaxLevel in the same section is still
    // taken.
    EXPECT_EQ(container.Get<App::ConfigRepositorySlot::AICharacterConfig>()
                  ->DataCollection()
                  ->PremiumCharacterSelectionConfigData.MaxLevel,
              4);

    const auto& freeTv = container.Get<App::ConfigRepositorySlot::FreeTVRewardConfig>()
                             ->DataCollection()
                             ->FreeTVRewardConfigData.BoxRewardConfig;
    // Both kinds of box keep a card step's Rarity and a box step's Id.
    const auto* repeatableCard = dynamic_cast<Data::FreeTVBoxRewardCardContent*>(
        freeTv.RepeatableBoxRewardConfigList[0].RewardList[0].get());
    ASSERT_NE(repeatableCard, nullptr);
    EXPECT_EQ(repeatableCard->Rarity, "Rare");
    EXPECT_NE(dynamic_cast<Data::FreeTVBoxRewardBoxContent*>(
                  freeTv.RepeatableBoxRewardConfigList[0].RewardList[1].get()),
              nullptr);
    // The one-time list is checked as well because it is a separate list in the record, and a card
    // step in it needs the same derived content type as in the repeatable list.
    EXPECT_NE(dynamic_cast<Data::FreeTVBoxRewardCardContent*>(
                  freeTv.OneTimeBoxRewardConfigList[0].RewardList[0].get()),
              nullptr);

    const auto& offers = *container.Get<App::ConfigRepositorySlot::OfferConfig>()->DataCollection();
    // The priority order is part of the value. "Nope" stood between the two valid names, and they
    // keep their relative order once it is gone.
    EXPECT_EQ(offers.OfferTypePriority,
              (std::vector<Data::OfferType>{Data::OfferType::Permanent, Data::OfferType::OneTime}));
    // Offers are split by Type: "a" goes to the one-time list, "b" to the permanent one and "c" to
    // the limited one. Offer "d", of type LimitedOneTime, must not appear in any of these three,
    // which the sizes of 1 confirm.
    ASSERT_EQ(offers.OneTimeOfferConfigList.size(), 1u);
    ASSERT_EQ(offers.PermanentOfferConfigList.size(), 1u);
    EXPECT_EQ(offers.PermanentOfferConfigList[0].RequiredAlternateGameCountToShowPopup, 7);
    ASSERT_EQ(offers.LimitedOfferConfigList.size(), 1u);
    EXPECT_EQ(offers.LimitedOfferConfigList[0].Duration, 60);

    const auto& blacktop =
        container.Get<App::ConfigRepositorySlot::BlacktopConfig>()->DataCollection()->BlacktopConfigData;
    EXPECT_EQ(blacktop.UnlockLevel, 11);
    ASSERT_EQ(blacktop.MatchmakingConfigData.CourtConfigDataList.size(), 2u);
    // Environments are joined to courts by Id. Court 5 has no match and keeps an empty optional,
    // while court 6 takes the entry named "Harbour".
    EXPECT_FALSE(
        blacktop.MatchmakingConfigData.CourtConfigDataList[0].CourtEnvironmentConfigData.has_value());
    EXPECT_EQ(blacktop.MatchmakingConfigData.CourtConfigDataList[1].CourtEnvironmentConfigData->Name,
              "Harbour");
    // Blacktop rewards are plain rows: the title data's currency code is not kept.
    const Data::LeaderboardRewardData& blacktopReward =
        *blacktop.LeaderboardConfigDataList.at(0).RewardTableData.RewardDataList.at(0);
    // An exact type check is needed here, since a currency row derived from this type would also
    // pass as a LeaderboardRewardData.
    EXPECT_EQ(typeid(blacktopReward), typeid(Data::LeaderboardRewardData));
    EXPECT_EQ(blacktopReward.Type, "Currency");
    EXPECT_EQ(blacktopReward.Amount, 9);
    EXPECT_EQ(blacktopReward.SubType, "");
    EXPECT_EQ(blacktopReward.Standing.Max, 1);

    const auto& days = container.Get<App::ConfigRepositorySlot::DailyRewardsConfig>()
                           ->DataCollection()
                           ->DailyRewardsConfigData.DayRewardConfigList;
    ASSERT_EQ(days.size(), 2u);
    // Each day's Type picks its record: "VC" gives the currency reward and "CharacterCardPack" the
    // pack reward. The casts are to references, so a wrong record fails by throwing.
    EXPECT_EQ(dynamic_cast<Data::DailyRewardsDayCurrencyRewardConfigData&>(*days[0]).VCType,
              Data::DailyRewardsCurrencyRewardType::GM);
    EXPECT_EQ(dynamic_cast<Data::DailyRewardsDayCharacterCardPackRewardConfigData&>(*days[1]).PackId, "p");
}

// The loaded collections are compared as serialized text, which covers every serialized field
// without listing them. Of the three, the fixture has a title record for the leaderboard, so that
// comparison is the one with something to resist.
TEST_F(ConfigRepositoryContainerTest, TheThreeWithoutAnInjectHookKeepTheirShippedDefaults) {
    KData::KTitleDataTable table = TitleDataFixture();
    KData::KTitleData::SetSource(&table);
    container.Launch();
    KData::KDataConverterJson json;
    EXPECT_EQ(
        json.Serialize(*container.Get<App::ConfigRepositorySlot::OpponentNameConfig>()->DataCollection()),
        ShippedText<Data::OpponentNameConfigDataCollection>("ConfigOpponentName"));
    EXPECT_EQ(
        json.Serialize(*container.Get<App::ConfigRepositorySlot::OpponentStatsConfig>()->DataCollection()),
        ShippedText<Data::OpponentStatsConfigDataCollection>("ConfigOpponentStats"));
    EXPECT_EQ(
        json.Serialize(*container.Get<App::ConfigRepositorySlot::LeaderboardConfig>()->DataCollection()),
        ShippedText<Data::LeaderboardConfigDataRepositoryCollection>("ConfigLeaderboard"));
    // The fixture's LeaderboardConfig record is an empty list. If the shipped list were empty too,
    // the comparison above would pass even with the title data taken.
    EXPECT_FALSE(container.Get<App::ConfigRepositorySlot::LeaderboardConfig>()
                     ->DataCollection()
                     ->LeaderboardConfigList.empty());
}

TEST_F(ConfigRepositoryContainerTest, TheLeaderboardRewardTablesAreFilledFromTitleDataOnlyWhenAsked) {
    KData::KTitleDataTable table;
    // "Ring" is a leaderboard that already ships and "Crown_Blacktop_8" is not, so the two entries
    // cover updating and adding. "Ring" has a box row and a currency row, and just the second is
    // expected to come through.
    table.Set("LeaderboardConfig", Json::parse(R"({"LeaderboardConfigList": [
        {"LeaderboardName": "Ring", "LeaderboardType": "GOAT", "RewardTableConfig": {"RewardList": [
            {"Type": "Box", "SubType": "RareBox", "Amount": 1, "Standing": {"Min": 1, "Max": 1}},
            {"Type": "Currency", "SubType": "GO", "Amount": 70, "Standing": {"Min": 2, "Max": 9}}]}},
        {"LeaderboardName": "Crown_Blacktop_8", "LeaderboardType": "Crown", "RewardTableConfig": {"RewardList": [
            {"Type": "Currency", "SubType": "GM", "Amount": 5, "Standing": {"Min": 1, "Max": 3}}]}}]})"));
    KData::KTitleData::SetSource(&table);
    container.Launch();
    Data::LeaderboardConfigDataRepository& repository =
        *container.Get<App::ConfigRepositorySlot::LeaderboardConfig>();
    // The list is a reference into the live collection and will show the changes made by the call
    // below. The counts are therefore copied out first. At least two shipped entries are required:
    // "Crown" as the one left alone and "Ring" as the one updated.
    const auto& list = repository.DataCollection()->LeaderboardConfigList;
    const std::size_t shippedCount = list.size();
    ASSERT_GE(shippedCount, 2u);
    ASSERT_EQ(list[0].LeaderboardName, "Crown");
    const std::size_t crownRows = list[0].RewardTableData.RewardDataList.size();

    // Launch alone leaves the shipped reward tables in place; this call does the filling and
    // returns true when it had title data to use.
    ASSERT_TRUE(repository.CreateLeaderboardRewardTable());
    // "Ring" keeps its place, takes the type and only the currency reward, whole.
    auto ring =
        std::find_if(list.begin(), list.end(), [](const auto& c) { return c.LeaderboardName == "Ring"; });
    ASSERT_NE(ring, list.end());
    EXPECT_EQ(ring->LeaderboardType, Common::LeaderboardType::GOAT);
    ASSERT_EQ(ring->RewardTableData.RewardDataList.size(), 1u);
    const auto* coins = dynamic_cast<const Data::LeaderboardCurrencyRewardData*>(
        ring->RewardTableData.RewardDataList[0].get());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->SubType, "GO");
    EXPECT_EQ(coins->Amount, 70);
    EXPECT_EQ(coins->Standing.Min, 2);
    EXPECT_EQ(coins->Standing.Max, 9);
    // A leaderboard the title data adds comes last; one it does not name keeps its table.
    ASSERT_EQ(list.size(), shippedCount + 1);
    EXPECT_EQ(list.back().LeaderboardName, "Crown_Blacktop_8");
    EXPECT_EQ(list.back().RewardTableData.RewardDataList.at(0)->SubType, "GM");
    EXPECT_EQ(list[0].RewardTableData.RewardDataList.size(), crownRows);

    // Without title data nothing changes.
    KData::KTitleData::SetSource(nullptr);
    // The snapshot is taken after the fill, with the source already detached. The second call must
    // leave this filled state as it is, and must neither empty the tables nor return them to the
    // shipped ones.
    const std::string filled = KData::KDataConverterJson().Serialize(*repository.DataCollection());
    EXPECT_FALSE(repository.CreateLeaderboardRewardTable());
    EXPECT_EQ(KData::KDataConverterJson().Serialize(*repository.DataCollection()), filled);
}

// The records are valid JSON with the wrong types inside: text for a number, a number for a list,
// and an array for an object. Unreadable title data is not a failed load, so the container still
// becomes ready.
TEST_F(ConfigRepositoryContainerTest, ATitleRecordOfTheWrongShapeKeepsTheShippedValues) {
    KData::KTitleDataTable table;
    table.Set("MatchmakingConfig_v2",
              Json::parse(R"({"MatchConfig": {"MatchDuration": "long"}, "CourtConfigList": 3})"));
    table.Set("AdConfig_v3", Json::parse("[1, 2]"));
    KData::KTitleData::SetSource(&table);
    container.Launch();
    EXPECT_TRUE(container.Ready());
    EXPECT_EQ(container.Get<App::ConfigRepositorySlot::MatchmakingConfig>()
                  ->DataCollection()
                  ->MatchConfig.MatchDuration,
              60);
    // The same broken record also feeds the court config. Its list is the number 3, so the seven
    // shipped courts stay.
    EXPECT_EQ(container.Get<App::ConfigRepositorySlot::CourtConfig>()
                  ->DataCollection()
                  ->CourtConfigInfoDataList.size(),
              7u);
    EXPECT_EQ(
        container.Get<App::ConfigRepositorySlot::AdConfig>()->DataCollection()->InterstitialAdsConfig.Level,
        5);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "[MatchmakingConfigDataRepository] - OnInjectDataCollection: title data unreadable"));
}

// The box collection is changed before Save, so there is a real difference that could be written.
// DeInit follows to cover anything written while closing down.
TEST_F(ConfigRepositoryContainerTest, NothingIsEverWrittenUnderDataConfig) {
    container.Launch();
    container.Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection()->RequiredLevelForLastBoxSlot = 99;
    container.Get<App::ConfigRepositorySlot::BoxConfig>()->Save();
    container.Get<App::ConfigRepositorySlot::CardConfig>()->Save();
    container.DeInit();
    EXPECT_TRUE(folders.PlayerFiles().empty());
    // StoreConfig is asked because its slot is still filled after DeInit. The box and card slots
    // are cleared by then and would give null.
    EXPECT_FALSE(container.Get<App::ConfigRepositorySlot::StoreConfig>()->IsDirty());
}

TEST_F(ConfigRepositoryContainerTest, DeInitClearsExactlyTheFourteen) {
    container.Launch();
    // The pointer is remembered so that the test can tell a slot that was kept from one that was
    // refilled with a new object.
    const auto* store = container.Get<App::ConfigRepositorySlot::StoreConfig>();
    container.DeInit();
    // Pointers to void let slots of different repository types share one array. The 14 here and
    // the 17 below add up to the 31 slots, so a new config has to be added to one of the two lists
    // to be covered.
    const void* cleared[] = {container.Get<App::ConfigRepositorySlot::AIShotConfig>(),
                             container.Get<App::ConfigRepositorySlot::AILevelCourtConfig>(),
                             container.Get<App::ConfigRepositorySlot::OpponentNameConfig>(),
                             container.Get<App::ConfigRepositorySlot::OpponentStatsConfig>(),
                             container.Get<App::ConfigRepositorySlot::CourtConfig>(),
                             container.Get<App::ConfigRepositorySlot::CardConfig>(),
                             container.Get<App::ConfigRepositorySlot::BoxConfig>(),
                             container.Get<App::ConfigRepositorySlot::TutorialConfig>(),
                             container.Get<App::ConfigRepositorySlot::OfferConfig>(),
                             container.Get<App::ConfigRepositorySlot::LeaderboardConfig>(),
                             container.Get<App::ConfigRepositorySlot::FreeTVRewardConfig>(),
                             container.Get<App::ConfigRepositorySlot::SeasonPassConfig>(),
                             container.Get<App::ConfigRepositorySlot::CharacterConfig>(),
                             container.Get<App::ConfigRepositorySlot::CharacterCardPackConfig>()};
    for (const void* property : cleared) EXPECT_EQ(property, nullptr);
    const void* kept[] = {container.Get<App::ConfigRepositorySlot::AICardConfig>(),
                          container.Get<App::ConfigRepositorySlot::StoreConfig>(),
                          container.Get<App::ConfigRepositorySlot::BlacktopConfig>(),
                          container.Get<App::ConfigRepositorySlot::DezaZevorConfig>(),
                          container.Get<App::ConfigRepositorySlot::DailyPassConfig>(),
                          container.Get<App::ConfigRepositorySlot::RateConfig>(),
                          container.Get<App::ConfigRepositorySlot::AdConfig>(),
                          container.Get<App::ConfigRepositorySlot::MatchmakingConfig>(),
                          container.Get<App::ConfigRepositorySlot::LevelUpConfig>(),
                          container.Get<App::ConfigRepositorySlot::ProfileConfig>(),
                          container.Get<App::ConfigRepositorySlot::AICharacterConfig>(),
                          container.Get<App::ConfigRepositorySlot::DailyRewardsConfig>(),
                          container.Get<App::ConfigRepositorySlot::EventsConfig>(),
                          container.Get<App::ConfigRepositorySlot::AIConfig>(),
                          container.Get<App::ConfigRepositorySlot::TasksConfig>(),
                          container.Get<App::ConfigRepositorySlot::BallConfig>(),
                          container.Get<App::ConfigRepositorySlot::HoopBlockConfig>()};
    for (const void* property : kept) EXPECT_NE(property, nullptr);
    EXPECT_EQ(container.Get<App::ConfigRepositorySlot::StoreConfig>(), store);
    // DeInit does not take back readiness. Code that tests Ready alone can therefore meet cleared
    // slots, which is what Need guards against.
    EXPECT_TRUE(container.Ready());
    // The kept ones still answer; their records are still valid.
    EXPECT_EQ(container.GetRepositoryInfo(store)->State, KRepositoryState::Succeeded);

    // A second Init builds a whole new set, for the kept slots as well as the cleared ones. Ready
    // drops to false and the states go back to Waiting. StoreConfig is fetched again from here on
    // because the remembered pointer belongs to the earlier set.
    container.Init();
    EXPECT_NE(container.Get<App::ConfigRepositorySlot::BoxConfig>(), nullptr);
    EXPECT_NE(container.Get<App::ConfigRepositorySlot::StoreConfig>(), nullptr);
    EXPECT_FALSE(container.Ready());
    EXPECT_EQ(container.GetRepositoryInfo(container.Get<App::ConfigRepositorySlot::StoreConfig>())->State,
              KRepositoryState::Waiting);
    EXPECT_EQ(container.Get<App::ConfigRepositorySlot::StoreConfig>()->DataCollection(), nullptr)
        << "the new StoreConfig is not loaded yet";

    // Only the new set is listed: a launch loads each key once, and none of the earlier set.
    log.Clear();
    container.Launch();
    EXPECT_EQ(Testing::LoadedKeys(log, "Data/Config/"), CONFIG_KEYS);
    EXPECT_TRUE(container.Ready());
    // One OnReady from each of the two launches, counted by the handlers added in SetUp.
    EXPECT_EQ(readyCount, 2);
    EXPECT_EQ(failCount, 0);
}

TEST_F(ConfigRepositoryContainerTest, AMissingShippedConfigFailsOnceAndTheRestLoad) {
    // The file is withheld before Launch, since that is when the defaults are read.
    folders.ShipAllBut("Data/Config/ConfigBox");
    container.Init();
    container.Launch();
    // One missing file gives one OnFail. ConfigBox is tenth of the 31, so a HoopBlockConfig that
    // Succeeded shows that loading carried on to the end after the failure. Ready stays false even
    // though the other repositories can be used.
    EXPECT_EQ(failCount, 1);
    EXPECT_FALSE(container.Ready());
    EXPECT_EQ(container.GetRepositoryInfo(container.Get<App::ConfigRepositorySlot::BoxConfig>())->State,
              KRepositoryState::Failed);
    EXPECT_EQ(container.GetRepositoryInfo(container.Get<App::ConfigRepositorySlot::HoopBlockConfig>())->State,
              KRepositoryState::Succeeded);
}

}  // namespace

// Each slot holds the config its row names, in the record list's place; Need answers it as that
// type, and once DeInit has cleared a slot it writes the one skip line naming that config.
TEST_F(ConfigRepositoryContainerTest, EachSlotHoldsItsOwnConfigAndNeedNamesAClearedOne) {
    using App::ConfigRepositorySlot;
    // Checked at compile time. An expression inside decltype is not evaluated, so these calls to
    // Get and Need neither run nor write to the log.
    static_assert(std::is_same_v<decltype(container.Get<ConfigRepositorySlot::BoxConfig>()),
                                 Data::BoxConfigDataRepository*>);
    static_assert(std::is_same_v<decltype(App::Need<ConfigRepositorySlot::HoopBlockConfig>("", "")),
                                 Data::HoopBlockConfigDataRepository*>);
    const std::vector<KData::KRepositoryInfo>& list = container.RepositoryInfoList();
    // The size has to match before the loop, because each index is cast to a slot. With equal
    // sizes, every index from 0 to SLOT_COUNT - 1 names a slot.
    ASSERT_EQ(list.size(), ConfigRepositoryContainer::Slots::SLOT_COUNT);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto slot = static_cast<ConfigRepositorySlot>(i);
        // Failures inside the loop carry the slot's name, so it is clear which row is out of
        // place.
        SCOPED_TRACE(std::string(Platform::EnumName(slot)));
        // dynamic_cast to void* gives the address of the complete object. The list holds base
        // pointers, and a base part need not start at the same address as the whole object, so
        // comparing those directly could differ for the same repository.
        EXPECT_EQ(container.At(slot), dynamic_cast<void*>(list[i].Repository));
        // Dereferencing inside typeid gives the class of the actual object, which is then compared
        // with the name the slot table records. Two rows swapped in that table would show up here.
        EXPECT_EQ(KData::KRepositoryDetail::ClassName(typeid(*list[i].Repository)),
                  App::SlotContainer<ConfigRepositorySlot>::Name(slot));
    }

    container.Launch();
    container.DeInit();
    // Need is given the caller and step purely for its log line. A cleared slot gives null and one
    // line; a kept slot gives the same pointer as Get and stays silent, which the two counts below
    // confirm.
    EXPECT_EQ(App::Need<ConfigRepositorySlot::BoxConfig>("Caller", "Step"), nullptr);
    EXPECT_EQ(App::Need<ConfigRepositorySlot::StoreConfig>("Caller", "Step"),
              container.Get<ConfigRepositorySlot::StoreConfig>());
    EXPECT_NE(container.Get<ConfigRepositorySlot::StoreConfig>(), nullptr);
    EXPECT_TRUE(log.Contains("[Caller] - Step: BoxConfigDataRepository is missing, skipped"));
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "BoxConfigDataRepository"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "StoreConfigDataRepository"), 0);
}

// NeedData answers a loaded repository's collection as its own type, and NeedLoaded the
// repository; before the load and once DeInit has cleared the slot both write the one skip
// line naming the repository and answer nullptr.
TEST_F(ConfigRepositoryContainerTest, NeedDataAnswersTheLoadedCollectionOrNamesTheRepository) {
    using App::ConfigRepositorySlot;
    // Also settled at compile time: NeedData gives the collection's type and NeedLoaded the
    // repository's, so callers need no cast.
    static_assert(std::is_same_v<decltype(App::NeedData<ConfigRepositorySlot::CourtConfig>("", "")),
                                 Data::CourtConfigDataRepositoryCollection*>);
    static_assert(std::is_same_v<decltype(App::NeedLoaded<ConfigRepositorySlot::CourtConfig>("", "")),
                                 Data::CourtConfigDataRepository*>);
    ASSERT_NE(container.Get<ConfigRepositorySlot::CourtConfig>(), nullptr) << "made by Init, not loaded yet";
    // The slot is filled at this point, yet both helpers answer null because nothing has been
    // loaded. The log line says "missing" in this case too, so it does not by itself mean that the
    // slot is empty.
    EXPECT_EQ(App::NeedData<ConfigRepositorySlot::CourtConfig>("Caller", "BeforeLoad"), nullptr);
    EXPECT_EQ(App::NeedLoaded<ConfigRepositorySlot::AdConfig>("Caller", "BeforeLoad"), nullptr);
    EXPECT_TRUE(log.Contains("[Caller] - BeforeLoad: CourtConfigDataRepository is missing, skipped"));
    EXPECT_TRUE(log.Contains("[Caller] - BeforeLoad: AdConfigDataRepository is missing, skipped"));

    container.Launch();
    Data::CourtConfigDataRepository* courts = container.Get<ConfigRepositorySlot::CourtConfig>();
    ASSERT_NE(courts->DataCollection(), nullptr);
    // The same pointer is expected, not merely equal contents: callers work on the repository's
    // own collection, and changes they make through it are shared.
    EXPECT_EQ(App::NeedData<ConfigRepositorySlot::CourtConfig>("Caller", "Loaded"), courts->DataCollection());
    EXPECT_EQ(App::NeedLoaded<ConfigRepositorySlot::CourtConfig>("Caller", "Loaded"), courts);
    EXPECT_EQ(App::NeedData<ConfigRepositorySlot::AdConfig>("Caller", "Loaded"),
              container.Get<ConfigRepositorySlot::AdConfig>()->DataCollection());
    // Still 1 after two successful calls for the court config, as the helpers write nothing when
    // they have an answer.
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "CourtConfigDataRepository"), 1)
        << "only before the load";
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "AdConfigDataRepository"), 1);

    // The courts pointer is not used past this line, since DeInit clears the court slot.
    // StoreConfig keeps both its slot and its loaded data, so NeedData still answers for it.
    container.DeInit();
    EXPECT_EQ(App::NeedData<ConfigRepositorySlot::CourtConfig>("Caller", "Cleared"), nullptr);
    EXPECT_EQ(App::NeedLoaded<ConfigRepositorySlot::BoxConfig>("Caller", "Cleared"), nullptr);
    EXPECT_NE(App::NeedData<ConfigRepositorySlot::StoreConfig>("Caller", "Cleared"), nullptr)
        << "not cleared";
    EXPECT_TRUE(log.Contains("[Caller] - Cleared: CourtConfigDataRepository is missing, skipped"));
    EXPECT_TRUE(log.Contains("[Caller] - Cleared: BoxConfigDataRepository is missing, skipped"));
    // One line from before the load and one from after the clearing. The successful calls in
    // between added none.
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "CourtConfigDataRepository"), 2);
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "StoreConfigDataRepository"), 0);
}
