/*
 * Pairs the GiveFreeTVBoxReward request and reply; box, card pack and other Free TV rewards use
 * three separate commands, so the sender picks by reward kind.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/GiveFreeTVBoxReward.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GiveFreeTVBoxRewardResponseData = Contracts::GiveFreeTVBoxReward::Reply;

// Counts a Free TV box reward; timed.
class PFC_GiveFreeTVBoxReward final : public PFCloudFunctionCommand<Contracts::GiveFreeTVBoxReward::Reply,
                                                                    Contracts::GiveFreeTVBoxReward::Request> {
public:
    // The name differs from PFC_GiveFreeTVReward only by the word Box.
    PFC_GiveFreeTVBoxReward() : PFCloudFunctionCommand("PFC_GiveFreeTVBoxReward") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
