#pragma once

#include <optional>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PlayFabSeasonPassPlayerData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_PurchaseTierResponseData : PFCommandResponseData {
    std::optional<PlayFabSeasonPassPlayerData> SeasonPassUserData;
    // The season was reset: the purchase counts as failed.
    bool DidReset = false;
    // The tier bought.
    int TierId = 0;
    // The gem balance after the purchase.
    int RemainingGem = 0;

    TESSALY_JSON_FIELDS(SeasonPassUserData, DidReset, TierId, RemainingGem)
};

// Buys the next season-pass tier with gems; timed.
class PFC_PurchaseSeasonPassTier final : public PFCloudFunctionCommand<PFC_PurchaseTierResponseData> {
public:
    PFC_PurchaseSeasonPassTier() : PFCloudFunctionCommand("PFC_PurchaseSeasonPassTier") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
