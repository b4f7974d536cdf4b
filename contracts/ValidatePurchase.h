#pragma once

#include <string>
#include <vector>

#include "contracts/VirtualCurrencyBalance.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Hands the backend a real-money purchase the platform store delivered, with its receipt; the
// backend checks the receipt with the store and grants the product once per transaction.
struct ValidatePurchase {
    static constexpr const char* NAME = "StoreAction_ValidatePurchase";
    struct Request {
        // The catalogue product, priced "RM".
        std::string ProductId;
        // The platform store's transaction id, 1 to 64 characters.
        std::string TransactionId;
        // The platform store's receipt of that transaction.
        std::string Receipt;
        TESSALY_JSON_FIELDS(ProductId, TransactionId, Receipt)
    };
    struct Reply {
        std::string ProductId;
        std::string TransactionId;
        // The server's balances after the grant, "GO" then "GM"; a transaction granted
        // before answers them as they stand.
        std::vector<VirtualCurrencyBalance> VirtualCurrency;
        TESSALY_JSON_FIELDS(ProductId, TransactionId, VirtualCurrency)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
