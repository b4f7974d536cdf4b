#include "lobby/application/data/LevelDataRepository.h"

#include "backend/titledata/PlayFabLevelConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

using Tessaly::Data::KTitleDataReader;

void LevelDataRepository::OnInjectDataCollection(LevelDataRepositoryCollection& collection) {
    using Backend::PlayFabLevelConfigTitleData;
    KTitleDataReader::Take<PlayFabLevelConfigTitleData>(
        ClassName(), "LevelConfig", [&](PlayFabLevelConfigTitleData& title) {
            collection.LevelInfoDataList = std::move(title.RequiredXpPerLevel);
            collection.LevelInfoConfigData.RepeatingIncreaseXp = title.RepeatingIncreaseXp;
        });
}

}  // namespace Tessaly::Swishvale::Data
