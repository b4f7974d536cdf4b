#pragma once

#include <optional>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PlayFabOfferGroupData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GetUserOfferDataResponseData : PFCommandResponseData {
    std::optional<PlayFabOfferGroupData> OfferGroupData;

    TESSALY_JSON_FIELDS(OfferGroupData)
};

// Reads the player's offers; timed, by the offer manager.
class PFC_GetUserOfferData final : public PFCloudFunctionCommand<PFC_GetUserOfferDataResponseData> {
public:
    PFC_GetUserOfferData() : PFCloudFunctionCommand("PFC_GetOffers") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
