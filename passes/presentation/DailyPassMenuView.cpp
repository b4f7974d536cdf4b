/*
 * Shows the time left in a pass's cycle and the waiting indicator, and passes button presses on as
 * events. The view changes no screen itself: DailyPassMenuController listens to the events and
 * decides where to go. The scene references have to be set before the events are added, or the
 * buttons get no listeners.
 */
#include "passes/presentation/DailyPassMenuView.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Passes {
namespace {
constexpr const char* OWNER = "DailyPassMenuView";
}

std::string DailyPassMenuView::TimeLeftText(double seconds) {
    return Util::KTimeUtil::FormatCountdown(seconds, FINISHED);
}

void DailyPassMenuView::OnShow() {
    // Clears an indicator left on by a claim that was still open when the menu was last hidden.
    SetWaiting(false);
    WriteTimeLeft();
}

void DailyPassMenuView::SetWaiting(bool waiting) {
    if (_references.WaitingIndicator != nullptr) _references.WaitingIndicator->SetActive(waiting);
}

void DailyPassMenuView::WriteTimeLeft() {
    if (!_model || _references.TxtTimeLeft == nullptr) return;
    // An end date 90 seconds ahead gives 90. The controller can keep the menu open for the extra
    // claim time, so zero and negative values reach this call too.
    _references.TxtTimeLeft->SetText(
        TimeLeftText(_model->DailyPassUserData.EndDate.SecondsSince(Platform::DateTime::Now())));
}

void DailyPassMenuView::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // The listeners are stored in the buttons, so they hold the view weakly and do nothing once it
    // is gone.
    const Platform::Weak<DailyPassMenuView> self(this);
    if (UI::Controls::KButton* button = _references.BtnPlay)
        button->AddOnClickListener([self] {
            if (DailyPassMenuView* view = self.Get()) view->OnBtnPlayClicked();
        });
    if (UI::Controls::KButton* button = _references.BtnHide)
        button->AddOnClickListener([self] {
            if (DailyPassMenuView* view = self.Get()) view->OnBtnHideClicked();
        });
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { WriteTimeLeft(); });
}

// Also called at the start of OnAddEvents, so it has to work when nothing has been added yet.
void DailyPassMenuView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnPlay) button->RemoveOnClickListener();
    if (UI::Controls::KButton* button = _references.BtnHide) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void DailyPassMenuView::OnBtnPlayClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPlayClicked");
    Extensions::KExtensions::Raise(OnPlayClickedEvent, this);
}

void DailyPassMenuView::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Extensions::KExtensions::Raise(OnHideClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Passes
