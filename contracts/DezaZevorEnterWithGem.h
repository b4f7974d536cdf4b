#pragma once

#include <map>
#include <string>

#include "contracts/NoParameters.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Pays the gem entry of the card-reveal mini-game; timed.
struct DezaZevorEnterWithGem {
    static constexpr const char* NAME = "DezaZevor_EnterWithGem";
    using Request = NoParameters;
    struct Reply {
        // The action was done.
        bool IsSuccess = false;
        // New balances by currency code; a missing code counts as 0.
        std::map<std::string, int> Balance;
        TESSALY_JSON_FIELDS(IsSuccess, Balance)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
