/*
 * Feeds small title data through the repository launch and checks what the tasks repository then
 * holds. Data enters either as JSON through the fixture's Launch or as a record placed straight
 * into the title data store. The store's record is static and is read during the container's
 * launch, so it has to be in place beforehand. Lookups are then made on the result, including the
 * cases of a missing day, an unusable entry and no title data at all.
 */
#include <gtest/gtest.h>

#include <memory>

#include "passes/application/data/PlayFabTasksConfigTitleData.h"
#include "passes/application/data/TasksConfigDataRepository.h"
#include "passes/data/TasksDataTestSupport.h"

// The mission configuration: the title data's container merged in with each pool entry as its
// kind's record, and the lookups the mission module starts groups from.
namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Backend::PlayFabTitleDataStore;

// The looping groups stand in reverse, day 1 before day 0, so that a lookup by place gives a
// different answer from one by index. One TaskSubType is written as a number and the others as
// names, which covers both forms. Several fields are left out, such as the id lists a group does
// not use.
constexpr const char* TITLE = R"({"MissionConfigDataContainer": {
    "RewardMultiplier": 2, "RewardDayMinClamp": 3, "RewardDayClamp": 7,
    "MissionEngagementTypeCountDataList": [{"EngagementType": "Engagement", "Count": 1}, {"EngagementType": "Premium", "Count": 1}],
    "InitialMissionsIdConfigList": [{"MissionsDayIndex": 0, "EngagementMissionIdList": ["court"]}],
    "LoopingMissionsIdConfigList": [
        {"MissionsDayIndex": 1, "EngagementMissionIdList": ["court"], "PremiumMissionIdList": ["slowmo"]},
        {"MissionsDayIndex": 0, "MonetizationMissionIdList": ["gem_box"]}],
    "BigRewardConfigDataList": [{"RewardType": "VC", "Value": 300, "VCType": "GO"}, {"RewardType": "Box", "Value": 1, "BoxId": "StoreRareBox"}],
    "EngagementMissionConfigDataList": [
        {"Id": "court", "TaskSubType": "WinMatchOnCourt", "CourtId": "2", "RequiredValue": 1,
         "RewardConfigList": [{"RewardType": "VC", "Value": 10, "VCType": "GO"}, {"RewardType": "Box", "Value": 1, "BoxId": "StoreRareBox"}]}],
    "MonetizationMissionConfigDataList": [{"Id": "gem_box", "TaskSubType": "OpenBoxWithGem", "RequiredValue": 1}],
    "PremiumMissionConfigDataList": [{"Id": "slowmo", "TaskSubType": 10, "PowerUpCardId": "SlowMo", "RequiredValue": 2}]}})";

// Checks the plain values first, then that polymorphic entries keep their own class and fields on
// the way into the repository.
TEST_F(TasksDataTest, TheConfigurationBecomesTheTitleDatasWithEveryEntryAsItsKind) {
    Launch(TITLE);
    EXPECT_EQ(Config().GetRewardMultiplier(), 2);
    EXPECT_EQ(Config().GetRewardDayMinClamp(), 3);
    EXPECT_EQ(Config().GetRewardDayClamp(), 7);
    ASSERT_EQ(Config().GetMissionEngagementTypeCountDataList().size(), 2u);
    EXPECT_EQ(Config().GetMissionEngagementTypeCountDataList()[1].EngagementType,
              TaskEngagementType::Premium);
    EXPECT_EQ(Config().GetInitialMissionsIdConfigList().size(), 1u);
    EXPECT_EQ(Config().GetLoopingMissionsIdConfigList().size(), 2u);

    const auto& big = Config().GetBigRewardConfigDataList();
    ASSERT_EQ(big.size(), 2u);
    // A cast to a reference throws std::bad_cast if the entry is of another kind, so the test
    // fails without a separate null check.
    EXPECT_EQ(dynamic_cast<const CurrencyRewardConfigData&>(*big[0]).Value, 300);
    EXPECT_EQ(dynamic_cast<const BoxRewardConfigData&>(*big[1]).BoxId, "StoreRareBox");
    // Copies: the title-data store's shared record stays its own.
    EXPECT_NE(big[0].get(), PlayFabTitleDataStore::PlayFabTasksConfigTitleData->MissionConfigDataContainer
                                .BigRewardConfigDataList[0]
                                .get());

    // at(0) throws on an empty pool where [0] would be undefined, and the ASSERT below stops the
    // test before a null record is read.
    const auto* court = dynamic_cast<const WinMatchOnCourtTaskConfigData*>(
        Config().GetEngagementMissionConfigDataList().at(0).get());
    ASSERT_NE(court, nullptr);
    EXPECT_EQ(court->CourtId, "2");
    ASSERT_EQ(court->RewardConfigList.size(), 2u);
    EXPECT_EQ(court->RewardConfigList[1]->RewardType(), RewardType::Box);
    // This entry gave its sub type as the number 10. Arriving as a card record with its
    // PowerUpCardId set shows that the numeric form selects the same kind of record as a name
    // would.
    const auto* slowmo = dynamic_cast<const UseSpecificPowerupCardTaskConfigData*>(
        Config().GetPremiumMissionConfigDataList().at(0).get());
    ASSERT_NE(slowmo, nullptr);
    EXPECT_EQ(slowmo->PowerUpCardId, Common::CardId::SlowMo);

    // The joined list keeps a fixed order: engagement, then monetization, then premium. Ids are
    // copied out so that one comparison covers both content and order.
    std::vector<std::string> total;
    for (const TaskConfigData* config : Config().GetTotalMissionConfigDataList()) total.push_back(config->Id);
    EXPECT_EQ(total, (std::vector<std::string>{"court", "gem_box", "slowmo"}));
}

