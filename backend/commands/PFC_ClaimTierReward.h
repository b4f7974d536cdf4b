/*
 * Makes a typed command of the ClaimTierReward request and reply; granting the reward locally is
 * not done in this class, which has no response hook.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/ClaimTierReward.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_ClaimTierRewardResponseData = Contracts::ClaimTierReward::Reply;

// Claims a season-pass tier reward; timed.
class PFC_ClaimTierReward final
    : public PFCloudFunctionCommand<Contracts::ClaimTierReward::Reply, Contracts::ClaimTierReward::Request> {
public:
    // The name is fixed for every instance.
    PFC_ClaimTierReward() : PFCloudFunctionCommand("PFC_ClaimTierReward") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
