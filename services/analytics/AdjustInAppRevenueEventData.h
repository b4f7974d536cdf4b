#pragma once

#include <string>

#include "platform/numeric/Decimal.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// A real-money purchase as the store reports it to the attribution.
struct AdjustInAppRevenueEventData {
    // The product's localized price.
    Platform::Decimal Revenue;
    // ISO currency code of the price.
    std::string Currency;
    // The store's transaction id.
    std::string TransactionId;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
