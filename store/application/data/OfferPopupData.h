#pragma once

#include "store/application/data/OfferDataRepository.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data records of the five offer popups; each holds the offer it shows (a copy: the
// offer group may be rebuilt while the popup is open). POPUP is the popup's name.
struct DailyOfferPopupData : UI::KPopupData {
    static constexpr const char* POPUP = "DailyOfferPopup";
    Data::OneTimeOfferData OneTimeOfferData;
};

struct StarterOfferPopupData : UI::KPopupData {
    static constexpr const char* POPUP = "StarterOfferPopup";
    Data::OneTimeOfferData OneTimeOfferData;
};

struct SuperDealOfferPopupData : UI::KPopupData {
    static constexpr const char* POPUP = "SuperDealOfferPopup";
    Data::PermanentOfferData PermanentOfferData;
};

struct MegaDealOfferPopupData : UI::KPopupData {
    static constexpr const char* POPUP = "MegaDealOfferPopup";
    Data::PermanentOfferData PermanentOfferData;
};

struct ChestDealOfferPopupData : UI::KPopupData {
    static constexpr const char* POPUP = "ChestDealOfferPopup";
    Data::PermanentOfferData PermanentOfferData;
};

}  // namespace Tessaly::Swishvale::Data
