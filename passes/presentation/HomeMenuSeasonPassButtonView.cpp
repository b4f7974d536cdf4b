/*
 * Fills the button from two sources: the current tier comes from the season pass manager, while
 * the season's id, end date and state come from the model's record. Every show and refresh runs
 * the whole set-up; between those, a clock tick rewrites only the time left. The unlock runs as a
 * chain: the set-up schedules it, the delayed call marks the menu state as played and starts the
 * clip, and the clip's finished event sets the states again, now as unlocked.
 */
#include "passes/presentation/HomeMenuSeasonPassButtonView.h"

#include <fmt/format.h>

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "common/SeasonPassUserData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/core/KMono.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/SeasonPassCountdown.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/KButton.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "HomeMenuSeasonPassButtonView";
// The animator's ids of the light sweep and the unlock, computed once.
constexpr int HOME_MENU_BUTTON_ANIMATION =
    Platform::AnimationPlayer::IdOf(HomeMenuSeasonPassButtonView::ANIMATION_STATE);
constexpr int UNLOCK_ANIMATION =
    Platform::AnimationPlayer::IdOf(HomeMenuSeasonPassButtonView::UNLOCK_ANIMATION_STATE);

using Application::Managers::SeasonPassManager;

// Scene references start as null, so these helpers turn an unset part into a no-op and the set-up
// code can name parts without checking each one.
void SetShown(Platform::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
void SetShown(UI::Controls::KButton* button, bool shown) {
    if (button != nullptr) button->Object().SetActive(shown);
}
void SetText(Platform::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// The manager as the button reads it: quietly none, since the button shows its waiting look
// without it.
const SeasonPassManager* Season() {
    return App::AppManagerContainer::Find<App::AppManagerSlot::SeasonPass>();
}

// Whether the button's unlock animation has played; without the flags it counts as played, so
// the button is never held locked by a flag that cannot be set.
bool DidUnlockAnimationPlay() {
    const auto* menuState = App::AppManagerContainer::Find<App::AppManagerSlot::MenuState>();
    return menuState == nullptr || menuState->DidUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton);
}

}  // namespace

bool HomeMenuSeasonPassButtonView::IsLocked() const {
    const SeasonPassManager* season = Season();
    // A missing manager counts as locked. So does a player who has reached the level but whose
    // unlock animation has not played: the locked look has to stay up until the animation removes
    // it.
    return season == nullptr || !season->IsSeasonPassUnlocked() || !DidUnlockAnimationPlay();
}

bool HomeMenuSeasonPassButtonView::AllowPlayUnlockAnimation() const {
    const SeasonPassManager* season = Season();
    // Not the opposite of IsLocked: below the unlock level, or without a manager, IsLocked is true
    // and this is false. With the level reached and the flag unset both are true; once the flag is
    // set both are false.
    return season != nullptr && season->IsSeasonPassUnlocked() && !DidUnlockAnimationPlay();
}

void HomeMenuSeasonPassButtonView::Init() {
    // The locked path in InitStates does not touch the badge, so it is hidden here; only the
    // active path can show it again.
    SetShown(_references.ClaimBadge, false);
    InitTexts();
    InitSlider();
    InitStates();
    InitAnimations();
}

void HomeMenuSeasonPassButtonView::InitTexts() {
    const SeasonPassManager* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InitTexts");
    const Data::SeasonPassTierUserData* tier = season != nullptr ? season->GetCurrentTierUserData() : nullptr;
    if (tier == nullptr) return;
    const Data::SeasonPassUserData* record = _model ? _model->SeasonPassUserData : nullptr;
    SetText(_references.TxtSeasonName,
            record != nullptr ? fmt::format("SEASON {0}", record->Id) : std::string());
    SetText(_references.TxtRequiredLevel, fmt::format("{0}", season->SeasonPassUnlockLevel()));
    InitTimer();
    SetText(_references.TxtTier, fmt::format("{0}", tier->Id));
    // A tier at 40 of 100 XP reads "40/100"; without config data the requirement counts as 0 and
    // the text reads "40/0".
    const int required = tier->ConfigData != nullptr ? tier->ConfigData->TierRequiredXp : 0;
    SetText(_references.TxtProgress, fmt::format("{0}/{1}", tier->Xp, required));
}

