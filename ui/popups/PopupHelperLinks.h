#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/products/KStoreProductData.h"
#include "store/application/data/OfferConfigData.h"

namespace Tessaly::Swishvale::Data {
struct OfferData;
}

namespace Tessaly::Swishvale::Application::Helpers {

// An offer of the offer manager as the not-enough popups weigh it: the offer record, its
// own configuration and the catalogue product it sells (what it grants per currency code,
// `VCItems`, and its `Price`).
struct NotEnoughCurrencyOffer {
    std::shared_ptr<const Data::OfferData> Offer;
    std::shared_ptr<const Data::OfferConfigData> Config;
    Backend::OfferStoreProductData OfferProductData;
};

// What PopupHelper reads of subsystems that are not built yet, plugged in by their owners:
// the currency manager's balances and the offer manager's offers. While a link is empty,
// the operation that needs it logs one info line naming what is missing and goes on
// without it (the not-enough popups are then not shown; the offer choice finds no offer).
class PopupHelperLinks {
public:
    PopupHelperLinks() = delete;

    // `Value` of the currency manager's `Gem` or `Coin`.
    using BalanceSource = std::function<int()>;
    // The offers of the offer manager's module of that type, in the module's order.
    using OfferSource = std::function<std::vector<NotEnoughCurrencyOffer>(Data::OfferType)>;

    static void SetGemBalanceSource(BalanceSource source);
    static void SetCoinBalanceSource(BalanceSource source);
    static void SetOfferSource(OfferSource source);

    static const BalanceSource& GemBalance();
    static const BalanceSource& CoinBalance();
    static const OfferSource& Offers();

    // Every link empty (tests).
    static void Reset();
};

}  // namespace Tessaly::Swishvale::Application::Helpers
