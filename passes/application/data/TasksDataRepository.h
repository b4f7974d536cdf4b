#pragma once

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
    TESSALY_JSON_FIELDS(Id, State, CurrentValue, StartDate, EndDate)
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

class TasksDataRepository : public Tessaly::Data::KRepositorySingle<TasksDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
