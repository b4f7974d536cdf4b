#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "passes/application/modules/TaskModule.h"
#include "passes/application/processors/TaskProcessor.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Data {
class TasksDataRepository;
class TasksConfigDataRepository;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Modules {

// The daily missions: one group of missions at a time, the day's group of the mission
// configuration (the initial groups of a new player, one a day, then the looping groups), a big
// reward per group, and each report routed to the processor of its sub type. Every date is the
// device's local time. The active list is the task repository's own list object.
class MissionModule final : public TaskModule, public Processors::ITaskSource {
public:
    MissionModule();
    ~MissionModule() override;

    Data::TaskData* FindActiveTask(std::string_view id) override;

    // The one-second tick: drops the ended missions, starts the next group once none is left,
    // hands new missions to their processors and lets go of the dropped ones.
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);

    // The processor of a filtered sub type, or the default one; for tests and the tick's hand-over.
    Processors::TaskProcessor* GetProcessor(Data::TaskSubType subType) const;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnEnd() override;

    void OnIncreaseTaskProgress(const Data::IIncreaseTaskProgressData& report) override;
    std::vector<Data::TaskData>& OnGetActiveTasksList() override;
    const Data::IRewardConfig* OnGetActiveBigRewardData() override;
    Data::TaskState OnGetActiveBigRewardState() override;
    void OnSetActiveBigRewardClaimed(Data::TaskState state) override;
    int OnGetDayCountFromFirstInitialization() override;
    int OnGetRewardMultiplier() override;
    int OnGetRewardDayMinClamp() override;
    int OnGetRewardDayClamp() override;
    void OnSetTaskState(const std::string& taskId, Data::TaskState state) override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Init();
    void InitMissions();
    void InitProcessors();
    void StartMissions();
    bool AllowStartInitialMissions();
    void StartInitialMissions();
    void StartLoopingMissions();
    // Starts the group's missions, engagement then monetization then premium pool.
    void StartGroup(const char* step, int dayIndex, const struct Data::MissionsIdConfigData* group);
    void InitMissionsFromConfigList(const std::vector<std::string>& ids,
                                    const std::vector<std::unique_ptr<Data::TaskConfigData>>& pool,
                                    std::vector<Data::TaskData>& started);
    // Drops the missions whose end is not after now (their processors let go of them); true
    // when any was dropped.
    bool SelectAllMissionsEnded();
    void StoreMissions();
    void IncreaseDefaultTaskProgress(const Data::IIncreaseTaskProgressData& report);
    void AssignProcessor(const Data::TaskData& mission);

    Data::TasksDataRepository* Tasks(const char* step) const;
    const Data::TasksConfigDataRepository* Config(const char* step) const;

    std::unique_ptr<Processors::TaskProcessor> _defaultProcessor;
    std::map<Data::TaskSubType, std::unique_ptr<Processors::TaskProcessor>> _specificProcessorDict;
    // The routing step of each filtered sub type: logs the report's value and filter.
    std::map<Data::TaskSubType, std::function<void(const Data::IIncreaseTaskProgressData&)>>
        _increaseTaskProgressActionByTypeDict;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Modules
