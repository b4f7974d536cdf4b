/*
 * Plain holders that carry one offer each into a popup: the daily and starter records hold a
 * one-time offer, the other three a permanent one.
 */
#pragma once

#include <utility>

#include "store/application/data/OfferDataRepository.h"
#include "ui/popups/KPopupData.h"

// The records the five offer popups open with: the offer they show, read and never changed.
namespace Tessaly::Swishvale::Data {

struct DailyOfferPopupData : UI::KPopupData {
    // The popups create an empty record when shown without data, which needs this default
    // constructor.
    DailyOfferPopupData() = default;
    explicit DailyOfferPopupData(Data::OneTimeOfferData offer) : OneTimeOfferData(std::move(offer)) {}
    // The member has the same name as its type, so the type is written with its namespace.
    Data::OneTimeOfferData OneTimeOfferData;
};

struct StarterOfferPopupData : UI::KPopupData {
    StarterOfferPopupData() = default;
    explicit StarterOfferPopupData(Data::OneTimeOfferData offer) : OneTimeOfferData(std::move(offer)) {}
    Data::OneTimeOfferData OneTimeOfferData;
};

struct SuperDealOfferPopupData : UI::KPopupData {
    SuperDealOfferPopupData() = default;
    // Takes the offer by value and moves it in, so a caller that passes a temporary pays for no
    // copy.
    explicit SuperDealOfferPopupData(Data::PermanentOfferData offer) : PermanentOfferData(std::move(offer)) {}
    Data::PermanentOfferData PermanentOfferData;
};

struct MegaDealOfferPopupData : UI::KPopupData {
    MegaDealOfferPopupData() = default;
    explicit MegaDealOfferPopupData(Data::PermanentOfferData offer) : PermanentOfferData(std::move(offer)) {}
    Data::PermanentOfferData PermanentOfferData;
};

struct ChestDealOfferPopupData : UI::KPopupData {
    ChestDealOfferPopupData() = default;
    explicit ChestDealOfferPopupData(Data::PermanentOfferData offer) : PermanentOfferData(std::move(offer)) {}
    Data::PermanentOfferData PermanentOfferData;
};

}  // namespace Tessaly::Swishvale::Data
