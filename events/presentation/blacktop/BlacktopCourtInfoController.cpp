/*
 * Runs the court info panel by joining view events, the leaderboard and matchmaking managers and a
 * nested leaderboard panel. A showing goes from OnShow to InitLeaderboard(true), which requests
 * the board unless the stored record is fresh; the manager's later event comes back through
 * InitLeaderboard(false), which draws it. Button presses arrive as view events subscribed in
 * OnAddEvents. The waiting markers are shared with the view, so each path that ends a wait has to
 * turn its marker off.
 */
#include "events/presentation/blacktop/BlacktopCourtInfoController.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "common/MatchType.h"
#include "events/application/BlacktopManager.h"
#include "events/application/LeaderboardManager.h"
#include "events/presentation/blacktop/BlacktopPopupData.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "BlacktopCourtInfoController";

using Application::Managers::PopupManager;

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// LeaderboardEntityPanelController, and a unique_ptr needs the complete type to destroy what it
// holds.
BlacktopCourtInfoController::BlacktopCourtInfoController() = default;
BlacktopCourtInfoController::~BlacktopCourtInfoController() = default;

void BlacktopCourtInfoController::SetShown(Platform::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// The same name is sent with the request and compared with the answer, so both must come from
// here. A court with Id "c1" gives the prefix followed by "c1".
std::string BlacktopCourtInfoController::LeaderboardName() const {
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    return court != nullptr ? App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + court->Id
                            : std::string();
}

// Builds the nested panel's model and controller once; InitLeaderboard later refills that same
// model. The match type is set here because no later step sets it, and without a view the
// controller is created with a null panel view.
void BlacktopCourtInfoController::OnInit() {
    auto model = Mvc::MvcFactory::Instance().CreateModel<LeaderboardEntityPanelModel>();
    model->MatchType = Common::MatchType::Blacktop;
    BlacktopCourtInfoView* view = View();
    _leaderboardEntityPanelController =
        Mvc::MvcFactory::Instance().CreateController<LeaderboardEntityPanelController>(
            model, view != nullptr ? view->LeaderboardEntityPanelView() : nullptr);
}

// Winds the nested controller down but keeps the object, which the unique_ptr frees with this
// controller.
void BlacktopCourtInfoController::OnDeInit() {
    if (_leaderboardEntityPanelController) _leaderboardEntityPanelController->DeInit();
}

void BlacktopCourtInfoController::OnShow() {
    if (auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnShow"))
        blacktop->BlacktopViewsVisibilityChange(true);
    InitLeaderboard(true);
}

// Hides the nested panel and then reports the views as hidden, the counterpart of the true sent in
// OnShow.
void BlacktopCourtInfoController::OnHide() {
    if (_leaderboardEntityPanelController) _leaderboardEntityPanelController->Hide();
    if (auto* blacktop = App::AppManagerContainer::Find<App::AppManagerSlot::Blacktop>())
        blacktop->BlacktopViewsVisibilityChange(false);
}

// A record counts as fresh while its last update plus the threshold lies strictly after the
// current UTC time, so one exactly as old as the threshold is already stale. Without a model or a
// record the answer is false, which sends InitLeaderboard to the request.
bool BlacktopCourtInfoController::AllowShowLeaderboard() const {
    if (!_model || _model->LeaderboardData == nullptr) return false;
    return _model->LeaderboardData->LastUpdateDate.AddSeconds(
               App::Config::BLACKTOP_LEADERBOARD_GET_TIME_THRESHOLD) > Platform::DateTime::UtcNow();
}

// With true, a stale or absent record leads to a request and nothing is drawn yet. With false the
// freshness test is skipped, so an answer is drawn whatever its age and cannot set off another
// request.
void BlacktopCourtInfoController::InitLeaderboard(bool requestLeaderboard) {
    if (requestLeaderboard && !AllowShowLeaderboard()) {
        RequestLeaderboard();
        return;
    }
    BlacktopCourtInfoView* view = View();
    if (view != nullptr) SetShown(view->GoLeaderboardWaitingResponse(), false);
    const Data::LeaderboardData* board = _model ? _model->LeaderboardData : nullptr;
    // Without the court's stored record there is no list to draw.
    if (board == nullptr || !_leaderboardEntityPanelController) return;
    LeaderboardEntityPanelModel& panel = *_leaderboardEntityPanelController->Model();
    const Data::LeaderboardConfigData* config = board->LeaderboardConfigData;
    // The configured type wins; the type stored on the board is used only when the board has no
    // configuration.
    panel.LeaderboardType = config != nullptr ? config->LeaderboardType : board->LeaderboardType;
    panel.EntryDataList = board->LeaderboardEntryDataList;
    // The panel model is reused between drawings, so the player's entry is cleared first;
    // otherwise a board without the player would still show the entry from the previous one.
    panel.PlayerEntryData.reset();
    if (const Data::LeaderboardEntryData* player = board->GetPlayerLeaderboardEntryData())
        panel.PlayerEntryData = *player;
    // The model borrows a pointer into the board's configuration, so that configuration must
    // outlive the panel's use of it. It is null when there is none.
    panel.RewardDataList = config != nullptr ? &config->RewardTableData.RewardDataList : nullptr;
    // Show comes last, once the whole model has been filled for this board.
    _leaderboardEntityPanelController->Show();
}

void BlacktopCourtInfoController::RequestLeaderboard() {
    // The marker goes up and the old list goes away before the manager is asked, so an answer or
    // failure raised during the call itself is not overwritten afterwards.
    if (BlacktopCourtInfoView* view = View()) SetShown(view->GoLeaderboardWaitingResponse(), true);
    if (_leaderboardEntityPanelController) _leaderboardEntityPanelController->Hide();
    if (auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "RequestLeaderboard"))
        boards->RequestTotalLeaderboard(LeaderboardName());
}

void BlacktopCourtInfoController::OnAddEvents() {
    if (BlacktopCourtInfoView* view = View()) {
        _subscriptions.Add(view->OnBtnPlayClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnPlayClicked(); });
        _subscriptions.Add(
            view->OnBtnLastDayResultsClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnLastDayResultsClicked(); });
        _subscriptions.Add(
            view->OnBtnRewardsTableClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnRewardsTableClicked(); });
        _subscriptions.Add(view->OnBtnHideClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnHideClicked(); });
    }
    // Each manager is looked up on its own, so a missing matchmaking manager costs only its
    // failure event and the leaderboard subscriptions below are still made.
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnAddEvents"))
        _subscriptions.Add(
            matchmaking->BlacktopMatchmakingModule().OnMatchmakingRequestFailedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnMatchmakingRequestFailed(); });
    auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "OnAddEvents");
    if (boards == nullptr) return;
    _subscriptions.Add(boards->OnShowLeaderboardEntityPanelRequestedEvent, this,
                       [this](Core::KEventSender,
                              const Application::Managers::ShowLeaderboardEntityPanelRequestedEventArgs& e) {
                           OnShowLeaderboardEntityPanelRequested(e);
                       });
    // Both failure events share one handler, since either one ends the wait for a board.
    auto failed = [this](Core::KEventSender, const Core::KEventArgs&) { OnRequestLeaderboardFailed(); };
    _subscriptions.Add(boards->OnRequestLeaderboardFailedEvent, this, failed);
    _subscriptions.Add(boards->OnRequestLeaderboardAroundPlayerFailedEvent, this, failed);
}

