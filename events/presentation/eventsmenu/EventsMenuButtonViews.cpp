/*
 * Draws the buttons that lead to the events and daily passes, and turns their presses into events.
 * The timed event buttons work from the window in their model and measure time against
 * RefDateTime, while the pass buttons decide by State() and measure against DateTime::Now. Both
 * families share the helpers for the looks, the coloured countdown and the click. The clock's tick
 * rewrites the time text alone; looks and interactability wait for a show or a refresh. The Home
 * button has no countdown and starts a delayed animation when shown.
 */
#include "events/presentation/eventsmenu/EventsMenuButtonViews.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "passes/application/DailyPassManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* FINISHED = "Finished!";
// The animator's id of the Home button's light, computed once.
constexpr int HOME_MENU_BUTTON_ANIMATION =
    Platform::AnimationPlayer::IdOf(HomeMenuEventsButtonView::ANIMATION_STATE);

// One of the three looks on, the others off.
void ShowLook(const EventsMenuFeatureButtonReferences& r, Platform::SceneObject* look) {
    // Each object is compared with the wanted one by pointer, so changing the look needs no memory
    // of the one shown before.
    for (Platform::SceneObject* each : {r.GoOpenState, r.GoClosedState, r.GoLockedState})
        UI::Controls::SetShown(each, each == look);
}

// The time text of `seconds` left, in green once ended, else in yellow.
void WriteCountdown(Components::UI::BorderedTextUIComponent* text, double seconds) {
    if (text == nullptr) return;
    // Zero already counts as ended: 0.5 s left is still yellow, 0 s is green.
    text->SetTextColor(seconds <= 0.0 ? EventsMenuEventButtonView::FINISHED_COLOR
                                      : EventsMenuEventButtonView::RUNNING_COLOR);
    text->SetText(EventsCountdownText(seconds));
}

// A button's press: the click feedback, then its event with the view as sender.
template <typename TView>
void AddClick(UI::Controls::KButton* button, TView* view) {
    // A template outside the view classes, so any view passed here needs a public OnBtnClicked.
    if (button == nullptr) return;
    // The button keeps the listener, so the view is held weakly and a press after its end does
    // nothing.
    const Platform::Weak<TView> self(view);
    button->AddOnClickListener([self] {
        if (TView* v = self.Get()) v->OnBtnClicked();
    });
}

}  // namespace

std::string EventsCountdownText(double seconds) {
    return Util::KTimeUtil::FormatCountdown(seconds, FINISHED);
}

// --- the King's Cup and GOAT buttons ---

void EventsMenuEventButtonView::OnShow() {
    RefreshInteractable();
    RefreshStates();
    RefreshTimeLeft();
}

// Decided by dates, not by State: the button stays usable for ExtraDuration seconds past EndDate.
// With EndDate 600 s ago and an extra of 3600, 3000 s remain and the button is usable; with an
// extra of 600, 0 remains and it is not. Without EventConfigData the extra is 0, and without a
// window the button is off.
void EventsMenuEventButtonView::RefreshInteractable() {
    const Data::EventUserData* window = _model ? _model->ActiveEventUserData.get() : nullptr;
    bool usable = false;
    if (window != nullptr) {
        const int extra = _model->EventConfigData ? _model->EventConfigData->ExtraDuration : 0;
        usable = window->EndDate.AddSeconds(extra).SecondsSince(Data::EventConfigData::RefDateTime()) > 0.0;
    }
    if (_references.Button != nullptr) _references.Button->SetInteractable(usable);
}

void EventsMenuEventButtonView::RefreshStates() {
    const Data::EventUserData* window = _model ? _model->ActiveEventUserData.get() : nullptr;
    // The looks follow State, unlike RefreshInteractable, which goes by the dates.
    const bool open = window != nullptr && (window->State == Data::EventState::Active ||
                                            window->State == Data::EventState::ExtraDuration);
    ShowLook(_references, open ? _references.GoOpenState : _references.GoClosedState);
}

