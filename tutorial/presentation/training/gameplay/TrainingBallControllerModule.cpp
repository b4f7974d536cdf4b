/*
 * Takes one waiting ball through spawning, readying, launching and the shake hint, with
 * _lastSpawnedBall as the state these steps share. SpawnBall fills it from the pool, PrepareBall
 * starts the hint's wait for it, and ShootBall empties it, so a shot, aim or shake asked for
 * between a launch and the next spawn does nothing. Show creates the timer before it subscribes,
 * because AddEvents can hook OnStop only on a timer that exists. Shot requests from the ball
 * module end in ShootBall, and a click ends both the wait and the shake.
 */
#include "tutorial/presentation/training/gameplay/TrainingBallControllerModule.h"

#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/timing/KTimer.h"
#include "game/application/input/InputManager.h"
#include "lobby/application/CourtHelper.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "services/infrastructure/TimerService.h"
#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/presentation/training/gameplay/TrainingBallAnimationControllers.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerComponents.h"
#include "tutorial/presentation/training/gameplay/TrainingBallPoolBehaviour.h"
#include "tutorial/presentation/training/gameplay/TrainingPoolContainer.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {
constexpr const char* OWNER = "TrainingBallControllerModule";
}

// Replaces the waiting ball only; a running hint timer goes on and will act on the new ball.
void TrainingBallControllerModule::SetLastSpawnedBall(TrainingBallController* ball) {
    _lastSpawnedBall = ball;
}

void TrainingBallControllerModule::Show() {
    InitTimer();
    AddEvents();
}

// Without a timer service _timer keeps its value; while it is null, balls are still readied and
// shot, but no hint comes by itself.
void TrainingBallControllerModule::InitTimer() {
    if (Infrastructure::Services::TimerService* timers =
            App::Need<App::ServiceSlot::Timer>(OWNER, "InitTimer"))
        _timer = timers->CreateTimer(TIMER_ID);
}

void TrainingBallControllerModule::AddEvents() {
    // Cleared first, so calling Show again does not double the handlers; a click or shot request
    // would otherwise be handled twice.
    RemoveEvents();
    if (_timer) _subscriptions.Add(_timer->OnStop, this, &TrainingBallControllerModule::OnTimerStop);
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "AddEvents"))
        _subscriptions.Add(ball->OnBallShotRequestedEvent, this,
                           &TrainingBallControllerModule::OnBallShotRequested);
    if (Game::InputManager* input = App::Need<TrainingManagerSlot::Input>(OWNER, "AddEvents"))
        _subscriptions.Add(input->OnLeftMouseButtonClickedEvent, this,
                           &TrainingBallControllerModule::OnLeftMouseButtonClicked);
}

void TrainingBallControllerModule::RemoveEvents() {
    _subscriptions.Clear();
}

// --- the cycle on the ball objects ---

void TrainingBallControllerModule::SpawnBall(Platform::Vec3 spawnPosition, Common::BallPoint scoreValue,
                                             float groundTopPosition, Platform::Vec3 hoopPosition) {
    auto data = std::make_shared<TrainingBallControllerData>();
    data->GroundTopPosition = groundTopPosition;
    data->ScoreValue = scoreValue;
    data->HoopPosition = hoopPosition;
    data->AllowReflection = Application::Helpers::CourtHelper::GetCurrentCourtAllowReflection();

    // Any missing link, from the container down to an object without a TrainingBallController,
    // ends in a null ball and the one check below.
    TrainingPoolContainer* pools = TrainingPoolContainer::Instance();
    TrainingBallPoolBehaviour* pool = pools != nullptr ? pools->TrainingBallPool() : nullptr;
    Platform::SceneObject* object = pool != nullptr ? pool->GetObject() : nullptr;
    TrainingBallController* ball = object != nullptr ? object->Get<TrainingBallController>() : nullptr;
    if (ball == nullptr) {
        // The cycle goes on without a ball to show: prepare, hint and launch find none.
        Platform::Log::Warning(
            "[TrainingBallControllerModule] - SpawnBall: the ball pool hands out no ball, none is placed");
        // Forgets the ball of an earlier spawn, so that a later PrepareBall or ShootBall cannot
        // act on it.
        _lastSpawnedBall = nullptr;
        return;
    }
    // The parent is changed before the ball is placed, so spawnPosition is the last word on the
    // local position.
    object->SetParent(&Object(), true);
    if (Platform::Transform* body = ball->BallTransform()) body->SetLocalPosition(spawnPosition);
    ball->SetData(data);
    ball->Show();
    _lastSpawnedBall = ball;
}

