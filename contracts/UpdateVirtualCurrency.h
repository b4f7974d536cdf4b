#pragma once

#include <string>
#include <vector>

#include "contracts/VirtualCurrencyBalance.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Hands the local coin balance to the server at launch; sent once.
struct UpdateVirtualCurrency {
    static constexpr const char* NAME = "InventoryVCAction_UpdateVirtualCurrency";
    // A currency code and the local balance the server is to take.
    using Reward = VirtualCurrencyBalance;
    struct Request {
        std::vector<Reward> VirtualCurrencies;
        TESSALY_JSON_FIELDS(VirtualCurrencies)
    };
    struct Reply {
        // The new balances.
        std::vector<VirtualCurrencyBalance> VirtualCurrency;
        TESSALY_JSON_FIELDS(VirtualCurrency)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
