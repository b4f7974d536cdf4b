#pragma once

#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "game/application/data/AIConfigData.h"

namespace Tessaly::Swishvale::Data {

// The opponent's level odds per court (config "ConfigAILevelCourt"); title data
// "AILevelCourtConfig" has this very shape.
struct AILevelCourtConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<AILevelCourtConfigData> AILevelCourtConfigDataList;
    // Takes precedence over a court's plain entry for players in the range.
    std::vector<AILevelRangeCourtConfigData> AILevelRangeCourtConfigDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, AILevelCourtConfigDataList,
                                  AILevelRangeCourtConfigDataList)
};

class AILevelCourtConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<AILevelCourtConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    void OnInjectDataCollection(AILevelCourtConfigDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
