#include "characters/application/data/BallConfigDataRepository.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "framework/data/KTitleDataReader.h"

// The inject hooks of the character, card-pack and ball configs.
namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KTitleDataReader;

struct CharacterCardPackTitleData {
    std::string Id;
    bool State = false;
    Common::CharacterCardPackRarity Rarity = Common::CharacterCardPackRarity::Common;
    int TotalCardCount = 0;
    int MaxUniqueCardCount = 0;
    std::optional<std::vector<CharacterCardPackDropRatioConfigData>> DropRatioList;
    std::optional<std::vector<CharacterCardPackDropRatioConfigData>> UIDropRatioList;
    TESSALY_JSON_FIELDS(Id, State, Rarity, TotalCardCount, MaxUniqueCardCount, DropRatioList, UIDropRatioList)
};

struct CharacterCardPackConfigTitleData {
    std::vector<CharacterCardPackTitleData> PackConfigList;
    TutorialCharacterCardPackConfigData TutorialPackConfig;
    TESSALY_JSON_FIELDS(PackConfigList, TutorialPackConfig)
};

}  // namespace

void CharacterConfigDataRepository::OnInjectDataCollection(
    CharacterConfigDataRepositoryCollection& collection) {
    // The title records carry the config records' members under the same names.
    KTitleDataReader::Take<CharacterConfigDataRepositoryCollection>(
        ClassName(), "CharacterConfig_v4", [&](CharacterConfigDataRepositoryCollection& title) {
            collection.RequiredLevelToUnlock = title.RequiredLevelToUnlock;
            collection.DefaultCharacterConfigDataList = std::move(title.DefaultCharacterConfigDataList);
            collection.PremiumCharacterConfigDataList = std::move(title.PremiumCharacterConfigDataList);
        });
}

void CharacterCardPackConfigDataRepository::OnInjectDataCollection(
    CharacterCardPackConfigDataRepositoryCollection& collection) {
    KTitleDataReader::Take<CharacterCardPackConfigTitleData>(
        ClassName(), "CharacterCardPackConfig_v2", [&](CharacterCardPackConfigTitleData& title) {
            std::vector<CharacterCardPackConfigData> packs;
            for (CharacterCardPackTitleData& source : title.PackConfigList) {
                CharacterCardPackConfigData pack;
                pack.Id = source.Id;
                pack.State = source.State;
                pack.Rarity = source.Rarity;
                pack.TotalCardCount = source.TotalCardCount;
                pack.MaxUniqueCardCount = source.MaxUniqueCardCount;
                pack.DropRatioConfigDataList = std::move(source.DropRatioList);
                pack.UIDropRatioConfigDataList = std::move(source.UIDropRatioList);
                packs.push_back(std::move(pack));
            }
            collection.CharacterCardPackConfigDataList = std::move(packs);
            collection.TutorialCharacterCardPackConfigData = title.TutorialPackConfig;
        });
}

void BallConfigDataRepository::OnInjectDataCollection(BallConfigDataRepositoryCollection& collection) {
    KTitleDataReader::Take<BallConfigDataRepositoryCollection>(
        ClassName(), "BallConfig", [&](BallConfigDataRepositoryCollection& title) {
            collection.BallConfigDataList = std::move(title.BallConfigDataList);
        });
}

}  // namespace Tessaly::Swishvale::Data
