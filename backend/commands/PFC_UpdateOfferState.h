#pragma once

#include <optional>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PlayFabOfferGroupData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_UpdateOfferStateResponseData : PFCommandResponseData {
    std::optional<PlayFabOfferGroupData> OfferGroupData;

    TESSALY_JSON_FIELDS(OfferGroupData)
};

// Sets one offer's state; timed, by the one-time and permanent offer modules.
class PFC_UpdateOfferState final
    : public PFCloudFunctionCommand<PFC_UpdateOfferStateResponseData, OfferStateRequestData> {
public:
    PFC_UpdateOfferState() : PFCloudFunctionCommand("PFC_UpdateOfferState") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
