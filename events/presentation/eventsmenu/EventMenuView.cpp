/*
 * Keeps a timed event's menu in step with the window held by its model: the play button's
 * visibility and the time text are both worked out again from ActiveEventUserData, and a missing
 * model or window counts as no event. Show and refresh redraw both, while the clock's tick
 * rewrites the text and leaves the button alone. Presses travel from the scene buttons to the
 * click handlers, which raise events for outside listeners.
 */
#include "events/presentation/eventsmenu/EventMenuView.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Events {
namespace {
constexpr const char* OWNER = "EventMenuView";
}

// State is tested before the date, so a window in ExtraDuration reads FINISHED whatever its
// EndDate. An Active window ending 90 s after RefDateTime gives left = 90.
std::string EventMenuView::TimeLeftText(const Data::EventUserData* window) {
    if (window == nullptr || window->State != Data::EventState::Active) return FINISHED;
    const double left = window->EndDate.SecondsSince(Data::EventConfigData::RefDateTime());
    return Util::KTimeUtil::FormatCountdown(left, FINISHED);
}

void EventMenuView::OnShow() {
    RefreshPlayButton();
    RefreshTimeLeft();
}

void EventMenuView::OnRefresh() {
    RefreshPlayButton();
    RefreshTimeLeft();
}

void EventMenuView::RefreshPlayButton() {
    const Data::EventUserData* window = _model ? _model->ActiveEventUserData.get() : nullptr;
    // The whole object is switched on or off, so without an Active window the button disappears
    // instead of turning grey.
    if (_references.BtnPlay != nullptr)
        _references.BtnPlay->Object().SetActive(window != nullptr &&
                                                window->State == Data::EventState::Active);
}

void EventMenuView::RefreshTimeLeft() {
    if (_references.TxtTimeLeft == nullptr) return;
    _references.TxtTimeLeft->SetText(TimeLeftText(_model ? _model->ActiveEventUserData.get() : nullptr));
}

void EventMenuView::SetEntityPanelWaitingResponseActive(bool active) {
    if (_references.GoEntityPanelWaitingResponse != nullptr)
        _references.GoEntityPanelWaitingResponse->SetActive(active);
}

void EventMenuView::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // The listeners are kept by the buttons, so they hold the view weakly: a press arriving once
    // the view is gone finds Get() null and does nothing.
    const Platform::Weak<EventMenuView> self(this);
    if (UI::Controls::KButton* button = _references.BtnPlay)
        button->AddOnClickListener([self] {
            if (EventMenuView* view = self.Get()) view->OnBtnPlayClicked();
        });
    if (UI::Controls::KButton* button = _references.BtnHide)
        button->AddOnClickListener([self] {
            if (EventMenuView* view = self.Get()) view->OnBtnHideClicked();
        });
    // This handler captures this directly and relies on _subscriptions.Clear() to end it. Without
    // the clock the text changes on show and refresh alone.
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshTimeLeft(); });
}

// Also runs at the start of OnAddEvents, so it has to cope with nothing being registered yet.
// Whatever is added there must be undone here.
void EventMenuView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnPlay) button->RemoveOnClickListener();
    if (UI::Controls::KButton* button = _references.BtnHide) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void EventMenuView::OnBtnPlayClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPlayClicked");
    Extensions::KExtensions::Raise(OnBtnPlayClickedEvent, this);
}

void EventMenuView::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Extensions::KExtensions::Raise(OnBtnHideClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Events
