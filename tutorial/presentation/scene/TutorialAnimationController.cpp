/*
 * Shows and hides the scene tutorial's text animations and its hand as steps start, the ball is
 * prepared or shot, and the tutorial finishes. AddEvents subscribes to the animation views, the
 * ball module and the state manager, and does so just for the instance that claimed the scene's
 * singleton. Control also flows back: when the animation an Animation step waits for has ended,
 * its handler hides the view and completes the step in the state manager. The clean shot animation
 * completes no step; its end is raised as an event of this class.
 */
#include "tutorial/presentation/scene/TutorialAnimationController.h"

#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/application/scene/TutorialGameBallModule.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialModuleManager.h"
#include "tutorial/application/scene/TutorialStateManager.h"
#include "tutorial/presentation/scene/TutorialHandAnimationController.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Data::TutorialScenePartActionType;
using Data::TutorialScenePartAnimationType;
using UI::Views::AnimViewController;

constexpr const char* OWNER = "TutorialAnimationController";

// A missing view is skipped silently here, whereas Restart reports it.
void SetViewActive(AnimViewController* view, bool active) {
    if (view != nullptr) view->Object().SetActive(active);
}

// Shown again, an animation's clip starts over, also when it is still playing.
void Restart(AnimViewController* view, const char* step, const char* what) {
    if (view == nullptr) return Core::Missing(OWNER, step, what);
    // Switched off first because a view that is already active would otherwise not be shown anew.
    view->Object().SetActive(false);
    view->Object().SetActive(true);
}

}  // namespace

void TutorialAnimationController::OnCreate() {
    // The result decides whether this instance takes part at all: AddEvents does nothing without
    // the claim.
    _isInstance = Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
}

void TutorialAnimationController::OnDestroy() {
    // An instance without the claim never subscribed, so it has nothing to remove.
    if (_isInstance) RemoveEvents();
}

// Receives by name the call that OnTutorialStepStarted delays with Invoke. Another method delayed
// that way needs its own branch here, since an unknown name returns false and runs nothing.
bool TutorialAnimationController::InvokeMethod(std::string_view method) {
    if (method != PLAY_NOW_YOUR_TURN_METHOD) return false;
    PlayNowYourTurnAnimation();
    return true;
}

void TutorialAnimationController::AddEvents() {
    if (!_isInstance) return;
    // Makes repeated calls harmless: without it each one would add a second set of handlers, and
    // one finished animation would be handled twice.
    RemoveEvents();
    // The views must be in _references by now; one that is absent gets no handler, and its end
    // goes unnoticed until AddEvents runs again.
    if (AnimViewController* view = _references.CleanShot)
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &TutorialAnimationController::OnCleanShotAnimationFinished);
    if (AnimViewController* view = _references.LetsMakesSomeShot)
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &TutorialAnimationController::OnLetsMakesSomeShotAnimationFinished);
    if (AnimViewController* view = _references.NowYourTurn)
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &TutorialAnimationController::OnNowYourTurnAnimationFinished);
    // Ball and state manager are looked up separately, so if one is missing the events of the
    // other still arrive.
    if (TutorialGameBallModule* ball = App::Need<TutorialManagerSlot::Ball>(OWNER, "AddEvents")) {
        _subscriptions.Add(ball->OnBallPrepareRequestedEvent, this,
                           &TutorialAnimationController::OnBallPrepareRequested);
        _subscriptions.Add(ball->OnBallShotRequestedEvent, this,
                           &TutorialAnimationController::OnBallShotRequested);
    }
    if (TutorialStateManager* state = App::Need<TutorialManagerSlot::State>(OWNER, "AddEvents")) {
        _subscriptions.Add(state->OnTutorialStepStartedEvent, this,
                           &TutorialAnimationController::OnTutorialStepStarted);
        _subscriptions.Add(state->OnTutorialStepFinishedEvent, this,
                           &TutorialAnimationController::OnTutorialStepFinished);
        _subscriptions.Add(state->OnTutorialFinishedEvent, this,
                           &TutorialAnimationController::OnTutorialFinished);
    }
}

void TutorialAnimationController::RemoveEvents() {
    _subscriptions.Clear();
}

// --- the animations ---

void TutorialAnimationController::PlayLetsMakesSomeShotsAnimation() {
    Restart(_references.LetsMakesSomeShot, "PlayLetsMakesSomeShotsAnimation", "LetsMakesSomeShotAnimation");
}

void TutorialAnimationController::PlayNowYourTurnAnimation() {
    // Reached through InvokeMethod once the delay of a NowYourTurn step has passed.
    Restart(_references.NowYourTurn, "PlayNowYourTurnAnimation", "NowYourTurnAnimation");
}

void TutorialAnimationController::PlayCleanShotAnimation() {
    Restart(_references.CleanShot, "PlayCleanShotAnimation", "CleanShotAnimation");
}

void TutorialAnimationController::PlayHandPressAnimation() {
    // The hand is optional: without one, the hand methods do nothing and report nothing.
    if (TutorialHandAnimationController* hand = _references.Hand) hand->PlayHandPressAnimation();
}

