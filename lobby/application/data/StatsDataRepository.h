#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "lobby/application/data/StatsData.h"

namespace Tessaly::Swishvale::Data {

// Career and recent statistics (player file "Stats").
struct StatsDataCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::StatsData StatsData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, StatsData)
};

class StatsDataRepository : public Tessaly::Data::KRepositorySingle<StatsDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
