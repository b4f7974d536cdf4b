#pragma once

#include <string>
#include <vector>

#include "common/CharacterConfigData.h"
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

    // The first config of that id; none when no config has it or nothing is loaded.
    const DefaultCharacterConfigData* GetDefaultCharacterConfigData(const std::string& characterId) const;
    const PremiumCharacterConfigData* GetPremiumCharacterConfigData(const std::string& characterId) const;
    // Empty while nothing is loaded.
    const std::vector<DefaultCharacterConfigData>& DefaultCharacterConfigDataList() const;
    const std::vector<PremiumCharacterConfigData>& PremiumCharacterConfigDataList() const;
    // The player level at which characters open; 0 while nothing is loaded.
    int RequiredLevelToUnlock() const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // The default and premium configs of title data "CharacterConfig_v4".
    void OnInjectDataCollection(CharacterConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
