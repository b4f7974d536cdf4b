#pragma once

#include <memory>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"
#include "tutorial/application/data/TutorialData.h"
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {
class InputManager;
struct LeftMouseButtonClickedEventArgs;
}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::Tutorial {

class TutorialGameBallModule;
struct TutorialGameBallShotRequestedEventArgs;

// Holds the balls on the play field: takes one from the pool for each spawn, prepares and
// launches the one that waits, and times the shake hint of a ball left waiting. At most one
// ball waits (LastSpawnedBall); a press of the screen cancels its hint.
class TutorialBallContainer : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* TIMER_ID = "TutorialBallContainer";

    Core::KEventHandler<TutorialBallShotEventArgs> OnBallShotEvent;

    // The ball that waits to be shot, or nullptr.
    TutorialBall* LastSpawnedBall() const { return _lastSpawnedBall.Get(); }
    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }

    // `spawnPosition` is the ball node's local position in the container; a spawn with no
    // free ball in the pool (and no growth) is skipped with a warning.
    void SpawnBall(Platform::Vec3 spawnPosition, Data::TutorialBallPoint scoreValue, float groundTopPosition);
    // Prepares the waiting ball and starts the shake hint's timer (a running timer goes on).
    void PrepareBall();
    // Launches the waiting ball; a shot with no ball waiting is ignored.
    void ShootBall(Platform::Vec2 velocity);
    void UpdateSlingshot(Platform::Vec3 direction, float velocity);

    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnLeftMouseButtonClicked(Core::KEventSender sender, const Game::LeftMouseButtonClickedEventArgs& e);
    void OnBallShotRequested(Core::KEventSender sender, const TutorialGameBallShotRequestedEventArgs& e);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    std::shared_ptr<Services::Timer::KTimer> _timer;
    Platform::Weak<TutorialBall> _lastSpawnedBall;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
