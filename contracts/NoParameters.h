#pragma once

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// The request of a function that takes no parameters: it goes out as {}.
struct NoParameters {
    TESSALY_JSON_FIELDS()
};

}  // namespace Tessaly::Swishvale::Contracts
