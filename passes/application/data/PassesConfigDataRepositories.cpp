/*
 * Copies the season-pass and daily-pass settings from the title data store into the config
 * collections at load. Each hook returns at once when its title data is absent, leaving the
 * collection as it was; otherwise it replaces the lists, entry by entry. Rewards pass through
 * helpers that build the record class of their kind and look up a box's rarity in the box config.
 * The two passes find a reward's kind differently: the season pass reads the Type text, the daily
 * pass goes by the class of the title record.
 */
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

// The kind a reward's "Type" names: the kind's name (case-sensitive) or its number.
std::optional<SeasonPassTierRewardType> RewardKind(const std::string& type) {
    // The first kind that matches wins. Text that matches none gives an empty result, which makes
    // the caller leave the reward out with a warning.
    for (SeasonPassTierRewardType kind : Platform::EnumValues<SeasonPassTierRewardType>())
        if (Platform::JsonDiscriminator(kind).Matches(Platform::Json(type))) return kind;
    return std::nullopt;
}

// Null means that the Type text names no kind. The kind alone decides the class built; the title
// record's class only supplies the extra field. A reward typed Card whose record is not a card
// record still becomes a card, with the default rarity.
std::unique_ptr<SeasonPassTierRewardConfigData> SeasonPassReward(
    const Backend::PlayFabSeasonPassTierRewardConfigData& title, const BoxConfigDataRepository* boxes) {
    const std::optional<SeasonPassTierRewardType> kind = RewardKind(title.Type);
    if (!kind) return nullptr;
    std::unique_ptr<SeasonPassTierRewardConfigData> reward;
    // A kind without a case leaves the pointer empty, and the lines after the switch write through
    // it, so a new kind needs its case here.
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
    // The fields common to every kind are set once, after the switch. Type takes the resolved
    // kind, so a name and a number for the same kind end up equal.
    reward->Id = title.Id;
    reward->Type = *kind;
    reward->Amount = title.Amount;
    return reward;
}

// Keeps the title's order but not its positions: gem, null, unknown, box becomes gem, box. Null
// entries go silently, unknown kinds with a warning.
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

// A tier's reward as its kind's record; none for a reward of no known kind.
std::unique_ptr<DailyPassTierRewardConfigData> DailyPassReward(
    const std::string& owner, const Backend::PlayFabDailyPassTierRewardConfigData* from,
    const BoxConfigDataRepository* boxes) {
    std::unique_ptr<DailyPassTierRewardConfigData> reward;
    // The cast also covers a null reward: a dynamic_cast of null gives null, so all three tests
    // fail and the last branch returns before anything is read through the pointer.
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
        // Without a box config the reward is still granted a record; it keeps the default rarity
        // of its class, and the warning tells which.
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
    // Type is copied as the title gives it and plays no part in choosing the class above.
    reward->Type = from->Type;
    reward->Amount = from->Amount;
    return reward;
}

}  // namespace

void SeasonPassConfigDataRepository::OnInjectDataCollection(
    SeasonPassConfigDataRepositoryCollection& collection) {
    const auto& title = Backend::PlayFabTitleDataStore::PlayFabSeasonPassConfigTitleData;
    // This test has to come before the clearing below, or absent title data would wipe the values
    // already in the collection.
    if (title == nullptr) {
        Platform::Log::Info(
            "[{0}] - OnInjectDataCollection: no title data (Key: SeasonPassConfig_v4); the shipped values "
            "stay",
            ClassName());
        return;
    }
    // May be null; box rewards are then built all the same, with their default rarity.
    const BoxConfigDataRepository* boxes =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
    collection.SeasonPassConfigDataList.clear();
    collection.SeasonPassUnlockLevel = title->SeasonPassUnlockLevel;
    collection.SeasonPassGemValueOfXp = title->SeasonPassGemValueOfXp;
    // Emptied first because the loop below appends; otherwise the title's pairs would be added
    // after those already loaded.
    collection.SeasonPassPopupConfigData = {};
    for (const auto& pair : title->SeasonPassPopupConfigData.PopupShowRewardClaimCountDataList)
        collection.SeasonPassPopupConfigData.PopupShowRewardClaimCountDataList.push_back(
            {pair.PopupShowCount, pair.RewardClaimCount});
    for (const Backend::PlayFabSeasonPassConfig& from : title->SeasonPassConfigList) {
        // The reference is good only until the next append to the list, which may move the
        // elements. Each round uses its own and keeps none; the same holds for the tiers inside.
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
            // Free and premium rewards are filtered separately, so an entry left out of one list
            // does not shift the other.
            tier.FreeRewardList = SeasonPassRewards(fromTier.FreeRewardList, boxes);
            tier.PremiumRewardList = SeasonPassRewards(fromTier.PremiumRewardList, boxes);
        }
    }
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
        // 5 active and 2 inactive days make a cycle of 7, and 1 with 0 is still enough; 0 with 0
        // is left out. The test runs before the append, so no half-filled pass stays in the list.
        if (from.ActiveDayCount + from.InactiveDayCount < 1) {
            Platform::Log::Warning(
                "[{0}] - OnInjectDataCollection: {1} runs {2} active and {3} inactive days; a cycle needs at "
                "least one day, left out",
                ClassName(), Platform::EnumName(from.DailyPassType), from.ActiveDayCount,
                from.InactiveDayCount);
            // The player's merge walks this list, so a kind with no entry left here loses its
            // stored progress record at load as well.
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
            // Null when the title's reward is absent or of no known class. The tier itself stays,
            // since player progress is matched to tiers by position and dropping one would shift
            // those after it.
            tier.RewardData = DailyPassReward(ClassName(), fromTier.RewardData.get(), boxes);
        }
    }
}

}  // namespace Tessaly::Swishvale::Data
