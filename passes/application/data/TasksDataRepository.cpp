/*
 * Turns the player's stored mission dates into day indexes and ties stored missions to their
 * configuration. Each getter reads the dates through Collection(), so it also answers before a
 * load. The group checks compare an index with a list size taken from the tasks config repository.
 * On injection the missions are linked first, those left without a configuration are dropped, and
 * only then are the start dates settled.
 */
#include "passes/application/data/TasksDataRepository.h"

#include <algorithm>

#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "passes/application/data/TasksConfigDataRepository.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Platform::DateTime;

bool IsUnset(const DateTime& date) {
    return date == DateTime::MinValue();
}

// The tasks config, or nullptr (one skip line) while it is not there.
const TasksConfigDataRepository* TasksConfig(std::string_view step) {
    return App::Need<App::ConfigRepositorySlot::TasksConfig>("TasksDataRepository", step);
}

// Takes the list getter as a member pointer, so the three group checks share one lookup. A missing
// config counts as 0 groups, and `index <= count - 1` then fails for each index from 0 up.
int Count(std::string_view step, auto member) {
    const TasksConfigDataRepository* config = TasksConfig(step);
    return config != nullptr ? static_cast<int>((config->*member)().size()) : 0;
}

}  // namespace

int WholeDaysBetween(const DateTime& from, const DateTime& to) {
    // Integer division truncates toward zero, as whole days do.
    return static_cast<int>((to.Ticks() - from.Ticks()) / DateTime::TICKS_PER_DAY);
}

const TasksDataRepositoryCollection& TasksDataRepository::Collection() const {
    // Static, so the returned reference stays valid after the call; const, so no reader can write
    // dates into it.
    static const TasksDataRepositoryCollection UNLOADED;
    const TasksDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? *collection : UNLOADED;
}

int TasksDataRepository::GetDayCountSinceFirstInitialization() const {
    const DateTime& start = Collection().InitialMissionsStartDate;
    // One-based, unlike GetInitialMissionGroupIndex: a start at midnight three days ago gives day
    // 4 here and index 3 there.
    return IsUnset(start) ? 1 : WholeDaysBetween(start, DateTime::Now()) + 1;
}

int TasksDataRepository::GetInitialMissionGroupIndex() const {
    const DateTime& start = Collection().InitialMissionsStartDate;
    return IsUnset(start) ? 0 : WholeDaysBetween(start, DateTime::Now());
}

bool TasksDataRepository::IsInInitialMissionGroups() const {
    // With 7 groups the indexes up to 6 pass. Only the upper end is tested, so an index below 0
    // passes too.
    return GetInitialMissionGroupIndex() <=
           Count("IsInInitialMissionGroups", &TasksConfigDataRepository::GetInitialMissionsIdConfigList) - 1;
}

int TasksDataRepository::GetLoopingMissionsGroupIndex() const {
    const DateTime& start = Collection().LoopingMissionsStartDate;
    return IsUnset(start) ? 0 : WholeDaysBetween(start, DateTime::Now());
}

bool TasksDataRepository::IsInLoopingMissionGroups() const {
    return GetLoopingMissionsGroupIndex() <=
           Count("IsInLoopingMissionGroups", &TasksConfigDataRepository::GetLoopingMissionsIdConfigList) - 1;
}

int TasksDataRepository::GetActiveMissionGroupIndex() const {
    // No test for an unset start: counted from year 1 the index is above 700,000, which puts it
    // past the big rewards and still gives a usable remainder in
    // UpdateLoopingMissionGroupStartDate.
    return WholeDaysBetween(Collection().LoopingMissionsStartDate, DateTime::Now());
}

bool TasksDataRepository::IsInActiveMissionGroup() const {
    // Measured against the number of big rewards, not of looping groups; the two lists may differ
    // in length.
    return GetActiveMissionGroupIndex() <=
           Count("IsInActiveMissionGroup", &TasksConfigDataRepository::GetBigRewardConfigDataList) - 1;
}

void TasksDataRepository::UpdateLoopingMissionGroupStartDate() {
    TasksDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return;
    const int looping = Count("UpdateLoopingMissionGroupStartDate",
                              &TasksConfigDataRepository::GetLoopingMissionsIdConfigList);
    // Also covers a missing config, which Count reports as 0, and keeps the remainder below from
    // dividing by zero.
    if (looping <= 0) {
        Platform::Log::Warning(
            "[{0}] - UpdateLoopingMissionGroupStartDate: no looping mission groups; the looping start stays",
            ClassName());
        return;
    }
    // C++'s remainder keeps the sign of the dividend: a clock set back stays before the groups.
    const int r = GetActiveMissionGroupIndex() % looping;
    // With 5 groups and an index of 12, r is 2: the start becomes midnight two days ago and the
    // index reads 2.
    collection->LoopingMissionsStartDate = DateTime::Today().AddDays(-r);
}

std::vector<TaskData>& TasksDataRepository::GetActiveMissionDataList() {
    TasksDataRepositoryCollection* collection = DataCollection();
    if (collection != nullptr) return collection->ActiveMissionDataList;
    // Emptied at each call, so entries a caller added before the load do not come back.
    _unloadedMissions.clear();
    return _unloadedMissions;
}

void TasksDataRepository::UpdateActiveMissionDataList(std::vector<TaskData> missions) {
    TasksDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return;
    // Assigned into the stored list object, so a caller holding it keeps the same list.
    if (&missions != &collection->ActiveMissionDataList)
        collection->ActiveMissionDataList = std::move(missions);
    // The assignment replaces the list's elements, so a pointer to one of them must not be kept
    // across this call.
    Save();
}

void TasksDataRepository::OnInjectDataCollection(TasksDataRepositoryCollection& collection) {
    InjectMissionConfigData(collection);
}

void TasksDataRepository::InjectMissionConfigData(TasksDataRepositoryCollection& collection) {
    const TasksConfigDataRepository* config = TasksConfig("InjectMissionConfigData");
    const std::vector<const TaskConfigData*> total =
        config != nullptr ? config->GetTotalMissionConfigDataList() : std::vector<const TaskConfigData*>{};
    for (TaskData& task : collection.ActiveMissionDataList) {
        // The first match wins; an id present in two pools takes the engagement one before the
        // monetization one, and that before the premium one.
        auto found = std::find_if(total.begin(), total.end(),
                                  [&](const TaskConfigData* candidate) { return candidate->Id == task.Id; });
        task.SetConfig(found != total.end() ? *found : nullptr);
    }
    // Every reader goes through Config: a mission without one (its id left the pools, or its
    // configuration is not its kind's record) could never advance, show or pay, so it goes.
    std::erase_if(collection.ActiveMissionDataList, [&](const TaskData& task) {
        if (task.Config != nullptr) return false;
        Platform::Log::Warning("[{0}] - InjectMissionConfigData: mission {1} has no configuration; dropped",
                               ClassName(), task.Id);
        return true;
    });

    // Set before the group checks below, which read this date. While the initial groups last, the
    // looping start is left alone, even if unset.
    if (IsUnset(collection.InitialMissionsStartDate)) collection.InitialMissionsStartDate = DateTime::Today();
    // The day counts read the kept collection, which is the one being injected.
    if ((IsUnset(collection.LoopingMissionsStartDate) || !IsInActiveMissionGroup()) &&
        !IsInInitialMissionGroups())
        UpdateLoopingMissionGroupStartDate();
}

}  // namespace Tessaly::Swishvale::Data
