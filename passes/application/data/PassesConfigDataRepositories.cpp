#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/ConfigRepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "framework/data/KTitleDataReader.h"
#include "passes/application/data/DailyPassConfigDataRepository.h"
#include "passes/application/data/SeasonPassConfigDataRepository.h"
#include "platform/json/PolymorphicRegistry.h"

// The inject hooks of the season-pass and daily-pass configs.
namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KJsonSerializerSettings;
using Tessaly::Data::KTitleDataReader;

// The kind a reward's "Type" names: the kind's name (case-sensitive) or its number.
std::optional<SeasonPassTierRewardType> RewardKind(const std::string& type) {
    for (SeasonPassTierRewardType kind : Platform::EnumValues<SeasonPassTierRewardType>())
        if (Platform::JsonDiscriminator(kind).Matches(Platform::Json(type))) return kind;
    return std::nullopt;
}

std::unique_ptr<SeasonPassTierRewardConfigData> SeasonPassReward(
    const Backend::PlayFabSeasonPassTierRewardConfigData& title, const BoxConfigDataRepository* boxes) {
    const std::optional<SeasonPassTierRewardType> kind = RewardKind(title.Type);
    if (!kind) return nullptr;
    std::unique_ptr<SeasonPassTierRewardConfigData> reward;
    switch (*kind) {
        case SeasonPassTierRewardType::GM:
            reward = std::make_unique<SeasonPassTierGemRewardConfigData>();
            break;
        case SeasonPassTierRewardType::GO:
            reward = std::make_unique<SeasonPassTierGoldRewardConfigData>();
            break;
        case SeasonPassTierRewardType::Card: {
            auto card = std::make_unique<SeasonPassTierCardRewardConfigData>();
            if (const auto* from =
                    dynamic_cast<const Backend::PlayFabSeasonPassTierCardRewardConfigData*>(&title))
                card->Rarity = from->Rarity;
            reward = std::move(card);
            break;
        }
        case SeasonPassTierRewardType::Box: {
            auto box = std::make_unique<SeasonPassTierBoxRewardConfigData>();
            if (const auto* from =
                    dynamic_cast<const Backend::PlayFabSeasonPassTierBoxRewardConfigData*>(&title))
                box->BoxId = from->BoxId;
            // The box's rarity is the default box config's.
            if (const DefaultBoxConfigData* config =
                    boxes != nullptr ? boxes->GetDefaultBoxConfigData(box->BoxId) : nullptr)
                box->Rarity = config->Rarity;
            reward = std::move(box);
            break;
        }
    }
    reward->Id = title.Id;
    reward->Type = *kind;
    reward->Amount = title.Amount;
    return reward;
}

std::vector<std::unique_ptr<SeasonPassTierRewardConfigData>> SeasonPassRewards(
    const std::vector<std::unique_ptr<Backend::PlayFabSeasonPassTierRewardConfigData>>& titles,
    const BoxConfigDataRepository* boxes) {
    std::vector<std::unique_ptr<SeasonPassTierRewardConfigData>> rewards;
    for (const auto& title : titles) {
        if (title == nullptr) continue;
        if (auto reward = SeasonPassReward(*title, boxes))
            rewards.push_back(std::move(reward));
        else
            Platform::Log::Warning(
                "[SeasonPassConfigDataRepository] - OnInjectDataCollection: reward {0} of "
                "Type \"{1}\" is of no kind; left out",
                title->Id, title->Type);
    }
    return rewards;
}

}  // namespace

void SeasonPassConfigDataRepository::OnInjectDataCollection(
    SeasonPassConfigDataRepositoryCollection& collection) {
    const auto& title = Backend::PlayFabTitleDataStore::PlayFabSeasonPassConfigTitleData;
    if (title == nullptr) {
        Platform::Log::Info(
            "[{0}] - OnInjectDataCollection: no title data (Key: SeasonPassConfig_v4); the shipped values "
            "stay",
            ClassName());
        return;
    }
    const BoxConfigDataRepository* boxes =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
    collection.SeasonPassConfigDataList.clear();
    collection.SeasonPassUnlockLevel = title->SeasonPassUnlockLevel;
    collection.SeasonPassGemValueOfXp = title->SeasonPassGemValueOfXp;
    collection.SeasonPassPopupConfigData = {};
    for (const auto& pair : title->SeasonPassPopupConfigData.PopupShowRewardClaimCountDataList)
        collection.SeasonPassPopupConfigData.PopupShowRewardClaimCountDataList.push_back(
            {pair.PopupShowCount, pair.RewardClaimCount});
    for (const Backend::PlayFabSeasonPassConfig& from : title->SeasonPassConfigList) {
        SeasonPassConfigData& season = collection.SeasonPassConfigDataList.emplace_back();
        season.Id = from.Id;
        season.Name = from.Name;
        season.StartDate = from.StartDate;
        season.EndDate = from.EndDate;
        season.Value = from.Value;
        season.ExtraDuration = from.ExtraDuration;
        for (const Backend::PlayFabSeasonPassTierConfigData& fromTier : from.TierDataList) {
            SeasonPassTierConfigData& tier = season.TierDataList.emplace_back();
            tier.Id = fromTier.Id;
            tier.TierRequiredXp = fromTier.TierRequiredXp;
            tier.FreeRewardList = SeasonPassRewards(fromTier.FreeRewardList, boxes);
            tier.PremiumRewardList = SeasonPassRewards(fromTier.PremiumRewardList, boxes);
        }
    }
}

void DailyPassConfigDataRepository::OnInjectDataCollection(
    DailyPassConfigDataRepositoryCollection& collection) {
    KJsonSerializerSettings settings;
    AddDailyPassRewardConverter(settings);
    if (!KTitleDataReader::TakeRecord(ClassName(), "DailyPassConfig_v4", collection, settings.Options()))
        return;

    const BoxConfigDataRepository* boxes =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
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
