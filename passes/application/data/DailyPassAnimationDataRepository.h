#pragma once

#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "lobby/application/data/DailyPassConfigData.h"

namespace Tessaly::Swishvale::Data {

struct DailyPassTierAnimationData {
    int Id = 0;
    // The lobby menu has played this tier reward's unlock animation in this cycle.
    bool IsRewardAnimationPlayed = false;
    TESSALY_JSON_FIELDS(Id, IsRewardAnimationPlayed)
};

struct DailyPassAnimationData {
    // The cycle number the flags belong to.
    int Id = 0;
    DailyPassType Type = DailyPassType::WorldTour;
    std::vector<DailyPassTierAnimationData> TierAnimationDataList;
    TESSALY_JSON_FIELDS(Id, Type, TierAnimationDataList)
};

// Player file "DailyPassAnimation".
struct DailyPassAnimationDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<DailyPassAnimationData> DailyPassAnimationDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, DailyPassAnimationDataList)
};

class DailyPassAnimationDataRepository
    : public Tessaly::Data::KRepositorySingle<DailyPassAnimationDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // A record of that cycle for the config's kind, one unplayed entry per config tier.
    static DailyPassAnimationData CreateDailyPassAnimationData(int id, const DailyPassConfigData& config);
    // A fresh record takes the place of every record of the config's kind, at the end; saved.
    void ResetDailyPassAnimationData(int id, const DailyPassConfigData* config);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // One record per pass record of the daily pass repository (which loads first), in its
    // order: the stored record of the kind as it is, else a fresh one of cycle 1. Not saved.
    void OnInjectDataCollection(DailyPassAnimationDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
