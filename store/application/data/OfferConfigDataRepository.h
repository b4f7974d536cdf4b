#pragma once

#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "common/OfferConfigData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigOffer".
struct OfferConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // The order in which the offer manager tries the offer kinds.
    std::vector<OfferType> OfferTypePriority;
    // App starts between two automatic offer popups.
    int RemainingGameOpenCountToShowPopup = 0;
    std::vector<OfferConfigData> OneTimeOfferConfigList;
    std::vector<PermanentOfferConfigData> PermanentOfferConfigList;
    // Kept from the title data; used by no other part.
    std::vector<LimitedOfferConfigData> LimitedOfferConfigList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, OfferTypePriority,
                                  RemainingGameOpenCountToShowPopup, OneTimeOfferConfigList,
                                  PermanentOfferConfigList, LimitedOfferConfigList)
};

class OfferConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<OfferConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Sorts the offers of title data "OfferConfig_v2" into the three lists by their "Type";
    // priority names that do not parse are dropped.
    void OnInjectDataCollection(OfferConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