TEST_F(TasksDataTest, GroupsAreFoundByTheirDayIndexNotTheirPlace) {
    Launch(TITLE);
    // Day 0 is the second looping entry. Picking by place would return the group holding "court",
    // whose monetization list is empty, and the comparison with "gem_box" would fail.
    const MissionsIdConfigData* zero = Config().GetLoopingMissionConfigByDayIndex(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->MonetizationMissionIdList, (std::vector<std::string>{"gem_box"}));
    ASSERT_NE(Config().GetLoopingMissionConfigByDayIndex(1), nullptr);
    EXPECT_EQ(Config().GetLoopingMissionConfigByDayIndex(1)->PremiumMissionIdList.at(0), "slowmo");
    // An index that no group carries gives null, both past the last day and below zero, so callers
    // have to check before using the result.
    EXPECT_EQ(Config().GetLoopingMissionConfigByDayIndex(2), nullptr);
    EXPECT_EQ(Config().GetInitialMissionConfigByDayIndex(-1), nullptr);
    ASSERT_NE(Config().GetInitialMissionConfigByDayIndex(0), nullptr);
}

TEST_F(TasksDataTest, AFilteredEntryThatIsNotItsKindsRecordIsLeftOutOfItsPool) {
    auto title = std::make_shared<Backend::PlayFabTasksConfigTitleData>();
    // Claims a filtered sub type while being the base class, so it has no CourtId to filter on.
    // Building it by hand gives this mismatch directly, without depending on how JSON is parsed.
    auto plain = std::make_unique<TaskConfigData>();
    plain->Id = "court_without_court";
    plain->TaskSubType = TaskSubType::WinMatchOnCourt;
    auto play = std::make_unique<TaskConfigData>();
    play->Id = "play";
    play->TaskSubType = TaskSubType::PlayMatch;
    // The pools own their records through unique_ptr, so both are moved in and the local pointers
    // are null afterwards.
    title->MissionConfigDataContainer.EngagementMissionConfigDataList.push_back(std::move(plain));
    title->MissionConfigDataContainer.EngagementMissionConfigDataList.push_back(std::move(play));
    // Has to precede Init and Launch, because the repository takes its missions from this shared
    // record while launching. Setting it later would leave the pool without these entries.
    PlayFabTitleDataStore::PlayFabTasksConfigTitleData = title;
    App::ConfigRepositoryContainer::Instance().Init();
    App::ConfigRepositoryContainer::Instance().Launch();

    // The refused entry leaves no null or gap behind: "play" was pushed second and now stands at
    // place 0. The size is asserted first because the next line indexes the list.
    ASSERT_EQ(Config().GetEngagementMissionConfigDataList().size(), 1u);
    EXPECT_EQ(Config().GetEngagementMissionConfigDataList()[0]->Id, "play");
    // The refusal is logged as a warning with both the mission id and the expected kind, so a lost
    // mission can be traced back to its entry.
    EXPECT_TRUE(log.Contains(
        Platform::LogLevel::Warning,
        "InjectMissionsConfigData: court_without_court is not read as a WinMatchOnCourt mission"));
}

// Calls the container directly instead of the fixture's Launch, so that no title data is supplied.
// Its absence is logged as information, not as an error, and the repository remains usable.
TEST_F(TasksDataTest, WithoutTitleDataTheShippedContainerStaysEmpty) {
    App::ConfigRepositoryContainer::Instance().Init();
    App::ConfigRepositoryContainer::Instance().Launch();
    EXPECT_TRUE(log.Contains(
        Platform::LogLevel::Info,
        "[TasksConfigDataRepository] - OnInjectDataCollection: no title data (Key: TasksConfig_v2)"));
    EXPECT_TRUE(Config().GetLoopingMissionsIdConfigList().empty());
    EXPECT_TRUE(Config().GetTotalMissionConfigDataList().empty());
    // The multiplier falls back to 0, not 1, so code that multiplies a reward by it gets nothing
    // until title data has arrived.
    EXPECT_EQ(Config().GetRewardMultiplier(), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
