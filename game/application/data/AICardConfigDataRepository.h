#pragma once

#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "game/application/data/AIConfigData.h"

namespace Tessaly::Swishvale::Data {

// When the opponent plays its cards (config "ConfigAICard"); title data "AICardConfig_v2"
// has this very shape.
struct AICardConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    // Up to this player level (inclusive) the manipulated list is used.
    int ManipulatedLevel = 0;
    // Lead (opponent minus player) from which the opponent also plays ClutchPlus10.
    int AICardUseClutchPlus10ScoreThreshold = 0;
    std::vector<AICardUseTimeCourtConfigData> AICardUseTimeCourtConfigDataList;
    std::vector<AICardUseTimeCourtConfigData> ManipulatedAICardUseTimeCourtConfigDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, ManipulatedLevel,
                                  AICardUseClutchPlus10ScoreThreshold, AICardUseTimeCourtConfigDataList,
                                  ManipulatedAICardUseTimeCourtConfigDataList)
};

class AICardConfigDataRepository : public Tessaly::Data::KRepositorySingle<AICardConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    void OnInjectDataCollection(AICardConfigDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
