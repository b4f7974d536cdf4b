#pragma once

#include <string>

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {

// One paid impression of the mediation network, raised as the `Data` of the impression
// event (read it with std::any_cast<AdImpressionData>).
struct AdImpressionData {
    // in `Currency`
    double Revenue = 0.0;
    // the placement name the advert was shown for
    std::string Placement;
    // the SDK's revenue precision ("publisher_defined", "exact", "estimated" ...)
    std::string Precision;
    // the network that served the advert
    std::string AdNetwork;
    // always "USD"
    std::string Currency;
    std::string AdUnit;
    // the SDK's advert format ("REWARDED", "INTER")
    std::string AdFormat;
    // always "AppLovinMax"
    std::string AdPlatform;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
