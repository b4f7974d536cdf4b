#include "lobby/application/data/LevelUpConfigDataRepository.h"

#include "backend/titledata/PlayFabLevelUpConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

using Tessaly::Data::KTitleDataReader;

void LevelUpConfigDataRepository::OnInjectDataCollection(LevelUpConfigDataRepositoryCollection& collection) {
    using Backend::PlayFabLevelUpConfigTitleData;
    KTitleDataReader::Take<PlayFabLevelUpConfigTitleData>(
        ClassName(), "LevelUpConfig_v2", [&](PlayFabLevelUpConfigTitleData& title) {
            // Whatever the shipped default held is dropped.
            std::vector<LevelUpGemRewardConfigData> rewards;
            for (const auto& reward : title.GemRewardList)
                rewards.push_back({reward.Level, reward.GemRewardAmount});
            collection.GemRewardList = std::move(rewards);
        });
}

}  // namespace Tessaly::Swishvale::Data
