#pragma once

#include <optional>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "game/application/data/AIConfigData.h"

namespace Tessaly::Swishvale::Data {

// The opponent's shooting (config "ConfigAIShot"); title data "AIShotConfig_v2" has this
// very shape.
struct AIShotConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<AIShootTimeCourtConfigData> ShootTimeCourtConfigDataList;
    // The last entry also serves every level at or above its own.
    std::vector<AIShotLevelConfigData> ShotLevelConfigDataList;
    std::vector<AIShotRollCourtConfigData> ShotRollCourtConfigDataList;
    // May be absent.
    std::optional<MatchStreakManipulationConfigData> MatchStreakConfigData;
    Data::ManipulatedAIShotConfigData ManipulatedAIShotConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, ShootTimeCourtConfigDataList,
                                  ShotLevelConfigDataList, ShotRollCourtConfigDataList, MatchStreakConfigData,
                                  ManipulatedAIShotConfigData)
};

class AIShotConfigDataRepository : public Tessaly::Data::KRepositorySingle<AIShotConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    void OnInjectDataCollection(AIShotConfigDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
