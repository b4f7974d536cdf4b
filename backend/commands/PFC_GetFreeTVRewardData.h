/*
 * Declares a read command that has a reply contract and no request contract, so the caller cannot
 * narrow the query through typed parameters.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PlayFabFreeTVRewardData.h"
#include "contracts/GetFreeTVRewardData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GetFreeTVRewardDataResponseData = Contracts::GetFreeTVRewardData::Reply;

// Reads the Free TV reward states; timed.
class PFC_GetFreeTVRewardData final : public PFCloudFunctionCommand<Contracts::GetFreeTVRewardData::Reply> {
public:
    // The name is the only thing set per command.
    PFC_GetFreeTVRewardData() : PFCloudFunctionCommand("PFC_GetFreeTVRewardData") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
