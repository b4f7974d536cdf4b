/*
 * Draws the court info panel and keeps its countdowns current. OnShow resets the waiting markers,
 * then Init picks the active or completed layout and fills the picture and texts, and an event
 * asks for the entry animation. After that the duration manager's tick refreshes the times, raises
 * the close event when the period is over and rechecks the layout when the tournament is. Button
 * presses go through handlers that give feedback and raise an event for the controller.
 */
#include "events/presentation/blacktop/BlacktopCourtInfoView.h"

#include <cmath>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "events/application/BlacktopManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "BlacktopCourtInfoView";

using Provider = Infrastructure::Services::SpriteResourceProvider;
using Tessaly::Extensions::KExtensions;

// To the nearest whole number, halves to the even one, whatever rounding mode is set.
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest > 0.5) return floor + 1.0;
    if (rest < 0.5) return floor;
    // Only an exact half gets here, and the even neighbour is chosen: 2.5 has floor 2, which is
    // even, and gives 2, while 3.5 has floor 3 and gives 4.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

std::string BlacktopCourtInfoView::TimeLeftText(const Platform::DateTime& end,
                                                const Platform::DateTime& now) {
    // The comparison is strict, so at the exact end time the text is still a formatted zero. With
    // 0.4 seconds left it is zero as well, and 59.5 seconds rounds to 60 and reads as one minute.
    if (end < now) return FINISHED;
    return Util::KTimeUtil::Format(RoundHalfToEven(end.SecondsSince(now)), Util::KTimeFormatStyle::HH_MM_SS);
}

void BlacktopCourtInfoView::RefreshTime(Components::UI::BorderedTextUIComponent* text,
                                        const Platform::DateTime& end) {
    if (text != nullptr) text->SetText(TimeLeftText(end, Platform::DateTime::UtcNow()));
}

// A previous showing may have closed while a reply was pending, so all three markers are turned
// off before anything is drawn.
void BlacktopCourtInfoView::OnShow() {
    UI::Controls::SetShown(_references.GoPlayWaitingResponse, false);
    UI::Controls::SetShown(_references.GoLastDayResultsWaitingResponse, false);
    UI::Controls::SetShown(_references.GoLeaderboardWaitingResponse, false);
    Init();
    KExtensions::Raise(OnRequestBlacktopEntryAnimationEvent, this);
}

void BlacktopCourtInfoView::Init() {
    // The state must be settled first, because InitTexts reads it to decide whether the
    // tournament's time is filled in.
    RefreshStates();
    InitImages();
    InitTexts();
}

void BlacktopCourtInfoView::RefreshStates() {
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    const auto* blacktop = App::AppManagerContainer::Find<App::AppManagerSlot::Blacktop>();
    // Completed needs a court, a manager and the manager's confirmation; if one of them is
    // missing, the panel falls back to the active layout. Both layout objects are set on every
    // call, so a change of state also switches the old one off.
    _state = court != nullptr && blacktop != nullptr && blacktop->IsTournamentCompleted(court->Id)
                 ? BlacktopCourtState::Completed
                 : BlacktopCourtState::Active;
    UI::Controls::SetShown(_references.GoActiveState, _state == BlacktopCourtState::Active);
    UI::Controls::SetShown(_references.GoCompletedState, _state == BlacktopCourtState::Completed);
}

void BlacktopCourtInfoView::InitImages() {
    const Data::BlacktopCourtConfigData* court = _model ? _model->CourtConfigData : nullptr;
    // The picture is looked up by the environment's name with its white space removed, so without
    // an environment there is no key and the image is left as it is.
    if (court == nullptr || !court->CourtEnvironmentConfigData) return;
    Provider::SetPicture(_references.ImgCourt, Provider::GetBlacktopCourt_Large(Provider::RemoveWhiteSpaces(
                                                   court->CourtEnvironmentConfigData->Name)));
}

