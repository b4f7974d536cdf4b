#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonController.h"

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
    _subscriptions.Clear();
}

void PlayAreaMenuTrainingButtonController::OnBtnTrainingClicked(Core::KEventSender, const Core::KEventArgs&) {
    namespace Analytics = Infrastructure::Services::Analytics;
    if (auto* firebase = Application::Managers::MatchmakingManager::Firebase(OWNER, "OnBtnTrainingClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    // TransitionView.StartTransition, then AppStateManager.StartTraining into "05-Training".
    Core::Missing(OWNER, "OnBtnTrainingClicked", "TrainingScene");
}

}  // namespace Tessaly::Swishvale::Lobby
