#pragma once

#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "common/LevelData.h"

namespace Tessaly::Swishvale::Data {

// Level, experience and the XP table (player file "Level"). The file carries a copy of the
// table, replaced at every load and never read as its source.
struct LevelDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::PlayerLevelData PlayerLevelData;
    std::vector<LevelInfoData> LevelInfoDataList;
    Data::LevelInfoConfigData LevelInfoConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, PlayerLevelData,
                                  LevelInfoDataList, LevelInfoConfigData)
};

class LevelDataRepository : public Tessaly::Data::KRepositorySingle<LevelDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // The table always comes from the shipped default.
    void OnMergeDataCollection(LevelDataRepositoryCollection& local,
                               LevelDataRepositoryCollection& kept) override {
        kept.LevelInfoDataList = local.LevelInfoDataList;
        kept.LevelInfoConfigData = local.LevelInfoConfigData;
    }
    // Takes the table from title data "LevelConfig".
    void OnInjectDataCollection(LevelDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
