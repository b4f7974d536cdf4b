/*
 * Runs the leaderboard screen as a cycle of request and arrival between the view, the leaderboard
 * manager and the entity panel. A tab click goes through RefreshLeaderboard, which either builds
 * the table from the stored record or asks the manager and returns. The manager's arrival event
 * then stamps the time and takes the same path again, this time ending in InitEntityPanel. The
 * shown tab, _activeLeaderboardType, also decides which board the timer, the popups and the
 * last-results check read. Waiting indicators go on before a request and off once the table is
 * built or the request fails.
 */
#include "events/presentation/leaderboard/LeaderboardMenuController.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "events/application/LeaderboardManager.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "events/presentation/leaderboard/LeaderboardPopupData.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "LeaderboardMenuController";

using Application::Managers::LeaderboardManager;
using Application::Managers::PopupManager;
using Common::LeaderboardType;

void SendMenuButtonClick(const char* step, const char* button) {
    namespace Analytics = Infrastructure::Services::Analytics;
    // Without a Firebase module the click goes unreported and the button's own work carries on.
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, step))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(button));
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// LeaderboardEntityPanelController, and the unique_ptr member needs the complete type to delete
// it.
LeaderboardMenuController::LeaderboardMenuController() = default;
LeaderboardMenuController::~LeaderboardMenuController() = default;

const std::string& LeaderboardMenuController::StatisticName(LeaderboardType type) {
    return type == LeaderboardType::Crown ? App::Config::LEADERBOARD_STATISTICS_CROWN
                                          : App::Config::LEADERBOARD_STATISTICS_RING;
}

// Returns a reference so that one lookup serves both reading the time and stamping it. Despite the
// fields' names, they are written when lists arrive, not when they are requested.
Platform::DateTime& LeaderboardMenuController::LastArrival(LeaderboardType type) {
    return type == LeaderboardType::Crown ? _lastTimeCrownLeaderboardRequested
                                          : _lastTimeRingLeaderboardRequested;
}

void LeaderboardMenuController::SetAllWaiting(bool active) {
    LeaderboardMenuView* view = View();
    if (view == nullptr) return;
    view->SetLastResultsWaitingResponseActive(active);
    view->SetEntityPanelWaitingResponseActive(active);
    // The tab dots go on with no delay but off half a second late, so a table built at once from
    // stored lists still shows them briefly. The other two indicators switch immediately.
    view->SetLeaderboardButtonsWaitingResponseActive(active, active ? 0.0f : BUTTONS_WAITING_OFF_DELAY);
}

// Sets only the tabs and the background here; the label, the reset text and the table follow when
// the lists arrive and RefreshLeaderboard runs. It asks without looking at the last arrival time,
// unlike a tab click.
void LeaderboardMenuController::OnShow() {
    if (LeaderboardMenuView* view = View()) {
        view->RefreshLeaderboardButtons(_activeLeaderboardType);
        view->RefreshLeaderboardBackground(_activeLeaderboardType);
    }
    SetAllWaiting(true);
    if (auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "OnShow"))
        boards->RequestTotalLeaderboard(StatisticName(_activeLeaderboardType));
}

// Leaves the shown tab and the arrival times alone, so the next show opens on the same board.
void LeaderboardMenuController::OnHide() {
    if (_entityPanelController) _entityPanelController->Hide();
}

// The view's buttons are wired first and do not depend on the manager: without it they still
// respond, but no arrival, failure or timer event is heard. The handlers capture this, so they
// must not be called once the controller is gone.
void LeaderboardMenuController::OnAddEvents() {
    if (LeaderboardMenuView* view = View()) {
        _subscriptions.Add(view->OnBtnCrownClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               RefreshLeaderboard(LeaderboardType::Crown);
                           });
        _subscriptions.Add(view->OnBtnRingClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               RefreshLeaderboard(LeaderboardType::Ring);
                           });
        _subscriptions.Add(
            view->OnBtnLastResultsClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnLastResultsClicked(); });
        _subscriptions.Add(
            view->OnBtnRewardTableClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnRewardTableClicked(); });
    }
    LeaderboardManager* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "OnAddEvents");
    if (boards == nullptr) return;
    _subscriptions.Add(boards->OnShowLeaderboardEntityPanelRequestedEvent, this,
                       [this](Core::KEventSender,
                              const Application::Managers::ShowLeaderboardEntityPanelRequestedEventArgs& e) {
                           OnShowLeaderboardEntityPanelRequested(e);
                       });
    // One handler serves both kinds of failed request, since either one ends the wait in the same
    // way.
    auto failed = [this](Core::KEventSender, const Core::KEventArgs&) { OnRequestFailed(); };
    _subscriptions.Add(boards->OnRequestLeaderboardFailedEvent, this, failed);
    _subscriptions.Add(boards->OnRequestLeaderboardAroundPlayerFailedEvent, this, failed);
    _subscriptions.Add(
        boards->OnRequestLastLeaderboardSucceededEvent, this,
        [this](Core::KEventSender, const Core::KEventArgs&) {
            OnLastLeaderboardArrived("LeaderboardMenuController - OnRequestLastLeaderboardSucceeded");
        });
    _subscriptions.Add(boards->OnRequestLastLeaderboardAroundPlayerSucceededEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) {
                           OnLastLeaderboardArrived(
                               "LeaderboardMenuController - OnRequestLastLeaderboardAroundPlayerSucceeded");
                       });
    _subscriptions.Add(boards->OnLeaderboardTimerTickedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) {
                           // Ticks carry no board name here, so the tab shown at that moment is
                           // the one refreshed.
                           if (LeaderboardMenuView* view = View()) view->RefreshTimer(_activeLeaderboardType);
                       });
}

void LeaderboardMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void LeaderboardMenuController::OnShowLeaderboardEntityPanelRequested(
    const Application::Managers::ShowLeaderboardEntityPanelRequestedEventArgs& e) {
    // Maps the statistic's name back to a tab, the reverse of StatisticName. A name that matches
    // neither board is ignored and changes nothing on screen.
    LeaderboardType type;
    if (e.LeaderboardName == App::Config::LEADERBOARD_STATISTICS_CROWN)
        type = LeaderboardType::Crown;
    else if (e.LeaderboardName == App::Config::LEADERBOARD_STATISTICS_RING)
        type = LeaderboardType::Ring;
    else
        return;
    // Must come before RefreshLeaderboard. With the stamp at the current time, the threshold test
    // there fails and the table is built from the stored lists; with an old stamp it would send
    // another request, whose arrival would lead back here.
    LastArrival(type) = Platform::DateTime::UtcNow();
    RefreshLeaderboard(type);
    SetAllWaiting(false);
}

void LeaderboardMenuController::RefreshLeaderboard(LeaderboardType type) {
    // Hides the old tab's table first, so that its rows are not shown under the new tab while a
    // request is pending.
    if (_entityPanelController) _entityPanelController->Hide();
    // Has to precede RequestOrInitLeaderboard, which turns the indicators off itself when it
    // builds from stored lists; in the other order they would stay on.
    SetAllWaiting(true);
    _activeLeaderboardType = type;
    RequestOrInitLeaderboard(type);
    if (LeaderboardMenuView* view = View()) view->RefreshLeaderboard(type);
}

void LeaderboardMenuController::RequestOrInitLeaderboard(LeaderboardType type) {
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    // With lists that arrived at 12:00:00, a choice at 12:00:09 compares 12:00:10 <= 12:00:09 and
    // uses the stored lists, while one at 12:00:10 asks again. A board that never arrived holds
    // MinValue, so its first choice asks.
    if (LastArrival(type).AddSeconds(LEADERBOARD_REQUEST_TIME_THRESHOLD) <= now) {
        if (auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "RequestOrInitLeaderboard"))
            boards->RequestTotalLeaderboard(StatisticName(type));
        return;
    }
    InitEntityPanel(type);
    SetAllWaiting(false);
}

// Builds a fresh model and controller for the table each time instead of updating the old ones.
// With no record it returns early and the previous controller stays, already hidden by
// RefreshLeaderboard.
void LeaderboardMenuController::InitEntityPanel(LeaderboardType type) {
    const auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "InitEntityPanel");
    const Data::LeaderboardData* data =
        boards != nullptr ? boards->GetLeaderboardData(StatisticName(type)) : nullptr;
    // Without the board's record the table stays empty.
    if (data == nullptr) return;
    auto model = Mvc::MvcFactory::Instance().CreateModel<LeaderboardEntityPanelModel>();
    const Data::LeaderboardConfigData* config = data->LeaderboardConfigData;
    // The config's type wins when there is a config; the record's own type is the fallback.
    model->LeaderboardType = config != nullptr ? config->LeaderboardType : data->LeaderboardType;
    model->EntryDataList = data->LeaderboardEntryDataList;
    if (const Data::LeaderboardEntryData* player = data->GetPlayerLeaderboardEntryData())
        model->PlayerEntryData = *player;
    // This points into the config's own list, so the config must outlive the model's use of it. It
    // is null when the board has no config.
    model->RewardDataList = config != nullptr ? &config->RewardTableData.RewardDataList : nullptr;
    LeaderboardMenuView* view = View();
    // Assigning the new controller destroys the previous one, so pointers taken earlier from
    // EntityPanelController() are no longer valid.
    _entityPanelController = Mvc::MvcFactory::Instance().CreateController<LeaderboardEntityPanelController>(
        model, view != nullptr ? view->EntityPanelView() : nullptr);
    _entityPanelController->Show();
}

