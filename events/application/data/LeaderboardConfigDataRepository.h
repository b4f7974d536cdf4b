#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/LeaderboardData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Backend {
struct PlayFabLeaderboardCurrencyRewardData;
}

namespace Tessaly::Swishvale::Data {

// Config "ConfigLeaderboard". It does not fill itself from title data when it loads: the
// launch-time leaderboard processor asks CreateLeaderboardRewardTable, so until then it keeps
// its shipped default.
struct LeaderboardConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<LeaderboardConfigData> LeaderboardConfigList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, LeaderboardConfigList)
};

class LeaderboardConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<LeaderboardConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Fills the configuration from title data "LeaderboardConfig": each leaderboard it names
    // (the loaded entry of that name, else a new one at the end) takes its type and a new
    // table of its "Currency" rewards; rewards of other kinds are skipped, and leaderboards
    // the title data does not name keep their values. False (logged) when the repository is
    // not loaded or the title data is absent or unreadable; nothing changes then.
    bool CreateLeaderboardRewardTable();
    // A new currency row with the reward's Type, SubType, Amount and Standing.
    static std::unique_ptr<LeaderboardRewardData> CreateLeaderboardCurrencyRewardData(
        const Backend::PlayFabLeaderboardCurrencyRewardData& source);
    // The first configuration of that name; none before loading or when none is listed.
    const LeaderboardConfigData* GetLeaderboardConfigData(const std::string& name) const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
};

}  // namespace Tessaly::Swishvale::Data
