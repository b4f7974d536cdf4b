/*
 * Supplies the list of configured balls, stored under the config folder. BallDataRepository walks
 * that list to create, unlock and link the player's ball records.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "lobby/application/data/BallData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigBall"; title data "BallConfig" has this very shape.
struct BallConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // New player records are appended in this order. If an Id appears twice, both entries reach
    // one record, and the later one stays as its Config.
    std::vector<BallConfigData> BallConfigDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, BallConfigDataList)
};

class BallConfigDataRepository : public Tessaly::Data::KRepositorySingle<BallConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    void OnInjectDataCollection(BallConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
