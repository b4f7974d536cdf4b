/*
 * Serves the mission configuration and replaces the shipped values with the title data when there
 * is some. OnInjectDataCollection rebuilds the container from the title record: plain lists and
 * numbers are assigned, while rewards and missions, which sit behind unique_ptr, are copied by
 * writing them to JSON and reading them back. The getters read through Container(), and the lists
 * and pointers they return refer to the repository's own data, so those taken before an injection
 * must not be used after it.
 */
#include "passes/application/data/TasksConfigDataRepository.h"

#include "backend/titledata/PlayFabTitleDataStore.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "passes/application/data/PlayFabTasksConfigTitleData.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Data {
namespace {

using TaskConfigList = TasksConfigDataRepository::TaskConfigList;

// Matches on MissionsDayIndex, not on the position in the list. The first of two groups with the
// same index wins, and null means that no group has that index.
const MissionsIdConfigData* FindGroup(const std::vector<MissionsIdConfigData>& groups, int index) {
    for (const MissionsIdConfigData& group : groups)
        if (group.MissionsDayIndex == index) return &group;
    return nullptr;
}

// Appends the title data's pool to `into`, each entry narrowed to its kind's record. The title
// record is shared and read-only, so each entry is copied through its JSON form; an entry that
// is not its kind's record (or does not copy) is left out with a line, so no pool holds a hole.
void InjectMissionsConfigData(std::string_view owner, TaskConfigList& into, const TaskConfigList& from,
                              const Platform::JsonOptions& options) {
    for (const std::unique_ptr<TaskConfigData>& entry : from) {
        if (entry == nullptr) continue;
        // A WinMatchOnCourt entry that was read as a plain TaskConfigData has no CourtId to offer;
        // it is dropped here, before a later cast to the filtered class could rely on it.
        if (NarrowTaskConfig(entry.get()) == nullptr) {
            Platform::Log::Warning(
                "[{0}] - InjectMissionsConfigData: {1} is not read as a {2} mission; left out", owner,
                entry->Id, Platform::EnumName(entry->TaskSubType));
            continue;
        }
        std::unique_ptr<TaskConfigData> copy;
        // A unique_ptr cannot be copied, and copying through the base class would cut off the
        // filter field. The converters in `options` let the read build the class that TaskSubType
        // names. The null test covers a read that reports no error but yields no object.
        if (auto error =
                Platform::JsonCodec::FromJson(Platform::JsonCodec::Write(entry, options), copy, options);
            error || copy == nullptr) {
            Platform::Log::Error("[{0}] - InjectMissionsConfigData: {1} does not copy; left out", owner,
                                 entry->Id);
            continue;
        }
        into.push_back(std::move(copy));
    }
}

}  // namespace

// Falls back to a static empty container, so the getters can hand out lasting references even
// without a collection; callers then see empty lists and zeros.
const MissionConfigDataContainer& TasksConfigDataRepository::Container() const {
    static const MissionConfigDataContainer EMPTY;
    const TasksConfigDataCollection* collection = DataCollection();
    return collection != nullptr ? collection->MissionConfigDataContainer : EMPTY;
}

const MissionsIdConfigData* TasksConfigDataRepository::GetInitialMissionConfigByDayIndex(int index) const {
    return FindGroup(Container().InitialMissionsIdConfigList, index);
}
const MissionsIdConfigData* TasksConfigDataRepository::GetLoopingMissionConfigByDayIndex(int index) const {
    return FindGroup(Container().LoopingMissionsIdConfigList, index);
}

// Lists the engagement missions first, then monetization, then premium. The pointers are borrowed:
// the pools keep ownership, and the returned vector is built anew on each call.
std::vector<const TaskConfigData*> TasksConfigDataRepository::GetTotalMissionConfigDataList() const {
    std::vector<const TaskConfigData*> total;
    for (const TaskConfigList* pool :
         {&GetEngagementMissionConfigDataList(), &GetMonetizationMissionConfigDataList(),
          &GetPremiumMissionConfigDataList()}) {
        for (const std::unique_ptr<TaskConfigData>& config : *pool) total.push_back(config.get());
    }
    return total;
}

