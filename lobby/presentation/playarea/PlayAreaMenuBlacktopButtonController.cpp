/*
 * Turns a press on the button into a backend request, and the answer into a menu change. The
 * view's click event leads to OnBtnBlacktopClicked, which sets a flag and sends the request; the
 * manager's success and failure events come back to the two answer handlers. Success events can
 * also belong to a request made elsewhere, so the flag decides whether one opens the screen. A
 * press that ends without a request takes the view's waiting marker off at once.
 */
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "matchmaking/application/IBlacktop.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "PlayAreaMenuBlacktopButtonController";
}  // namespace

// Clearing first keeps a repeated call from subscribing twice, which would answer one press with
// two requests.
void PlayAreaMenuBlacktopButtonController::OnAddEvents() {
    _subscriptions.Clear();
    if (PlayAreaMenuBlacktopButtonView* view = View())
        _subscriptions.Add(view->OnBtnBlacktopClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnBlacktopClicked(); });
    if (auto* blacktop = App::NeedAs<App::AppManagerSlot::Blacktop, Application::Managers::IBlacktop>(
            OWNER, "OnAddEvents")) {
        _subscriptions.Add(
            blacktop->BlacktopInitializeRequestSucceededEvent(), this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnBlacktopInitializeRequestSucceeded(); });
        _subscriptions.Add(
            blacktop->BlacktopInitializeRequestFailedEvent(), this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnBlacktopInitializeRequestFailed(); });
    }
}

void PlayAreaMenuBlacktopButtonController::OnBtnBlacktopClicked() {
    constexpr const char* STEP = "OnBtnBlacktopClicked";
    // Offline: the toast, no request and no waiting marker.
    if (!App::NoConnectionView::CheckInternet(OWNER, STEP)) {
        // The view puts its marker on before it raises the click, so it has to come off here.
        // Dropping the flag also disowns an earlier request: its late success refreshes the button
        // but opens nothing.
        _isBlacktopInitializeRequestedFromButton = false;
        SetWaitingResponse(false);
        return;
    }
    auto* blacktop =
        App::NeedAs<App::AppManagerSlot::Blacktop, Application::Managers::IBlacktop>(OWNER, STEP);
    if (blacktop == nullptr) {
        SetWaitingResponse(false);
        return;
    }
    // Set before the call, so that an answer raised from inside the request already finds the
    // flag.
    _isBlacktopInitializeRequestedFromButton = true;
    blacktop->RequestCommand_Blacktop_Initialize();
}

void PlayAreaMenuBlacktopButtonController::OnBlacktopInitializeRequestSucceeded() {
    // Any first answer makes a waiting button pressable, not only the next showing.
    if (PlayAreaMenuBlacktopButtonView* view = View(); view != nullptr && view->Visible()) view->Refresh();
    if (!_isBlacktopInitializeRequestedFromButton) return;
    constexpr const char* STEP = "OnBlacktopInitializeRequestSucceeded";
    // Dropped before navigating, so a second success event opens nothing more.
    _isBlacktopInitializeRequestedFromButton = false;
    SetWaitingResponse(false);
    namespace Analytics = Infrastructure::Services::Analytics;
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    if (Application::Managers::LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, STEP))
        lobby->ChangePlayAreaMenu(PlayAreaMenu::Blacktop);
}

// The flag is not checked, so the failure of a request made elsewhere takes the marker off too.
void PlayAreaMenuBlacktopButtonController::OnBlacktopInitializeRequestFailed() {
    _isBlacktopInitializeRequestedFromButton = false;
    SetWaitingResponse(false);
}

void PlayAreaMenuBlacktopButtonController::SetWaitingResponse(bool on) {
    if (PlayAreaMenuBlacktopButtonView* view = View()) view->SetWaitingResponse(on);
}

}  // namespace Tessaly::Swishvale::Lobby
