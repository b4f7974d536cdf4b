/*
 * Turns a click on the back button into the view's OnBtnHideClickedEvent; adding the listener
 * first removes the earlier one, so repeated calls do not stack listeners, and the weak handle
 * makes a click do nothing once the view is gone.
 */
#include "events/presentation/eventsmenu/EventsMenuView.h"

#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Events {

void EventsMenuView::OnAddEvents() {
    OnRemoveEvents();
    if (_references.BtnHide == nullptr) return;
    const Platform::Weak<EventsMenuView> self(this);
    _references.BtnHide->AddOnClickListener([self] {
        if (EventsMenuView* view = self.Get()) view->OnBtnHideClicked();
    });
}

void EventsMenuView::OnRemoveEvents() {
    if (_references.BtnHide != nullptr) _references.BtnHide->RemoveOnClickListener();
}

void EventsMenuView::OnBtnHideClicked() {
    Extensions::KExtensions::Raise(OnBtnHideClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Events
