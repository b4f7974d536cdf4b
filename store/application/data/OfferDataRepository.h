#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/KStoreProductData.h"
#include "common/OfferConfigData.h"
#include "contracts/OfferGroupData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

struct OfferConfigDataRepositoryCollection;

// A player's offer. The catalogue product it sells is not kept in the file: it is looked up
// in the catalogue by the offer's configuration id whenever it is read, so it always carries
// the platform store's localized price.
struct OfferData {
    virtual ~OfferData() = default;
    Data::OfferState OfferState = Data::OfferState::Waiting;

    // The offer's configuration (the derived record's `Config`); nullptr for the bare record.
    virtual const OfferConfigData* BaseConfig() const { return nullptr; }
    // The catalogue's offer product whose ProductId is the configuration's Id; nullptr when the
    // catalogue has none (or for an empty record). Valid until the catalogue is rebuilt.
    const Backend::OfferStoreProductData* OfferProductData() const;

    TESSALY_JSON_FIELDS(OfferState)
};

struct OneTimeOfferData : OfferData {
    int RemainingGameCountToShowPopup = 0;
    OfferConfigData Config;
    const OfferConfigData* BaseConfig() const override { return &Config; }
    TESSALY_JSON_FIELDS_WITH_BASE(OfferData, RemainingGameCountToShowPopup, Config)
};

struct PermanentOfferData : OfferData {
    int RemainingGameCountToShowPopup = 0;
    PermanentOfferConfigData Config;
    const OfferConfigData* BaseConfig() const override { return &Config; }
    TESSALY_JSON_FIELDS_WITH_BASE(OfferData, RemainingGameCountToShowPopup, Config)
};

struct LimitedOfferData : OfferData {
    LimitedOfferConfigData Config;
    const OfferConfigData* BaseConfig() const override { return &Config; }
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

    // The stored group's lists, changed in place by the offer modules; nullptr while no group
    // exists yet (or nothing is loaded).
    std::vector<OneTimeOfferData>* GetOneTimeOfferDataList();
    std::vector<PermanentOfferData>* GetPermanentOfferDataList();

    // Rebuilds the stored group from the backend's offer states: only Initialized offers with
    // an enabled configuration of `configs` and a catalogue product enter. With `isInitial`
    // every counter starts from its configuration; otherwise offers already in the previous
    // group keep their counters. Permanent offers count from their alternate count when the new
    // group (or the previous one) has no one-time offer. Saves the record, so a bought offer
    // stays out of the group and the counters carry over to the next launch.
    void CreateOfferGroupData(const Contracts::OfferGroupData& group, bool isInitial,
                              const OfferConfigDataRepositoryCollection& configs);
    // Saves the player's offer record after a counter changed; the one skip line without it.
    static void SaveRecord(const char* owner, const char* step);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
