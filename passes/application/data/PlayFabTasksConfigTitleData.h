#pragma once

#include "framework/data/KJsonSerializerSettings.h"
#include "passes/application/data/TaskConfigData.h"
#include "platform/json/JsonCodec.h"

// Title data "TasksConfig_v2": the missions. The missions feature's own records are the
// format; both of its converters (tasks by "TaskSubType", rewards by "RewardType") read it.
namespace Tessaly::Swishvale::Backend {

struct PlayFabTasksConfigTitleData {
    Data::MissionConfigDataContainer MissionConfigDataContainer;
    TESSALY_JSON_FIELDS(MissionConfigDataContainer)
};

inline void AddTasksConverters(Tessaly::Data::KJsonSerializerSettings& settings) {
    Data::AddTaskConverters(settings);
}

}  // namespace Tessaly::Swishvale::Backend
