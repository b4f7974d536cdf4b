#pragma once

#include <memory>
#include <optional>

#include "common/KStoreProductData.h"
#include "common/OfferConfigData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {
struct OfferData;
}

namespace Tessaly::Swishvale::Common::Presentation {

// What "NotEnoughCoinPopup" (a popup of the lobby) shows, filled by PopupHelper.
struct NotEnoughCoinPopupData : UI::KPopupData {
    // Price minus the coin balance; not clamped (zero or less when the balance covers it).
    int MissingGoldAmount = 0;
    // The catalogue's gold pack that covers the shortfall, else the largest; nothing when
    // the catalogue has no gold pack.
    std::optional<Backend::GoldStoreProductData> GoldProductData;
    // The popup may offer a rewarded advert to play the normal mode instead.
    bool AllowShowWatchAdPlayNormalMode = false;
    // The offer that would cover it, and its configuration; both or neither.
    std::shared_ptr<const Data::OfferData> OfferData;
    std::shared_ptr<const Data::OfferConfigData> OfferConfigData;
};

}  // namespace Tessaly::Swishvale::Common::Presentation
