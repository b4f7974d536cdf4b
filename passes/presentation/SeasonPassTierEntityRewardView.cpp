/*
 * Shows the state of one reward track and runs its lock-opening, claimable and claimed animations.
 * RefreshState is the base: it resets the marks and opacity, then turns on what the track's state
 * calls for. The animations start from that look or override parts of it, and OnShow adds the lock
 * opening when the season record says it is still due. Claim clicks and the end of the lock
 * opening leave as events, and the view itself claims nothing. Running fades are kept in _fades so
 * that any later opacity change can stop them first.
 */
#include "passes/presentation/SeasonPassTierEntityRewardView.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "SeasonPassTierEntityRewardView";

}  // namespace

// The order matters: PlayUnlockAnimation hides the claim area that RefreshState has just shown for
// a Claimable track, so a refresh afterwards would undo its setup.
template <typename TModel>
void SeasonPassTierEntityRewardView<TModel>::OnShow() {
    RefreshState();
    if (AllowPlayUnlockAnimation()) PlayUnlockAnimation();
}

template <typename TModel>
void SeasonPassTierEntityRewardView<TModel>::OnAddEvents() {
    // Removing first means a repeated call can't leave two click listeners or two subscriptions
    // behind.
    OnRemoveEvents();
    if (UI::Controls::KButton* button = _references.BtnClaim) {
        // The button's listener holds the view weakly, so a click that arrives after the view is
        // gone does nothing.
        const Platform::Weak<SeasonPassTierEntityRewardView> self(this);
        button->AddOnClickListener([self] {
            if (SeasonPassTierEntityRewardView* view = self.Get()) view->OnBtnClaimClicked();
        });
    }
    // Listening to one lock raises the event once even when two locks open together. If the first
    // slot has no lock animation, this view never raises it.
    if (!_references.Slots.empty())
        if (auto* lock = _references.Slots.front().LockAnimViewController)
            _subscriptions.Add(lock->AnimationFinishedEvent, this, [this](Core::KEventSender, const auto&) {
                // The opened locks go; the row then shows the state behind them.
                for (const SeasonPassTierRewardSlot& slot : _references.Slots)
                    if (slot.LockAnimViewController != nullptr)
                        slot.LockAnimViewController->Object().SetActive(false);
                Extensions::KExtensions::Raise(OnUnlockAnimationFinishedEvent, this);
            });
}

template <typename TModel>
void SeasonPassTierEntityRewardView<TModel>::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnClaim) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Fades are killed before the value is set; a running one would overwrite the new opacity on its
// next step.
template <typename TModel>
void SeasonPassTierEntityRewardView<TModel>::SetGroupAlpha(float alpha) {
    for (Platform::TweenPtr& fade : _fades)
        if (fade) fade->Kill();
    _fades.clear();
    for (const SeasonPassTierRewardSlot& slot : _references.Slots)
        if (slot.CgReward != nullptr) slot.CgReward->SetAlpha(alpha);
}

// Everything is switched off first, so no mark of an earlier state survives. Without a model or
// record the marks stay hidden and the rewards keep full opacity.
template <typename TModel>
void SeasonPassTierEntityRewardView<TModel>::RefreshState() {
    UI::Controls::SetShown(_references.GoStateAvailable, false);
    UI::Controls::SetShown(_references.GoStateLocked, false);
    UI::Controls::SetShown(_references.GoStateClaimed, false);
    SetGroupAlpha(1.0f);
    if (!this->_model || this->_model->RewardUserData == nullptr) return;
    switch (this->_model->RewardUserData->State) {
        case Data::SeasonPassTierRewardState::Locked:
            for (const SeasonPassTierRewardSlot& slot : _references.Slots) {
                // Undoes what PlayUnlockAnimation leaves behind: the animated lock goes off and
                // the still image comes back.
                if (slot.LockAnimViewController != nullptr)
                    slot.LockAnimViewController->Object().SetActive(false);
                UI::Controls::SetShown(slot.GoLockImage, true);
            }
            UI::Controls::SetShown(_references.GoStateLocked, true);
            return;
        case Data::SeasonPassTierRewardState::Claimed:
            UI::Controls::SetShown(_references.GoStateClaimed, true);
            SetGroupAlpha(CLAIMED_ALPHA);
            return;
        case Data::SeasonPassTierRewardState::Claimable:
            UI::Controls::SetShown(_references.GoStateAvailable, true);
            return;
        case Data::SeasonPassTierRewardState::Active:
            return;
    }
}

