/*
 * Turns combo counts into showing or hiding the effect's view object. A count comes from the score
 * event or from a direct RefreshComboAnimation call; one that is high enough activates the view, a
 * lower one only starts the disappear clip. The view is deactivated later, when its
 * AnimationFinishedEvent reaches OnAnimationFinished, so hiding depends on AddEvents having
 * subscribed.
 */
#include "game/presentation/ball/animations/BallComboAnimationController.h"

#include "app/Config.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameScoreModuleEventArgs.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {

void BallComboAnimationController::SetSceneReferences(UI::Views::AnimViewController* animViewController) {
    _animViewController = animViewController;
}

bool BallComboAnimationController::ViewShown() const {
    return _animViewController != nullptr && _animViewController->IsActiveAndEnabled();
}

void BallComboAnimationController::OnPlay() {
    if (_animViewController == nullptr) return;
    // A hidden effect comes in upright; a shown one carries on as it is.
    if (!ViewShown()) _animViewController->Object().GetTransform().SetRotation(0.0f);
    _animViewController->Object().SetActive(true);
}

void BallComboAnimationController::OnStop() {
    // With the view hidden there is no clip to run, though Stop has already cleared IsPlaying by
    // this point.
    if (!ViewShown()) return;
    if (Platform::AnimationPlayer* animator = _animViewController->Animator())
        animator->Play(DISAPPEAR_STATE);
}

// The threshold itself counts as a combo. A low count with the view hidden does nothing, so Stop
// is not called needlessly.
void BallComboAnimationController::RefreshComboAnimation(int count) {
    if (count >= App::Config::EXTRA_SCORE_THRESHOLD_FOR_COMBO)
        Play();
    else if (ViewShown())
        Stop();
}

void BallComboAnimationController::OnComboCountUpdated(Core::KEventSender,
                                                       const ComboCountUpdatedEventArgs& e) {
    // Only a player's ball still in the Shooting state reacts; in any other state it keeps the
    // effect it has, whatever the new count.
    if (e.UserType != Common::UserType::Player || _ballController == nullptr ||
        !_ballController->IsPlayerBall() || _ballController->State != BallState::Shooting)
        return;
    RefreshComboAnimation(e.ComboCount);
}

void BallComboAnimationController::OnAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    if (_animViewController == nullptr) return;
    _animViewController->Object().GetTransform().SetRotation(0.0f);
    _animViewController->Object().SetActive(false);
}

bool BallComboAnimationController::AllowUpdateComboAnimationRotation() const {
    // Once the ball is InAir the answer is false, so a caller that asks first leaves the effect's
    // rotation alone during the flight.
    return _ballController != nullptr && _ballController->IsPlayerBall() && ViewShown() &&
           _ballController->State != BallState::InAir;
}

// Checks only that the view exists; the conditions are in AllowUpdateComboAnimationRotation, which
// the caller has to ask.
void BallComboAnimationController::UpdateComboAnimationRotation() {
    if (_animViewController != nullptr) _animViewController->Object().GetTransform().SetRotation(0.0f);
}

void BallComboAnimationController::AddEvents() {
    RemoveEvents();  // a ball shown twice must not hear every combo twice
    if (GameScoreModule* score = App::Need<GameModuleSlot::Score>("BallComboAnimationController", "AddEvents"))
        _subscriptions.Add(score->OnComboCountUpdatedEvent, this,
                           &BallComboAnimationController::OnComboCountUpdated);
    // Independent of the score subscription above: without a score module the effect can still be
    // hidden at its end.
    if (_animViewController != nullptr)
        _subscriptions.Add(_animViewController->AnimationFinishedEvent, this,
                           &BallComboAnimationController::OnAnimationFinished);
}

void BallComboAnimationController::RemoveEvents() {
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Game