void EventsMenuEventButtonView::RefreshTimeLeft() {
    const Data::EventUserData* window = _model ? _model->ActiveEventUserData.get() : nullptr;
    // Leaving here skips WriteCountdown and with it the colour change. A window in ExtraDuration
    // goes on instead: with its EndDate 600 s past, seconds is -600 and the text is the green
    // FINISHED.
    if (window == nullptr || window->State == Data::EventState::Inactive) {
        if (_references.TxtTimeLeft != nullptr) _references.TxtTimeLeft->SetText(CLOSED);
        return;
    }
    WriteCountdown(_references.TxtTimeLeft,
                   window->EndDate.SecondsSince(Data::EventConfigData::RefDateTime()));
}

void EventsMenuEventButtonView::OnAddEvents() {
    // Drops what an earlier call registered, so a repeated show leaves one click listener and one
    // tick handler.
    OnRemoveEvents();
    AddClick(_references.Button, this);
    // Owner() gives the lookup the concrete button's name, since this base class serves both
    // twins.
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(Owner(), "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshTimeLeft(); });
}

void EventsMenuEventButtonView::OnRemoveEvents() {
    if (_references.Button != nullptr) _references.Button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void EventsMenuEventButtonView::OnBtnClicked() {
    App::Feedback::PlayButtonFeedback(Owner(), "OnBtnClicked");
    Extensions::KExtensions::Raise(OnBtnClickedEvent, this);
}

// --- the Casino Royale and World Tour buttons ---

Data::DailyPassState EventsMenuDailyPassButtonView::State() const {
    // A missing model or record becomes Inactive, so callers have one closed case to handle. It
    // also means that any other state proves both the model and the record exist, which
    // RefreshStates relies on.
    const Data::DailyPassUserData* pass = _model ? _model->DailyPassUserData.get() : nullptr;
    return pass != nullptr ? pass->State : Data::DailyPassState::Inactive;
}

void EventsMenuDailyPassButtonView::OnShow() {
    RefreshInteractable();
    RefreshStates();
    if (State() == Data::DailyPassState::Inactive) {
        // A pass without its record reads closed; a closed pass keeps its last time text.
        if (!(_model && _model->DailyPassUserData) && _references.TxtTimeLeft != nullptr)
            _references.TxtTimeLeft->SetText(CLOSED);
        return;
    }
    RefreshBadge();
    RefreshTimeLeft();
}

// RefreshBadge is called without a state check because it sorts out Locked and Inactive itself.
// The time text is left to the tick.
void EventsMenuDailyPassButtonView::OnRefresh() {
    RefreshInteractable();
    RefreshStates();
    RefreshBadge();
}

// Goes by the state alone; the pass's EndDate plays no part.
void EventsMenuDailyPassButtonView::RefreshInteractable() {
    const Data::DailyPassState state = State();
    if (_references.Button != nullptr)
        _references.Button->SetInteractable(state == Data::DailyPassState::Active ||
                                            state == Data::DailyPassState::Claimable);
}

void EventsMenuDailyPassButtonView::RefreshStates() {
    // There is no default case: a state not listed would leave the looks as they were, so a new
    // DailyPassState needs its own case here.
    switch (State()) {
        case Data::DailyPassState::Locked: {
            ShowLook(_references, _references.GoLockedState);
            // Locked can only come from an existing record, so _model and pass are not null here.
            // Config is a separate pointer and still needs its check.
            const Data::DailyPassUserData* pass = _model->DailyPassUserData.get();
            if (_references.TxtRequiredLevel != nullptr && pass->Config != nullptr)
                _references.TxtRequiredLevel->SetText(std::to_string(pass->Config->UnlockLevel));
            return;
        }
        case Data::DailyPassState::Active:
        case Data::DailyPassState::Claimable:
            return ShowLook(_references, _references.GoOpenState);
        case Data::DailyPassState::Inactive:
            return ShowLook(_references, _references.GoClosedState);
    }
}

void EventsMenuDailyPassButtonView::RefreshBadge() {
    const Data::DailyPassState state = State();
    // Locked leaves the badge untouched, while Inactive hides it without asking the manager.
    if (state == Data::DailyPassState::Locked) return;
    if (state == Data::DailyPassState::Inactive)
        return UI::Controls::SetShown(_references.GoNotificationContainer, false);
    const auto* passes = App::Need<App::AppManagerSlot::DailyPass>(Owner(), "RefreshBadge");
    // A missing manager counts as nothing to claim. A count of 3 writes "3" and shows the badge; 0
    // writes "0" but hides the container, so the zero is not seen.
    const int count = passes != nullptr ? passes->GetDailyPassClaimableRewardCount(PassType()) : 0;
    if (_references.TxtNotificationAmount != nullptr)
        _references.TxtNotificationAmount->SetText(std::to_string(count));
    UI::Controls::SetShown(_references.GoNotificationContainer, count > 0);
}

void EventsMenuDailyPassButtonView::RefreshTimeLeft() {
    const Data::DailyPassUserData* pass = _model ? _model->DailyPassUserData.get() : nullptr;
    // Without a record the text stays as it is; OnShow has already written CLOSED for that case.
    if (pass == nullptr) return;
    WriteCountdown(_references.TxtTimeLeft, pass->EndDate.SecondsSince(Platform::DateTime::Now()));
}

void EventsMenuDailyPassButtonView::OnAddEvents() {
    OnRemoveEvents();
    AddClick(_references.Button, this);
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(Owner(), "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               // The state is read at each tick, not once at registration, so a
                               // pass that has turned Inactive in the model stops counting down
                               // without a new subscription.
                               if (State() != Data::DailyPassState::Inactive) RefreshTimeLeft();
                           });
}

void EventsMenuDailyPassButtonView::OnRemoveEvents() {
    if (_references.Button != nullptr) _references.Button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void EventsMenuDailyPassButtonView::OnBtnClicked() {
    App::Feedback::PlayButtonFeedback(Owner(), "OnBtnClicked");
    Extensions::KExtensions::Raise(OnBtnClickedEvent, this);
}

// --- the Home screen's events button ---

void HomeMenuEventsButtonView::InitAnimation() {
    StartRoutine(PlayButtonAnimation());
}

// Runs as a coroutine, so the show goes on while it waits. A draw of 3.2 plays the animation 3.2 s
// after the start, and the routine then ends; there is no loop.
Platform::Routine HomeMenuEventsButtonView::PlayButtonAnimation() {
    co_await Platform::WaitForSeconds(
        Platform::Random::Shared().Range(ANIMATION_WAIT_MIN, ANIMATION_WAIT_MAX));
    // The animator is read after the wait, so the one set at that moment is played, and none at
    // all is accepted.
    if (_eventsBtnAnimator != nullptr) _eventsBtnAnimator->Play(HOME_MENU_BUTTON_ANIMATION);
}

void HomeMenuEventsButtonView::OnAddEvents() {
    // Also needed before the null check: a listener from an earlier show must not be doubled.
    OnRemoveEvents();
    if (_btnEvents == nullptr) return;
    const Platform::Weak<HomeMenuEventsButtonView> self(this);
    _btnEvents->AddOnClickListener([self] {
        if (HomeMenuEventsButtonView* view = self.Get()) view->OnBtnEventsClicked();
    });
}

// The click listener is the one thing this view registers, so there is no subscription list to
// clear.
void HomeMenuEventsButtonView::OnRemoveEvents() {
    if (_btnEvents != nullptr) _btnEvents->RemoveOnClickListener();
}

void HomeMenuEventsButtonView::OnBtnEventsClicked() {
    App::Feedback::PlayButtonFeedback("HomeMenuEventsButtonView", "OnBtnEventsClicked");
    Extensions::KExtensions::Raise(OnBtnEventsClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Events
