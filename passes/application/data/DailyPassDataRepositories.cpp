/*
 * Brings the stored daily pass records in line with the configured passes at load, and replaces
 * one kind's record when a new cycle starts. Progress and animation flags are separate player
 * files with the same pattern: an inject hook rebuilds the list in memory, a reset swaps one
 * record and saves. The progress merge walks the config list; the animation merge walks the merged
 * progress list, so it needs that one done first. Records are matched by pass kind, not by Id,
 * which is the cycle number.
 */
#include <algorithm>

#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "passes/application/data/DailyPassAnimationDataRepository.h"
#include "passes/application/data/DailyPassConfigDataRepository.h"
#include "passes/application/data/DailyPassDataRepository.h"

// The daily passes' player records: the merge with the configuration at load and the
// resets of a new cycle.
namespace Tessaly::Swishvale::Data {
namespace {

// Returns a reference in either case: to the repository's own list, or to a static empty one when
// there is no config. Callers may therefore keep addresses of its elements, which a returned copy
// would not allow.
const std::vector<DailyPassConfigData>& ConfigList(const char* owner, const char* step) {
    static const std::vector<DailyPassConfigData> NONE;
    const auto* config = App::NeedData<App::ConfigRepositorySlot::DailyPassConfig>(owner, step);
    return config != nullptr ? config->DailyPassConfigDataList : NONE;
}

// The first entry of the kind, or null. The pointer goes into the given list and holds only while
// that list is unchanged.
const DailyPassConfigData* FindConfig(const std::vector<DailyPassConfigData>& list, DailyPassType type) {
    auto it = std::find_if(list.begin(), list.end(), [type](const DailyPassConfigData& config) {
        return config.DailyPassType == type;
    });
    return it != list.end() ? &*it : nullptr;
}

std::vector<DailyPassTierUserData> FreshTiers(const DailyPassConfigData& config) {
    std::vector<DailyPassTierUserData> tiers;
    for (const DailyPassTierConfigData& tier : config.TierDataList)
        tiers.push_back({tier.Id, 0, false, false});
    return tiers;
}

}  // namespace

DailyPassUserData DailyPassDataRepository::CreateDailyPassUserData(int id,
                                                                   const DailyPassConfigData& config) {
    DailyPassUserData record;
    record.Id = id;
    record.DailyPassType = config.DailyPassType;
    record.TierUserDataList = FreshTiers(config);
    // The record points at the caller's config instead of copying it, so the config must outlive
    // the record. The loop of the merge takes each entry by reference for this reason; a loop copy
    // would leave the pointer dangling.
    record.Config = &config;
    return record;
}

void DailyPassDataRepository::OnInjectDataCollection(DailyPassDataRepositoryCollection& collection) {
    // Refers into the collection that is being rebuilt, so the merge fills a separate object and
    // replaces the collection's data only after the last read.
    const std::vector<DailyPassUserData>& stored = collection.DailyPassData.UserDataList;
    DailyPassData merged;
    for (const DailyPassConfigData& config :
         ConfigList("DailyPassDataRepository", "OnInjectDataCollection")) {
        DailyPassUserData record = CreateDailyPassUserData(0, config);
        auto old = std::find_if(stored.begin(), stored.end(), [&](const DailyPassUserData& each) {
            return each.DailyPassType == config.DailyPassType;
        });
        if (old != stored.end()) {
            record.Id = old->Id;
            record.EndDate = old->EndDate;
            record.InitialDate = old->InitialDate;
            // Matched by position: a tier's progress stays where it was in the ladder.
            const std::size_t count = std::min(record.TierUserDataList.size(), old->TierUserDataList.size());
            // With 5 stored and 7 configured tiers, the first 5 take over progress and the last 2
            // stay fresh; with 7 stored and 5 configured, the last 2 stored ones are dropped. Tier
            // Ids come from the config either way.
            for (std::size_t i = 0; i < count; ++i) {
                const DailyPassTierUserData& from = old->TierUserDataList[i];
                DailyPassTierUserData& into = record.TierUserDataList[i];
                // A tier completed at 10 whose requirement is now 15 loads with 15, so its value
                // agrees with its completed flag. An unfinished tier keeps the value it had.
                into.Value = from.IsCompleted ? config.TierDataList[i].TierRequiredValue : from.Value;
                into.IsCompleted = from.IsCompleted;
                into.IsRewardClaimed = from.IsRewardClaimed;
            }
        }
        merged.UserDataList.push_back(std::move(record));
    }
    collection.DailyPassData = std::move(merged);
}

void DailyPassDataRepository::ResetDailyPassUserData(int id, const DailyPassConfigData* config) {
    DailyPassDataRepositoryCollection* collection = DataCollection();
    if (config == nullptr || collection == nullptr) return;
    std::vector<DailyPassUserData>& list = collection->DailyPassData.UserDataList;
    // Other kinds keep their order: resetting A in A, B, C gives B, C, A. The next load puts the
    // list back in config order.
    std::erase_if(list,
                  [&](const DailyPassUserData& each) { return each.DailyPassType == config->DailyPassType; });
    list.push_back(CreateDailyPassUserData(id, *config));
    Save();
}

DailyPassAnimationData DailyPassAnimationDataRepository::CreateDailyPassAnimationData(
    int id, const DailyPassConfigData& config) {
    DailyPassAnimationData record;
    record.Id = id;
    record.Type = config.DailyPassType;
    for (const DailyPassTierConfigData& tier : config.TierDataList)
        record.TierAnimationDataList.push_back({tier.Id, false});
    return record;
}

void DailyPassAnimationDataRepository::OnInjectDataCollection(
    DailyPassAnimationDataRepositoryCollection& collection) {
    const auto* passes = App::NeedData<App::RepositorySlot::DailyPass>(ClassName(), "OnInjectDataCollection");
    const std::vector<DailyPassConfigData>& configs =
        ConfigList("DailyPassAnimationDataRepository", "OnInjectDataCollection");
    std::vector<DailyPassAnimationData>& stored = collection.DailyPassAnimationDataList;
    std::vector<DailyPassAnimationData> list;
    // Without pass records the loop is skipped and the animation list ends up empty.
    if (passes != nullptr) {
        for (const DailyPassUserData& pass : passes->DailyPassData.UserDataList) {
            auto old = std::find_if(stored.begin(), stored.end(), [&](const DailyPassAnimationData& each) {
                return each.Type == pass.DailyPassType;
            });
            if (old != stored.end()) {
                // Moving out of the stored list is fine here, as the whole list is replaced below.
                list.push_back(std::move(*old));
            } else if (const DailyPassConfigData* config = FindConfig(configs, pass.DailyPassType)) {
                list.push_back(CreateDailyPassAnimationData(1, *config));
            }
        }
    }
    // Not saved here: nothing is written while the repositories load (a restart may be under
    // way); the list goes out with the next save.
    collection.DailyPassAnimationDataList = std::move(list);
}

void DailyPassAnimationDataRepository::ResetDailyPassAnimationData(int id,
                                                                   const DailyPassConfigData* config) {
    DailyPassAnimationDataRepositoryCollection* collection = DataCollection();
    if (config == nullptr || collection == nullptr) return;
    std::vector<DailyPassAnimationData>& list = collection->DailyPassAnimationDataList;
    std::erase_if(list,
                  [&](const DailyPassAnimationData& each) { return each.Type == config->DailyPassType; });
    list.push_back(CreateDailyPassAnimationData(id, *config));
    Save();
}

}  // namespace Tessaly::Swishvale::Data
