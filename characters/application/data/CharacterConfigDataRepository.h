#pragma once

#include <vector>

#include "characters/application/data/CharacterConfigData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigCharacter".
struct CharacterConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    int RequiredLevelToUnlock = 0;
    std::vector<DefaultCharacterConfigData> DefaultCharacterConfigDataList;
    std::vector<PremiumCharacterConfigData> PremiumCharacterConfigDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, RequiredLevelToUnlock,
                                  DefaultCharacterConfigDataList, PremiumCharacterConfigDataList)
};

class CharacterConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<CharacterConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // The default and premium configs of title data "CharacterConfig_v4".
    void OnInjectDataCollection(CharacterConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
