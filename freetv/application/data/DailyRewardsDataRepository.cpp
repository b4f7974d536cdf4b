/*
 * Joins the player's saved calendar to the loaded configuration by day Id. Each load starts a
 * calendar that has no start date yet, then rebuilds the config pointers, which are not saved. A
 * reset also reconciles the day list with the configuration and opens a new window.
 */
#include "freetv/application/data/DailyRewardsDataRepository.h"

#include <algorithm>

#include "app/ConfigRepositoryContainer.h"
#include "freetv/application/data/DailyRewardsConfigDataRepository.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Platform::DateTime;

// Null when the repository or its collection is absent; callers handle both cases as no
// configuration.
const DailyRewardsConfigData* LoadedConfig() {
    auto* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::DailyRewardsConfig>();
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? &collection->DailyRewardsConfigData : nullptr;
}

// Returns the first match or null. The pointer goes into the vector, so it must not be kept across
// an insertion or erasure.
DailyRewardsDayRewardData* DayOf(DailyRewardsData& calendar, const std::string& id) {
    auto found = std::find_if(calendar.DayRewardDataList.begin(), calendar.DayRewardDataList.end(),
                              [&](const DailyRewardsDayRewardData& d) { return d.Id == id; });
    return found != calendar.DayRewardDataList.end() ? &*found : nullptr;
}

}  // namespace

void DailyRewardsDataRepository::OnInjectDataCollection(DailyRewardsDataRepositoryCollection& collection) {
    DailyRewardsData& calendar = collection.DailyRewardsData;
    if (calendar.StartDate == DateTime::MinValue()) ResetDailyRewards();
    const DailyRewardsConfigData* config = LoadedConfig();
    // Clearing first leaves a day that is no longer configured with null instead of an old
    // pointer; loading keeps such a day, and only a reset drops it.
    for (DailyRewardsDayRewardData& day : calendar.DayRewardDataList) day.ConfigData = nullptr;
    if (config != nullptr)
        for (const auto& configured : config->DayRewardConfigList)
            if (configured != nullptr)
                if (DailyRewardsDayRewardData* day = DayOf(calendar, configured->Id))
                    day->ConfigData = configured.get();
    calendar.ConfigData = config;
}

void DailyRewardsDataRepository::ResetDailyRewards() {
    DailyRewardsDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return;
    DailyRewardsData& calendar = collection->DailyRewardsData;
    const DailyRewardsConfigData* config = LoadedConfig();
    const DateTime now = DailyRewardsConfigData::RefDateTime();
    calendar.StartDate = now;
    // With no config the window has zero length, so the end equals the start.
    calendar.EndDate = now.AddSeconds(config != nullptr ? config->TotalDuration : 0);
    calendar.LastRewardClaimedDate = DateTime::MinValue();
    std::vector<std::string> configuredIds;
    if (config != nullptr)
        for (const auto& configured : config->DayRewardConfigList) {
            if (configured == nullptr) continue;
            configuredIds.push_back(configured->Id);
            // A surviving day keeps its place. Stored A, B, C with configured B, D, A becomes A,
            // B, C, D here, and A, B, D after the erase below. A repeated configured Id finds the
            // day already present, so it adds no second one and the later config wins.
            if (DailyRewardsDayRewardData* day = DayOf(calendar, configured->Id)) {
                day->State = DailyRewardsDayRewardState::Locked;
                day->ConfigData = configured.get();
            } else {
                calendar.DayRewardDataList.push_back(
                    {configured->Id, DailyRewardsDayRewardState::Locked, configured.get()});
            }
        }
    // With no config the Id list is empty, so this removes every day.
    std::erase_if(calendar.DayRewardDataList, [&](const DailyRewardsDayRewardData& d) {
        return std::find(configuredIds.begin(), configuredIds.end(), d.Id) == configuredIds.end();
    });
    calendar.ConfigData = config;
}

}  // namespace Tessaly::Swishvale::Data
