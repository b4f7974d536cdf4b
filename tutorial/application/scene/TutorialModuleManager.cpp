/*
 * Moves the tutorial ball through its cycle in answer to three sources: the state manager's step
 * events, the ball timer's stop and the input manager's mouse events. A step's start may spawn the
 * ball, the timer's stop makes it ready, and a release or the end of the auto-aim shoots it. The
 * Allow methods work from the current step and the ball's state at the moment of the call, with
 * nothing cached. Handlers that follow a change of step or ball state therefore write the input
 * flag again.
 */
#include "tutorial/application/scene/TutorialModuleManager.h"

#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/input/InputManager.h"
#include "tutorial/application/scene/TutorialGameBallModule.h"
#include "tutorial/application/scene/TutorialGameScoreModule.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialStateManager.h"

namespace Tessaly::Swishvale::Tutorial {

using Data::TutorialPartState;
using Data::TutorialScenePartActionType;
using Data::TutorialScenePartInputType;

namespace {
constexpr const char* OWNER = "TutorialModuleManager";
}

TutorialModuleManager::TutorialModuleManager() = default;
TutorialModuleManager::~TutorialModuleManager() = default;

// --- life cycle ---

void TutorialModuleManager::OnBuild() {
    _ball = std::make_unique<TutorialGameBallModule>();
    _score = std::make_unique<TutorialGameScoreModule>();
}

void TutorialModuleManager::OnBegin() {
    // The modules run all their own stages inside this manager's Begin, so that the ball's timer
    // can be there when AddEvents asks for it at registration.
    _ball->Build();
    _score->Build();
    _ball->Begin();
    _score->Begin();
    _ball->Register();
    _score->Register();
}

void TutorialModuleManager::OnReBegin() {
    _ball->ReBegin();
    _score->ReBegin();
}

void TutorialModuleManager::OnEnd() {
    // Both modules unregister before either ends, so neither hears events from one that is ending.
    _ball->UnRegister();
    _score->UnRegister();
    _ball->End();
    _score->End();
}

void TutorialModuleManager::AddEvents() {
    // Without this, registering again would run each handler twice for one event.
    _subscriptions.Clear();
    if (const std::shared_ptr<Services::Timer::KTimer>& timer = _ball->BallTimer())
        _subscriptions.Add(timer->OnStop, this, &TutorialModuleManager::OnBallTimerStop);
    if (Game::InputManager* input = App::Need<TutorialManagerSlot::Input>(OWNER, "AddEvents")) {
        _subscriptions.Add(input->OnLeftMouseButtonReleasedEvent, this,
                           &TutorialModuleManager::OnLeftMouseButtonReleased);
        _subscriptions.Add(input->OnLeftMouseButtonDownEvent, this,
                           &TutorialModuleManager::OnLeftMouseButtonDown);
    }
    if (TutorialStateManager* state = App::Need<TutorialManagerSlot::State>(OWNER, "AddEvents")) {
        _subscriptions.Add(state->OnTutorialStartedEvent, this, &TutorialModuleManager::OnTutorialStarted);
        _subscriptions.Add(state->OnTutorialFinishedEvent, this, &TutorialModuleManager::OnTutorialFinished);
        _subscriptions.Add(state->OnTutorialStepStartedEvent, this,
                           &TutorialModuleManager::OnTutorialStepStarted);
        _subscriptions.Add(state->OnTutorialStepFinishedEvent, this,
                           &TutorialModuleManager::OnTutorialStepFinished);
    }
}

// --- the gates ---

const Data::TutorialScenePartData* TutorialModuleManager::ActiveStep() const {
    // Find is used instead of Need because an absent state manager is a normal answer here: it
    // closes the gates without a log line.
    TutorialStateManager* state = TutorialManagerContainer::Find<TutorialManagerSlot::State>();
    if (state == nullptr || state->PartState() != TutorialPartState::InProgress) return nullptr;
    // Points into the state manager's step table, or is nullptr when the current id has no entry;
    // use it at once and do not store it.
    return state->GetCurrentStepConfig();
}

bool TutorialModuleManager::AllowStartTutorial() const {
    TutorialStateManager* state = TutorialManagerContainer::Find<TutorialManagerSlot::State>();
    // Only a running part blocks the start; a completed one does not.
    return state != nullptr && state->PartState() != TutorialPartState::InProgress;
}

bool TutorialModuleManager::AllowSpawnBall() const {
    const Data::TutorialScenePartData* step = ActiveStep();
    return step != nullptr && step->ScenePartBallData.AllowSpawn &&
           _ball->BallState() == TutorialBallState::Spawning;
}

bool TutorialModuleManager::AllowPrepareBall() const {
    const Data::TutorialScenePartData* step = ActiveStep();
    // Judged by the step that is current when the delay ends, which need not be the step that
    // spawned the ball. That step must also have AllowSpawn set, or the ball stays Preparing.
    return step != nullptr && step->ScenePartBallData.AllowSpawn &&
           _ball->BallState() == TutorialBallState::Preparing;
}

bool TutorialModuleManager::AllowShootBall() const {
    const Data::TutorialScenePartData* step = ActiveStep();
    // Both User and Auto steps pass, unlike in AllowUpdateShootInputs. With a ready ball in an
    // Auto step this is true while the input flag stays false.
    return step != nullptr && step->ScenePartInputData.InputType != TutorialScenePartInputType::None &&
           _ball->BallState() == TutorialBallState::Shooting;
}

bool TutorialModuleManager::AllowUpdateShootInputs() const {
    const Data::TutorialScenePartData* step = ActiveStep();
    return step != nullptr && step->ScenePartInputData.InputType == TutorialScenePartInputType::User &&
           _ball->BallState() == TutorialBallState::Shooting;
}

bool TutorialModuleManager::AllowAutoVelocity() const {
    const Data::TutorialScenePartData* step = ActiveStep();
    // Stricter than AllowShootBall: a step that names Auto input but has another action type
    // starts no auto-shot.
    return step != nullptr && step->ScenePartActionType == TutorialScenePartActionType::Input &&
           step->ScenePartInputData.InputType == TutorialScenePartInputType::Auto &&
           _ball->BallState() == TutorialBallState::Shooting;
}

void TutorialModuleManager::RefreshInputFlag() {
    if (Game::InputManager* input = TutorialManagerContainer::Find<TutorialManagerSlot::Input>())
        input->SetAllowUpdateShootInputs(AllowUpdateShootInputs());
}

// --- operations ---

void TutorialModuleManager::StartTutorial() {
    if (!AllowStartTutorial()) return;
    // Used unchecked because AllowStartTutorial has just found the state manager.
    TutorialManagerContainer::Find<TutorialManagerSlot::State>()->StartTutorial();
}

void TutorialModuleManager::SpawnBall(Data::TutorialBallPoint point) {
    _ball->SpawnBall(point);
}

void TutorialModuleManager::PrepareBall() {
    _ball->PrepareBall();
}

void TutorialModuleManager::ShootBall() {
    App::Feedback::PlayClip(OWNER, BALL_SHOT_CLIP);
    // Takes the velocity the last aim update left behind, whether the drag or the auto-aim set it.
    _ball->ShootBall(_ball->InitialVelocity());
}

Platform::Vec2 TutorialModuleManager::GetVelocity() const {
    return _ball->InitialVelocity();
}

// --- handlers ---

void TutorialModuleManager::OnBallTimerStop(Services::Timer::KTimer&, float) {
    // A stop that arrives when the step or the ball's state no longer fits is dropped.
    if (!AllowPrepareBall()) return;
    PrepareBall();
    // PrepareBall may have moved on to the next step; the flag follows the step now current.
    RefreshInputFlag();
}

void TutorialModuleManager::OnLeftMouseButtonDown(Core::KEventSender,
                                                  const Game::LeftMouseButtonDownEventArgs& e) {
    // Has no gate of its own; the input flag decides beforehand whether touches are read.
    _ball->RefreshVelocity(e.DirectionNormalized, e.TouchPositionDifference);
}

void TutorialModuleManager::OnLeftMouseButtonReleased(Core::KEventSender,
                                                      const Game::LeftMouseButtonReleasedEventArgs&) {
    // A release without a ready ball neither plays the sound nor shoots.
    if (!AllowShootBall()) return;
    ShootBall();
    RefreshInputFlag();
}

void TutorialModuleManager::OnTutorialStarted(Core::KEventSender, const TutorialScenePartStartedEventArgs&) {}

void TutorialModuleManager::OnTutorialFinished(Core::KEventSender,
                                               const TutorialScenePartFinishedEventArgs&) {
    // The state manager sets Complete before it raises this event, so ActiveStep is nullptr and
    // the flag becomes false.
    RefreshInputFlag();
}

void TutorialModuleManager::OnTutorialStepStarted(Core::KEventSender,
                                                  const TutorialScenePartStepStartedEventArgs& e) {
    // The order matters. Spawning changes the ball's state, so the flag is worked out after it.
    // The auto-shot needs a ball that is already Shooting; one spawned just above is still in its
    // preparing delay, so an Auto step relies on a ball made ready in an earlier step.
    if (AllowSpawnBall()) SpawnBall(e.Data.ScenePartBallData.Point);
    RefreshInputFlag();
    if (AllowAutoVelocity()) {
        // The aim runs on after this handler returns, and the manager may be destroyed before it
        // ends; the weak handle then turns the callback into a no-op.
        Platform::Weak<TutorialModuleManager> self(this);
        _ball->AutoRefreshVelocity([self] {
            if (TutorialModuleManager* modules = self.Get()) modules->ShootBall();
        });
    }
}

void TutorialModuleManager::OnTutorialStepFinished(Core::KEventSender,
                                                   const TutorialScenePartStepFinishedEventArgs&) {
    // The finished step is still the current one here, so the flag follows that step until the
    // next one starts.
    RefreshInputFlag();
}

}  // namespace Tessaly::Swishvale::Tutorial
