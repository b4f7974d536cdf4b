/*
 * Answers a press on the World Tour button by reporting it and then steering the lobby through
 * three nested menus, from the outermost to the pass itself. The handler is subscribed to the
 * view's click event in OnAddEvents and released in OnRemoveEvents. Reporting and navigation don't
 * depend on each other: with no analytics module the lobby still moves.
 */
#include "lobby/presentation/playarea/PlayAreaMenuWorldTourButtonController.h"

#include "app/Need.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyMenu.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "PlayAreaMenuWorldTourButtonController";
}

void PlayAreaMenuWorldTourButtonController::OnAddEvents() {
    // With no view there is no event to subscribe to, and clearing the empty set later is
    // harmless.
    if (PlayAreaMenuWorldTourButtonView* view = View())
        _subscriptions.Add(view->OnBtnWorldTourClickedEvent, this,
                           &PlayAreaMenuWorldTourButtonController::OnBtnWorldTourClicked);
}

void PlayAreaMenuWorldTourButtonController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void PlayAreaMenuWorldTourButtonController::OnBtnWorldTourClicked(Core::KEventSender,
                                                                  const Core::KEventArgs&) {
    namespace Analytics = Infrastructure::Services::Analytics;
    if (auto* firebase = Application::Managers::MatchmakingManager::Firebase(OWNER, "OnBtnWorldTourClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    // Home first: it resets every lobby sub-menu before the home and events menus change.
    auto* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnWorldTourClicked");
    // The press has been reported by this point, so it is counted even when there is no lobby to
    // move.
    if (lobby == nullptr) return;
    lobby->ChangeLobbyMenu(LobbyMenu::Home);
    lobby->ChangeHomeMenu(HomeMenu::Events);
    lobby->ChangeEventsMenu(EventsMenu::WorldTour);
}

}  // namespace Tessaly::Swishvale::Lobby
