#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/BallPoint.h"
#include "common/CardId.h"
#include "common/FreeTVRewardType.h"
#include "common/LeaderboardType.h"
#include "common/TaskSubType.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "lobby/application/data/RewardConfigData.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

// The missions' configuration records (written with their enumerations as numbers).
namespace Tessaly::Swishvale::Data {

enum class TaskType : int { Mission = 0, Achievement = 1 };
TESSALY_ENUM_NAMES(TaskType, Mission, Achievement)

enum class TaskState : int { InProgress = 0, Claimable = 1, Claimed = 2 };
TESSALY_ENUM_NAMES(TaskState, InProgress, Claimable, Claimed)

enum class TaskEngagementType : int { Engagement = 0, Monetization = 1, Premium = 2 };
TESSALY_ENUM_NAMES(TaskEngagementType, Engagement, Monetization, Premium)

enum class TaskDurationType : int { Daily = 0, Weekly = 1, Monthly = 2, Yearly = 3, Permanent = 4 };
TESSALY_ENUM_NAMES(TaskDurationType, Daily, Weekly, Monthly, Yearly, Permanent)

// The configuration of one task; the ten kinds with a filter add it in a class of their own.
struct TaskConfigData {
    virtual ~TaskConfigData() = default;
    std::string Id;
    TaskEngagementType EngagementType = TaskEngagementType::Engagement;
    Data::TaskType TaskType = Data::TaskType::Mission;
    Data::TaskSubType TaskSubType = Data::TaskSubType::ScorePoint;
    TaskDurationType DurationType = TaskDurationType::Daily;
    int RequiredValue = 0;
    // Composite format text shown to the player.
    std::string TaskDescription;
    std::vector<std::unique_ptr<IRewardConfig>> RewardConfigList;

