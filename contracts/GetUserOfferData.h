#pragma once

#include <optional>

#include "contracts/NoParameters.h"
#include "contracts/OfferGroupData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Reads the player's offers; timed, by the offer manager.
struct GetUserOfferData {
    static constexpr const char* NAME = "OfferAction_GetUserOfferData_v2";
    using Request = NoParameters;
    struct Reply {
        std::optional<Contracts::OfferGroupData> OfferGroupData;
        TESSALY_JSON_FIELDS(OfferGroupData)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
