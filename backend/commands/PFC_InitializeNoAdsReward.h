#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/InitializeNoAdsReward.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_InitializeNoAdsRewardsResponseData = Contracts::InitializeNoAdsReward::Reply;

// Sets up the free no-ads reward; timed, at every launch.
class PFC_InitializeNoAdsReward final
    : public PFCloudFunctionCommand<Contracts::InitializeNoAdsReward::Reply> {
public:
    PFC_InitializeNoAdsReward() : PFCloudFunctionCommand("PFC_InitializeNoAdsRewards") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
