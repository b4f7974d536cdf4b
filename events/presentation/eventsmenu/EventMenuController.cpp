/*
 * Runs a timed event's menu: it builds the standings table on show, turns button clicks into lobby
 * menu changes and reacts to the event module's end-of-window events. The two derived controllers
 * differ only in the module and leaderboard type they supply; everything else works through those
 * virtual calls. The table is built from the model's copies, so the model must be filled before
 * the show.
 */
#include "events/presentation/eventsmenu/EventMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "events/application/EventsManager.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelModel.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Events {
namespace {
constexpr const char* OWNER = "EventMenuController";
}

// Kept in this file because the entity panel controller is a complete type only here, and the
// unique_ptr member needs that for its destruction.
EventMenuController::EventMenuController() = default;
EventMenuController::~EventMenuController() = default;

// The returned address points into the events manager, which keeps ownership. The step names the
// calling operation for the lookup.
Application::Modules::LeaderboardEventModule* KingsCupMenuController::Module(const char* step) const {
    auto* events = App::Need<App::AppManagerSlot::Events>("KingsCupMenuController", step);
    return events != nullptr ? &events->KingsCup() : nullptr;
}

Application::Modules::LeaderboardEventModule* GOATMenuController::Module(const char* step) const {
    auto* events = App::Need<App::AppManagerSlot::Events>("GOATMenuController", step);
    return events != nullptr ? &events->GOAT() : nullptr;
}

void EventMenuController::InitEntityPanel() {
    EventMenuView* view = View();
    // Done before the window check, so the waiting marker is also switched off when there is no
    // table to build.
    if (view != nullptr) view->SetEntityPanelWaitingResponseActive(false);
    const Data::EventUserData* window = _model ? _model->ActiveEventUserData.get() : nullptr;
    // Without a current window the table area stays empty.
    if (window == nullptr) return;
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<LeaderboardEntityPanelModel>();
    model->LeaderboardType = LeaderboardType();
    model->EntryDataList = window->LeaderboardEntryDataList;
    model->PlayerEntryData = window->PlayerLeaderboardEntryData;
    const Data::LeaderboardRewardTableData* rewards =
        _model->EventConfigData ? _model->EventConfigData->RewardTableData : nullptr;
    // The panel model borrows the list inside the configured reward table, so that table must
    // outlive the panel. No configuration or no table gives null.
    model->RewardDataList = rewards != nullptr ? &rewards->RewardDataList : nullptr;
    _entityPanelController = factory.CreateController<LeaderboardEntityPanelController>(
        model, view != nullptr ? view->EntityPanelView() : nullptr);
    _entityPanelController->Show();
}

void EventMenuController::OnHide() {
    // The panel is hidden but kept, so EntityPanelController() can still return it after a hide.
    // The next show with a window replaces it.
    if (_entityPanelController) _entityPanelController->Hide();
}

void EventMenuController::OnAddEvents() {
    // The view's events are subscribed before the module is looked up, so Play and back still work
    // without a module. All handlers capture this and sit in one subscription set, which
    // OnRemoveEvents clears together.
    if (EventMenuView* view = View()) {
        _subscriptions.Add(view->OnBtnPlayClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnPlayClicked(); });
        _subscriptions.Add(view->OnBtnHideClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { ChangeMenu(); });
    }
    Application::Modules::LeaderboardEventModule* module = Module("OnAddEvents");
    if (module == nullptr) return;
    _subscriptions.Add(module->OnDeactivatedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) { OnEventDeactivated(); });
    _subscriptions.Add(
        module->OnExtraDurationFinishedEvent, this,
        [this](Core::KEventSender, const Core::KEventArgs&) { OnEventExtraDurationFinished(); });
}

void EventMenuController::OnBtnPlayClicked() {
    Application::Managers::LobbyManager* lobby =
        App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "OnBtnPlayClicked");
    if (lobby == nullptr) return;
    // The home menu moves to the play area first, then the play area's own menu is chosen within
    // it.
    lobby->ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
    lobby->ChangePlayAreaMenu(Lobby::PlayAreaMenu::NormalMode);
}

void EventMenuController::ChangeMenu() {
    Application::Managers::LobbyManager* lobby =
        App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "ChangeMenu");
    if (lobby == nullptr) return;
    // A missing model counts as not opened from the events screen and leads to the play area.
    if (_model && _model->IsOpenedFromEventsMenu)
        lobby->ChangeEventsMenu(Lobby::EventsMenu::Main);
    else
        lobby->ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
}

void EventMenuController::OnEventDeactivated() {
    // The window was archived: the view reads its new state (Play goes, "Finished!"); the
    // table keeps the final standings.
    if (_model)
        if (const auto* module = Module("OnEventDeactivated"))
            _model->ActiveEventUserData = CopyOfWindow(module->ActiveUserData());
    // Has to follow the copy above, as the view reads the window from the model. The panel is
    // built only in OnShow, so this refresh does not rebuild the table from the new record.
    if (EventMenuView* view = View()) view->Refresh();
}

void EventMenuController::OnEventExtraDurationFinished() {
    if (Application::Managers::LobbyManager* lobby =
            App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "OnEventExtraDurationFinished"))
        lobby->ChangeEventsMenu(Lobby::EventsMenu::Main);
}

}  // namespace Tessaly::Swishvale::Events
