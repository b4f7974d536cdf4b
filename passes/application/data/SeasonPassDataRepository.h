#pragma once

#include <optional>
#include <vector>

#include "contracts/SeasonPassUserData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "passes/application/data/SeasonPassConfigData.h"

namespace Tessaly::Swishvale::Data {

// The player's season records; the server's experience reply carries the same.
using SeasonPassTierRewardUserData = Contracts::SeasonPassTierRewardUserData;
using SeasonPassTierUserData = Contracts::SeasonPassTierUserData;
using SeasonPassUserData = Contracts::SeasonPassUserData;

// Player file "SeasonPass".
struct SeasonPassDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // None until first created.
    std::optional<Data::SeasonPassUserData> SeasonPassUserData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, SeasonPassUserData)
};

class SeasonPassDataRepository : public Tessaly::Data::KRepositorySingle<SeasonPassDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
