#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/application/data/BallConfigDataRepository.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "lobby/application/data/BallData.h"

namespace Tessaly::Swishvale::Data {

// Player file "Ball".
struct BallDataCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<BallUserData> BallUserDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, BallUserDataList)
};

class BallDataRepository : public Tessaly::Data::KRepositorySingle<BallDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // Adds a record for every configured ball, owns the free ones, attaches each record's
    // configuration and saves.
    void OnInjectDataCollection(BallDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
