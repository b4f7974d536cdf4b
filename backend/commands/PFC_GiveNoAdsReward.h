#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GiveNoAdsRewardsResponseData : PFCommandResponseData {
    // The free no-ads period has been given.
    bool NoAdsRewardGiven = false;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;

    TESSALY_JSON_FIELDS(NoAdsRewardGiven, StartDate, EndDate)
};

// Gives the free no-ads period; timed, by the no-ads manager.
class PFC_GiveNoAdsReward final : public PFCloudFunctionCommand<PFC_GiveNoAdsRewardsResponseData> {
public:
    PFC_GiveNoAdsReward() : PFCloudFunctionCommand("PFC_GiveNoAdsRewards") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
