/*
 * Decides when the training ball may move to its next step, and connects the ball's timer, the
 * player's input and the start of training to those steps. The ball's state names the step that is
 * due, and every gate but the one for starting a round also requires the Playing state. A timer
 * stop spawns or prepares the ball and a release shoots it, each then refreshing the input
 * manager's flag. The module looks its partners up at each use instead of holding pointers to
 * them.
 */
#include "tutorial/application/training/TrainingGameplayModule.h"

#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/timing/KTimer.h"
#include "game/application/input/InputManager.h"
#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/application/training/TrainingStateManager.h"

namespace Tessaly::Swishvale::Tutorial {

using BallState = TrainingBallModule::BallState;

namespace {

constexpr const char* OWNER = "TrainingGameplayModule";

bool IsState(Game::GameState state) {
    // A missing manager matches no state, so every gate built on this stays closed.
    const TrainingStateManager* manager = TrainingManagerContainer::Find<TrainingManagerSlot::State>();
    return manager != nullptr && manager->State() == state;
}

bool IsPlayingWithBall(BallState ballState) {
    const TrainingBallModule* ball = TrainingManagerContainer::Find<TrainingManagerSlot::Ball>();
    return IsState(Game::GameState::Playing) && ball != nullptr && ball->UserBallState() == ballState;
}

}  // namespace

void TrainingGameplayModule::AddEvents() {
    // Clears earlier subscriptions first. With the timer handler attached twice, one stop would
    // spawn the ball on the first call and, finding it Preparing, prepare it on the second.
    RemoveEvents();
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "AddEvents")) {
        // The timer exists only once the ball module has begun with a timer service, so that
        // module has to begin before this runs.
        if (const std::shared_ptr<Services::Timer::KTimer>& timer = ball->Timer())
            _subscriptions.Add(timer->OnStop, this, &TrainingGameplayModule::OnBallManagerPlayerTimerStop);
    }
    if (Game::InputManager* input = App::Need<TrainingManagerSlot::Input>(OWNER, "AddEvents")) {
        _subscriptions.Add(input->OnLeftMouseButtonReleasedEvent, this,
                           &TrainingGameplayModule::OnLeftMouseButtonReleased);
        _subscriptions.Add(input->OnLeftMouseButtonDownEvent, this,
                           &TrainingGameplayModule::OnLeftMouseButtonDownEvent);
    }
    if (TrainingStateManager* state = App::Need<TrainingManagerSlot::State>(OWNER, "AddEvents"))
        _subscriptions.Add(state->OnTrainingStartedEvent, this, &TrainingGameplayModule::OnTrainingStarted);
}

// --- the gates ---

bool TrainingGameplayModule::AllowStartRound() const {
    return IsState(Game::GameState::Starting);
}

bool TrainingGameplayModule::AllowSpawnBall() const {
    return IsPlayingWithBall(BallState::Spawning);
}

bool TrainingGameplayModule::AllowPrepareBall() const {
    return IsPlayingWithBall(BallState::Preparing);
}

bool TrainingGameplayModule::AllowShootBall() const {
    return IsPlayingWithBall(BallState::Shooting);
}

// Same condition as AllowShootBall, so aiming is open exactly while a release would shoot.
bool TrainingGameplayModule::AllowUpdateShootInputs() const {
    return IsPlayingWithBall(BallState::Shooting);
}

// --- the cycle ---

void TrainingGameplayModule::StartRound() {
    // Outside the Starting state the request is dropped without a message.
    if (!AllowStartRound()) return;
    if (TrainingStateManager* state = App::Need<TrainingManagerSlot::State>(OWNER, "StartRound"))
        state->StartRound();
}

void TrainingGameplayModule::SpawnBall() {
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "SpawnBall"))
        ball->SpawnBall();
}

void TrainingGameplayModule::PrepareBall() {
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "PrepareBall"))
        ball->PrepareBall();
}

void TrainingGameplayModule::ShootBall() {
    App::Feedback::PlayClip(OWNER, BALL_SHOT_CLIP);
    // Launches the last aim stored by SetVelocity, snapped or not; the release event's own data is
    // not used.
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "ShootBall"))
        ball->ShootBall(ball->InitialVelocity());
}

Platform::Vec2 TrainingGameplayModule::GetVelocity() const {
    const TrainingBallModule* ball = TrainingManagerContainer::Find<TrainingManagerSlot::Ball>();
    return ball != nullptr ? ball->InitialVelocity() : Platform::Vec2{};
}

// The input manager is handed a value, not a query, so this has to follow each change of the
// ball's state that affects aiming. It yields true after PrepareBall and false after SpawnBall or
// ShootBall.
void TrainingGameplayModule::RefreshInputFlag() {
    if (Game::InputManager* input = App::Need<TrainingManagerSlot::Input>(OWNER, "RefreshInputFlag"))
        input->SetAllowUpdateShootInputs(AllowUpdateShootInputs());
}

// --- handlers ---

void TrainingGameplayModule::OnBallManagerPlayerTimerStop(Services::Timer::KTimer&, float) {
    // One timer serves both waits, so the state tells which has ended. The else matters: SpawnBall
    // leaves the ball Preparing, and a separate second test would prepare it in the same stop and
    // skip the wait.
    if (AllowSpawnBall())
        SpawnBall();
    else if (AllowPrepareBall())
        PrepareBall();
    else
        return;
    RefreshInputFlag();
}

void TrainingGameplayModule::OnLeftMouseButtonDownEvent(Core::KEventSender,
                                                        const Game::LeftMouseButtonDownEventArgs& e) {
    // Only updates the stored aim; nothing is launched until the release.
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "OnLeftMouseButtonDownEvent"))
        ball->RefreshVelocity(e.DirectionNormalized, e.TouchPositionDifference);
}

void TrainingGameplayModule::OnLeftMouseButtonReleased(Core::KEventSender,
                                                       const Game::LeftMouseButtonReleasedEventArgs&) {
    // Ignores a release while the ball is spawning or preparing. ShootBall moves the state on to
    // Spawning, so a second release does nothing until the next ball is prepared.
    if (!AllowShootBall()) return;
    ShootBall();
    RefreshInputFlag();
}

// Gives the cycle its first ball without asking AllowSpawnBall; later balls come from the timer
// stop.
void TrainingGameplayModule::OnTrainingStarted(Core::KEventSender, const TrainingStartedEventArgs&) {
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "OnTrainingStarted"))
        ball->SpawnBall();
}

}  // namespace Tessaly::Swishvale::Tutorial
