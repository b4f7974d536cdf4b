/*
 * Takes balls from the pool and leads the newest one from spawn to launch. The expected order is
 * SpawnBall, PrepareBall, any number of UpdateSlingshot calls, then ShootBall, and all of them act
 * on the single ball held in _lastSpawnedBall. A shot empties that slot, so later aiming, clicks
 * and shot requests no longer touch the flying ball. Between preparing and shooting, a timer plays
 * the shake animation on a ball left waiting, and a click stops both.
 */
#include "tutorial/presentation/scene/gameplay/TutorialBallContainer.h"

#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/input/InputManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/physics/CircleCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "services/infrastructure/TimerService.h"
#include "tutorial/application/scene/TutorialGameBallModule.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallShakeAnimationController.h"
#include "tutorial/presentation/scene/gameplay/TutorialPoolContainer.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

constexpr const char* OWNER = "TutorialBallContainer";

}  // namespace

void TutorialBallContainer::OnShow() {
    // Showing again must not leave handlers subscribed twice. The three sources below are looked
    // up independently, so one that is missing does not stop the others from being connected.
    _subscriptions.Clear();
    if (Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnShow"))
        _timer = timers->CreateTimer(TIMER_ID);
    if (_timer) {
        _subscriptions.Add(_timer->OnStop, this, &TutorialBallContainer::OnTimerStop);
    }
    if (TutorialGameBallModule* ball = App::Need<TutorialManagerSlot::Ball>(OWNER, "OnShow")) {
        _subscriptions.Add(ball->OnBallShotRequestedEvent, this, &TutorialBallContainer::OnBallShotRequested);
    }
    if (Game::InputManager* input = App::Need<TutorialManagerSlot::Input>(OWNER, "OnShow")) {
        _subscriptions.Add(input->OnLeftMouseButtonClickedEvent, this,
                           &TutorialBallContainer::OnLeftMouseButtonClicked);
    }
}

void TutorialBallContainer::OnHide() {
    // Cuts off the timer, shot and click events; the timer and the waiting ball are left as they
    // are.
    _subscriptions.Clear();
}

void TutorialBallContainer::SpawnBall(Platform::Vec3 spawnPosition, Data::TutorialBallPoint scoreValue,
                                      float groundTopPosition) {
    // New data for each spawn, so ground touches and hoop flags from a pooled ball's earlier life
    // do not carry over.
    auto data = std::make_shared<TutorialBallData>();
    data->ScoreValue = scoreValue;
    data->GroundTopPosition = groundTopPosition;

    TutorialPoolContainer* pools = TutorialPoolContainer::Instance();
    if (pools == nullptr) {
        Core::Missing(OWNER, "SpawnBall", "TutorialPoolContainer");
        return;
    }
    Platform::SceneObject* object = pools->GetBall();
    TutorialBall* ball = object != nullptr ? object->Get<TutorialBall>() : nullptr;
    if (ball == nullptr) {
        Platform::Log::Warning(
            "[TutorialBallContainer] - SpawnBall: the pool has no free ball, the {0} ball is skipped",
            Platform::EnumName(scoreValue));
        // Leaves _lastSpawnedBall as it was: a failed spawn does not replace a ball that is
        // already waiting.
        return;
    }
    // The ball's root at the container's origin, its node at the spawn point.
    object->SetParent(&Object(), false);
    object->GetTransform().SetLocalPosition({});
    // Must come before Show, during which the ball records its body's position as the slingshot's
    // rest point.
    if (Platform::Transform* body = ball->BallTransform()) body->SetLocalPosition(spawnPosition);
    ball->SetData(data);
    ball->Show();
    _lastSpawnedBall = ball;
}

void TutorialBallContainer::PrepareBall() {
    TutorialBall* ball = LastSpawnedBall();
    if (ball == nullptr) {
        Platform::Log::Warning("[TutorialBallContainer] - PrepareBall: no ball waits");
        return;
    }
    ball->PrepareBall();
    // Starts the wait after which OnTimerStop may shake the ball; without a timer the ball is
    // still prepared, just not shaken.
    if (_timer)
        _timer->StartTimer(App::Config::BALL_SHAKE_ANIMATION_PLAY_TIME_THRESHOLD,
                           App::Config::BALL_SHAKE_ANIMATION_PLAY_TIME_THRESHOLD, false);
}

void TutorialBallContainer::ShootBall(Platform::Vec2 velocity) {
    TutorialBall* ball = LastSpawnedBall();
    if (ball == nullptr) {
        Platform::Log::Warning("[TutorialBallContainer] - ShootBall: no ball waits, the shot is ignored");
        return;
    }
    if (Platform::Transform* body = ball->BallTransform()) {
        const Platform::Vec3 at = body->Position();
        // Read before ball->ShootBall moves the body back to its rest point, so this holds the
        // pulled position.
        ball->BallLastPosition = {at.x, at.y};
        // While it waits the ball may overlap things as a trigger; in flight it has to collide
        // with them.
        if (auto* circle = body->Owner().Get<Platform::CircleCollider>()) circle->SetTrigger(false);
    }
    ball->ShootBall(velocity);
    // Emptied before the event is raised, so a listener that spawns the next ball right away does
    // not have it cleared afterwards.
    _lastSpawnedBall = {};
    TutorialBallShotEventArgs args;
    args.Ball = ball;
    if (OnBallShotEvent.HasHandlers()) OnBallShotEvent.Raise(this, args);
}

void TutorialBallContainer::UpdateSlingshot(Platform::Vec3 direction, float velocity) {
    // Without a waiting ball the aim is dropped silently, whereas PrepareBall and ShootBall log a
    // warning.
    if (TutorialBall* ball = LastSpawnedBall()) ball->UpdateSlingshot(direction, velocity);
}

void TutorialBallContainer::OnTimerStop(Services::Timer::KTimer&, float) {
    TutorialBall* ball = LastSpawnedBall();
    TutorialBallShakeAnimationController* shake =
        ball != nullptr ? ball->ShakeAnimationController() : nullptr;
    // The ball may have been shot while the timer ran, and the animation itself can still refuse
    // through AllowPlay.
    if (shake != nullptr && shake->AllowPlay()) shake->Play();
}

void TutorialBallContainer::OnLeftMouseButtonClicked(Core::KEventSender,
                                                     const Game::LeftMouseButtonClickedEventArgs&) {
    TutorialBall* ball = LastSpawnedBall();
    if (ball == nullptr) return;
    // The timer is stopped before the shake, so that it cannot set off a new one after Stop.
    if (_timer) _timer->StopTimer(false);
    if (TutorialBallShakeAnimationController* shake = ball->ShakeAnimationController()) shake->Stop();
}

void TutorialBallContainer::OnBallShotRequested(Core::KEventSender,
                                                const TutorialGameBallShotRequestedEventArgs& e) {
    ShootBall(e.Velocity);
}

}  // namespace Tessaly::Swishvale::Tutorial
