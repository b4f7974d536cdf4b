/*
 * Carries a claim of a single task's reward and the outcomes of claims to whoever listens. The
 * outcome of a single-task claim holds the claim it answers, so a handler can tell which task was
 * meant; the big-reward outcomes hold nothing beyond success or failure.
 */
#pragma once

#include <string>

#include "framework/core/KEventArgs.h"
#include "passes/application/data/TaskConfigData.h"

namespace Tessaly::Swishvale::Data {

// A claim of one task's reward, as the missions popup builds it from the task it shows.
struct TaskClaimRewardData {
    std::string Id;
    Data::TaskType TaskType = Data::TaskType::Mission;
    Data::TaskSubType TaskSubType = Data::TaskSubType::ScorePoint;
};

}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

struct TaskRewardClaimSucceededEventArgs : Core::KEventArgs {
    explicit TaskRewardClaimSucceededEventArgs(Data::TaskClaimRewardData claim)
        : TaskClaimRewardData(std::move(claim)) {}
    // Const, so a handler cannot change the claim that the next one reads.
    const Data::TaskClaimRewardData TaskClaimRewardData;
};

struct TaskRewardClaimFailedEventArgs : Core::KEventArgs {
    explicit TaskRewardClaimFailedEventArgs(Data::TaskClaimRewardData claim)
        : TaskClaimRewardData(std::move(claim)) {}
    const Data::TaskClaimRewardData TaskClaimRewardData;
};

struct TaskBigRewardClaimSucceededEventArgs : Core::KEventArgs {};
struct TaskBigRewardClaimFailedEventArgs : Core::KEventArgs {};

}  // namespace Tessaly::Swishvale::Application::Managers
