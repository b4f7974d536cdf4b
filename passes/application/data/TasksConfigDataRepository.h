#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "passes/application/data/TaskConfigData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigTasks"; the shipped default holds a container object.
struct TasksConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::MissionConfigDataContainer MissionConfigDataContainer;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, MissionConfigDataContainer)
};

class TasksConfigDataRepository : public Tessaly::Data::KRepositorySingle<TasksConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // The container of title data "TasksConfig_v2", missions and rewards by their kinds.
    void OnInjectDataCollection(TasksConfigDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
