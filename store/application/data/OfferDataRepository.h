#pragma once

#include <optional>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "common/OfferConfigData.h"

namespace Tessaly::Swishvale::Data {

// A player's offer. The catalogue product it sells is kept by the store (not in this file).
struct OfferData {
    Data::OfferState OfferState = Data::OfferState::Waiting;
    TESSALY_JSON_FIELDS(OfferState)
};

struct OneTimeOfferData : OfferData {
    int RemainingGameCountToShowPopup = 0;
    OfferConfigData Config;
    TESSALY_JSON_FIELDS_WITH_BASE(OfferData, RemainingGameCountToShowPopup, Config)
};

struct PermanentOfferData : OfferData {
    int RemainingGameCountToShowPopup = 0;
    PermanentOfferConfigData Config;
    TESSALY_JSON_FIELDS_WITH_BASE(OfferData, RemainingGameCountToShowPopup, Config)
};

struct LimitedOfferData : OfferData {
    LimitedOfferConfigData Config;
    TESSALY_JSON_FIELDS_WITH_BASE(OfferData, Config)
};

struct OfferGroupData {
    std::vector<OneTimeOfferData> OneTimeOfferDataList;
    std::vector<PermanentOfferData> PermanentOfferDataList;
    TESSALY_JSON_FIELDS(OneTimeOfferDataList, PermanentOfferDataList)
};

// Player file "Offer".
struct OfferDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // App starts left before the next automatic offer popup.
    int RemainingGameOpenCountToShowPopup = 0;
    // Absent until the backend's offer states have been received once.
    std::optional<Data::OfferGroupData> OfferGroupData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, RemainingGameOpenCountToShowPopup,
                                  OfferGroupData)
};

class OfferDataRepository : public Tessaly::Data::KRepositorySingle<OfferDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
