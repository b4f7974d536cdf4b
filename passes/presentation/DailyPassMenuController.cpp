/*
 * Drives a daily pass menu: it owns the tier list's controller, copies the pass data to it on
 * show, and turns button, clock and claim events into lobby moves or view updates. OnInit has to
 * run before OnShow, because the list controller is made there and OnShow does nothing without it.
 * The handlers added in OnAddEvents stay until the subscriptions are cleared. The two concrete
 * menus at the end differ just in the controller and model types they pick.
 */
#include "passes/presentation/DailyPassMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "passes/application/DailyPassManager.h"
#include "passes/presentation/DailyPassTierListController.h"
#include "passes/presentation/DailyPassTierListView.h"
#include "platform/time/DateTime.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "DailyPassMenuController";

// TController and TModel choose the twin; the result is held through the base types, so the menu
// needs no knowledge of which one it has. A null view is passed on to Init as it is.
template <typename TController, typename TModel>
std::unique_ptr<DailyPassTierListController> MakeTierList(DailyPassTierListView* view) {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    std::shared_ptr<DailyPassTierListModel> model = factory.CreateModel<TModel>();
    auto controller = std::make_unique<TController>();
    controller->Init(std::move(model), view);
    return controller;
}

}  // namespace

DailyPassMenuController::DailyPassMenuController() = default;
// Defined here because the header merely forward-declares DailyPassTierListController, and the
// unique_ptr needs the full type to delete it.
DailyPassMenuController::~DailyPassMenuController() = default;

void DailyPassMenuController::OnInit() {
    DailyPassMenuView* view = View();
    // CreateTierListController is pure virtual in this class, so it can't be called from the
    // constructor; by OnInit the derived part exists.
    _tierListController = CreateTierListController(view != nullptr ? view->TierListView() : nullptr);
}

void DailyPassMenuController::OnDeInit() {
    if (_tierListController) _tierListController->DeInit();
}

void DailyPassMenuController::OnShow() {
    if (!_tierListController || !_model) return;
    // Set before Show, so the list doesn't open on the data of the previous show.
    if (const auto& list = _tierListController->Model()) list->DailyPassUserData = _model->DailyPassUserData;
    _tierListController->Show();
}

void DailyPassMenuController::OnHide() {
    if (_tierListController) _tierListController->Hide();
}

// The lambdas hold a plain this, so they rely on OnRemoveEvents clearing _subscriptions. A missing
// view or manager costs its own handlers and leaves the others working.
void DailyPassMenuController::OnAddEvents() {
    if (DailyPassMenuView* view = View()) {
        _subscriptions.Add(view->OnPlayClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnPlayClicked(); });
        _subscriptions.Add(view->OnHideClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { GoBack(); });
    }
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { CheckEnd(); });
    if (auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(passes->OnDailyPassOverlayRequestedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               if (DailyPassMenuView* view = View()) view->SetWaiting(true);
                           });
        _subscriptions.Add(passes->OnTierRewardClaimSucceededEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               // The rows are read again before the indicator goes, so the claimed
                               // state is in place when it lifts.
                               if (_tierListController) _tierListController->RefreshRows();
                               if (DailyPassMenuView* view = View()) view->SetWaiting(false);
                           });
        _subscriptions.Add(passes->OnTierRewardClaimFailedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               if (DailyPassMenuView* view = View()) view->SetWaiting(false);
                           });
    }
}

void DailyPassMenuController::CheckEnd() {
    if (!_model) return;
    const auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "CheckEnd");
    const int extra = passes != nullptr ? passes->DailyPassExtraClaimTime() : 0;
    // With an end at 12:00:00 and 3600 extra seconds, a tick at 12:59:59 stays and one at 13:00:00
    // goes back, as the comparison includes equality. Without the pass manager the extra is 0 and
    // the menu closes at the end date.
    if (_model->DailyPassUserData.EndDate.AddSeconds(extra) <= Platform::DateTime::Now()) GoBack();
}

void DailyPassMenuController::GoBack() {
    Application::Managers::LobbyManager* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "GoBack");
    if (lobby == nullptr) return;
    // A missing model counts as not opened from the events screen.
    if (_model && _model->IsOpenedFromEventsMenu)
        lobby->ChangeEventsMenu(Lobby::EventsMenu::Main);
    else
        lobby->ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
}

void DailyPassMenuController::OnPlayClicked() {
    Application::Managers::LobbyManager* lobby =
        App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "OnPlayClicked");
    if (lobby == nullptr) return;
    // Unlike GoBack, this takes no notice of IsOpenedFromEventsMenu.
    lobby->ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
    lobby->ChangePlayAreaMenu(Lobby::PlayAreaMenu::NormalMode);
}

std::unique_ptr<DailyPassTierListController> WorldTourMenuController::CreateTierListController(
    DailyPassTierListView* view) {
    return MakeTierList<WorldTourTierController, WorldTourTierModel>(view);
}

std::unique_ptr<DailyPassTierListController> CasinoRoyaleMenuController::CreateTierListController(
    DailyPassTierListView* view) {
    return MakeTierList<CasinoRoyaleTierController, CasinoRoyaleTierModel>(view);
}

}  // namespace Tessaly::Swishvale::Passes
