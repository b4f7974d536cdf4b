/*
 * Links a mission row's view to the tasks manager. A click goes from the view's event to a claim
 * request, and the manager's success and failure events both come back through one handler that
 * updates the row. That handler ignores its arguments, so the outcome of another mission's claim
 * refreshes this row too.
 */
#include "passes/presentation/NormalMissionController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "passes/application/TasksManager.h"
#include "passes/presentation/LoadingOverlay.h"

namespace Tessaly::Swishvale::Passes {
namespace {
constexpr const char* OWNER = "NormalMissionController";
}

void NormalMissionController::OnAddEvents() {
    if (NormalMissionView* view = View())
        _subscriptions.Add(view->OnClaimClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnClaimClicked(); });
    if (auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "OnAddEvents")) {
        // Generic in its second parameter, so one lambda can serve both events even if their
        // arguments differ in type.
        auto outcome = [this](Core::KEventSender, const auto&) { OnClaimOutcome(); };
        _subscriptions.Add(tasks->OnTaskRewardClaimSucceededEvent, this, outcome);
        _subscriptions.Add(tasks->OnTaskRewardClaimFailedEvent, this, outcome);
    }
}

void NormalMissionController::OnClaimClicked() {
    if (!_model) return;
    const Data::TaskData& task = _model->TaskData;
    LoadingOverlay::Show(OWNER, "OnClaimClicked");
    auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "OnClaimClicked");
    // The overlay is already up, and without a manager no outcome would arrive to take it down.
    if (tasks == nullptr) return LoadingOverlay::Hide(OWNER, "OnClaimClicked");
    tasks->ClaimTaskRewards({task.Id, task.TaskType(), task.TaskSubType()});
}

void NormalMissionController::Refresh() {
    if (!_model) return;
    if (auto* tasks = App::AppManagerContainer::Find<App::AppManagerSlot::Tasks>()) {
        // Matches by id within the same task type and copies the state alone; a mission no longer
        // listed keeps its last state.
        for (const Data::TaskData& live : tasks->GetActiveTasksList(_model->TaskData.TaskType()))
            if (live.Id == _model->TaskData.Id) _model->TaskData.State = live.State;
    }
    if (NormalMissionView* view = View()) view->Refresh();
}

void NormalMissionController::OnClaimOutcome() {
    Refresh();
    LoadingOverlay::Hide(OWNER, "OnClaimOutcome");
}

}  // namespace Tessaly::Swishvale::Passes
