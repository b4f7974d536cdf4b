/*
 * Presents a box that can be unlocked and, after a wait, points a hand at its button. OnShow fills
 * in the time and pictures, connects the button and starts a timer named after the box; each tick
 * decides from the elapsed time whether the hand is visible, and the stop hides it. OnHide takes
 * away the listener, the subscriptions and the timer, so the wait starts anew on the next show. A
 * click moves the tutorial on if it waits for this button, then opens the info popup.
 */
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Idle.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/TutorialHelper.h"
#include "boxes/application/ITutorialBoxPart.h"
#include "boxes/presentation/area/BoxAreaSlotSupport.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/infrastructure/TimerService.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Application::Managers::ITutorialBoxPart;

constexpr const char* OWNER = "BoxAreaSlotViewStateFull_Idle";

// Returns null when the container or the service is absent, so OnHide can still finish its own
// cleanup without them.
Infrastructure::Services::TimerService* Timers() {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    return services != nullptr ? services->Get<App::ServiceSlot::Timer>() : nullptr;
}

}  // namespace

void BoxAreaSlotViewStateFull_Idle::SetSceneReferences(const SceneReferences& r) {
    _txtDuration = r.TxtDuration;
    SetBoxImages(r.ImgBoxTop, r.ImgBoxBottom);
    _btnUnlock = r.BtnUnlock;
    _goHandAnim = r.GoHandAnim;
}

void BoxAreaSlotViewStateFull_Idle::OnShow() {
    // The time comes from the slot's own copy of the box and is written once, since it does not
    // count down in this state; without a box it is the text for zero seconds.
    if (auto* text = _txtDuration.Get())
        text->SetText(BoxAreaSlotSupport::FormatDuration(_boxData ? _boxData->Duration : 0.0));
    ShowBoxPictures();
    // Done before the timer is set up, so the hand stays hidden even when StartHandTimer returns
    // early.
    SetHandShown(false);
    BoxAreaSlotSupport::NameButtonForTutorial(_btnUnlock.Get(), BUTTON_NAME, TUTORIAL_BUTTON_NAME, OWNER);
    StartHandTimer();
    if (auto* button = _btnUnlock.Get()) button->AddOnClickListener([this] { OnBtnUnlockClicked(); });
}

void BoxAreaSlotViewStateFull_Idle::StartHandTimer() {
    if (!_boxData) return;
    Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnShow");
    if (timers == nullptr) return;
    // The box's id in the name keeps the timers of two idle slots apart.
    _timer = timers->CreateTimer(TIMER_NAME_PREFIX + _boxData->ItemInstanceId);
    // Both handlers are attached before StartTimer, so neither a first tick nor a stop can be
    // missed.
    _subscriptions.Add(_timer->OnTick, this, &BoxAreaSlotViewStateFull_Idle::OnTimerTick);
    _subscriptions.Add(_timer->OnStop, this, &BoxAreaSlotViewStateFull_Idle::OnTimerStop);
    // Ticks at an interval of 1 over a total of 5 + 10 = 15 seconds.
    _timer->StartTimer(static_cast<float>(TIMER_INTERVAL),
                       IDLE_STATE_HAND_ANIM_SHOW_TIME + IDLE_STATE_HAND_ANIM_DURATION, false);
}

void BoxAreaSlotViewStateFull_Idle::OnHide() {
    if (auto* button = _btnUnlock.Get()) button->RemoveOnClickListener();
    // The subscriptions are only made once a timer exists, so without one there is nothing more to
    // undo.
    if (!_timer) return;
    // Cleared before the timer is, so a stop raised by clearing it would not reach OnTimerStop of
    // a view being hidden.
    _subscriptions.Clear();
    if (Infrastructure::Services::TimerService* timers = Timers()) timers->ClearTimer(_timer->Id(), false);
    _timer.reset();
}

void BoxAreaSlotViewStateFull_Idle::OnTimerTick(Services::Timer::KTimer& timer, float) {
    // The threshold is 10 seconds: at 9 elapsed the hand is hidden, at 10 it appears, and it stays
    // through the remaining 5 until the timer stops.
    SetHandShown(timer.TotalElapsedTime() >= IDLE_STATE_HAND_ANIM_DURATION);
}

void BoxAreaSlotViewStateFull_Idle::OnTimerStop(Services::Timer::KTimer&, float) {
    SetHandShown(false);
}

void BoxAreaSlotViewStateFull_Idle::SetHandShown(bool shown) {
    if (Platform::SceneObject* hand = _goHandAnim.Get()) hand->SetActive(shown);
}

void BoxAreaSlotViewStateFull_Idle::OnBtnUnlockClicked() {
    constexpr const char* STEP = "OnBtnUnlockClicked";
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    if (Application::Helpers::TutorialHelper::IsBoxStepInProgress(BOX_STEP_SLOT_TO_UNLOCK, OWNER)) {
        if (auto* tutorial = App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, STEP))
            tutorial->CompleteBoxPartTutorialStep();
        Infrastructure::Services::Analytics::AnalyticService::SendTutorialStep(
            OWNER, STEP, Infrastructure::Services::Analytics::FirebaseAnalyticHelper::Tutorial_Step_14, "");
    }
    if (_boxData) BoxAreaSlotSupport::OpenBoxInfoPopup(OWNER, STEP, *_boxData);
}

}  // namespace Tessaly::Swishvale::Lobby
