#include <map>

#include "app/ConfigRepositoryContainer.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "framework/data/KTitleDataReader.h"
#include "passes/application/data/DailyPassConfigDataRepository.h"
#include "passes/application/data/SeasonPassConfigDataRepository.h"

// The inject hooks of the season-pass and daily-pass configs.
namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KJsonSerializerSettings;
using Tessaly::Data::KTitleDataReader;

struct SeasonPassConfigTitleData {
    int SeasonPassUnlockLevel = 0;
    float SeasonPassGemValueOfXp = 0.0f;
    std::vector<SeasonPassConfigData> SeasonPassConfigList;
    Data::SeasonPassPopupConfigData SeasonPassPopupConfigData;
    TESSALY_JSON_FIELDS(SeasonPassUnlockLevel, SeasonPassGemValueOfXp, SeasonPassConfigList,
                        SeasonPassPopupConfigData)
};

}  // namespace

void SeasonPassConfigDataRepository::OnInjectDataCollection(
    SeasonPassConfigDataRepositoryCollection& collection) {
    KJsonSerializerSettings settings;
    AddSeasonPassRewardConverter(settings);
    KTitleDataReader::Take<SeasonPassConfigTitleData>(
        ClassName(), "SeasonPassConfig_v4",
        [&](SeasonPassConfigTitleData& title) {
            collection.SeasonPassUnlockLevel = title.SeasonPassUnlockLevel;
            collection.SeasonPassGemValueOfXp = title.SeasonPassGemValueOfXp;
            collection.SeasonPassConfigDataList = std::move(title.SeasonPassConfigList);
            collection.SeasonPassPopupConfigData = std::move(title.SeasonPassPopupConfigData);
        },
        settings.Options());
}

void DailyPassConfigDataRepository::OnInjectDataCollection(
    DailyPassConfigDataRepositoryCollection& collection) {
    KJsonSerializerSettings settings;
    AddDailyPassRewardConverter(settings);
    if (!KTitleDataReader::TakeRecord(ClassName(), "DailyPassConfig_v4", collection, settings.Options()))
        return;

    const BoxConfigDataRepository* boxes = App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
    const BoxConfigDataCollection* boxConfig = boxes != nullptr ? boxes->DataCollection() : nullptr;
    if (boxConfig == nullptr) {
        Platform::Log::Info(
            "[{0}] - OnInjectDataCollection: no box config loaded; box rewards keep their rarity",
            ClassName());
        return;
    }
    for (DailyPassConfigData& pass : collection.DailyPassConfigDataList) {
        for (DailyPassTierConfigData& tier : pass.TierDataList) {
            auto* box = dynamic_cast<DailyPassTierBoxRewardConfigData*>(tier.RewardData.get());
            if (box == nullptr) continue;
            for (const DefaultBoxConfigData& config : boxConfig->DefaultBoxConfigDataList) {
                if (config.Id == box->BoxId) {
                    box->Rarity = config.Rarity;
                    break;
                }
            }
        }
    }
}

}  // namespace Tessaly::Swishvale::Data
