#pragma once

#include "common/KStoreProductData.h"
#include "framework/core/KBehaviourData.h"
#include "store/application/data/OfferDataRepository.h"

// The data records of the store's offer screen and its cards. Each card's record holds a copy
// of the offer it shows: the offer group may be rebuilt while the card is on screen.
namespace Tessaly::Swishvale::Store {

// The offer screen reads the offer manager itself; its record carries nothing.
struct StoreMenuScreenOfferUIData : Core::Behaviours::KBehaviourData {};

struct StoreMenuProductPackStarterOfferUIData : Core::Behaviours::KBehaviourData {
    Data::OneTimeOfferData OneTimeOfferData;
};

struct StoreMenuProductPackDailyOfferUIData : Core::Behaviours::KBehaviourData {
    Data::OneTimeOfferData OneTimeOfferData;
};

struct StoreMenuProductPackSuperDealOfferUIData : Core::Behaviours::KBehaviourData {
    Data::PermanentOfferData PermanentOfferData;
};

struct StoreMenuProductPackMegaDealOfferUIData : Core::Behaviours::KBehaviourData {
    Data::PermanentOfferData PermanentOfferData;
};

struct StoreMenuProductPackChestDealOfferUIData : Core::Behaviours::KBehaviourData {
    Data::PermanentOfferData PermanentOfferData;
};

// One no-ads product of the catalogue.
struct StoreMenuProductPackNoAdsOfferUIData : Core::Behaviours::KBehaviourData {
    Backend::NoAdsStoreProductData NoAdsStoreProductData;
};

}  // namespace Tessaly::Swishvale::Store
