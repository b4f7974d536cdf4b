#pragma once

#include <vector>

#include "common/LeaderboardData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// The current and the previous period's leaderboards (player file "Leaderboard").
struct LeaderboardDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<LeaderboardData> LeaderboardList;
    std::vector<LeaderboardData> LastLeaderboardList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, LeaderboardList,
                                  LastLeaderboardList)
};

class LeaderboardDataRepository
    : public Tessaly::Data::KRepositorySingle<LeaderboardDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
