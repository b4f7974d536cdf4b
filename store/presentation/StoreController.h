#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "store/presentation/StoreModel.h"
#include "store/presentation/StoreView.h"

namespace Tessaly::Swishvale::Store {

// The store menu's controller. Two live at once at most: the lobby root's, over the view in
// the lobby's store backdrop, and the match end's, over the view of the match-end screen.
// While shown it passes the view's hide click on and has the view re-decide its season pass
// screen on the season pass manager's state, reset-request and reset events.
class StoreController : public Tessaly::Mvc::KController<StoreModel, StoreView> {
public:
    // Raised (sender the controller, empty arguments) when the view's hide button was clicked.
    Core::KEventHandler<> OnBtnHideClickedEvent;

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnViewBtnHideClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnSeasonPassChanged(Core::KEventSender sender, const Core::KEventArgs& e);

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Store
