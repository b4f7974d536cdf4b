/*
 * Fills the repositories' collections from title data, each under its own key. The character and
 * ball configs are read straight into the collection, while the card packs arrive in a backend
 * shape and are converted field by field. A field added to the pack's configuration must be copied
 * here too, or it keeps its default.
 */
#include "characters/application/data/PlayFabCharacterCardPackConfigTitleData.h"
#include "characters/application/data/BallConfigDataRepository.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "framework/data/KTitleDataReader.h"

// The inject hooks of the character, card-pack and ball configs.
namespace Tessaly::Swishvale::Data {

using Backend::PlayFabCharacterCardPackConfigData;
using Backend::PlayFabCharacterCardPackConfigTitleData;
using Tessaly::Data::KTitleDataReader;

void CharacterConfigDataRepository::OnInjectDataCollection(
    CharacterConfigDataRepositoryCollection& collection) {
    // The title records are the config records themselves.
    KTitleDataReader::TakeRecord(ClassName(), "CharacterConfig_v4", collection);
}

void CharacterCardPackConfigDataRepository::OnInjectDataCollection(
    CharacterCardPackConfigDataRepositoryCollection& collection) {
    KTitleDataReader::Take<PlayFabCharacterCardPackConfigTitleData>(
        ClassName(), "CharacterCardPackConfig_v2", [&](PlayFabCharacterCardPackConfigTitleData& title) {
            // Built apart and assigned whole at the end, so packs already in the collection are
            // replaced, not added to, and a repeated load makes no duplicates.
            std::vector<CharacterCardPackConfigData> packs;
            for (PlayFabCharacterCardPackConfigData& source : title.PackConfigList) {
                CharacterCardPackConfigData pack;
                pack.Id = source.Id;
                pack.State = source.State;
                pack.Rarity = source.Rarity;
                pack.TotalCardCount = source.TotalCardCount;
                pack.MaxUniqueCardCount = source.MaxUniqueCardCount;
                // The ratio lists are moved out of the title record, which is why it comes in
                // non-const; nothing may rely on the source's lists after this.
                pack.DropRatioConfigDataList = std::move(source.DropRatioList);
                pack.UIDropRatioConfigDataList = std::move(source.UIDropRatioList);
                packs.push_back(std::move(pack));
            }
            collection.CharacterCardPackConfigDataList = std::move(packs);
            collection.TutorialCharacterCardPackConfigData = title.TutorialPackConfig;
        });
}

void BallConfigDataRepository::OnInjectDataCollection(BallConfigDataRepositoryCollection& collection) {
    KTitleDataReader::TakeRecord(ClassName(), "BallConfig", collection);
}

}  // namespace Tessaly::Swishvale::Data