    // Run time of a started task in seconds: Daily 86400, Weekly 604800, Monthly 2592000 (30 days);
    // Yearly and Permanent have none (0 s), so such a task ends at the midnight it started.
    int Duration() const { return GetDurationBySeconds(); }
    int GetDurationBySeconds() const;
    TESSALY_JSON_FIELDS(Id, EngagementType, TaskType, TaskSubType, DurationType, RequiredValue,
                        TaskDescription, RewardConfigList)
};

#define SWISHVALE_TASK_CONFIG(ClassName, FieldType, Field)   \
    struct ClassName : TaskConfigData {                      \
        FieldType Field{};                                   \
        TESSALY_JSON_FIELDS_WITH_BASE(TaskConfigData, Field) \
    };

SWISHVALE_TASK_CONFIG(WinMatchOnCourtTaskConfigData, std::string, CourtId)
SWISHVALE_TASK_CONFIG(WinMatchWithScoreDifferenceTaskConfigData, int, ScoreDifference)
SWISHVALE_TASK_CONFIG(UseSpecificPowerupCardTaskConfigData, Common::CardId, PowerUpCardId)
SWISHVALE_TASK_CONFIG(MakeSpecificShotTaskConfigData, Common::BallPoint, ShotType)
SWISHVALE_TASK_CONFIG(EarnStatsTaskConfigData, Common::LeaderboardType, LeaderboardType)
SWISHVALE_TASK_CONFIG(PlayFeatureTaskConfigData, Data::FeatureName, FeatureName)
SWISHVALE_TASK_CONFIG(StorePurchaseTaskConfigData, std::string, ProductItemType)
SWISHVALE_TASK_CONFIG(GetSpecificFreeTVRewardTaskConfigData, Data::FreeTVRewardType, FreeTVRewardType)
SWISHVALE_TASK_CONFIG(OpenSpecificTimedBoxWithGemTaskConfigData, std::string, BoxId)
SWISHVALE_TASK_CONFIG(OpenSpecificStoreBoxWithGemTaskConfigData, std::string, BoxId)

#undef SWISHVALE_TASK_CONFIG

inline int TaskConfigData::GetDurationBySeconds() const {
    switch (DurationType) {
        case TaskDurationType::Daily:
            return 86400;
        case TaskDurationType::Weekly:
            return 604800;
        case TaskDurationType::Monthly:
            return 2592000;
        case TaskDurationType::Yearly:
        case TaskDurationType::Permanent:
            break;
    }
    return 0;
}

// True for the ten sub types whose configuration and report carry a filter of their own.
bool IsFilteredTaskSubType(TaskSubType subType);

// `config` as the record its sub type calls for: the config itself for a plain kind; for a
// filtered kind the config only when it was read as that kind's record, else nullptr.
const TaskConfigData* NarrowTaskConfig(const TaskConfigData* config);

struct MissionEngagementTypeCountData {
    TaskEngagementType EngagementType = TaskEngagementType::Engagement;
    int Count = 0;
    TESSALY_JSON_FIELDS(EngagementType, Count)
};

// One day's group of mission ids; groups are found by MissionsDayIndex.
struct MissionsIdConfigData {
    int MissionsDayIndex = 0;
    std::vector<std::string> EngagementMissionIdList;
    std::vector<std::string> MonetizationMissionIdList;
    std::vector<std::string> PremiumMissionIdList;
    TESSALY_JSON_FIELDS(MissionsDayIndex, EngagementMissionIdList, MonetizationMissionIdList,
                        PremiumMissionIdList)
};

// The whole mission configuration.
struct MissionConfigDataContainer {
    int RewardMultiplier = 0;
    int RewardDayMinClamp = 0;
    int RewardDayClamp = 0;
    std::vector<MissionEngagementTypeCountData> MissionEngagementTypeCountDataList;
    std::vector<MissionsIdConfigData> InitialMissionsIdConfigList;
    std::vector<MissionsIdConfigData> LoopingMissionsIdConfigList;
    std::vector<std::unique_ptr<IRewardConfig>> BigRewardConfigDataList;
    std::vector<std::unique_ptr<TaskConfigData>> EngagementMissionConfigDataList;
    std::vector<std::unique_ptr<TaskConfigData>> MonetizationMissionConfigDataList;
    std::vector<std::unique_ptr<TaskConfigData>> PremiumMissionConfigDataList;
    TESSALY_JSON_FIELDS(RewardMultiplier, RewardDayMinClamp, RewardDayClamp,
                        MissionEngagementTypeCountDataList, InitialMissionsIdConfigList,
                        LoopingMissionsIdConfigList, BigRewardConfigDataList, EngagementMissionConfigDataList,
                        MonetizationMissionConfigDataList, PremiumMissionConfigDataList)
};

// Reads missions as the class their "TaskSubType" names (a plain task for the kinds without a
// filter) and their rewards by "RewardType".
inline void AddTaskConverters(Tessaly::Data::KJsonSerializerSettings& settings) {
    settings.AddSubTypeConverter<TaskConfigData>("TaskSubType")
        .Register<WinMatchOnCourtTaskConfigData>(TaskSubType::WinMatchOnCourt)
        .Register<WinMatchWithScoreDifferenceTaskConfigData>(TaskSubType::WinMatchWithScoreDifference)
        .Register<UseSpecificPowerupCardTaskConfigData>(TaskSubType::UseSpecificPowerUpCard)
        .Register<MakeSpecificShotTaskConfigData>(TaskSubType::MakeSpecificShot)
        .Register<EarnStatsTaskConfigData>(TaskSubType::EarnStats)
        .Register<PlayFeatureTaskConfigData>(TaskSubType::PlayFeature)
        .Register<StorePurchaseTaskConfigData>(TaskSubType::StorePurchase)
        .Register<GetSpecificFreeTVRewardTaskConfigData>(TaskSubType::GetSpecificFreeTVReward)
        .Register<OpenSpecificTimedBoxWithGemTaskConfigData>(TaskSubType::OpenSpecificTimedBoxWithGem)
        .Register<OpenSpecificStoreBoxWithGemTaskConfigData>(TaskSubType::OpenSpecificStoreBoxWithGem);
    AddRewardConfigConverter(settings);
}

}  // namespace Tessaly::Swishvale::Data
