#pragma once

#include <map>
#include <memory>

#include "common/BallPoint.h"
#include "common/HoopSide.h"
#include "common/UserType.h"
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

class BallController;
struct GameBallShotRequestedEventArgs;
struct LeftMouseButtonClickedEventArgs;

// A ball has just been launched.
struct BallShotEventArgs : Core::KEventArgs {
    Game::BallController* BallController = nullptr;
    Common::UserType UserType = Common::UserType::Player;
};

// The play field's ball holder: takes a ball from the user's pool for every spawn, keeps the
// ball each user has on its spot until it is thrown, prepares and launches it, and times the
// player's idle hint (the ball shakes when the player waits too long to shoot).
class GameplayBallControllerModule : public Platform::Behaviour {
public:
    static constexpr const char* TIMER_ID = "GameplayBallControllerModule";
    static constexpr float BALL_SHAKE_ANIMATION_PLAY_TIME_THRESHOLD = 2.0f;

    // Raised only when somebody listens.
    Core::KEventHandler<BallShotEventArgs> OnBallShotEvent;

    // The ball `user` has on its spot and has not thrown yet; nullptr when none (or gone).
    BallController* LastSpawnedBall(Common::UserType user) const;
    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }

    void Init();
    void InitBalls();
    void InitTimer();
    // InitBalls, InitTimer, AddEvents.
    void Show();
    // RemoveEvents; the timer stays in the timer service.
    void Hide();
    void Refresh() {}

    // Takes a ball from the user's pool, fills its record, places it under this holder at
    // `spawnPosition` (the holder sits at the play field's origin) and shows it.
    void SpawnBall(Common::UserType user, Platform::Vec3 spawnPosition, Common::BallPoint zone,
                   float groundTopPosition, Platform::Vec3 hoopPosition);
    void PrepareBall(Common::UserType user);
    // Launches the user's waiting ball; the first basket check compares with where it left.
    void ShootBall(Common::UserType user, Platform::Vec2 velocity);
    // The player's waiting ball only.
    void UpdateSlingshot(Platform::Vec3 direction, float velocityLength);
    void PlayBallShakeAnimation();
    void StopBallShakeAnimation();

    void AddEvents();
    void RemoveEvents();

    // --- handlers ---
    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnBallShotRequested(Core::KEventSender sender, const GameBallShotRequestedEventArgs& e);
    void OnLeftMouseButtonClicked(Core::KEventSender sender, const LeftMouseButtonClickedEventArgs& e);

private:
    std::map<Common::UserType, Platform::Weak<BallController>> _lastSpawnedBalls;
    std::shared_ptr<Services::Timer::KTimer> _timer;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
