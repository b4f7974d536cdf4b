/*
 * Holds the loaded login calendar under the config folder and fills it from title data through the
 * injection hook. The player's calendar repository reads this collection and keeps pointers into
 * it.
 */
#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "freetv/application/data/DailyRewardsConfigData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigDailyRewards".
struct DailyRewardsConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // The member shares its type's name, so the type is written with its namespace to keep the two
    // apart.
    Data::DailyRewardsConfigData DailyRewardsConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, DailyRewardsConfigData)
};

// The collection must outlive the links that player days hold to its entries.
class DailyRewardsConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<DailyRewardsConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // The calendar of title data "DailyRewardsConfig_v3", each day by its "Type".
    void OnInjectDataCollection(DailyRewardsConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
