/*
 * Ties the season pass manager's events and the button's press to two actions, setting the button
 * up again and opening the season pass screen. All subscriptions go into one set, so removing the
 * events is a single clear.
 */
#include "passes/presentation/HomeMenuSeasonPassButtonController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "passes/application/SeasonPassManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Passes {
namespace {
constexpr const char* OWNER = "HomeMenuSeasonPassButtonController";
}

void HomeMenuSeasonPassButtonController::OnAddEvents() {
    if (HomeMenuSeasonPassButtonView* view = View())
        _subscriptions.Add(view->OnBtnSeasonPassClickedEvent, this,
                           &HomeMenuSeasonPassButtonController::OnBtnSeasonPassClickedHeard);
    auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents");
    // The press is subscribed before this check, so without a manager the button still answers
    // presses; it only hears no changes.
    if (season == nullptr) return;
    const auto changed = &HomeMenuSeasonPassButtonController::OnSeasonPassChanged;
    _subscriptions.Add(season->OnSeasonPassDataUpdatedEvent, this, changed);
    _subscriptions.Add(season->OnSeasonPassStateUpdatedEvent, this, changed);
    _subscriptions.Add(season->OnSeasonPassResetRequestedEvent, this, changed);
    // The claim and skip events are heard through generic lambdas, which accept whatever argument
    // type each event carries; the arguments are not used, since Refresh reads the manager afresh.
    _subscriptions.Add(season->OnSeasonPassTierRewardClaimSucceededEvent, this,
                       [this](Core::KEventSender, const auto&) { Refresh(); });
    _subscriptions.Add(season->OnSeasonPassTierSkipSucceededEvent, this,
                       [this](Core::KEventSender, const auto&) { Refresh(); });
}

void HomeMenuSeasonPassButtonController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void HomeMenuSeasonPassButtonController::Refresh() {
    // The record is the manager's own; reading it again keeps the model on the live one.
    if (_model)
        if (const auto* season = App::AppManagerContainer::Find<App::AppManagerSlot::SeasonPass>())
            _model->SeasonPassUserData = season->SeasonPassUserData();
    // The view's set-up reads the record from the model, so it runs after the pointer is replaced.
    // Without a manager the pointer stays as it was and the view is still set up.
    if (HomeMenuSeasonPassButtonView* view = View()) view->Refresh();
}

void HomeMenuSeasonPassButtonController::OnBtnSeasonPassClicked() {
    constexpr const char* STEP = "OnBtnSeasonPassClicked";
    namespace Analytics = Infrastructure::Services::Analytics;
    // Analytics is optional here: without the module the event is skipped and the menu still
    // changes.
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    if (Application::Managers::LobbyManager* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, STEP))
        lobby->ChangeHomeMenu(Lobby::HomeMenu::SeasonPass);
}

}  // namespace Tessaly::Swishvale::Passes
