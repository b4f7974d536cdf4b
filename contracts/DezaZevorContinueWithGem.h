#pragma once

#include <map>
#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Pays to go on in the card-reveal mini-game after foul cards; timed.
struct DezaZevorContinueWithGem {
    static constexpr const char* NAME = "DezaZevor_ContinueWithGem";
    // The rounds of the running game that drew a foul card.
    struct Request {
        int FoulCardCount = 0;
        TESSALY_JSON_FIELDS(FoulCardCount)
    };
    struct Reply {
        // The action was done.
        bool IsSuccess = false;
        // New balances by currency code; a missing code counts as 0.
        std::map<std::string, int> Balance;
        TESSALY_JSON_FIELDS(IsSuccess, Balance)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