void BlacktopCourtInfoController::OnRemoveEvents() {
    // Everything OnAddEvents subscribed sits in this one holder, so a single Clear ends the view,
    // matchmaking and leaderboard subscriptions together.
    _subscriptions.Clear();
}

void BlacktopCourtInfoController::OnShowLeaderboardEntityPanelRequested(
    const Application::Managers::ShowLeaderboardEntityPanelRequestedEventArgs& e) {
    // The event carries a board name, and one that names another board must not redraw this
    // court's panel.
    if (e.LeaderboardName != LeaderboardName()) return;
    InitLeaderboard(false);
}

void BlacktopCourtInfoController::OnRequestLeaderboardFailed() {
    // Only the marker is taken down; the list is not redrawn, so after a failed request the panel
    // stays as RequestLeaderboard left it.
    if (BlacktopCourtInfoView* view = View()) SetShown(view->GoLeaderboardWaitingResponse(), false);
}

void BlacktopCourtInfoController::OnMatchmakingRequestFailed() {
    if (BlacktopCourtInfoView* view = View()) SetShown(view->GoPlayWaitingResponse(), false);
}

// The view has already shown the waiting marker by the time its event arrives here, so both early
// exits must take it down again or the panel would seem to wait for a request that was never sent.
void BlacktopCourtInfoController::OnBtnPlayClicked() {
    BlacktopCourtInfoView* view = View();
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    if (!Platform::Device::IsInternetReachable()) {
        App::NoConnectionView::ShowInScene(OWNER, "OnBtnPlayClicked");
        if (view != nullptr) SetShown(view->GoPlayWaitingResponse(), false);
        return;
    }
    auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnBtnPlayClicked");
    // Nothing would answer without the court or the matchmaking manager: no marker.
    if (court == nullptr || matchmaking == nullptr) {
        if (view != nullptr) SetShown(view->GoPlayWaitingResponse(), false);
        return;
    }
    // The marker is set before the request so that a failure raised inside RequestMatchmaking can
    // still clear it. Setting it here also covers a call that did not come through the view's
    // button.
    if (view != nullptr) SetShown(view->GoPlayWaitingResponse(), true);
    matchmaking->RequestMatchmaking(Common::MatchType::Blacktop, court->Id, false, false);
}

void BlacktopCourtInfoController::OnBtnLastDayResultsClicked() {
    auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnBtnLastDayResultsClicked");
    // The manager's rewards popup takes precedence; the popup built below is the fallback, used
    // also when there is no manager. In the fallback, a panel without a court passes an empty
    // court id.
    if (blacktop != nullptr && blacktop->AllowShowBlacktopLastTournamentRewardsPopup()) {
        blacktop->ShowBlacktopLastTournamentRewardsPopup(false);
        return;
    }
    auto data = std::make_shared<BlacktopLeaderboardLastDayPopupData>();
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    data->CourtId = court != nullptr ? court->Id : std::string();
    data->HasPlayerJoined = false;
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(LAST_DAY_POPUP, data, false));
}

void BlacktopCourtInfoController::OnBtnRewardsTableClicked() {
    auto data = std::make_shared<BlacktopRewardsTablePopupData>();
    const Data::LeaderboardData* board = _model ? _model->LeaderboardData : nullptr;
    // The popup data borrows the reward table from the board's configuration and gets null when
    // either is absent; the popup is opened in both cases.
    data->RewardTableData = board != nullptr && board->LeaderboardConfigData != nullptr
                                ? &board->LeaderboardConfigData->RewardTableData
                                : nullptr;
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnBtnRewardsTableClicked"))
        popups->Show(PopupManager::CreatePopupConfigData(REWARDS_TABLE_POPUP, data, true));
}

// Reached by the close button and also by the view's timer, which raises the same event when the
// period ends.
void BlacktopCourtInfoController::OnBtnHideClicked() {
    Hide();
}

}  // namespace Tessaly::Swishvale::Events
