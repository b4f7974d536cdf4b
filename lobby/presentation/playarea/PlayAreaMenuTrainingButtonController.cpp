/*
 * Starts training when the training button is pressed: the press is reported, then the start is
 * handed to the screen transition as a callback. Without a transition the same callback runs at
 * once, so training does not depend on the cover being there.
 */
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonController.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "app/TransitionView.h"
#include "framework/core/KMissing.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "PlayAreaMenuTrainingButtonController";
}

void PlayAreaMenuTrainingButtonController::OnAddEvents() {
    if (PlayAreaMenuTrainingButtonView* view = View())
        _subscriptions.Add(view->OnBtnTrainingClickedEvent, this,
                           &PlayAreaMenuTrainingButtonController::OnBtnTrainingClicked);
}

void PlayAreaMenuTrainingButtonController::OnRemoveEvents() {
    // Undoes OnAddEvents, so presses no longer reach this controller.
    _subscriptions.Clear();
}

void PlayAreaMenuTrainingButtonController::OnBtnTrainingClicked(Core::KEventSender, const Core::KEventArgs&) {
    namespace Analytics = Infrastructure::Services::Analytics;
    if (auto* firebase = Application::Managers::MatchmakingManager::Firebase(OWNER, "OnBtnTrainingClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    // Once the screen is covered: a new game id, the start analytics and "05-Training".
    auto startTraining = [] {
        // Looked up when the callback runs, not at the press. The lambda captures nothing, so it
        // still works if this controller is gone by then.
        if (App::AppStateManager* appState =
                App::Need<App::AppManagerSlot::AppState>(OWNER, "OnBtnTrainingClicked"))
            appState->StartTraining();
    };
    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        transition->StartTransition(startTraining);
    } else {
        // The missing transition is reported, and only the covering of the screen is lost.
        Core::Missing(OWNER, "OnBtnTrainingClicked", "TransitionView");
        startTraining();
    }
}

}  // namespace Tessaly::Swishvale::Lobby
