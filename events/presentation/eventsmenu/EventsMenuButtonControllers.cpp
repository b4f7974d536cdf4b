/*
 * Connects the events screen's buttons and the Home screen's events button to the rest of the
 * game. A press seen by a view is either raised again by its controller or, for the Home button,
 * turned into an analytics call and a lobby menu change. The daily pass controller also keeps its
 * model current by copying the player's pass on each update. OnAddEvents collects the
 * subscriptions in _subscriptions, and OnRemoveEvents drops them together.
 */
#include "events/presentation/eventsmenu/EventsMenuButtonControllers.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "passes/application/DailyPassManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Events {

// Redraws from what the model already holds, so new data must be put into the model first.
void EventsMenuEventButtonController::Refresh() {
    if (EventsMenuEventButtonView* view = View()) view->Refresh();
}

void EventsMenuEventButtonController::OnAddEvents() {
    if (EventsMenuEventButtonView* view = View())
        _subscriptions.Add(view->OnBtnClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               // The twins' named events are references to this same
                               // OnBtnClickedEvent, so one raise reaches listeners of either name.
                               Extensions::KExtensions::Raise(OnBtnClickedEvent, this);
                           });
}

void EventsMenuDailyPassButtonController::TakePass(const char* step) {
    if (!_model) return;
    const auto* passes =
        App::Need<App::AppManagerSlot::DailyPass>("EventsMenuDailyPassButtonController", step);
    const Data::DailyPassUserData* pass =
        passes != nullptr ? passes->GetDailyPassUserData(PassType()) : nullptr;
    // The model gets its own copy, which does not follow later changes until TakePass runs again.
    // A missing record clears the old copy, and the view then reads Inactive.
    _model->DailyPassUserData =
        pass != nullptr ? std::make_shared<const Data::DailyPassUserData>(*pass) : nullptr;
}

void EventsMenuDailyPassButtonController::Refresh() {
    if (EventsMenuDailyPassButtonView* view = View()) view->Refresh();
}

// The model must be filled first, because the refresh draws from it.
void EventsMenuDailyPassButtonController::OnDailyPassUpdated() {
    TakePass("OnDailyPassUpdated");
    Refresh();
}

void EventsMenuDailyPassButtonController::OnAddEvents() {
    if (EventsMenuDailyPassButtonView* view = View())
        _subscriptions.Add(view->OnBtnClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               Extensions::KExtensions::Raise(OnBtnClickedEvent, this);
                           });
    // The arguments are ignored: whichever pass changed, the button reads its own PassType()
    // again.
    if (auto* passes =
            App::Need<App::AppManagerSlot::DailyPass>("EventsMenuDailyPassButtonController", "OnAddEvents"))
        _subscriptions.Add(passes->OnDailyPassUpdatedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnDailyPassUpdated(); });
}

void HomeMenuEventsButtonController::OnAddEvents() {
    if (HomeMenuEventsButtonView* view = View())
        _subscriptions.Add(view->OnBtnEventsClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnEventsClicked(); });
}

void HomeMenuEventsButtonController::OnBtnEventsClicked() {
    constexpr const char* OWNER = "HomeMenuEventsButtonController";
    constexpr const char* STEP = "OnBtnEventsClicked";
    namespace Analytics = Infrastructure::Services::Analytics;
    // Analytics is optional here: without Firebase the menu still changes.
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    if (Application::Managers::LobbyManager* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, STEP))
        lobby->ChangeHomeMenu(Lobby::HomeMenu::Events);
}

}  // namespace Tessaly::Swishvale::Events
