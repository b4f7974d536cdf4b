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

// What "NotEnoughGemPopup" (a popup of the lobby) shows, filled by PopupHelper.
struct NotEnoughGemPopupData : UI::KPopupData {
    // The catalogue's gem pack that covers the shortfall, else the largest; nothing when
    // the catalogue has no gem pack.
    std::optional<Backend::GemStoreProductData> GemProductData;
    // The offer that would cover it, and its configuration; both or neither.
    std::shared_ptr<const Data::OfferData> OfferData;
    std::shared_ptr<const Data::OfferConfigData> OfferConfigData;
};

}  // namespace Tessaly::Swishvale::Common::Presentation
