#pragma once

#include <vector>

#include "store/application/data/NotEnoughCurrencyOffer.h"
#include "store/application/data/OfferConfigData.h"

namespace Tessaly::Swishvale::Application::Helpers {

// What the not-enough popups read of the currency and offer managers, which are not built
// yet: the balances and the offers. The popup manager holds it weakly; while nothing is
// plugged in, PopupHelper skips what needs it with one skip line naming the missing manager.
class IPopupHelperSources {
public:
    virtual ~IPopupHelperSources() = default;

    // `Value` of the currency manager's `Gem` or `Coin`.
    virtual int GemBalance() const = 0;
    virtual int CoinBalance() const = 0;
    // The offers of the offer manager's module of that type, in the module's order.
    virtual std::vector<Data::NotEnoughCurrencyOffer> Offers(Data::OfferType type) const = 0;
};

}  // namespace Tessaly::Swishvale::Application::Helpers
