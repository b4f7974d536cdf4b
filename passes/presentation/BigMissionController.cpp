/*
 * Links the view's claim button to the tasks manager and keeps the loading overlay up while a
 * claim runs. A click shows the overlay and asks for the reward; the first of the four outcome
 * events to arrive refreshes the view and hides the overlay.
 */
#include "passes/presentation/BigMissionController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "passes/application/TasksManager.h"
#include "passes/presentation/LoadingOverlay.h"

namespace Tessaly::Swishvale::Passes {
namespace {
constexpr const char* OWNER = "BigMissionController";
}

void BigMissionController::OnAddEvents() {
    if (BigMissionView* view = View())
        _subscriptions.Add(view->OnClaimClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnClaimClicked(); });
    if (auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "OnAddEvents")) {
        // The generic second parameter lets one handler serve all four events, whatever argument
        // type each one carries.
        auto outcome = [this](Core::KEventSender, const auto&) { OnClaimOutcome(); };
        _subscriptions.Add(tasks->OnTaskRewardClaimSucceededEvent, this, outcome);
        _subscriptions.Add(tasks->OnTaskRewardClaimFailedEvent, this, outcome);
        _subscriptions.Add(tasks->OnTaskBigRewardClaimSucceededEvent, this, outcome);
        _subscriptions.Add(tasks->OnTaskBigRewardClaimFailedEvent, this, outcome);
    }
}

void BigMissionController::OnClaimClicked() {
    if (!_model) return;
    LoadingOverlay::Show(OWNER, "OnClaimClicked");
    auto* tasks = App::Need<App::AppManagerSlot::Tasks>(OWNER, "OnClaimClicked");
    // No claim was started, so no outcome event would follow to take the overlay down.
    if (tasks == nullptr) return LoadingOverlay::Hide(OWNER, "OnClaimClicked");
    tasks->ClaimBigReward(_model->TaskType);
}

void BigMissionController::OnClaimOutcome() {
    if (BigMissionView* view = View()) view->Refresh();
    // Runs even without a view, so the overlay cannot stay up because the view is gone.
    LoadingOverlay::Hide(OWNER, "OnClaimOutcome");
}

}  // namespace Tessaly::Swishvale::Passes
