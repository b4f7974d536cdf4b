#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// The request of the Blacktop functions that act on one court.
struct BlacktopCourtRequest {
    std::string CourtId;
    TESSALY_JSON_FIELDS(CourtId)
};

}  // namespace Tessaly::Swishvale::Contracts
