#pragma once

#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "common/LevelData.h"

namespace Tessaly::Swishvale::Data {

// The gems granted on level-up (config "ConfigLevelUp").
struct LevelUpConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<LevelUpGemRewardConfigData> GemRewardList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, GemRewardList)
};

class LevelUpConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<LevelUpConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // A new list from "GemRewardList" of title data "LevelUpConfig_v2".
    void OnInjectDataCollection(LevelUpConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
