/*
 * Declares a purchase with no request contract, so no tier number is passed through a typed
 * request.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/PurchaseSeasonPassTier.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_PurchaseTierResponseData = Contracts::PurchaseSeasonPassTier::Reply;

// Buys the next season-pass tier with gems; timed.
class PFC_PurchaseSeasonPassTier final
    : public PFCloudFunctionCommand<Contracts::PurchaseSeasonPassTier::Reply> {
public:
    // The class and string say SeasonPassTier, while the reply alias says only Tier.
    PFC_PurchaseSeasonPassTier() : PFCloudFunctionCommand("PFC_PurchaseSeasonPassTier") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
