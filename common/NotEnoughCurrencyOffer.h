#pragma once

#include <memory>

#include "common/KStoreProductData.h"
#include "common/OfferConfigData.h"

namespace Tessaly::Swishvale::Data {

struct OfferData;

// An offer of the offer manager as the not-enough popups weigh it: the offer record, its
// own configuration and the catalogue product it sells (what it grants per currency code,
// `VCItems`, and its `Price`).
struct NotEnoughCurrencyOffer {
    std::shared_ptr<const OfferData> Offer;
    std::shared_ptr<const OfferConfigData> Config;
    Backend::OfferStoreProductData OfferProductData;
};

}  // namespace Tessaly::Swishvale::Data