// No arrival time is stamped on failure, so choosing a tab whose lists are out of date asks again.
void LeaderboardMenuController::OnRequestFailed() {
    SetAllWaiting(false);
}

bool LeaderboardMenuController::AllowShowLastResults() const {
    // Both lists are always present on a stored period (an empty list counts), so a stored
    // previous period is enough.
    const auto* boards = App::AppManagerContainer::Find<App::AppManagerSlot::Leaderboard>();
    return boards != nullptr &&
           boards->GetLastLeaderboardData(StatisticName(_activeLeaderboardType)) != nullptr;
}

// Tries three outcomes in order: the no-data page for a board still in period 0, a wait when the
// stored previous period is not the right one, and the popup straight from stored data. The click
// is reported to analytics only in the last case.
void LeaderboardMenuController::OnBtnLastResultsClicked() {
    Platform::Log::Info("LeaderboardMenuController - OnBtnLastResultsClicked");
    auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "OnBtnLastResultsClicked");
    // The current period counts from 0: before its first reset there is no previous one to
    // show, so the popup opens on its no-data page.
    const Data::LeaderboardData* current =
        boards != nullptr ? boards->GetLeaderboardData(StatisticName(_activeLeaderboardType)) : nullptr;
    // A record with Version 0 stops here; one with Version 3 goes on to the checks below, and so
    // does a board with no record yet.
    if (current != nullptr && current->Version == 0) {
        ShowLeaderboardLastResultsPopup(true);
        return;
    }
    if (boards == nullptr ||
        !boards->IsLastLeaderboardVersionCorrect(StatisticName(_activeLeaderboardType))) {
        // The view turned its dots on before raising the click. Without a manager no event could
        // end that wait, so they go off here; with one they stay on, to be cleared when the popup
        // opens or a request fails.
        if (boards == nullptr)
            if (LeaderboardMenuView* view = View()) view->SetLastResultsWaitingResponseActive(false);
        return;
    }
    if (AllowShowLastResults()) {
        SendMenuButtonClick("OnBtnLastResultsClicked", LAST_RESULTS_BUTTON_NAME);
        ShowLeaderboardLastResultsPopup();
        return;
    }
    if (LeaderboardMenuView* view = View()) view->SetLastResultsWaitingResponseActive(false);
}

// Serves both the plain and the around-player event. The tab shown on arrival decides which board
// is checked, and without a stored previous period nothing opens.
void LeaderboardMenuController::OnLastLeaderboardArrived(const char* line) {
    Platform::Log::Info(line);
    if (AllowShowLastResults()) ShowLeaderboardLastResultsPopup();
}

void LeaderboardMenuController::ShowLeaderboardLastResultsPopup(bool noPreviousPeriod) {
    auto data = std::make_shared<LeaderboardLastResultsPopupData>();
    const auto* boards = App::AppManagerContainer::Find<App::AppManagerSlot::Leaderboard>();
    const std::string& name = StatisticName(_activeLeaderboardType);
    // The flag skips the lookup altogether, so the no-data page is shown whatever the manager has
    // stored.
    const Data::LeaderboardData* last =
        boards != nullptr && !noPreviousPeriod ? boards->GetLastLeaderboardData(name) : nullptr;
    if (last != nullptr) {
        // The record is assigned into the popup data's own member, whereas the other branch fills
        // in just the name and type and leaves the remaining fields at their defaults.
        data->LeaderboardData = *last;
    } else {
        // No previous period: the popup's no-data page, in the board's colour.
        data->LeaderboardData.LeaderboardName = name;
        data->LeaderboardData.LeaderboardType = _activeLeaderboardType;
    }
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "ShowLeaderboardLastResultsPopup"))
        popups->Show(PopupManager::CreatePopupConfigData(LAST_RESULTS_POPUP, data, false));
    // Runs whether or not the popup manager was found, so the button does not keep its waiting
    // dots.
    if (LeaderboardMenuView* view = View()) view->SetLastResultsWaitingResponseActive(false);
}

void LeaderboardMenuController::OnBtnRewardTableClicked() {
    SendMenuButtonClick("OnBtnRewardTableClicked", REWARDS_TABLE_BUTTON_NAME);
    const auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "OnBtnRewardTableClicked");
    const Data::LeaderboardData* data =
        boards != nullptr ? boards->GetLeaderboardData(StatisticName(_activeLeaderboardType)) : nullptr;
    auto popupData = std::make_shared<LeaderboardRewardsTablePopupData>();
    // The popup opens even without a record or config; it then receives a null config and has to
    // cope with that.
    popupData->LeaderboardConfigData = data != nullptr ? data->LeaderboardConfigData : nullptr;
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnBtnRewardTableClicked"))
        popups->Show(PopupManager::CreatePopupConfigData(REWARDS_TABLE_POPUP, popupData, true));
}

}  // namespace Tessaly::Swishvale::Events
