#pragma once

#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "lobby/application/data/DailyPassConfigData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigDailyPass".
struct DailyPassConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // Seconds of claim-only time after a pass's active window ends.
    int DailyPassExtraClaimTime = 0;
    // One per pass kind, in title-data order.
    std::vector<DailyPassConfigData> DailyPassConfigDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, DailyPassExtraClaimTime,
                                  DailyPassConfigDataList)
};

class DailyPassConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<DailyPassConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // The passes of title data "DailyPassConfig_v4"; a box reward takes its rarity from the
    // default box of the box config (which loads before this one) with its BoxId.
    void OnInjectDataCollection(DailyPassConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
