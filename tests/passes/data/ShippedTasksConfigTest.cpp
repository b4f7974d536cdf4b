/*
 * Loads the shipped task and box title data into the configuration repositories before each test,
 * then checks relations inside that data that parsing alone would not catch. The fixture launches
 * the repositories, and the tests read them back through Config() and Boxes(). Checks run from day
 * groups to the pools the groups name, and from missions to the rewards, courts, boxes and texts
 * they refer to. Links between records are plain string ids, so a renamed id shows up here as a
 * failed lookup. Expected values come mostly from other parts of the same data, so it can be
 * retuned without touching the tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/ConfigRepositoryContainer.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "passes/data/TasksDataTestSupport.h"
#include "platform/json/Json.h"

// The shipped "TasksConfig_v2" keeps the limits the day arithmetic and the claims rely on.
namespace Tessaly::Swishvale::Data::Testing {
namespace {

using PoolIds = std::vector<std::string> MissionsIdConfigData::*;

class ShippedTasksConfigTest : public TasksDataTest {
protected:
    // The base SetUp has to come first, because Launch belongs to the fixture it prepares. The box
    // configuration is launched alongside the tasks since rewards, missions and descriptions refer
    // to boxes by id.
    void SetUp() override {
        TasksDataTest::SetUp();
        Launch(ShippedTitleData("TasksConfig_v2"), {{"BoxConfig_v4", ShippedTitleData("BoxConfig_v4")}});
    }

    // Dereferences whatever the container returns for the slot, so it may be called only after
    // Launch has filled the container.
    const BoxConfigDataRepository& Boxes() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
    }

    // The box ids of a reward list that name no store box.
    std::vector<std::string> UnknownBoxes(const std::vector<std::unique_ptr<IRewardConfig>>& rewards) {
        std::vector<std::string> unknown;
        for (const auto& reward : rewards) {
            // The cast gives null for a reward of another kind, so currency rewards are skipped
            // rather than reported as unknown.
            const auto* box = dynamic_cast<const BoxRewardConfigData*>(reward.get());
            if (box != nullptr && Boxes().GetDefaultBoxConfigData(box->BoxId) == nullptr)
                unknown.push_back(box->BoxId);
        }
        return unknown;
    }
};

TEST_F(ShippedTasksConfigTest, EveryDayFindsAGroupAndABigReward) {
    // The checks further down see only what reached the repository, so messages logged while
    // loading are examined first.
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "TasksConfig_v2"));
    EXPECT_FALSE(log.Contains("left out"));
    const int initial = static_cast<int>(Config().GetInitialMissionsIdConfigList().size());
    const int looping = static_cast<int>(Config().GetLoopingMissionsIdConfigList().size());
    // Ends the test when there is no looping group, since the looping loop below would then run
    // zero times and pass without checking anything.
    ASSERT_GE(looping, 1);
    EXPECT_GE(looping, initial);
    // Each looping day needs its own big reward: 7 looping groups call for exactly 7 entries. The
    // cast avoids comparing signed with unsigned.
    EXPECT_EQ(Config().GetBigRewardConfigDataList().size(), static_cast<std::size_t>(looping));
    EXPECT_TRUE(UnknownBoxes(Config().GetBigRewardConfigDataList()).empty());
    // The lookup goes by MissionsDayIndex, not by place, so finding every n below the size proves
    // the indexes run from 0 without gap or duplicate. Three groups indexed 0, 1, 1 would fail at
    // n = 2.
    for (int n = 0; n < initial; ++n) EXPECT_NE(Config().GetInitialMissionConfigByDayIndex(n), nullptr) << n;
    for (int n = 0; n < looping; ++n) EXPECT_NE(Config().GetLoopingMissionConfigByDayIndex(n), nullptr) << n;
    EXPECT_GE(Config().GetRewardDayClamp(), Config().GetRewardDayMinClamp());
}

TEST_F(ShippedTasksConfigTest, EveryGroupNamesMissionsOfItsPoolsAsManyAsTheCountsSay) {
    // Ties an engagement type to the member holding its ids in a group and to the pool those ids
    // must come from. The list is held by reference, so a Pool must not outlive the launched
    // configuration.
    struct Pool {
        TaskEngagementType type;
        PoolIds ids;
        const TasksConfigDataRepository::TaskConfigList& configs;
    };
    const Pool pools[] = {
        {TaskEngagementType::Engagement, &MissionsIdConfigData::EngagementMissionIdList,
         Config().GetEngagementMissionConfigDataList()},
        {TaskEngagementType::Monetization, &MissionsIdConfigData::MonetizationMissionIdList,
         Config().GetMonetizationMissionConfigDataList()},
        {TaskEngagementType::Premium, &MissionsIdConfigData::PremiumMissionIdList,
         Config().GetPremiumMissionConfigDataList()},
    };
    std::set<std::string> ids;
    // insert reports false in second when the id is already present, which catches a repeat within
    // one pool as well as across two.
    for (const TaskConfigData* config : Config().GetTotalMissionConfigDataList())
        EXPECT_TRUE(ids.insert(config->Id).second) << config->Id << " is in two pools";

    std::vector<const MissionsIdConfigData*> groups;
    for (const auto& group : Config().GetInitialMissionsIdConfigList()) groups.push_back(&group);
    for (const auto& group : Config().GetLoopingMissionsIdConfigList()) groups.push_back(&group);
    for (const MissionsIdConfigData* group : groups) {
        for (const Pool& pool : pools) {
            // Entries of the same type add up: counts of 2 and 1 for Engagement demand three ids.
            // A type without an entry demands 0, so the group's list for it must be empty.
            int count = 0;
            for (const auto& entry : Config().GetMissionEngagementTypeCountDataList())
                if (entry.EngagementType == pool.type) count += entry.Count;
            // The parentheses are required, because the call to size() binds tighter than ->*.
            EXPECT_EQ(static_cast<int>((group->*pool.ids).size()), count)
                << "day " << group->MissionsDayIndex;
            for (const std::string& id : group->*pool.ids) {
                // The search covers just the pool of this type, so an id that exists in another
                // pool still fails.
                const bool found = std::any_of(pool.configs.begin(), pool.configs.end(),
                                               [&](const auto& config) { return config->Id == id; });
                EXPECT_TRUE(found) << id << " is not in its pool";
            }
        }
    }
}

TEST_F(ShippedTasksConfigTest, EveryMissionPaysCurrencyFirstAndShowsItsFilter) {
    const Platform::Json matchmaking = Platform::Json::parse(ShippedTitleData("MatchmakingConfig_v2"));
    std::set<std::string> courts;
    for (const auto& court : matchmaking["CourtConfigList"]) courts.insert(court["Id"].get<std::string>());

    for (const TaskConfigData* config : Config().GetTotalMissionConfigDataList()) {
        // Adds the mission id to each failure message of this iteration, as most checks below do
        // not print it.
        SCOPED_TRACE(config->Id);
        EXPECT_EQ(config->TaskType, TaskType::Mission);
        EXPECT_GE(config->RequiredValue, 1);
        EXPECT_GT(config->Duration(), 0);
        // Must be an ASSERT, because the next line indexes element 0. A failure ends the whole
        // test, leaving the remaining missions unchecked.
        ASSERT_FALSE(config->RewardConfigList.empty());
        const auto* first = dynamic_cast<const CurrencyRewardConfigData*>(config->RewardConfigList[0].get());
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->VCType == "GO" || first->VCType == "GM");
        EXPECT_GE(first->Value, 1);
        EXPECT_TRUE(UnknownBoxes(config->RewardConfigList).empty());

        // The record's class selects which filter is checked. A null cast means the mission is of
        // another kind and the block is skipped.
        if (const auto* court = dynamic_cast<const WinMatchOnCourtTaskConfigData*>(config)) {
            EXPECT_EQ(courts.count(court->CourtId), 1u) << court->CourtId;
        }
        if (const auto* box = dynamic_cast<const OpenSpecificStoreBoxWithGemTaskConfigData*>(config)) {
            EXPECT_NE(Boxes().GetDefaultBoxConfigData(box->BoxId), nullptr) << box->BoxId;
        }
        if (const auto* card = dynamic_cast<const UseSpecificPowerupCardTaskConfigData*>(config)) {
            // For this kind the text receives the count alone, as in "Use SlowMo {0} times", so
            // the card's member name has to be written into the description itself.
            EXPECT_NE(config->TaskDescription.find(Platform::EnumName(card->PowerUpCardId)),
                      std::string::npos);
        }
        // The kinds whose description is given two arguments. The comparison works both ways: a
        // court mission without {1} would hide its court, while a PlayMatch text with {1} would
        // ask for an argument that is not supplied.
        const bool takesASecond = config->TaskSubType == TaskSubType::WinMatchOnCourt ||
                                  config->TaskSubType == TaskSubType::MakeSpecificShot ||
                                  config->TaskSubType == TaskSubType::EarnStats ||
                                  config->TaskSubType == TaskSubType::PlayFeature ||
                                  config->TaskSubType == TaskSubType::OpenSpecificStoreBoxWithGem;
        EXPECT_EQ(config->TaskDescription.find("{1}") != std::string::npos, takesASecond);

        // Runs the real formatting as a started task would. Text that fails to format is returned
        // unchanged, so a brace left in the result reveals it, and the log check after the loop
        // covers the same failure.
        TaskData task;
        task.Id = config->Id;
        task.SetConfig(config);
        const std::string shown = task.GetTaskDescriptiom();
        EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
    }
    EXPECT_FALSE(log.Contains("does not format"));
}

TEST_F(ShippedTasksConfigTest, TheFirstDayHoldsAMissionOneMatchCompletes) {
    const MissionsIdConfigData* first = Config().GetInitialMissionConfigByDayIndex(0);
    ASSERT_NE(first, nullptr);
    bool oneMatch = false;
    // Goes from the ids of day 0 to their records in the engagement pool. One PlayMatch mission
    // with a required value of 1 is enough, and the other two pools do not count towards it.
    for (const std::string& id : first->EngagementMissionIdList) {
        for (const auto& config : Config().GetEngagementMissionConfigDataList()) {
            if (config->Id == id && config->TaskSubType == TaskSubType::PlayMatch &&
                config->RequiredValue == 1)
                oneMatch = true;
        }
    }
    EXPECT_TRUE(oneMatch);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
