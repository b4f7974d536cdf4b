#pragma once

#include "framework/core/KModel.h"
#include "passes/application/data/TasksDataRepository.h"

namespace Tessaly::Swishvale::Data {
struct IRewardConfig;
}

namespace Tessaly::Swishvale::Passes {

// One mission row: a copy of the mission as the row was built; a refresh reads its state again.
struct NormalMissionModel : Tessaly::Mvc::KModel {
    Data::TaskData TaskData;
};

// The big mission: the day's big reward of its task family (owned by the tasks config).
struct BigMissionModel : Tessaly::Mvc::KModel {
    Data::TaskType TaskType = Data::TaskType::Mission;
    const Data::IRewardConfig* RewardConfig = nullptr;
};

}  // namespace Tessaly::Swishvale::Passes