void BlacktopCourtInfoView::InitTexts() {
    if (!_model) return;
    if (const Data::BlacktopCourtConfigData* court = _model->CourtConfigData;
        court != nullptr && _references.TxtCourtName != nullptr)
        _references.TxtCourtName->SetText(KExtensions::ToUpperInvariant(
            court->CourtEnvironmentConfigData ? court->CourtEnvironmentConfigData->Name : court->Id));
    if (_model->UserData) RefreshTime(_references.TxtBlacktopTimeLeft, _model->UserData->EndDate);
    if (_state == BlacktopCourtState::Active && _model->CourtUserData)
        RefreshTime(_references.TxtEntryTimeLeft, _model->CourtUserData->EndDate);
}

// Works from the outer limit inwards: the period's end is checked first, and only while the period
// lasts does the tournament's countdown matter. Without the player's data there is no end date and
// the tick does nothing.
void BlacktopCourtInfoView::OnDurationManagerTimerTicked() {
    if (!_model || !_model->UserData) return;
    RefreshTime(_references.TxtBlacktopTimeLeft, _model->UserData->EndDate);
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    if (_model->UserData->EndDate < now) {
        // The close event is raised directly and not through OnBtnHideClicked, so no button
        // feedback plays for a press that never happened. The return keeps the tick from
        // refreshing a panel that was just asked to close.
        KExtensions::Raise(OnBtnHideClickedEvent, this);
        return;
    }
    if (_state == BlacktopCourtState::Completed || !_model->CourtUserData) return;
    RefreshTime(_references.TxtEntryTimeLeft, _model->CourtUserData->EndDate);
    // The end date alone does not complete the court. The state stays Active until the manager
    // confirms it, so this repeats on each tick; once Completed, the check above returns early.
    if (_model->CourtUserData->EndDate < now) RefreshStates();
}

void BlacktopCourtInfoView::PlayEntryAnimation() {
    if (_references.Animator != nullptr) _references.Animator->Play(ENTRY_ANIMATION);
}

void BlacktopCourtInfoView::OnBtnPlayClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPlayClicked");
    // The marker is shown before the event is raised, because the controller may clear it while
    // handling the event; in the opposite order it would stay on after a refused request.
    UI::Controls::SetShown(_references.GoPlayWaitingResponse, true);
    KExtensions::Raise(OnBtnPlayClickedEvent, this);
}

void BlacktopCourtInfoView::OnBtnLastDayResultsClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnLastDayResultsClicked");
    KExtensions::Raise(OnBtnLastDayResultsClickedEvent, this);
}

void BlacktopCourtInfoView::OnBtnRewardsTableClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnRewardsTableClicked");
    KExtensions::Raise(OnBtnRewardsTableClickedEvent, this);
}

void BlacktopCourtInfoView::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    KExtensions::Raise(OnBtnHideClickedEvent, this);
}

void BlacktopCourtInfoView::OnAddEvents() {
    // Removing first makes a repeated call harmless: listeners and the clock subscription are
    // replaced, not doubled.
    OnRemoveEvents();
    const Platform::Weak<BlacktopCourtInfoView> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (BlacktopCourtInfoView::*handler)()) {
        if (button == nullptr) return;
        // The listener copies the weak handle and the member pointer, so it does not depend on
        // this function's locals, and a click after the view is gone finds null and is dropped.
        button->AddOnClickListener([self, handler] {
            if (BlacktopCourtInfoView* view = self.Get()) (view->*handler)();
        });
    };
    listen(_references.BtnPlay, &BlacktopCourtInfoView::OnBtnPlayClicked);
    listen(_references.BtnLastDayResults, &BlacktopCourtInfoView::OnBtnLastDayResultsClicked);
    listen(_references.BtnRewardsTable, &BlacktopCourtInfoView::OnBtnRewardsTableClicked);
    listen(_references.BtnHide, &BlacktopCourtInfoView::OnBtnHideClicked);
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(
            clock->OnDurationManagerTimerTickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnDurationManagerTimerTicked(); });
}

void BlacktopCourtInfoView::OnRemoveEvents() {
    // Buttons missing from the scene are skipped here just as in OnAddEvents, and Clear then ends
    // the clock's tick.
    for (UI::Controls::KButton* button : {_references.BtnPlay, _references.BtnLastDayResults,
                                          _references.BtnRewardsTable, _references.BtnHide})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Events
