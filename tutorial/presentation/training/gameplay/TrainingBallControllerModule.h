#pragma once

#include <memory>

#include "common/BallPoint.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {
struct LeftMouseButtonClickedEventArgs;
}

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallController;
struct TrainingBallShotRequestedEventArgs;

struct TrainingBallShotEventArgs : Core::KEventArgs {
    TrainingBallController* BallController = nullptr;
};

// Carries the ball module's decisions out on the ball objects: takes a ball from the training
// pool and places it, readies it, launches it and reports the launch, and waits the shake
// hint's two seconds after a ball became shootable (a touch before then cancels the hint).
class TrainingBallControllerModule : public Platform::Behaviour {
public:
    // Id of the hint's timer in the timer service.
    static constexpr const char* TIMER_ID = "TrainingBallControllerModule";

    // A ball has just been launched; raised only while somebody listens.
    Core::KEventHandler<TrainingBallShotEventArgs> OnBallShotEvent;

    // The ball that waits to be shot; none between a shot and the next spawn.
    TrainingBallController* LastSpawnedBall() const { return _lastSpawnedBall.Get(); }
    void SetLastSpawnedBall(TrainingBallController* ball);
    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }

    void Show();
    void Init() { InitTimer(); }
    void Refresh() {}
    void Hide() { RemoveEvents(); }
    void InitTimer();
    void AddEvents();
    void RemoveEvents();

    // Places a new ball at `spawnPosition`. With the pool empty nothing is placed (logged).
    void SpawnBall(Platform::Vec3 spawnPosition, Common::BallPoint scoreValue, float groundTopPosition,
                   Platform::Vec3 hoopPosition);
    void PrepareBall();
    void ShootBall(Platform::Vec2 velocity);
    void UpdateSlingshot(Platform::Vec3 direction, float velocity);
    void PlayBallShakeAnimation();
    void StopBallShakeAnimation();

    void OnTimerStop(Services::Timer::KTimer& timer, float elapsedTime);
    void OnBallShotRequested(Core::KEventSender sender, const TrainingBallShotRequestedEventArgs& e);
    void OnLeftMouseButtonClicked(Core::KEventSender sender, const Game::LeftMouseButtonClickedEventArgs& e);

private:
    Platform::Weak<TrainingBallController> _lastSpawnedBall;
    std::shared_ptr<Services::Timer::KTimer> _timer;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