// Only a track that is past Locked and not yet Claimed can open its lock, and only while its
// played flag is unset. An Active free track with the flag unset gives true; an Active premium
// track gives false until IsPremium is set, whatever its flag.
template <typename TModel>
bool SeasonPassTierEntityRewardView<TModel>::AllowPlayUnlockAnimation() const {
    if (!this->_model || this->_model->RewardUserData == nullptr) return false;
    const Data::SeasonPassTierRewardState state = this->_model->RewardUserData->State;
    if (state != Data::SeasonPassTierRewardState::Claimable &&
        state != Data::SeasonPassTierRewardState::Active)
        return false;
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "AllowPlayUnlockAnimation");
    const Data::SeasonPassTierUserData* tier =
        season != nullptr ? season->GetSeasonPassTierUserData(this->_model->Tier) : nullptr;
    if (tier == nullptr) return false;
    if (this->_model->IsFreeReward) return !tier->FreeRewardUserData.IsUnlockAnimationPlayed;
    const Data::SeasonPassUserData* record = season->SeasonPassUserData();
    return record != nullptr && record->IsPremium && !tier->PremiumRewardUserData.IsUnlockAnimationPlayed;
}

// Swaps each still lock image for its animated lock and keeps the locked mark on while it opens.
// The Allow check is left to the caller.
template <typename TModel>
void SeasonPassTierEntityRewardView<TModel>::PlayUnlockAnimation() {
    UI::Controls::SetShown(_references.GoStateAvailable, false);
    UI::Controls::SetShown(_references.GoStateClaimed, false);
    SetGroupAlpha(1.0f);
    for (const SeasonPassTierRewardSlot& slot : _references.Slots) {
        UI::Controls::SetShown(slot.GoLockImage, false);
        if (slot.LockAnimViewController != nullptr) {
            // Activation starts the lock's clip from its beginning.
            slot.LockAnimViewController->Object().SetActive(false);
            slot.LockAnimViewController->Object().SetActive(true);
        }
    }
    UI::Controls::SetShown(_references.GoStateLocked, true);
    if (!this->_model) return;
    // Reported when the animation starts, not when it ends, so a view hidden halfway has still
    // reported it. Without a model the locks open but nothing is reported.
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "PlayUnlockAnimation"))
        season->SeasonPassTierRewardAnimationPlayed(this->_model->Tier, this->_model->IsFreeReward);
}

// The refresh comes first so that the claim area is visible before its clip plays; it also stops
// any fade still running.
template <typename TModel>
void SeasonPassTierEntityRewardView<TModel>::PlayClaimableAnimation() {
    RefreshState();
    if (Platform::AnimationPlayer* animator = _references.AnimatorClaim) animator->Play(CLAIM_STATE);
}

// Sets the claimed look directly, without reading the track's state. The rewards fade from 1.0 to
// 0.66 in half a second, ending at the opacity RefreshState gives a Claimed track, so a later
// refresh causes no jump.
template <typename TModel>
void SeasonPassTierEntityRewardView<TModel>::PlayClaimedAnimation() {
    UI::Controls::SetShown(_references.GoStateAvailable, false);
    UI::Controls::SetShown(_references.GoStateLocked, false);
    UI::Controls::SetShown(_references.GoStateClaimed, true);
    // Also empties _fades, so the loop below adds to a clean list and no older fade works against
    // the new ones.
    SetGroupAlpha(1.0f);
    for (const SeasonPassTierRewardSlot& slot : _references.Slots) {
        Platform::CanvasGroup* group = slot.CgReward;
        if (group == nullptr) continue;
        _fades.push_back(Platform::Tweens::FromTo(Platform::WeakAny(group), 1.0f, CLAIMED_ALPHA,
                                                  CLAIMED_FADE_SECONDS,
                                                  [group](float alpha) { group->SetAlpha(alpha); }));
    }
    // The clip name comes from the derived view, because the one-reward and two-reward containers
    // play different states.
    if (Platform::AnimationPlayer* animator = _references.AnimatorClaimed) animator->Play(ClaimedState());
}

// Gives the button feedback and raises the event. No state changes here, so the look stays the
// same until a listener acts.
template <typename TModel>
void SeasonPassTierEntityRewardView<TModel>::OnBtnClaimClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnClaimClicked");
    Extensions::KExtensions::Raise(OnBtnClaimClickedEvent, this);
}

// Both container kinds are instantiated here because the method bodies are visible only in this
// .cpp.
template class SeasonPassTierEntityRewardView<SeasonPassTierEntitySingleRewardModel>;
template class SeasonPassTierEntityRewardView<SeasonPassTierEntityDoubleRewardModel>;

}  // namespace Tessaly::Swishvale::Passes
