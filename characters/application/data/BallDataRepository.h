#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// The player's state of one ball skin; its configuration is looked up by Id, never stored.
struct BallUserData {
    std::string Id;
    bool IsPurchased = false;
    TESSALY_JSON_FIELDS(Id, IsPurchased)
};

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
};

}  // namespace Tessaly::Swishvale::Data
