#pragma once

#include <map>
#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Burns duplicate cards for gems; timed.
struct ProcessCardBurn {
    static constexpr const char* NAME = "CardBurn_Process";
    // The summed card counts of the selected burn items of each rarity.
    struct Request {
        int CommonCardCount = 0;
        int RareCardCount = 0;
        int EpicCardCount = 0;
        TESSALY_JSON_FIELDS(CommonCardCount, RareCardCount, EpicCardCount)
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
