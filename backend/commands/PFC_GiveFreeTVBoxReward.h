#pragma once

#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GiveFreeTVBoxRewardResponseData : PFCommandResponseData {
    // The box reward.
    std::string Id;
    // The times it has been given.
    int Count = 0;
    bool Completed = false;
    // "OneTime" or "Repeatable": the list the reward is in.
    std::string Type;

    TESSALY_JSON_FIELDS(Id, Count, Completed, Type)
};

// Counts a Free TV box reward; timed.
class PFC_GiveFreeTVBoxReward final
    : public PFCloudFunctionCommand<PFC_GiveFreeTVBoxRewardResponseData, FreeTVBoxRewardRequestData> {
public:
    PFC_GiveFreeTVBoxReward() : PFCloudFunctionCommand("PFC_GiveFreeTVBoxReward") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