void TutorialAnimationController::PlayHandDragAnimation(Platform::Vec2 targetPositionDifference) {
    if (TutorialHandAnimationController* hand = _references.Hand)
        hand->PlayHandDragAnimation(targetPositionDifference);
}

void TutorialAnimationController::PlayHandReleaseAnimation() {
    if (TutorialHandAnimationController* hand = _references.Hand) hand->PlayHandReleaseAnimation();
}

// --- the step machine and the ball ---

void TutorialAnimationController::OnTutorialStepStarted(Core::KEventSender,
                                                        const TutorialScenePartStepStartedEventArgs& e) {
    const Data::TutorialScenePartData& step = e.Data;
    const bool isAnimationStep = step.ScenePartActionType == TutorialScenePartActionType::Animation;
    if (TutorialHandAnimationController* hand = _references.Hand) {
        // A HandAnimForAuto step that is no Animation step leaves the hand as it is.
        if (step.ScenePartAnimation == TutorialScenePartAnimationType::LoopingHandAnim)
            hand->PlayHandLoopAnimation();
        else if (isAnimationStep || step.ScenePartAnimation == TutorialScenePartAnimationType::None)
            hand->HideHandAnimation();
    }
    if (!isAnimationStep) return;
    if (step.ScenePartAnimation == TutorialScenePartAnimationType::NowYourTurn)
        Invoke(std::string(PLAY_NOW_YOUR_TURN_METHOD), NOW_YOUR_TURN_DELAY);
    else if (step.ScenePartAnimation == TutorialScenePartAnimationType::LetsMakesSomeShots)
        SetViewActive(_references.LetsMakesSomeShot, true);
}

void TutorialAnimationController::OnTutorialStepFinished(Core::KEventSender,
                                                         const TutorialScenePartStepFinishedEventArgs&) {}

void TutorialAnimationController::OnTutorialFinished(Core::KEventSender,
                                                     const TutorialScenePartFinishedEventArgs&) {
    // The last step may have left the hand looping, and no further step start will hide it.
    if (TutorialHandAnimationController* hand = _references.Hand) hand->HideHandAnimation();
}

void TutorialAnimationController::OnBallPrepareRequested(Core::KEventSender,
                                                         const TutorialGameBallPrepareRequestedEventArgs&) {
    TutorialStateManager* state = TutorialManagerContainer::Find<TutorialManagerSlot::State>();
    const Data::TutorialScenePartData* step = state != nullptr ? state->GetCurrentStepConfig() : nullptr;
    // The hand returns for a new ball when the current step asks for the looping hand. No state
    // manager or no current step means there is nothing to show.
    if (step == nullptr || step->ScenePartAnimation != TutorialScenePartAnimationType::LoopingHandAnim)
        return;
    if (TutorialHandAnimationController* hand = _references.Hand) hand->PlayHandLoopAnimation();
}

void TutorialAnimationController::OnBallShotRequested(Core::KEventSender,
                                                      const TutorialGameBallShotRequestedEventArgs&) {
    // Hides the hand for the shot; within the same step OnBallPrepareRequested can bring it back.
    if (TutorialHandAnimationController* hand = _references.Hand) hand->HideHandAnimation();
}

// --- the ends of the animations ---

void TutorialAnimationController::CompleteAnimationStep(TutorialScenePartAnimationType animation) {
    TutorialStateManager* state = App::Need<TutorialManagerSlot::State>(OWNER, "CompleteAnimationStep");
    if (state == nullptr) return;
    const Data::TutorialScenePartData* step = state->GetCurrentStepConfig();
    if (step == nullptr || !state->AllowCompleteTutorialStep()) return;
    if (step->ScenePartActionType != TutorialScenePartActionType::Animation) return;
    if (step->ScenePartAnimation != animation) return;
    state->CompleteTutorialStep();
}

void TutorialAnimationController::OnLetsMakesSomeShotAnimationFinished(Core::KEventSender,
                                                                       const Core::KEventArgs&) {
    // Hidden before the step is completed: should completing start a next step that shows this
    // view again, hiding it afterwards would undo that.
    SetViewActive(_references.LetsMakesSomeShot, false);
    CompleteAnimationStep(TutorialScenePartAnimationType::LetsMakesSomeShots);
}

void TutorialAnimationController::OnNowYourTurnAnimationFinished(Core::KEventSender,
                                                                 const Core::KEventArgs&) {
    // Same order as above, hide and then complete, for the same reason.
    SetViewActive(_references.NowYourTurn, false);
    CompleteAnimationStep(TutorialScenePartAnimationType::NowYourTurn);
}

void TutorialAnimationController::OnCleanShotAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    // Hidden before the event is raised, so a listener that plays the animation again does not
    // have it switched off afterwards.
    SetViewActive(_references.CleanShot, false);
    Extensions::KExtensions::Raise(OnTutorialCleanShotAnimationFinishedEvent, this);
}

}  // namespace Tessaly::Swishvale::Tutorial
