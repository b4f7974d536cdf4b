#pragma once

#include "passes/application/data/TasksDataRepository.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// What "TasksPopup" is opened with. The menu bar opens it with an empty task; the popup reads
// its missions from the tasks manager.
struct TasksPopupData : UI::KPopupData {
    static constexpr const char* POPUP = "TasksPopup";
    Data::TaskData TaskData;
};

}  // namespace Tessaly::Swishvale::Data
