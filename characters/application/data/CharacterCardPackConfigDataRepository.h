#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/CharacterCardPackRarity.h"
#include "common/CharacterRarity.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

struct CharacterCardPackDropRatioConfigData {
    Common::CharacterRarity Rarity = Common::CharacterRarity::Default;
    // A percentage.
    int Ratio = 0;
    TESSALY_JSON_FIELDS(Rarity, Ratio)
};

struct CharacterCardPackConfigData {
    std::string Id;
    bool State = false;
    Common::CharacterCardPackRarity Rarity = Common::CharacterCardPackRarity::Common;
    int TotalCardCount = 0;
    int MaxUniqueCardCount = 0;
    // The server rolls the pack; the client does not read this list.
    std::optional<std::vector<CharacterCardPackDropRatioConfigData>> DropRatioConfigDataList;
    // The ratios the pack info popup shows.
    std::optional<std::vector<CharacterCardPackDropRatioConfigData>> UIDropRatioConfigDataList;
    TESSALY_JSON_FIELDS(Id, State, Rarity, TotalCardCount, MaxUniqueCardCount, DropRatioConfigDataList,
                        UIDropRatioConfigDataList)
};

// The tutorial pack: cards of one premium character.
struct TutorialCharacterCardPackConfigData {
    std::string CardId;
    int TotalCardCount = 0;
    TESSALY_JSON_FIELDS(CardId, TotalCardCount)
};

// Config "ConfigCharacterCardPack"; the shipped default always holds a tutorial pack.
struct CharacterCardPackConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<CharacterCardPackConfigData> CharacterCardPackConfigDataList;
    Data::TutorialCharacterCardPackConfigData TutorialCharacterCardPackConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, CharacterCardPackConfigDataList,
                                  TutorialCharacterCardPackConfigData)
};

class CharacterCardPackConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<CharacterCardPackConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The first pack of that id; none when no pack has it or nothing is loaded.
    const CharacterCardPackConfigData* GetCharacterCardPackConfigData(const std::string& id) const;
    // None while nothing is loaded.
    const Data::TutorialCharacterCardPackConfigData* GetTutorialCharacterCardPackConfigData() const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // The packs and the tutorial pack of title data "CharacterCardPackConfig_v2".
    void OnInjectDataCollection(CharacterCardPackConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
