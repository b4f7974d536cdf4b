/*
 * Links a court card's view to the menu: the view's three button events are caught here and raised
 * again from this controller with the card's court added. The view's events arrive with plain
 * KEventArgs, so a listener learns from the new arguments which court was pressed.
 */
#include "events/presentation/blacktop/BlacktopMenuCourtController.h"

#include "framework/core/KExtensions.h"

namespace Tessaly::Swishvale::Events {

void BlacktopMenuCourtController::RefreshState() {
    BlacktopMenuCourtView* view = View();
    if (view != nullptr && view->Visible()) view->RefreshState();
}

void BlacktopMenuCourtController::OnAddEvents() {
    // Dropping the old subscriptions first keeps a second call from making one press raise its
    // event twice; without a view none remain.
    _subscriptions.Clear();
    BlacktopMenuCourtView* view = View();
    if (view == nullptr) return;
    _subscriptions.Add(view->OnBtnEnterClickedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) {
                           BlacktopMenuCourtBtnEnterClickedEventArgs args;
                           // The court is read at the press, not when subscribing. Without a model
                           // the event still goes out, with a default CourtData.
                           if (Model()) args.CourtData = Model()->CourtConfigData;
                           Extensions::KExtensions::Raise(OnBtnEnterClickedEvent, this, args);
                       });
    _subscriptions.Add(view->OnBtnReadyClickedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) {
                           BlacktopMenuCourtBtnReadyClickedEventArgs args;
                           if (Model()) args.CourtData = Model()->CourtConfigData;
                           Extensions::KExtensions::Raise(OnBtnReadyClickedEvent, this, args);
                       });
    _subscriptions.Add(view->OnBtnViewClickedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) {
                           BlacktopMenuCourtBtnViewClickedEventArgs args;
                           if (Model()) args.CourtData = Model()->CourtConfigData;
                           Extensions::KExtensions::Raise(OnBtnViewClickedEvent, this, args);
                       });
}

}  // namespace Tessaly::Swishvale::Events
