#pragma once

#include <vector>

#include "events/application/data/LeaderboardData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigLeaderboard". It does not fill itself from title data when it loads (the
// launch-time leaderboard processor builds the reward tables), so it keeps its shipped default.
struct LeaderboardConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<LeaderboardConfigData> LeaderboardConfigList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, LeaderboardConfigList)
};

class LeaderboardConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<LeaderboardConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
};

}  // namespace Tessaly::Swishvale::Data
