#pragma once

#include <optional>

#include "contracts/NoParameters.h"
#include "contracts/SeasonPassPlayerData.h"
#include "contracts/SeasonPassUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Buys the next season-pass tier with gems; timed.
struct PurchaseSeasonPassTier {
    static constexpr const char* NAME = "SeasonPass_PurchaseTier_v4";
    using Request = NoParameters;
    struct Reply {
        std::optional<SeasonPassPlayerData> SeasonPassUserData;
        // The season was reset: the purchase counts as failed.
        bool DidReset = false;
        // The tier bought.
        int TierId = 0;
        // The gem balance after the purchase.
        int RemainingGem = 0;
        TESSALY_JSON_FIELDS(SeasonPassUserData, DidReset, TierId, RemainingGem)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
