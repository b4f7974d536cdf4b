#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GiveFreeTVRewardResponseData : PFCommandResponseData {
    // The amount given.
    int RewardedAmount = 0;
    // The period the server set for that reward kind.
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    // The reward kind given, numbered as in the parameter.
    int Type = 0;

    TESSALY_JSON_FIELDS(RewardedAmount, StartDate, EndDate, Type)
};

// Gives a Free TV currency or card reward; timed.
class PFC_GiveFreeTVReward final
    : public PFCloudFunctionCommand<PFC_GiveFreeTVRewardResponseData, FreeTVRewardRequestData> {
public:
    PFC_GiveFreeTVReward() : PFCloudFunctionCommand("PFC_GiveFreeTVReward") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
