#pragma once

#include <string>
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

    // The card-use times of a court for the player's current level: the manipulated list up
    // to ManipulatedLevel (inclusive), the normal list above it; the first entry whose CourtId
    // equals the id exactly, or nullptr (also before a load).
    const AICardUseTimeCourtConfigData* GetAICardUseTimeCourtConfigData(const std::string& courtId) const;
    // The same for a given player level.
    const AICardUseTimeCourtConfigData* GetAICardUseTimeCourtConfigData(const std::string& courtId,
                                                                        int playerLevel) const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    void OnInjectDataCollection(AICardConfigDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