// Needs a ball from SpawnBall; without one the timer is not started either. The hint itself is
// played by OnTimerStop when this wait ends.
void TrainingBallControllerModule::PrepareBall() {
    TrainingBallController* ball = _lastSpawnedBall.Get();
    if (ball == nullptr) return;
    ball->PrepareBall();
    if (_timer)
        _timer->StartTimer(App::Config::BALL_SHAKE_ANIMATION_PLAY_TIME_THRESHOLD,
                           App::Config::BALL_SHAKE_ANIMATION_PLAY_TIME_THRESHOLD, false);
}

void TrainingBallControllerModule::ShootBall(Platform::Vec2 velocity) {
    TrainingBallController* ball = _lastSpawnedBall.Get();
    if (ball == nullptr) return;
    // Read before the launch, so BallLastPosition holds the point the flight starts from.
    if (Platform::Transform* body = ball->BallTransform()) {
        const Platform::Vec3 at = body->Position();
        ball->BallLastPosition = {at.x, at.y};
    }
    // The pool hands balls out with the circle a trigger; it must be solid before the flight, or
    // the ball would pass through what it hits.
    if (auto* circle = ball->Object().GetInChildren<Platform::CircleCollider>(true))
        circle->SetTrigger(false);
    ball->ShootBall(velocity);
    // Emptied before the event is raised: a handler already sees no waiting ball, and if it spawns
    // the next one, that ball is not wiped out afterwards. The local pointer still carries the
    // launched ball to the handlers.
    _lastSpawnedBall = nullptr;
    if (!OnBallShotEvent.HasHandlers()) return;
    TrainingBallShotEventArgs args;
    args.BallController = ball;
    OnBallShotEvent.Raise(this, args);
}

void TrainingBallControllerModule::UpdateSlingshot(Platform::Vec3 direction, float velocity) {
    TrainingBallController* ball = _lastSpawnedBall.Get();
    if (ball == nullptr) return;
    if (TrainingBallControllerSlingshotComponent* slingshot = ball->SlingshotComponent())
        slingshot->UpdateSlingshot(direction, velocity);
}

// Plays at once without asking AllowPlay, unlike the timer's path in OnTimerStop.
void TrainingBallControllerModule::PlayBallShakeAnimation() {
    TrainingBallController* ball = _lastSpawnedBall.Get();
    if (TrainingBallShakeAnimationController* shake =
            ball != nullptr ? ball->ShakeAnimationController() : nullptr)
        shake->Play();
}

void TrainingBallControllerModule::StopBallShakeAnimation() {
    TrainingBallController* ball = _lastSpawnedBall.Get();
    if (TrainingBallShakeAnimationController* shake =
            ball != nullptr ? ball->ShakeAnimationController() : nullptr)
        shake->Stop();
}

// --- handlers ---

void TrainingBallControllerModule::OnTimerStop(Services::Timer::KTimer&, float) {
    // Looked up when the wait ends, not when it began: a ball shot in the meantime is no longer
    // the waiting one, so it does not shake in flight.
    TrainingBallController* ball = _lastSpawnedBall.Get();
    TrainingBallShakeAnimationController* shake =
        ball != nullptr ? ball->ShakeAnimationController() : nullptr;
    if (shake != nullptr && shake->AllowPlay()) shake->Play();
}

void TrainingBallControllerModule::OnBallShotRequested(Core::KEventSender,
                                                       const TrainingBallShotRequestedEventArgs& e) {
    ShootBall(e.Velocity);
}

void TrainingBallControllerModule::OnLeftMouseButtonClicked(Core::KEventSender,
                                                            const Game::LeftMouseButtonClickedEventArgs&) {
    if (_lastSpawnedBall.Get() == nullptr) return;
    // The timer is stopped before the shake, so a shake that began just before the click is ended
    // as well.
    if (_timer) _timer->StopTimer(false);
    StopBallShakeAnimation();
}

}  // namespace Tessaly::Swishvale::Tutorial
