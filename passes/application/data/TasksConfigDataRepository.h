#pragma once

#include <memory>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "passes/application/data/TaskConfigData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigTasks"; the shipped default holds a container object.
struct TasksConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::MissionConfigDataContainer MissionConfigDataContainer;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, MissionConfigDataContainer)
};

// The mission configuration. Before the first load every getter answers an empty container.
class TasksConfigDataRepository : public Tessaly::Data::KRepositorySingle<TasksConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;
    using TaskConfigList = std::vector<std::unique_ptr<TaskConfigData>>;

    // The first group of that MissionsDayIndex, or nullptr.
    const MissionsIdConfigData* GetInitialMissionConfigByDayIndex(int index) const;
    const MissionsIdConfigData* GetLoopingMissionConfigByDayIndex(int index) const;
    // A new list: the engagement, then the monetization, then the premium pool.
    std::vector<const TaskConfigData*> GetTotalMissionConfigDataList() const;

    const TaskConfigList& GetEngagementMissionConfigDataList() const;
    const TaskConfigList& GetMonetizationMissionConfigDataList() const;
    const TaskConfigList& GetPremiumMissionConfigDataList() const;
    const std::vector<MissionEngagementTypeCountData>& GetMissionEngagementTypeCountDataList() const;
    const std::vector<std::unique_ptr<IRewardConfig>>& GetBigRewardConfigDataList() const;
    const std::vector<MissionsIdConfigData>& GetInitialMissionsIdConfigList() const;
    const std::vector<MissionsIdConfigData>& GetLoopingMissionsIdConfigList() const;
    int GetRewardMultiplier() const;
    int GetRewardDayMinClamp() const;
    int GetRewardDayClamp() const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Replaces the container's values with the title data "TasksConfig_v2" (InjectMissionsConfigDataList).
    void OnInjectDataCollection(TasksConfigDataCollection& collection) override;

private:
    const MissionConfigDataContainer& Container() const;
};

}  // namespace Tessaly::Swishvale::Data
