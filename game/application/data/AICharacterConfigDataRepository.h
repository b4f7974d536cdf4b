#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "game/application/data/AIConfigData.h"

namespace Tessaly::Swishvale::Data {

// The opponent's premium-character rule (config "ConfigAICharacter").
struct AICharacterConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    PremiumCharacterSelectionConfig PremiumCharacterSelectionConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection,
                                  PremiumCharacterSelectionConfigData)
};

class AICharacterConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<AICharacterConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Builds the rule from title data "AICharacterConfig": a period that does not parse is Rookie.
    void OnInjectDataCollection(AICharacterConfigDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
