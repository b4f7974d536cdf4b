#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "platform/numeric/Saturating.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// The no-ads state and the dates of the free no-ads period (player file "NoAds").
struct NoAdsDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    int NoAdsMatchRequirementCount = 0;
    bool NoAdsRewardGiven = false;
    bool NoAdsRewardEndPopupShown = false;
    // UTC, from the backend.
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    bool IsNoAdsPurchased = false;

    // The free period was granted and has not ended yet.
    bool IsNoAdsRewardActive() const { return NoAdsRewardGiven && Platform::DateTime::UtcNow() < EndDate; }

    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, NoAdsMatchRequirementCount,
                                  NoAdsRewardGiven, NoAdsRewardEndPopupShown, StartDate, EndDate,
                                  IsNoAdsPurchased)
};

class NoAdsDataRepository : public Tessaly::Data::KRepositorySingle<NoAdsDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Does not save.
    void SetNoAdsPurchasedState(bool state) { DataCollection()->IsNoAdsPurchased = state; }
    bool GetNoAdsPurchasedState() const { return DataCollection()->IsNoAdsPurchased; }

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // A count outside 0..int max is clamped with a warning.
    void OnInjectDataCollection(NoAdsDataRepositoryCollection& collection) override {
        Platform::Saturating::ClampLoadedCount(collection.NoAdsMatchRequirementCount, ClassName(),
                                               "NoAdsMatchRequirementCount");
    }
};

}  // namespace Tessaly::Swishvale::Data
