#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// A currency code ("GO", "GM") and an amount: a balance in a currency function's reply, an
// amount to grant or a local balance in its request.
struct VirtualCurrencyBalance {
    std::string VirtualCurrency;
    int Amount = 0;
    TESSALY_JSON_FIELDS(VirtualCurrency, Amount)
};

}  // namespace Tessaly::Swishvale::Contracts
