#pragma once

#include <vector>

#include "common/NotEnoughCurrencyOffer.h"
#include "common/OfferConfigData.h"

namespace Tessaly::Swishvale::Application::Helpers {

// What the not-enough popups read of the offer manager, which is not built yet: the offers.
// The popup manager holds it weakly; while nothing is plugged in, PopupHelper skips what
// needs it with one skip line naming the missing manager. The balances come from the
// currency manager of the app manager container.
class IPopupHelperSources {
public:
    virtual ~IPopupHelperSources() = default;

    // The offers of the offer manager's module of that type, in the module's order.
    virtual std::vector<Data::NotEnoughCurrencyOffer> Offers(Data::OfferType type) const = 0;
};

}  // namespace Tessaly::Swishvale::Application::Helpers
