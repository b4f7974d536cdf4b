/*
 * Moves a task's progress toward its required value, builds the text shown for it, and checks that
 * a config object has the class its sub type calls for. The TaskData getters read through the
 * Config pointer and fall back to fixed defaults while it is null. NarrowTaskConfig tests the
 * class with dynamic_cast, whereas GetTaskDescriptiom casts by sub type without a test, so a
 * Config has to satisfy the first before it is given to the second.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "passes/application/data/TasksDataRepository.h"
#include "platform/core/Log.h"

// A started task's progress, its configuration link and the text shown for it.
namespace Tessaly::Swishvale::Data {
namespace {

using Platform::EnumName;

// The record a filtered kind's configuration must be read as, or nullptr when `config` is not it.
const TaskConfigData* AsKindRecord(const TaskConfigData& config) {
    // dynamic_cast gives null when the object is not of the named class: a config whose
    // TaskSubType is EarnStats but which was read as a plain TaskConfigData yields null. Kinds
    // without a filter reach the default and come back unchanged. A new filtered kind needs a case
    // here, in IsFilteredTaskSubType and in AddTaskConverters; if it is left out here, it passes
    // as a plain one.
    switch (config.TaskSubType) {
        case TaskSubType::WinMatchOnCourt:
            return dynamic_cast<const WinMatchOnCourtTaskConfigData*>(&config);
        case TaskSubType::WinMatchWithScoreDifference:
            return dynamic_cast<const WinMatchWithScoreDifferenceTaskConfigData*>(&config);
        case TaskSubType::UseSpecificPowerUpCard:
            return dynamic_cast<const UseSpecificPowerupCardTaskConfigData*>(&config);
        case TaskSubType::MakeSpecificShot:
            return dynamic_cast<const MakeSpecificShotTaskConfigData*>(&config);
        case TaskSubType::EarnStats:
            return dynamic_cast<const EarnStatsTaskConfigData*>(&config);
        case TaskSubType::PlayFeature:
            return dynamic_cast<const PlayFeatureTaskConfigData*>(&config);
        case TaskSubType::StorePurchase:
            return dynamic_cast<const StorePurchaseTaskConfigData*>(&config);
        case TaskSubType::GetSpecificFreeTVReward:
            return dynamic_cast<const GetSpecificFreeTVRewardTaskConfigData*>(&config);
        case TaskSubType::OpenSpecificTimedBoxWithGem:
            return dynamic_cast<const OpenSpecificTimedBoxWithGemTaskConfigData*>(&config);
        case TaskSubType::OpenSpecificStoreBoxWithGem:
            return dynamic_cast<const OpenSpecificStoreBoxWithGemTaskConfigData*>(&config);
        default:
            return &config;
    }
}

// The Name of the store box `boxId`, or the id itself when no box config names it.
std::string StoreBoxName(const std::string& boxId) {
    const auto* boxes = App::Need<App::ConfigRepositorySlot::BoxConfig>("TaskData", "GetTaskDescriptiom");
    const DefaultBoxConfigData* box = boxes != nullptr ? boxes->GetDefaultBoxConfigData(boxId) : nullptr;
    return box != nullptr ? box->Name : boxId;
}

// The text comes from configuration, so its placeholders can only be checked at run time. With two
// arguments, a text holding {2} throws, is logged under the task id and comes back unformatted; a
// text with fewer placeholders than arguments formats normally.
template <typename... A>
std::string FormatDescription(const std::string& id, const std::string& text, A&&... args) {
    try {
        return fmt::format(fmt::runtime(text), std::forward<A>(args)...);
    } catch (const fmt::format_error& error) {
        Platform::Log::Error(
            "[TaskData] - GetTaskDescriptiom: the description of {0} does not format ({1}): {2}", id,
            error.what(), text);
        return text;
    }
}

}  // namespace

bool IsFilteredTaskSubType(TaskSubType subType) {
    switch (subType) {
        case TaskSubType::WinMatchOnCourt:
        case TaskSubType::WinMatchWithScoreDifference:
        case TaskSubType::UseSpecificPowerUpCard:
        case TaskSubType::MakeSpecificShot:
        case TaskSubType::EarnStats:
        case TaskSubType::PlayFeature:
        case TaskSubType::StorePurchase:
        case TaskSubType::GetSpecificFreeTVReward:
        case TaskSubType::OpenSpecificTimedBoxWithGem:
        case TaskSubType::OpenSpecificStoreBoxWithGem:
            return true;
        default:
            return false;
    }
}

const TaskConfigData* NarrowTaskConfig(const TaskConfigData* config) {
    return config != nullptr ? AsKindRecord(*config) : nullptr;
}

// The fallbacks here and in the next four getters equal the field defaults of TaskConfigData, so a
// task without a config reads like one with a default-constructed config.
TaskEngagementType TaskData::EngagementType() const {
    return Config != nullptr ? Config->EngagementType : TaskEngagementType::Engagement;
}
Data::TaskType TaskData::TaskType() const {
    return Config != nullptr ? Config->TaskType : Data::TaskType::Mission;
}
Data::TaskSubType TaskData::TaskSubType() const {
    return Config != nullptr ? Config->TaskSubType : Data::TaskSubType::ScorePoint;
}
TaskDurationType TaskData::DurationType() const {
    return Config != nullptr ? Config->DurationType : TaskDurationType::Daily;
}
int TaskData::RequiredValue() const {
    return Config != nullptr ? Config->RequiredValue : 0;
}

// Adds a report to the progress, capped at the required value: at 7 of 10, a report of 5 sums to
// 12, is stored as 10 and makes the task Claimable.
void TaskData::IncreaseProgress(int value) {
    const int required = RequiredValue();
    // A task that has reached its value returns here, which keeps a Claimed one from going back to
    // Claimable. Without a Config the required value is 0, so a count of 0 or more does not change
    // either.
    if (CurrentValue >= required) return;
    // In 64 bits: a huge report must not wrap below the required value.
    const std::int64_t sum = static_cast<std::int64_t>(CurrentValue) + value;
    // The minimum is taken before narrowing, so a sum above the int range is already cut to the
    // required value.
    CurrentValue = static_cast<int>(std::min<std::int64_t>(sum, required));
    if (CurrentValue >= required) State = TaskState::Claimable;
}

std::string TaskData::GetTaskDescriptiom() const {
    if (Config == nullptr) return {};
    const std::string& text = Config->TaskDescription;
    const int required = Config->RequiredValue;
    // The argument order is a contract with the configured texts: for WinMatchOnCourt {0} is the
    // required value and {1} the court, for PlayFeature {0} is the feature and {1} the required
    // value, and WinMatchWithScoreDifference gets the score difference alone. Each static_cast
    // relies on Config being the record of its sub type.
    switch (Config->TaskSubType) {
        case Data::TaskSubType::WinMatchOnCourt:
            return FormatDescription(Id, text, required,
                                     static_cast<const WinMatchOnCourtTaskConfigData*>(Config)->CourtId);
        case Data::TaskSubType::WinMatchWithScoreDifference:
            return FormatDescription(
                Id, text,
                static_cast<const WinMatchWithScoreDifferenceTaskConfigData*>(Config)->ScoreDifference);
        case Data::TaskSubType::MakeSpecificShot:
            return FormatDescription(
                Id, text, required,
                EnumName(static_cast<const MakeSpecificShotTaskConfigData*>(Config)->ShotType));
        case Data::TaskSubType::EarnStats:
            return FormatDescription(
                Id, text, required,
                EnumName(static_cast<const EarnStatsTaskConfigData*>(Config)->LeaderboardType));
        case Data::TaskSubType::PlayFeature:
            return FormatDescription(
                Id, text, EnumName(static_cast<const PlayFeatureTaskConfigData*>(Config)->FeatureName),
                required);
        case Data::TaskSubType::OpenSpecificStoreBoxWithGem:
            return FormatDescription(
                Id, text, required,
                StoreBoxName(static_cast<const OpenSpecificStoreBoxWithGemTaskConfigData*>(Config)->BoxId));
        default:
            return FormatDescription(Id, text, required);
    }
}

}  // namespace Tessaly::Swishvale::Data
