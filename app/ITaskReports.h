#pragma once

namespace Tessaly::Swishvale::Data {
struct IIncreaseTaskProgressData;
}

namespace Tessaly::Swishvale::Application::Managers {

// The one channel through which the features below the passes report task progress to the
// tasks manager (`Tasks` of the app manager container). They build a report of
// common/TaskProgress.h and reach the slot's manager as this interface,
// `App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(owner, step)`, which writes the one
// skip line naming "TasksManager" while the slot is empty:
//
//   if (auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(OWNER, "OpenFreeBox"))
//       tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::OpenFreeBox, 1));
class ITaskReports {
public:
    virtual ~ITaskReports() = default;

    // Hands the report to every task family; raises the progress event, also when nothing moved.
    virtual void IncreaseTaskProgress(const Data::IIncreaseTaskProgressData& report) = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
