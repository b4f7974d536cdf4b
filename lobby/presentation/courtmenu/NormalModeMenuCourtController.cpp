/*
 * Turns the two buttons of a court card into matchmaking requests for that court. Both handlers
 * are subscribed to the view's events and stop early without a model or a connection. Play asks
 * the matchmaking manager directly and also completes a tutorial step when that step is in
 * progress, while the advert button reports the click and leaves the request to a callback given
 * to the ad manager.
 */
#include "lobby/presentation/courtmenu/NormalModeMenuCourtController.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "common/AdPlacementName.h"
#include "common/MatchType.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/core/Lifetime.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/application/ads/AdManager.h"
#include "app/PlayNormalModeTutorialSteps.h"
#include "app/TutorialHelper.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Slot = App::AppManagerSlot;

constexpr const char* OWNER = "NormalModeMenuCourtController";
// The tutorial step the Play press completes, and its analytics step.
constexpr int TUTORIAL_PLAY_STEP = 6;

// A free function, so the advert's callback can run without a controller. It looks the manager up
// at the moment of the call rather than keeping a pointer, and drops the request when there is
// none.
void RequestMatchmaking(const std::string& courtId, bool withAd, const char* step) {
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, step))
        matchmaking->RequestMatchmaking(Common::MatchType::NormalMode, courtId, withAd, false);
}

}  // namespace

bool NormalModeMenuCourtController::CheckInternet(const char* step) {
    return App::NoConnectionView::CheckInternet(OWNER, step);
}

void NormalModeMenuCourtController::OnAddEvents() {
    if (NormalModeMenuCourtView* view = View()) {
        _subscriptions.Add(view->OnBtnPlayClickedEvent, this,
                           &NormalModeMenuCourtController::OnBtnPlayClicked);
        _subscriptions.Add(view->OnBtnWatchAdClickedEvent, this,
                           &NormalModeMenuCourtController::OnBtnWatchAdClicked);
    }
}

void NormalModeMenuCourtController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void NormalModeMenuCourtController::OnBtnPlayClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (!_model || !CheckInternet("OnBtnPlayClicked")) return;
    // Tested after the connection check, so a press made offline leaves the tutorial step in
    // progress for the next one.
    if (Application::Helpers::TutorialHelper::IsPlayNormalModeStepInProgress(TUTORIAL_PLAY_STEP, OWNER)) {
        Application::Helpers::PlayNormalModeTutorialSteps::CompleteStep(
            OWNER, "OnBtnPlayClicked", Analytics::FirebaseAnalyticHelper::Tutorial_Step_9);
    }
    NormalModeMenuCourtView* view = View();
    auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnBtnPlayClicked");
    if (matchmaking == nullptr) {
        // Nothing would answer: no spinner.
        return;
    }
    // Switched on before the request goes out: a failure reported during the call itself can then
    // still turn the spinner off, instead of being overwritten by it.
    if (view != nullptr) view->SetWaitingResponse(true);
    matchmaking->RequestMatchmaking(Common::MatchType::NormalMode, _model->Id(), false, false);
}

void NormalModeMenuCourtController::OnBtnWatchAdClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (!_model || !CheckInternet("OnBtnWatchAdClicked")) return;
    // A copy, since Id() returns a reference into the model and the callback below may outlive
    // that.
    const std::string courtId = _model->Id();
    // The click is reported before the ad manager is looked up, so it counts even when no advert
    // can be shown; without Firebase only the report is skipped.
    if (auto* firebase = Application::Managers::MatchmakingManager::Firebase(OWNER, "OnBtnWatchAdClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(
            Analytics::FirebaseAnalyticHelper::CourtWatchAdButtonClick(courtId)));
    Application::Managers::AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "OnBtnWatchAdClicked");
    // Without the ad manager no request is made at all; this button doesn't fall back to a match
    // without the advert.
    if (ads == nullptr) return;
    // The advert may close after the lobby has gone: the request needs no card, only its id.
    ads->ShowRewardVideoAd(
        Common::AdPlacementName::ENTER_COURT,
        [courtId] { RequestMatchmaking(courtId, true, "OnBtnWatchAdClicked"); }, [] {});
}

}  // namespace Tessaly::Swishvale::Lobby