void HomeMenuSeasonPassButtonView::InitSlider() {
    const SeasonPassManager* season = Season();
    const Data::SeasonPassTierUserData* tier = season != nullptr ? season->GetCurrentTierUserData() : nullptr;
    Platform::Slider* slider = _references.ProgressSlider;
    if (tier == nullptr || slider == nullptr) return;
    const int required = tier->ConfigData != nullptr ? tier->ConfigData->TierRequiredXp : 0;
    // The range is set first, so that the value is placed on this tier's scale: 40 XP in a range
    // of 0 to 100 fills 40%. Setting it without notifying keeps a set-up from looking like a
    // change to the slider's listeners.
    slider->SetRange(0.0f, static_cast<float>(required));
    slider->SetValueWithoutNotify(static_cast<float>(tier->Xp));
}

void HomeMenuSeasonPassButtonView::InitTimer() {
    const Data::SeasonPassUserData* record = _model ? _model->SeasonPassUserData : nullptr;
    // Without a record or its config there is no end date to count to, and the text is left as it
    // is.
    if (record == nullptr || record->ConfigData == nullptr) return;
    SetText(_references.TxtTimeLeft,
            SeasonPassCountdown::Until(record->ConfigData->EndDate, SeasonPassCountdown::FINISHED));
}

void HomeMenuSeasonPassButtonView::InitStates() {
    const SeasonPassManager* season = Season();
    const Data::SeasonPassUserData* record = _model ? _model->SeasonPassUserData : nullptr;
    const bool ready = season != nullptr && season->IsSeasonPassInitialized;
    // Covers a missing record as well as an inactive season. Past the locked and idle returns,
    // both season and record are therefore known to be non-null, which the active part below
    // relies on.
    const bool idle = !ready || record == nullptr || record->State == Data::SeasonPassState::Inactive;
    const bool locked = IsLocked();

    // The animation containers and the indicator go off first; the locked and idle paths return
    // early and count on that.
    SetShown(_references.BallAnimationContainer, false);
    SetShown(_references.ButtonAnimationContainer, false);
    SetShown(_references.WaitingIndicator, false);
    // A press is accepted only with an initialised pass, an unlocked button and a record to show.
    if (UI::Controls::KButton* button = _references.BtnSeasonPass)
        button->SetInteractable(ready && !locked && record != nullptr);

    // Checked before idle, so a missing manager gives the locked look. The waiting indicator
    // therefore appears only when a manager exists and the button is unlocked but the pass is not
    // yet initialised.
    if (locked) return SetLockedLook(true);
    // Restores the colours that an earlier locked look may have left. It also hides BtnLocked, so
    // the idle branch has to show it again after this call.
    SetLockedLook(false);
    if (idle) {
        SetShown(_references.BtnLocked, true);
        SetShown(_references.LockInfoContainer, false);
        SetShown(_references.InfoContainer, false);
        SetShown(_references.ClaimBadge, false);
        SetShown(_references.WaitingIndicator, !ready);
        return;
    }
    SetShown(_references.InfoContainer, true);
    // Any state other than Active that gets this far keeps the info and progress but loses the
    // timer.
    SetShown(_references.TimerContainer, record->State == Data::SeasonPassState::Active);
    SetShown(_references.BallAnimationContainer, true);
    SetShown(_references.ButtonAnimationContainer, true);
    // The tier texts are written here too because InitStates also runs alone, when the unlock
    // animation ends, without InitTexts.
    if (const Data::SeasonPassTierUserData* tier = season->GetCurrentTierUserData()) {
        SetText(_references.TxtTier, fmt::format("{0}", tier->Id));
        const int required = tier->ConfigData != nullptr ? tier->ConfigData->TierRequiredXp : 0;
        SetText(_references.TxtProgress, fmt::format("{0}/{1}", tier->Xp, required));
    }
    SetShown(_references.ClaimBadge, season->SeasonPassHasClaimableReward());
}

void HomeMenuSeasonPassButtonView::SetLockedLook(bool locked) {
    SetShown(_references.BtnLocked, locked);
    SetShown(_references.LockInfoContainer, locked);
    // Only locking hides these parts. Unlocking does not show them, since which of them belong on
    // screen depends on the season's state, and InitStates decides that.
    if (locked) {
        SetShown(_references.InfoContainer, false);
        SetShown(_references.WaitingIndicator, false);
        SetShown(_references.BallAnimationContainer, false);
        SetShown(_references.ButtonAnimationContainer, false);
    }
    Platform::SceneObject* container = _references.LockedStateContainer;
    if (container == nullptr) return;
    // Images and gradients are set in both directions, so a button that unlocks while on screen
    // loses its dark tint and shading.
    for (Platform::Image* image : container->GetAllInChildren<Platform::Image>(true))
        Extensions::KExtensions::SetColor(*image, locked ? LOCKED_COLOR : UNLOCKED_COLOR);
    for (Platform::TextGradient* gradient : container->GetAllInChildren<Platform::TextGradient>(true))
        gradient->SetGradientOn(locked);
}

