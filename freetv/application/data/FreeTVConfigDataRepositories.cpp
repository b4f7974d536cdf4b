/*
 * Copies the title-data store's records into the config repositories' own types when a collection
 * is injected. Both inject methods work alike: they stop with a log line when the store has no
 * record, and otherwise overwrite the config part by part. Small helpers convert one ladder, box
 * step or reward day at a time and rebuild polymorphic entries as new objects owned by the config.
 * Injecting again therefore replaces the lists and does not add to them.
 */
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "freetv/application/data/DailyRewardsConfigDataRepository.h"
#include "freetv/application/data/FreeTVRewardConfigDataRepository.h"
#include "platform/core/Log.h"

// The inject hooks of the Free TV and daily-rewards configs: each copies the title-data
// store's typed record.
namespace Tessaly::Swishvale::Data {
namespace {

using Backend::PlayFabTitleDataStore;

// Returns void so that the inject methods can return the call itself. They do so before their
// first assignment, which is why the collection keeps what it held.
void LogNoTitleData(const std::string& owner, const char* key) {
    Platform::Log::Info("[{0}] - OnInjectDataCollection: no title data (Key: {1}); the shipped values stay",
                        owner, key);
}

// The caller names TLadder, since only TFrom can be deduced. One template serves gem and gold
// because both types inherit the three fields copied here.
template <typename TLadder, typename TFrom>
TLadder CurrencyLadder(const TFrom& from) {
    TLadder ladder;
    ladder.RefreshDuration = from.RefreshDuration;
    ladder.MaxRewardAmount = from.MaxRewardAmount;
    ladder.RewardOrder = from.RewardOrder;
    return ladder;
}

// The braces fill by position, so the values must follow the field order of
// FreeTVCardRewardConfig.
FreeTVCardRewardConfig CardLadder(const Backend::PlayFabFreeTVCardRewardConfig& from) {
    return {from.RefreshDuration, from.RewardOrder};
}

// A card step keeps its Rarity and a box step its Id, in both kinds of box.
std::unique_ptr<FreeTVBoxRewardContent> Step(const Backend::PlayFabFreeTVBoxRewardContent& from) {
    // The runtime class of the source picks the class to build; its Type text is not consulted. A
    // step that is neither box nor card is kept as a plain base object, whereas Day drops a kind
    // it does not know.
    std::unique_ptr<FreeTVBoxRewardContent> step;
    if (const auto* box = dynamic_cast<const Backend::PlayFabFreeTVBoxRewardBoxContent*>(&from)) {
        auto made = std::make_unique<FreeTVBoxRewardBoxContent>();
        made->Id = box->Id;
        step = std::move(made);
    } else if (const auto* card = dynamic_cast<const Backend::PlayFabFreeTVBoxRewardCardContent*>(&from);
               card != nullptr) {
        auto made = std::make_unique<FreeTVBoxRewardCardContent>();
        made->Rarity = card->Rarity;
        step = std::move(made);
    } else {
        step = std::make_unique<FreeTVBoxRewardContent>();
    }
    // Type and Amount belong to the base, so one copy serves all three branches. Each branch has
    // set step, so it is not null here.
    step->Type = from.Type;
    step->Amount = from.Amount;
    return step;
}

// Null entries are skipped and the others keep their order, so later steps move up: {a, null, b}
// becomes {a, b}.
std::vector<std::unique_ptr<FreeTVBoxRewardContent>> Steps(
    const std::vector<std::unique_ptr<Backend::PlayFabFreeTVBoxRewardContent>>& from) {
    std::vector<std::unique_ptr<FreeTVBoxRewardContent>> steps;
    for (const auto& each : from)
        if (each != nullptr) steps.push_back(Step(*each));
    return steps;
}

// Gives null for a day of none of the three known kinds, so the caller has to test the result
// before storing it.
std::unique_ptr<DailyRewardsDayRewardConfigData> Day(
    const Backend::PlayFabDailyRewardsDayRewardConfigData& from) {
    std::unique_ptr<DailyRewardsDayRewardConfigData> day;
    if (const auto* currency =
            dynamic_cast<const Backend::PlayFabDailyRewardsDayCurrencyRewardConfigData*>(&from)) {
        auto made = std::make_unique<DailyRewardsDayCurrencyRewardConfigData>();
        made->VCType = currency->VCType;
        day = std::move(made);
    } else if (const auto* box =
                   dynamic_cast<const Backend::PlayFabDailyRewardsDayBoxRewardConfigData*>(&from)) {
        auto made = std::make_unique<DailyRewardsDayBoxRewardConfigData>();
        made->BoxId = box->BoxId;
        day = std::move(made);
    } else if (const auto* pack =
                   dynamic_cast<const Backend::PlayFabDailyRewardsDayCharacterCardPackRewardConfigData*>(
                       &from)) {
        auto made = std::make_unique<DailyRewardsDayCharacterCardPackRewardConfigData>();
        made->PackId = pack->PackId;
        day = std::move(made);
    } else {
        return nullptr;
    }
    day->Id = from.Id;
    day->Type = from.Type;
    day->IsBigReward = from.IsBigReward;
    day->Amount = from.Amount;
    return day;
}

}  // namespace

void FreeTVRewardConfigDataRepository::OnInjectDataCollection(
    FreeTVRewardConfigDataRepositoryCollection& collection) {
    const auto& title = PlayFabTitleDataStore::PlayFabFreeTVRewardConfigTitleData;
    if (title == nullptr) return LogNoTitleData(ClassName(), "FreeTVRewardConfig_v4");
    FreeTVRewardConfigData& config = collection.FreeTVRewardConfigData;
    config.GemRewardConfig = CurrencyLadder<FreeTVGemRewardConfigData>(title->GemRewardConfig);
    config.GoldRewardConfig = CurrencyLadder<FreeTVGoldRewardConfigData>(title->GoldRewardConfig);
    // Filled by position as Common, Rare, Epic. All three have the same type, so a swapped pair
    // would still compile.
    config.CardRewardConfig = {CardLadder(title->CardRewardConfig.CommonCardRewardConfig),
                               CardLadder(title->CardRewardConfig.RareCardRewardConfig),
                               CardLadder(title->CardRewardConfig.EpicCardRewardConfig)};
    // Filled aside and moved in whole at the end, which replaces the boxes the config held before.
    // The entries own their steps through unique_ptr, so they can be moved but not copied.
    FreeTVBoxRewardConfigData boxes;
    for (const auto& from : title->BoxRewardConfig.RepeatableBoxRewardConfigList) {
        // This reference holds only until the next emplace_back, which may move the list's
        // storage, so it must not be kept beyond one pass.
        FreeTVRepeatableBoxRewardConfigData& box = boxes.RepeatableBoxRewardConfigList.emplace_back();
        box.Id = from.Id;
        box.RequiredAdCount = from.RequiredAdCount;
        box.RefreshCooldown = from.RefreshCooldown;
        box.RewardList = Steps(from.RewardList);
    }
    for (const auto& from : title->BoxRewardConfig.OneTimeBoxRewardConfigList) {
        FreeTVOneTimeBoxRewardConfigData& box = boxes.OneTimeBoxRewardConfigList.emplace_back();
        box.Id = from.Id;
        box.RequiredAdCount = from.RequiredAdCount;
        box.RewardList = Steps(from.RewardList);
    }
    config.BoxRewardConfig = std::move(boxes);
    // Cleared before the test below, so title data without a pack list leaves the config with no
    // packs.
    config.CharacterCardPackRewardConfigList.clear();
    if (title->CharacterCardPackRewardConfigList) {
        // Three ints follow the Id by position: duration, advert count, amount. Mixing them up
        // would not be caught by the compiler.
        for (const auto& from : *title->CharacterCardPackRewardConfigList)
            config.CharacterCardPackRewardConfigList.push_back(
                {from.Id, from.RefreshDuration, from.RequiredAdCount, from.RewardAmount});
    }
}

void DailyRewardsConfigDataRepository::OnInjectDataCollection(
    DailyRewardsConfigDataRepositoryCollection& collection) {
    const auto& title = PlayFabTitleDataStore::PlayFabDailyRewardsConfigTitleData;
    if (title == nullptr) return LogNoTitleData(ClassName(), "DailyRewardsConfig_v3");
    DailyRewardsConfigData& config = collection.DailyRewardsConfigData;
    config.TotalDuration = title->DailyRewardsConfigData.TotalDuration;
    // Cleared first so that a second injection does not append. Null entries and days of an
    // unknown kind are left out: 7 entries with one null among them leave 6.
    config.DayRewardConfigList.clear();
    for (const auto& from : title->DailyRewardsConfigData.DayRewardConfigList)
        if (from != nullptr)
            if (auto day = Day(*from)) config.DayRewardConfigList.push_back(std::move(day));
}

}  // namespace Tessaly::Swishvale::Data
