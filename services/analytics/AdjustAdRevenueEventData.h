#pragma once

#include <string>

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// One advert impression's revenue, as the advert manager reports it to the attribution.
struct AdjustAdRevenueEventData {
    double Revenue = 0.0;
    std::string Placement;
    std::string Unit;
    std::string Network;
    // ISO currency code.
    std::string Currency;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