void HomeMenuSeasonPassButtonView::InitAnimations() {
    // The played flag is set only when the delayed call runs. A refresh 0.1 s into the 0.2 s delay
    // still finds the animation allowed, and _unlockAnimationPending is what stops a second call.
    if (AllowPlayUnlockAnimation() && !_unlockAnimationPending) {
        if (Core::KMono* mono = Core::KMono::Instance()) {
            _unlockAnimationPending = true;
            // The call runs later, when the view may be gone, so it holds a weak pointer and does
            // nothing if that is null.
            const Platform::Weak<HomeMenuSeasonPassButtonView> self(this);
            mono->Call(
                Platform::WeakAny(this),
                [self] {
                    if (HomeMenuSeasonPassButtonView* view = self.Get()) view->PlayUnlockAnimation();
                },
                UNLOCK_ANIMATION_DELAY);
        } else {
            Core::Missing(OWNER, "InitAnimations", "KMono");
        }
    }
    StartRoutine(PlayButtonAnimation());
}

void HomeMenuSeasonPassButtonView::PlayUnlockAnimation() {
    _unlockAnimationPending = false;
    // Marked before the clip plays, so that IsLocked is already false when the finished event runs
    // InitStates; otherwise the button would go back to its locked look.
    if (auto* menuState = App::Need<App::AppManagerSlot::MenuState>(OWNER, "PlayUnlockAnimation"))
        menuState->MenuStateUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton);
    // Without an animator no clip is started whose end could set the states, so they are set
    // directly.
    if (Platform::AnimationPlayer* animator = _references.UnlockAnimator)
        animator->Play(UNLOCK_ANIMATION);
    else
        InitStates();
}

Platform::Routine HomeMenuSeasonPassButtonView::PlayButtonAnimation() {
    // The wait is drawn anew for each set-up, between 2 and 5 s, and the animator is looked up
    // only after it.
    co_await Platform::WaitForSeconds(
        Platform::Random::Shared().Range(ANIMATION_WAIT_MIN, ANIMATION_WAIT_MAX));
    if (Platform::AnimationPlayer* animator = _references.ButtonAnimator)
        animator->Play(HOME_MENU_BUTTON_ANIMATION);
}

void HomeMenuSeasonPassButtonView::OnHide() {
    // A hidden button waits for no unlock: the next show schedules it again.
    _unlockAnimationPending = false;
}

void HomeMenuSeasonPassButtonView::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    const Platform::Weak<HomeMenuSeasonPassButtonView> self(this);
    // The button keeps this listener itself, so the lambda holds the view weakly.
    if (UI::Controls::KButton* button = _references.BtnSeasonPass)
        button->AddOnClickListener([self] {
            if (HomeMenuSeasonPassButtonView* view = self.Get()) view->OnBtnSeasonPassClicked();
        });
    // Pressing the locked button only plays its squeeze.
    if (UI::Controls::KButton* locked = _references.BtnLocked) locked->AddOnClickListener([] {});
    if (UI::Views::AnimViewController* unlock = _references.UnlockAnimView)
        _subscriptions.Add(unlock->AnimationFinishedEvent, this,
                           &HomeMenuSeasonPassButtonView::OnUnlockAnimationFinished);
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &HomeMenuSeasonPassButtonView::OnDurationTicked);
}

void HomeMenuSeasonPassButtonView::OnRemoveEvents() {
    // Click listeners are not part of _subscriptions, so clearing that set alone would leave them
    // on the buttons.
    for (UI::Controls::KButton* button : {_references.BtnSeasonPass, _references.BtnLocked})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void HomeMenuSeasonPassButtonView::OnDurationTicked(Core::KEventSender, const Core::KEventArgs&) {
    const SeasonPassManager* season = Season();
    const Data::SeasonPassUserData* record = _model ? _model->SeasonPassUserData : nullptr;
    // The same conditions under which InitStates shows the timer; in the other looks a tick
    // changes nothing.
    if (IsLocked() || season == nullptr || !season->IsSeasonPassInitialized || record == nullptr ||
        record->State != Data::SeasonPassState::Active)
        return;
    InitTimer();
}

void HomeMenuSeasonPassButtonView::OnBtnSeasonPassClicked() {
    // Sound and haptic come before the event, because its listener switches the Home menu to
    // another screen.
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnSeasonPassClicked");
    Extensions::KExtensions::Raise(OnBtnSeasonPassClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Passes