const TaskConfigList& TasksConfigDataRepository::GetEngagementMissionConfigDataList() const {
    return Container().EngagementMissionConfigDataList;
}
const TaskConfigList& TasksConfigDataRepository::GetMonetizationMissionConfigDataList() const {
    return Container().MonetizationMissionConfigDataList;
}
const TaskConfigList& TasksConfigDataRepository::GetPremiumMissionConfigDataList() const {
    return Container().PremiumMissionConfigDataList;
}
const std::vector<MissionEngagementTypeCountData>&
TasksConfigDataRepository::GetMissionEngagementTypeCountDataList() const {
    return Container().MissionEngagementTypeCountDataList;
}
const std::vector<std::unique_ptr<IRewardConfig>>& TasksConfigDataRepository::GetBigRewardConfigDataList()
    const {
    return Container().BigRewardConfigDataList;
}
const std::vector<MissionsIdConfigData>& TasksConfigDataRepository::GetInitialMissionsIdConfigList() const {
    return Container().InitialMissionsIdConfigList;
}
const std::vector<MissionsIdConfigData>& TasksConfigDataRepository::GetLoopingMissionsIdConfigList() const {
    return Container().LoopingMissionsIdConfigList;
}
int TasksConfigDataRepository::GetRewardMultiplier() const {
    return Container().RewardMultiplier;
}
int TasksConfigDataRepository::GetRewardDayMinClamp() const {
    return Container().RewardDayMinClamp;
}
int TasksConfigDataRepository::GetRewardDayClamp() const {
    return Container().RewardDayClamp;
}

// InjectMissionsConfigDataList: the container becomes the title data's, the pools narrowed.
void TasksConfigDataRepository::OnInjectDataCollection(TasksConfigDataCollection& collection) {
    const auto& title = Backend::PlayFabTitleDataStore::PlayFabTasksConfigTitleData;
    // Nothing in the collection has been touched yet, so returning here keeps the shipped values
    // whole rather than mixed with title values.
    if (title == nullptr) {
        Platform::Log::Info(
            "[{0}] - OnInjectDataCollection: no title data (Key: TasksConfig_v2); the shipped values stay",
            ClassName());
        return;
    }
    Tessaly::Data::KJsonSerializerSettings settings;
    // The converters must be in place before anything is written or read with these options, since
    // they decide which derived mission or reward class gets built.
    Backend::AddTasksConverters(settings);
    const Platform::JsonOptions& options = settings.Options();
    const MissionConfigDataContainer& from = title->MissionConfigDataContainer;
    MissionConfigDataContainer& into = collection.MissionConfigDataContainer;

    // These three lists hold plain values, so assignment gives the collection copies of its own.
    into.MissionEngagementTypeCountDataList = from.MissionEngagementTypeCountDataList;
    into.InitialMissionsIdConfigList = from.InitialMissionsIdConfigList;
    into.LoopingMissionsIdConfigList = from.LoopingMissionsIdConfigList;
    into.BigRewardConfigDataList.clear();
    if (auto error =
            Platform::JsonCodec::FromJson(Platform::JsonCodec::Write(from.BigRewardConfigDataList, options),
                                          into.BigRewardConfigDataList, options)) {
        Platform::Log::Error("[{0}] - OnInjectDataCollection: the big rewards do not copy ({1})", ClassName(),
                             error->Text());
        // A failed read may leave some entries behind, so the list is emptied: the big rewards are
        // copied whole or not at all. The rest of the injection still goes on.
        into.BigRewardConfigDataList.clear();
    }
    into.RewardMultiplier = from.RewardMultiplier;
    into.RewardDayMinClamp = from.RewardDayMinClamp;
    into.RewardDayClamp = from.RewardDayClamp;

    // InjectMissionsConfigData only appends, so each pool is emptied first; otherwise the shipped
    // missions would stay beside the title's, and a second injection would list missions twice.
    // Clearing also destroys the old TaskConfigData objects, which ends any pointer handed out to
    // them.
    into.EngagementMissionConfigDataList.clear();
    InjectMissionsConfigData(ClassName(), into.EngagementMissionConfigDataList,
                             from.EngagementMissionConfigDataList, options);
    into.MonetizationMissionConfigDataList.clear();
    InjectMissionsConfigData(ClassName(), into.MonetizationMissionConfigDataList,
                             from.MonetizationMissionConfigDataList, options);
    into.PremiumMissionConfigDataList.clear();
    InjectMissionsConfigData(ClassName(), into.PremiumMissionConfigDataList,
                             from.PremiumMissionConfigDataList, options);
}

}  // namespace Tessaly::Swishvale::Data
