/*
 * Keeps each processor's list of held mission ids, applies unfiltered reports to missions and
 * builds the processor that fits a sub type. A mission enters through SetTask, which ends in
 * HoldTask, and its id stays until DropTask or the next Build. A report walks that list through
 * ForEachInProgress, which looks each id up again in the task source, so an id with no active task
 * behind it is passed over.
 */
#include "passes/application/processors/TaskProcessors.h"

#include <algorithm>

#include "passes/application/processors/TaskProcessorFactory.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Processors {

using Data::TaskSubType;

void TaskProcessor::HoldTask(const Data::TaskData& task) {
    if (!Holds(task.TaskSubType())) {
        Platform::Log::Warning(
            "[{0}] - OnSetTask: {1} is a {2} mission, not one of this processor's; not held", _name, task.Id,
            Platform::EnumName(task.TaskSubType()));
        return;
    }
    // ForEachInProgress visits list entries, so an id listed twice would have one report of value
    // 3 applied to its mission twice.
    if (std::find(_activeTaskList.begin(), _activeTaskList.end(), task.Id) != _activeTaskList.end()) return;
    _activeTaskList.push_back(task.Id);
}

void TaskProcessor::DropTask(std::string_view id) {
    // An id that is not held erases nothing. Erasing moves the later ids, so this must not run
    // inside the apply step of ForEachInProgress, which is iterating over the same vector.
    std::erase_if(_activeTaskList, [&](const std::string& held) { return held == id; });
}

bool TaskProcessor::IsInProgress(const Data::TaskData& task) const {
    return task.State == Data::TaskState::InProgress;
}

void TaskProcessor::RefuseReport(const Data::IIncreaseTaskProgressData& report) const {
    Platform::Log::Error(
        "[{0}] - IncreaseTaskProgress: the {1} report is not in this processor's record; lost", _name,
        Platform::EnumName(report.TaskSubType));
}

void DefaultTaskProcessor::OnIncreaseTaskProgress(const Data::IncreaseTaskProgressData& report) {
    ForEachInProgress([&](Data::TaskData& task) {
        // This processor holds missions of several sub types at once, so the report's sub type has
        // to pick among them.
        if (task.TaskSubType() == report.TaskSubType) task.IncreaseProgress(report.Value);
    });
}

std::unique_ptr<TaskProcessor> CreateDefaultTaskProcessor(ITaskSource& source) {
    return std::make_unique<DefaultTaskProcessor>(source);
}

std::unique_ptr<TaskProcessor> CreateSpecificTaskProcessor(TaskSubType subType, ITaskSource& source) {
    switch (subType) {
        case TaskSubType::UseSpecificPowerUpCard:
            return std::make_unique<UseSpecificPowerUpCardTaskProcessor>(source);
        case TaskSubType::WinMatchOnCourt:
            return std::make_unique<WinMatchOnCourtTaskProcessor>(source);
        case TaskSubType::WinMatchWithScoreDifference:
            return std::make_unique<WinMatchWithScoreDifferenceTaskProcessor>(source);
        case TaskSubType::MakeSpecificShot:
            return std::make_unique<MakeSpecificShotTaskProcessor>(source);
        case TaskSubType::EarnStats:
            return std::make_unique<EarnStatsTaskProcessor>(source);
        case TaskSubType::PlayFeature:
            return std::make_unique<PlayFeatureTaskProcessor>(source);
        case TaskSubType::StorePurchase:
            return std::make_unique<StorePurchaseTaskProcessor>(source);
        case TaskSubType::GetSpecificFreeTVReward:
            return std::make_unique<GetSpecificFreeTVRewardTaskProcessor>(source);
        case TaskSubType::OpenSpecificTimedBoxWithGem:
            return std::make_unique<OpenSpecificTimedBoxWithGemTaskProcessor>(source);
        case TaskSubType::OpenSpecificStoreBoxWithGem:
            return std::make_unique<OpenSpecificStoreBoxWithGemTaskProcessor>(source);
        default:
            // A new filtered sub type needs its own case above, or it ends here with no processor.
            return nullptr;
    }
}

}  // namespace Tessaly::Swishvale::Application::Processors
