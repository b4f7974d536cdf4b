#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// One balance after a currency function: the code ("GO", "GM") and the player's new balance.
struct VirtualCurrencyBalance {
    std::string VirtualCurrency;
    int Amount = 0;
    TESSALY_JSON_FIELDS(VirtualCurrency, Amount)
};

}  // namespace Tessaly::Swishvale::Contracts
