/*
 * Turns training's events into two scene animations. A round's start switches the introduction on;
 * its end switches it off and starts training. A ball being prepared may play the hand, and a shot
 * request stops it. The listeners share one subscription set, filled by AddEvents and emptied by
 * DeInit. Init has to run once the training managers exist, because AddEvents looks up the state
 * manager and the ball module a single time and does not retry.
 */
#include "tutorial/presentation/training/TrainingAnimationController.h"

#include "app/Need.h"
#include "framework/core/KSceneSingleton.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/application/training/TrainingStateManager.h"
#include "ui/views/AnimViewController.h"
#include "ui/views/HandAnimationController.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {
constexpr const char* OWNER = "TrainingAnimationController";
}

void TrainingAnimationController::OnCreate() {
    // The claim is what makes Instance() return this object; the scene initializer reaches Init
    // and DeInit through it.
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
}

void TrainingAnimationController::Init() {
    if (UI::Views::HandAnimationController* hand = _references.Hand) hand->Init();
    AddEvents();
}

void TrainingAnimationController::DeInit() {
    if (UI::Views::HandAnimationController* hand = _references.Hand) hand->DeInit();
    RemoveEvents();
}

void TrainingAnimationController::AddEvents() {
    // Clearing first lets AddEvents run again without doubling listeners; otherwise a single round
    // start would be handled twice.
    _subscriptions.Clear();
    if (TrainingStateManager* state = App::Need<TrainingManagerSlot::State>(OWNER, "AddEvents"))
        _subscriptions.Add(state->OnRoundStartedEvent, this, &TrainingAnimationController::OnRoundStarted);
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "AddEvents")) {
        _subscriptions.Add(ball->OnBallPrepareRequestedEvent, this,
                           &TrainingAnimationController::OnBallPrepareRequested);
        _subscriptions.Add(ball->OnBallShotRequestedEvent, this,
                           &TrainingAnimationController::OnBallShotRequested);
    }
    // This link carries the flow onward: without the introduction's finished event, StartTraining
    // is not called from here.
    if (UI::Views::AnimViewController* intro = _references.LetsMakesSomeShot)
        _subscriptions.Add(intro->AnimationFinishedEvent, this,
                           &TrainingAnimationController::OnLetsMakesSomeShotAnimationFinished);
}

void TrainingAnimationController::PlayLetsMakesSomeShotsAnimation() {
    if (UI::Views::AnimViewController* intro = _references.LetsMakesSomeShot) intro->Object().SetActive(true);
}

void TrainingAnimationController::OnRoundStarted(Core::KEventSender, const RoundStartedEventArgs&) {
    PlayLetsMakesSomeShotsAnimation();
}

void TrainingAnimationController::OnLetsMakesSomeShotAnimationFinished(Core::KEventSender,
                                                                       const Core::KEventArgs&) {
    // The introduction goes inactive before training starts, so the next round start finds it off
    // and SetActive(true) has an effect again.
    if (UI::Views::AnimViewController* intro = _references.LetsMakesSomeShot)
        intro->Object().SetActive(false);
    if (TrainingStateManager* state =
            App::Need<TrainingManagerSlot::State>(OWNER, "OnLetsMakesSomeShotAnimationFinished"))
        state->StartTraining();
}

void TrainingAnimationController::OnBallPrepareRequested(Core::KEventSender,
                                                         const TrainingBallPrepareRequestedEventArgs&) {
    UI::Views::HandAnimationController* hand = _references.Hand;
    // The ball module is looked up at the moment of the event and not kept, so no pointer to it
    // outlives the managers here.
    const TrainingBallModule* ball = TrainingManagerContainer::Find<TrainingManagerSlot::Ball>();
    if (hand == nullptr || ball == nullptr) return;
    // Missed shots are not counted in training: the hand's missed-shot rule never fires here.
    if (hand->AllowPlayHandAnimation(ball->PlayerTotalShotCount(), 0)) hand->PlayHandAnimation();
}

void TrainingAnimationController::OnBallShotRequested(Core::KEventSender,
                                                      const TrainingBallShotRequestedEventArgs&) {
    // The stop is sent whether or not the hand was played for this ball, since
    // OnBallPrepareRequested may have decided against it.
    if (UI::Views::HandAnimationController* hand = _references.Hand) hand->StopHandAnimation();
}

}  // namespace Tessaly::Swishvale::Tutorial
