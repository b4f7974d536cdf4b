/*
 * Turns a press on a timed event's button into an analytics report and two menu changes on the
 * lobby. The base class does all the work; the King's Cup and GOAT classes supply only the names
 * and the menu it uses.
 */
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonController.h"

#include "app/Need.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyMenu.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Lobby {

// Defined here because the header only declares EventsMenu without its values.
EventsMenu PlayAreaMenuKingsCupButtonController::Menu() const {
    return EventsMenu::KingsCup;
}

EventsMenu PlayAreaMenuGOATButtonController::Menu() const {
    return EventsMenu::GOAT;
}

void PlayAreaMenuEventButtonController::OnAddEvents() {
    if (PlayAreaMenuEventButtonView* view = View())
        _subscriptions.Add(view->OnBtnClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnClicked(); });
}

void PlayAreaMenuEventButtonController::OnBtnClicked() {
    namespace Analytics = Infrastructure::Services::Analytics;
    // Reported before the lobby is looked up, so a press counts even when no lobby is there to
    // change menus.
    if (auto* firebase = Application::Managers::MatchmakingManager::Firebase(Owner(), "OnBtnClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(ButtonName()));
    auto* lobby = App::Need<LobbyManagerSlot::Lobby>(Owner(), "OnBtnClicked");
    if (lobby == nullptr) return;
    lobby->ChangeHomeMenu(HomeMenu::Events);
    lobby->ChangeEventsMenu(Menu());
}

}  // namespace Tessaly::Swishvale::Lobby
