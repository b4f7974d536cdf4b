#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "matchmaking/application/data/BlacktopData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigBlacktop".
struct BlacktopConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::BlacktopConfigData BlacktopConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, BlacktopConfigData)
};

class BlacktopConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<BlacktopConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The first court of that Id; nullptr when there is none or nothing is loaded.
    const BlacktopCourtConfigData* GetCourtConfigData(const std::string& courtId) const;
    // The first Blacktop leaderboard of that name; nullptr when there is none.
    const LeaderboardConfigData* GetLeaderboardConfigData(const std::string& leaderboardName) const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Builds the config from title data "BlacktopConfig_v3": each court with the environment
    // of its Id, each leaderboard with its rewards.
    void OnInjectDataCollection(BlacktopConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
