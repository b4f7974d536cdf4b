/*
 * Ties the store view to the rest of the app while its menu is on screen. The view's hide click is
 * raised again as the controller's own event, and three season pass events lead to one handler
 * that asks the view to decide anew. The subscriptions live in one set, filled in OnAddEvents and
 * emptied in OnRemoveEvents.
 */
#include "store/presentation/StoreController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "passes/application/SeasonPassManager.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Store {
namespace {

constexpr const char* OWNER = "StoreController";

}  // namespace

TESSALY_SCREEN_MENU(StoreController, LobbyStoreBackdrop, 0);

void StoreController::OnAddEvents() {
    // Starting from an empty set keeps a repeated call from passing one click on twice.
    _subscriptions.Clear();
    if (StoreView* view = View())
        _subscriptions.Add(view->OnBtnHideClickedEvent, this, &StoreController::OnViewBtnHideClicked);
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(season->OnSeasonPassStateUpdatedEvent, this,
                           &StoreController::OnSeasonPassChanged);
        _subscriptions.Add(season->OnSeasonPassResetRequestedEvent, this,
                           &StoreController::OnSeasonPassChanged);
        _subscriptions.Add(season->OnSeasonPassDataResetEvent, this, &StoreController::OnSeasonPassChanged);
    }
}

void StoreController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void StoreController::OnViewBtnHideClicked(Core::KEventSender, const Core::KEventArgs&) {
    Tessaly::Extensions::KExtensions::Raise(OnBtnHideClickedEvent, this, Core::KEventArgs::Empty());
}

void StoreController::OnSeasonPassChanged(Core::KEventSender, const Core::KEventArgs&) {
    // The arguments are not needed: the view reads the season pass manager's current state itself.
    if (StoreView* view = View()) view->RefreshSeasonPassScreen();
}

}  // namespace Tessaly::Swishvale::Store
