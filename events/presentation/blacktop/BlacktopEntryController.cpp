/*
 * Runs the panel that offers one Blacktop court for a coin fee. On show it reports the panel as
 * visible to the Blacktop manager and passes the court's reward table to an inner rewards
 * controller, which draws it. The view turns the waiting marker on before it raises the Enter
 * event, so each path through OnBtnEnterClicked must either send the activation request or turn
 * the marker off again. A failed reply arrives later through the manager's event and turns it off
 * too. The court comes from the model, which has to be set before Show.
 */
#include "events/presentation/blacktop/BlacktopEntryController.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "events/application/BlacktopManager.h"
#include "events/application/LeaderboardManager.h"
#include "events/presentation/blacktop/BlacktopRewardsController.h"
#include "lobby/application/CurrencyManager.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "BlacktopEntryController";

}  // namespace

BlacktopEntryController::BlacktopEntryController() = default;
BlacktopEntryController::~BlacktopEntryController() = default;

// The rewards controller is made once, with an empty model; Init() fills that model at each show.
// Without a view the inner controller is created with a null one.
void BlacktopEntryController::InitializeInnerMVCs() {
    BlacktopEntryView* view = View();
    _blacktopRewardsController = Mvc::MvcFactory::Instance().CreateController<BlacktopRewardsController>(
        Mvc::MvcFactory::Instance().CreateModel<BlacktopRewardsModel>(),
        view != nullptr ? view->RewardsView() : nullptr);
}

// DeInit comes before reset, while the controller still exists. After this the pointer is null,
// which Init() and OnHide() check.
void BlacktopEntryController::DeInitializeBlacktopRewardsMVC() {
    if (_blacktopRewardsController) _blacktopRewardsController->DeInit();
    _blacktopRewardsController.reset();
}

void BlacktopEntryController::OnShow() {
    if (auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnShow"))
        blacktop->BlacktopViewsVisibilityChange(true);
    Init();
}

// Without a court or the inner controller nothing is filled in and the rewards block is not shown
// by this call. The leaderboard is looked up by the crown prefix followed by the court's id.
void BlacktopEntryController::Init() {
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    if (court == nullptr || !_blacktopRewardsController) return;
    const auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "Init");
    const Data::LeaderboardData* board =
        boards != nullptr ? boards->GetLeaderboardData(
                                App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + court->Id)
                          : nullptr;
    // A court without its leaderboard shows 0 for every placement.
    _blacktopRewardsController->Model()->RewardTableData =
        board != nullptr && board->LeaderboardConfigData != nullptr
            ? &board->LeaderboardConfigData->RewardTableData
            : nullptr;
    // Show comes after the table is set, so the block opens on this court's rewards. The model
    // holds a pointer into the leaderboard's configuration, not a table of its own, so that
    // configuration must outlive the showing.
    _blacktopRewardsController->Show();
}

void BlacktopEntryController::OnHide() {
    if (_blacktopRewardsController) _blacktopRewardsController->Hide();
    if (auto* blacktop = App::AppManagerContainer::Find<App::AppManagerSlot::Blacktop>())
        blacktop->BlacktopViewsVisibilityChange(false);
}

// The handlers capture this, so they must be gone before the controller is; OnRemoveEvents clears
// them all at once.
void BlacktopEntryController::OnAddEvents() {
    if (BlacktopEntryView* view = View()) {
        _subscriptions.Add(view->OnBtnEnterClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnEnterClicked(); });
        _subscriptions.Add(view->OnBtnHideClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnHideClicked(); });
    }
    if (auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnAddEvents"))
        _subscriptions.Add(
            blacktop->OnBlacktopActivateRequestFailedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { SetWaitingResponseActive(false); });
}

void BlacktopEntryController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void BlacktopEntryController::SetWaitingResponseActive(bool active) {
    if (BlacktopEntryView* view = View()) view->SetWaitingResponseActive(active);
}

// The checks run from cheapest to final: court and currency manager present, coins, then the
// manager's rule. With a fee of 500 that AllowBuyWithCoin refuses, the popup is given 500, the
// marker goes off and no request is sent.
void BlacktopEntryController::OnBtnEnterClicked() {
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnBtnEnterClicked");
    if (court == nullptr || currency == nullptr) {
        SetWaitingResponseActive(false);
        return;
    }
    const int fee = court->CourtEntryRequirementsConfig.CurrencyRequirementsConfig.Value;
    if (!currency->AllowBuyWithCoin(fee)) {
        Application::Helpers::PopupHelper::ShowNotEnoughCoinPopup(fee, false);
        SetWaitingResponseActive(false);
        return;
    }
    auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnBtnEnterClicked");
    if (blacktop != nullptr && blacktop->AllowActivateCourt(court->Id)) {
        // The marker stays until the reply.
        blacktop->RequestCommand_Blacktop_Activate(court->Id);
        return;
    }
    // Reached when the Blacktop manager is missing or refuses the court. No popup opens here; the
    // panel stays open with its marker off.
    SetWaitingResponseActive(false);
}

void BlacktopEntryController::OnBtnHideClicked() {
    Hide();
}

}  // namespace Tessaly::Swishvale::Events
