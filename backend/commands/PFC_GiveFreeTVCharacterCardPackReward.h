/*
 * Pairs the GiveFreeTVCharacterCardPackReward request and reply, so card packs travel under
 * contract types of their own and not those of PFC_GiveFreeTVReward; no response hook is added
 * here.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/GiveFreeTVCharacterCardPackReward.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GiveFreeTVCharacterCardPackRewardResponseData = Contracts::GiveFreeTVCharacterCardPackReward::Reply;

// Gives a Free TV character card pack; timed.
class PFC_GiveFreeTVCharacterCardPackReward final
    : public PFCloudFunctionCommand<Contracts::GiveFreeTVCharacterCardPackReward::Reply,
                                    Contracts::GiveFreeTVCharacterCardPackReward::Request> {
public:
    // The string is passed on as written and does not follow a class rename.
    PFC_GiveFreeTVCharacterCardPackReward()
        : PFCloudFunctionCommand("PFC_GiveFreeTVCharacterCardPackReward") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
