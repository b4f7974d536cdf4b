#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_InitializeNoAdsRewardsResponseData : PFCommandResponseData {
    // The free no-ads period has been given.
    bool NoAdsRewardGiven = false;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;

    TESSALY_JSON_FIELDS(NoAdsRewardGiven, StartDate, EndDate)
};

// Sets up the free no-ads reward; timed, at every launch.
class PFC_InitializeNoAdsReward final
    : public PFCloudFunctionCommand<PFC_InitializeNoAdsRewardsResponseData> {
public:
    PFC_InitializeNoAdsReward() : PFCloudFunctionCommand("PFC_InitializeNoAdsRewards") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
