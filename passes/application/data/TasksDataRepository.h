#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "passes/application/data/TaskConfigData.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// One started task; its configuration is found by Id, never stored.
struct TaskData {
    std::string Id;
    TaskState State = TaskState::InProgress;
    // Never above the required value.
    int CurrentValue = 0;
    // Local midnight of the day it started.
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    // The configuration, narrowed to its kind's record (SetConfig); not stored, re-linked at every
    // load of the tasks. It points into the tasks config repository's pools, which outlive it.
    const TaskConfigData* Config = nullptr;
    TESSALY_JSON_FIELDS(Id, State, CurrentValue, StartDate, EndDate)

    // Read through Config; without one, the defaults and a required value of 0, so nothing advances.
    TaskEngagementType EngagementType() const;
    Data::TaskType TaskType() const;
    Data::TaskSubType TaskSubType() const;
    TaskDurationType DurationType() const;
    int RequiredValue() const;

    // Adds `value` unless the required value is reached; reaching it caps the value and makes
    // the task Claimable. The state is not looked at: a finished task already holds the value.
    void IncreaseProgress(int value);
    void SetState(TaskState state) { State = state; }
    // Links the configuration (NarrowTaskConfig: none for a filtered kind read as another record).
    void SetConfig(const TaskConfigData* config) { Config = NarrowTaskConfig(config); }
    // TaskDescription filled in by sub type ({0} and {1}, enumerations by member name); the text
    // as it stands when it does not format, and "" without a configuration.
    std::string GetTaskDescriptiom() const;
};

// Player file "Tasks". Unset dates are the smallest date-time.
struct TasksDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Platform::DateTime InitialMissionsStartDate;
    Platform::DateTime LoopingMissionsStartDate;
    TaskState BigRewardState = TaskState::InProgress;
    std::vector<TaskData> ActiveMissionDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, InitialMissionsStartDate,
                                  LoopingMissionsStartDate, BigRewardState, ActiveMissionDataList)
};

// Whole days from `from` to `to`: the day part of the span, truncated toward zero (23 h 59 min
// is 0, minus 1 day 12 h is -1).
int WholeDaysBetween(const Platform::DateTime& from, const Platform::DateTime& to);

// The player's missions. Every day count reads the device's local clock; the group counts
// (initial groups I, looping groups L, big rewards) come from the tasks config repository.
class TasksDataRepository : public Tessaly::Data::KRepositorySingle<TasksDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Whole days since InitialMissionsStartDate plus 1; 1 while it is unset.
    int GetDayCountSinceFirstInitialization() const;
    // Whole days since InitialMissionsStartDate; 0 while it is unset.
    int GetInitialMissionGroupIndex() const;
    bool IsInInitialMissionGroups() const;
    // Whole days since LoopingMissionsStartDate; 0 while it is unset.
    int GetLoopingMissionsGroupIndex() const;
    bool IsInLoopingMissionGroups() const;
    // Whole days since LoopingMissionsStartDate, an unset start counting from 0001-01-01.
    int GetActiveMissionGroupIndex() const;
    // The active group index names a big reward.
    bool IsInActiveMissionGroup() const;
    // Puts the looping start r days before today's local midnight, r the active group index modulo
    // L (sign of the index), so the looping index cycles 0..L-1. With L = 0 nothing moves (logged).
    // Does not save.
    void UpdateLoopingMissionGroupStartDate();

    // The stored list itself; the mission module changes its elements in place. Empty (a list of
    // its own) before the first load.
    std::vector<TaskData>& GetActiveMissionDataList();
    // Replaces the stored list and saves.
    void UpdateActiveMissionDataList(std::vector<TaskData> missions);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    void OnInjectDataCollection(TasksDataRepositoryCollection& collection) override;

private:
    // Links every stored mission to its configuration, drops the ones that have none (logged), and
    // fixes the two start dates.
    void InjectMissionConfigData(TasksDataRepositoryCollection& collection);
    // The collection the day counts read: the loaded one, or an unset one before the first load.
    const TasksDataRepositoryCollection& Collection() const;

    std::vector<TaskData> _unloadedMissions;
};

}  // namespace Tessaly::Swishvale::Data
