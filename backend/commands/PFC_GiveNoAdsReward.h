#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/GiveNoAdsReward.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GiveNoAdsRewardsResponseData = Contracts::GiveNoAdsReward::Reply;

// Gives the free no-ads period; timed, by the no-ads manager.
class PFC_GiveNoAdsReward final : public PFCloudFunctionCommand<Contracts::GiveNoAdsReward::Reply> {
public:
    PFC_GiveNoAdsReward() : PFCloudFunctionCommand("PFC_GiveNoAdsRewards") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
