#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/GetUserOfferData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GetUserOfferDataResponseData = Contracts::GetUserOfferData::Reply;

// Reads the player's offers; timed, by the offer manager.
class PFC_GetUserOfferData final : public PFCloudFunctionCommand<Contracts::GetUserOfferData::Reply> {
public:
    PFC_GetUserOfferData() : PFCloudFunctionCommand("PFC_GetOffers") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
