#pragma once

#include <optional>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PlayFabSeasonPassPlayerData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_ClaimTierRewardResponseData : PFCommandResponseData {
    std::optional<PlayFabSeasonPassPlayerData> SeasonPassUserData;
    // The season was reset: the claim counts as failed.
    bool DidReset = false;
    // The tier claimed.
    int TierId = 0;
    // The premium reward was claimed.
    bool IsPremium = false;

    TESSALY_JSON_FIELDS(SeasonPassUserData, DidReset, TierId, IsPremium)
};

// Claims a season-pass tier reward; timed.
class PFC_ClaimTierReward final
    : public PFCloudFunctionCommand<PFC_ClaimTierRewardResponseData, SeasonPassClaimTierRewardRequestData> {
public:
    PFC_ClaimTierReward() : PFCloudFunctionCommand("PFC_ClaimTierReward") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
