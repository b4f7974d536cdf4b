/*
 * Pairs the GiveFreeTVReward request and reply for the rewards that are neither boxes nor
 * character card packs, which have commands of their own.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/GiveFreeTVReward.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GiveFreeTVRewardResponseData = Contracts::GiveFreeTVReward::Reply;

// Gives a Free TV currency or card reward; timed.
class PFC_GiveFreeTVReward final : public PFCloudFunctionCommand<Contracts::GiveFreeTVReward::Reply,
                                                                 Contracts::GiveFreeTVReward::Request> {
public:
    // Shares its prefix with those two commands, so the full string matters.
    PFC_GiveFreeTVReward() : PFCloudFunctionCommand("PFC_GiveFreeTVReward") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
