#pragma once

#include <array>
#include <memory>

#include "passes/application/data/TaskConfigData.h"
#include "passes/application/processors/TaskProcessor.h"

namespace Tessaly::Swishvale::Application::Processors {

// The ten filtered sub types, each with a processor of its own, in the order they are assigned.
inline constexpr std::array<Data::TaskSubType, 10> SPECIFIC_TASK_SUB_TYPES = {
    Data::TaskSubType::UseSpecificPowerUpCard,
    Data::TaskSubType::WinMatchOnCourt,
    Data::TaskSubType::WinMatchWithScoreDifference,
    Data::TaskSubType::MakeSpecificShot,
    Data::TaskSubType::EarnStats,
    Data::TaskSubType::PlayFeature,
    Data::TaskSubType::StorePurchase,
    Data::TaskSubType::GetSpecificFreeTVReward,
    Data::TaskSubType::OpenSpecificTimedBoxWithGem,
    Data::TaskSubType::OpenSpecificStoreBoxWithGem};

// The processor of every sub type without a filter.
std::unique_ptr<TaskProcessor> CreateDefaultTaskProcessor(ITaskSource& source);
// The processor of a filtered sub type; nullptr for a sub type without a filter.
std::unique_ptr<TaskProcessor> CreateSpecificTaskProcessor(Data::TaskSubType subType, ITaskSource& source);

}  // namespace Tessaly::Swishvale::Application::Processors
