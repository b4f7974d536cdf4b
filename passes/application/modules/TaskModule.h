#pragma once

#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KModule.h"
#include "passes/application/data/TaskConfigData.h"

namespace Tessaly::Swishvale::Data {
struct IIncreaseTaskProgressData;
struct IRewardConfig;
struct TaskData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Modules {

// The active tasks of one task family, for the tasks manager. The public operations forward to
// the family's hooks; Register subscribes the family's events and UnRegister removes them.
class TaskModule : public Core::Modules::KModule {
public:
    // Raised after every start of tasks, also when nothing was started.
    Core::KEventHandler<> OnTasksStartedEvent;

    void IncreaseTaskProgress(const Data::IIncreaseTaskProgressData& report) {
        OnIncreaseTaskProgress(report);
    }
    // The live list: the module changes it in place.
    std::vector<Data::TaskData>& GetActiveTasksList() { return OnGetActiveTasksList(); }
    // nullptr when the day has no big reward (logged by the family).
    const Data::IRewardConfig* GetActiveBigRewardData() { return OnGetActiveBigRewardData(); }
    Data::TaskState GetActiveBigRewardState() { return OnGetActiveBigRewardState(); }
    void SetActiveBigRewardState(Data::TaskState state) { OnSetActiveBigRewardClaimed(state); }
    int GetDayCountFromFirstInitialization() { return OnGetDayCountFromFirstInitialization(); }
    int GetRewardMultiplier() { return OnGetRewardMultiplier(); }
    int GetRewardDayMinClamp() { return OnGetRewardDayMinClamp(); }
    int GetRewardDayClamp() { return OnGetRewardDayClamp(); }
    void SetTaskState(const std::string& taskId, Data::TaskState state) { OnSetTaskState(taskId, state); }
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { OnAddEvents(); }
    void OnUnRegister() override { OnRemoveEvents(); }
    void OnEnd() override {}

    virtual void OnIncreaseTaskProgress(const Data::IIncreaseTaskProgressData& report) = 0;
    virtual std::vector<Data::TaskData>& OnGetActiveTasksList() = 0;
    virtual const Data::IRewardConfig* OnGetActiveBigRewardData() = 0;
    virtual Data::TaskState OnGetActiveBigRewardState() = 0;
    virtual void OnSetActiveBigRewardClaimed(Data::TaskState state) = 0;
    virtual int OnGetDayCountFromFirstInitialization() = 0;
    virtual int OnGetRewardMultiplier() = 0;
    virtual int OnGetRewardDayMinClamp() = 0;
    virtual int OnGetRewardDayClamp() = 0;
    virtual void OnSetTaskState(const std::string& taskId, Data::TaskState state) = 0;
    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;

    void RaiseOnTasksStartedEvent() { Extensions::KExtensions::Raise(OnTasksStartedEvent, this); }
};

}  // namespace Tessaly::Swishvale::Application::Modules
