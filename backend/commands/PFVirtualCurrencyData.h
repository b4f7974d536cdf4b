#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// One balance after a currency command: the code ("GO", "GM") and the player's new balance.
struct PFVirtualCurrencyData {
    std::string VirtualCurrency;
    int Amount = 0;

    TESSALY_JSON_FIELDS(VirtualCurrency, Amount)
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
