#pragma once

#include "events/application/data/BlacktopData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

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

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Builds the config from title data "BlacktopConfig_v3": each court with the environment
    // of its Id, each leaderboard with its rewards.
    void OnInjectDataCollection(BlacktopConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
