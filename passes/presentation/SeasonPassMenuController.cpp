/*
 * Connects the season pass menu's view to the season pass manager and owns the tier list
 * controller. Init creates the tier list; show, hide and de-init are passed on to it. While events
 * are connected, the view's button clicks are raised again as this controller's own events, and
 * the manager's events become view refreshes or changes to the waiting overlay.
 */
#include "passes/presentation/SeasonPassMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/SeasonPassTierController.h"
#include "passes/presentation/SeasonPassTierModel.h"
#include "passes/presentation/SeasonPassTierView.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "SeasonPassMenuController";

}  // namespace

// Defined here, where the tier controller is a complete type, because the unique_ptr member needs
// that to destroy it.
SeasonPassMenuController::SeasonPassMenuController() = default;
SeasonPassMenuController::~SeasonPassMenuController() = default;

void SeasonPassMenuController::OnInit() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<SeasonPassTierModel>();
    // The record is set before the controller is created, so the tier list has it from the start.
    // Without a manager it stays as the model was created.
    if (const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnInit"))
        model->SeasonPassUserData = season->SeasonPassUserData();
    SeasonPassMenuView* view = View();
    _seasonPassTierController = factory.CreateController<SeasonPassTierController>(
        model, view != nullptr ? view->TierView() : nullptr);
}

void SeasonPassMenuController::OnDeInit() {
    if (_seasonPassTierController) _seasonPassTierController->DeInit();
    _seasonPassTierController.reset();
}

void SeasonPassMenuController::ResetSeasonPass() {
    if (!_seasonPassTierController) return;
    // The record must be swapped before the reset below, so that the rebuild works on the new one.
    // Unlike OnInit, this takes it from the menu's own model, so the host has to update that
    // first; without a model the tier list gets null.
    if (const auto& model = _seasonPassTierController->Model())
        model->SeasonPassUserData = _model ? _model->SeasonPassUserData : nullptr;
    _seasonPassTierController->ResetSeasonPass();
}

void SeasonPassMenuController::OnShow() {
    if (_seasonPassTierController) _seasonPassTierController->Show();
}

void SeasonPassMenuController::OnHide() {
    if (_seasonPassTierController) _seasonPassTierController->Hide();
}

void SeasonPassMenuController::OnAddEvents() {
    if (SeasonPassMenuView* view = View()) {
        // Activate keeps the original sender and arguments, while hide is raised with this
        // controller as the sender.
        _subscriptions.Add(view->OnBtnActivateClickedEvent, this,
                           [this](Core::KEventSender sender, const Core::KEventArgs& e) {
                               OnBtnActivateClickedEvent.Raise(sender, e);
                           });
        _subscriptions.Add(view->OnBtnHideClickedEvent, this, [this](Core::KEventSender, const auto&) {
            Tessaly::Extensions::KExtensions::Raise(OnBtnHideClickedEvent, this);
        });
    }
    auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents");
    // The view's buttons are already connected here, so they work without a manager.
    if (season == nullptr) return;
    _subscriptions.Add(season->OnSeasonPassMenuOverlayRequestedEvent, this,
                       [this](Core::KEventSender, const auto&) {
                           if (SeasonPassMenuView* view = View()) view->SetWaitingResponseActive(true);
                       });
    // A season reset reaches the host as an ordinary hide request, so one handler covers both.
    _subscriptions.Add(season->OnSeasonPassResetRequestedEvent, this,
                       [this](Core::KEventSender, const auto&) {
                           Tessaly::Extensions::KExtensions::Raise(OnBtnHideClickedEvent, this);
                       });
    // A data update leaves the overlay alone: a claim or skip may still be waiting for its answer.
    _subscriptions.Add(season->OnSeasonPassDataUpdatedEvent, this, [this](Core::KEventSender, const auto&) {
        if (SeasonPassMenuView* view = View()) view->Refresh();
    });
    _subscriptions.Add(season->OnSeasonPassTierRewardClaimSucceededEvent, this,
                       [this](Core::KEventSender, const auto&) { RefreshThenHideOverlay(); });
    // A failure lifts the overlay without refreshing the view.
    _subscriptions.Add(season->OnSeasonPassTierRewardClaimFailedEvent, this,
                       [this](Core::KEventSender, const auto&) { HideOverlay(); });
    _subscriptions.Add(season->OnSeasonPassTierSkipSucceededEvent, this,
                       [this](Core::KEventSender, const auto&) { RefreshThenHideOverlay(); });
    _subscriptions.Add(season->OnSeasonPassTierSkipFailedEvent, this,
                       [this](Core::KEventSender, const auto&) { HideOverlay(); });
}

void SeasonPassMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// The view is refreshed while still covered, so the overlay lifts on the new state.
void SeasonPassMenuController::RefreshThenHideOverlay() {
    if (SeasonPassMenuView* view = View()) view->Refresh();
    HideOverlay();
}

void SeasonPassMenuController::HideOverlay() {
    if (SeasonPassMenuView* view = View()) view->SetWaitingResponseActive(false);
}

}  // namespace Tessaly::Swishvale::Passes
