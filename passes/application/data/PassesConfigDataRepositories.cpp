#include <map>

#include "app/ConfigRepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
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

// A tier's reward as its kind's record; none for a reward of no known kind.
std::unique_ptr<DailyPassTierRewardConfigData> DailyPassReward(
    const std::string& owner, const Backend::PlayFabDailyPassTierRewardConfigData* from,
    const BoxConfigDataRepository* boxes) {
    std::unique_ptr<DailyPassTierRewardConfigData> reward;
    if (dynamic_cast<const Backend::PlayFabDailyPassTierGemRewardConfigData*>(from) != nullptr) {
        reward = std::make_unique<DailyPassTierGemRewardConfigData>();
    } else if (dynamic_cast<const Backend::PlayFabDailyPassTierGoldRewardConfigData*>(from) != nullptr) {
        reward = std::make_unique<DailyPassTierGoldRewardConfigData>();
    } else if (const auto* box =
                   dynamic_cast<const Backend::PlayFabDailyPassTierBoxRewardConfigData*>(from)) {
        auto made = std::make_unique<DailyPassTierBoxRewardConfigData>();
        made->BoxId = box->BoxId;
        const DefaultBoxConfigData* config =
            boxes != nullptr ? boxes->GetDefaultBoxConfigData(box->BoxId) : nullptr;
        if (config != nullptr)
            made->Rarity = config->Rarity;
        else
            Platform::Log::Warning(
                "[{0}] - OnInjectDataCollection: box {1} has no default box config; rarity {2}", owner,
                box->BoxId, Platform::EnumName(made->Rarity));
        reward = std::move(made);
    } else {
        return nullptr;
    }
    reward->Type = from->Type;
    reward->Amount = from->Amount;
    return reward;
}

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

// The passes of the title-data store's record, each reward as its kind's record; a box reward
// takes its rarity from the default box of its BoxId. A pass whose cycle would last no day
// (active and pause days adding up to less than one) could never be walked: it is left out.
void DailyPassConfigDataRepository::OnInjectDataCollection(
    DailyPassConfigDataRepositoryCollection& collection) {
    const auto& title = Backend::PlayFabTitleDataStore::PlayFabDailyPassConfigTitleData;
    if (title == nullptr) {
        Platform::Log::Info(
            "[{0}] - OnInjectDataCollection: no title data (Key: DailyPassConfig_v4); the shipped values "
            "stay",
            ClassName());
        return;
    }
    const BoxConfigDataRepository* boxes =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
    collection.DailyPassExtraClaimTime = title->DailyPassExtraClaimTime;
    collection.DailyPassConfigDataList.clear();
    for (const Backend::PlayFabDailyPassConfig& from : title->DailyPassConfigDataList) {
        if (from.ActiveDayCount + from.InactiveDayCount < 1) {
            Platform::Log::Warning(
                "[{0}] - OnInjectDataCollection: {1} runs {2} active and {3} inactive days; a cycle needs at "
                "least one day, left out",
                ClassName(), Platform::EnumName(from.DailyPassType), from.ActiveDayCount,
                from.InactiveDayCount);
            continue;
        }
        DailyPassConfigData& pass = collection.DailyPassConfigDataList.emplace_back();
        pass.DailyPassType = from.DailyPassType;
        pass.UnlockLevel = from.UnlockLevel;
        pass.ActiveDayCount = from.ActiveDayCount;
        pass.InactiveDayCount = from.InactiveDayCount;
        for (const Backend::PlayFabDailyPassTierConfigData& fromTier : from.TierDataList) {
            DailyPassTierConfigData& tier = pass.TierDataList.emplace_back();
            tier.Id = fromTier.Id;
            tier.TierRequiredValue = fromTier.TierRequiredValue;
            tier.RewardData = DailyPassReward(ClassName(), fromTier.RewardData.get(), boxes);
        }
    }
}

}  // namespace Tessaly::Swishvale::Data
