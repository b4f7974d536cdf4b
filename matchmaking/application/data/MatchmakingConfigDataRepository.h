/*
 * Keeps the match lengths in a repository of one collection under the config folder; the two
 * overrides tell the base class where the data lives and how title data fills it.
 */
#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "matchmaking/application/data/MatchConfigData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigMatchmaking".
struct MatchmakingConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // Zeros until loaded data or an injection fills it; the field list below stores it with the
    // base collection's own fields.
    MatchConfigData MatchConfig;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, MatchConfig)
};

class MatchmakingConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<MatchmakingConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // A new match config from "MatchConfig" of title data "MatchmakingConfig_v2".
    void OnInjectDataCollection(MatchmakingConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
