#include "ui/popups/currency/NotEnoughGemPopup.h"

#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Common::Presentation {

TESSALY_POPUP(NotEnoughGemPopup, Lobby | Game);

void NotEnoughGemPopup::OnShow() {
    const NotEnoughGemPopupData* data = Data().get();
    if (data == nullptr) {
        FillPackAndOffer<Backend::GemStoreProductData>(nullptr, nullptr, nullptr);
    } else {
        const auto& pack = data->GemProductData;
        FillPackAndOffer(pack ? &*pack : nullptr, data->OfferData, data->OfferConfigData);
    }
    AddEvents();
}

void NotEnoughGemPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    RemoveCommonEvents();
    AddCommonEvents();
}

}  // namespace Tessaly::Swishvale::Common::Presentation
