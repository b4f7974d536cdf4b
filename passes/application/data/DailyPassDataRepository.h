#pragma once

#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "lobby/application/data/DailyPassConfigData.h"
#include "lobby/application/data/DailyPassUserData.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// Player file "DailyPass".
struct DailyPassDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::DailyPassData DailyPassData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, DailyPassData)
};

class DailyPassDataRepository : public Tessaly::Data::KRepositorySingle<DailyPassDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // A fresh record of that cycle for the pass (zero progress, default dates) takes the place
    // of every record of its kind, at the end of the list; saved. Nothing without a config.
    void ResetDailyPassUserData(int id, const DailyPassConfigData* config);
    // A record of no cycle yet (0) with one fresh tier per config tier.
    static DailyPassUserData CreateDailyPassUserData(int id, const DailyPassConfigData& config);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // One record per configured pass, in config order: a stored record of the kind keeps its
    // cycle, dates and, position by position, its tiers' progress (a completed tier holds its
    // requirement); kinds no longer configured are dropped. Not saved.
    void OnInjectDataCollection(DailyPassDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
