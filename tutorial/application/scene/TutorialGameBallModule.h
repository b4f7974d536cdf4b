#pragma once

#include <functional>
#include <memory>

#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/Math.h"
#include "platform/tween/Sequence.h"
#include "tutorial/application/data/TutorialData.h"
#include "tutorial/application/scene/TutorialGameBallModuleEventArgs.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Tutorial {

// Where the tutorial's one ball is in its cycle.
enum class TutorialBallState : int { Spawning = 0, Preparing = 1, Shooting = 2, InAir = 3 };
TESSALY_ENUM_NAMES(TutorialBallState, Spawning, Preparing, Shooting, InAir)

// The tutorial scene's ball as logic only: it places the ball at the step's spawn point,
// makes it shootable after the preparing delay, turns the player's drag into a launch
// velocity and pulls it onto the scoring velocity when it is close, shoots, and reports
// baskets and misses to the step machine. The scene's ball objects follow its events and
// report the outcome back through BallScored and BallMissed. The module manager decides
// when each of these may happen.
//
// The aim uses the match's shot arithmetic with the tutorial's own values: no angular
// limits on the player's velocity, every aimed shot may snap, and a looser tolerance.
class TutorialGameBallModule : public Core::Modules::KModule {
public:
    // Id of the preparing delay's timer in the timer service.
    static constexpr const char* TIMER_ID = "TutorialGameBallModule";
    // Hold on the scoring velocity at the end of the auto-shot, seconds.
    static constexpr float AUTO_SHOT_HOLD_DURATION = 3.0f;
    // Delay before the auto-shot's aim starts moving, seconds.
    static constexpr float AUTO_SHOT_START_DELAY = 0.2f;

    TutorialGameBallModule();
    ~TutorialGameBallModule() override;

    Core::KEventHandler<TutorialGameBallSpawnRequestedEventArgs> OnBallSpawnRequestedEvent;
    Core::KEventHandler<TutorialGameBallPrepareRequestedEventArgs> OnBallPrepareRequestedEvent;
    Core::KEventHandler<TutorialGameBallShotRequestedEventArgs> OnBallShotRequestedEvent;
    Core::KEventHandler<TutorialGameBallVelocityCalculatedEventArgs> OnVelocityCalculatedEvent;
    // Raised at every aim update, changed or not.
    Core::KEventHandler<TutorialGameBallSnapStateChangedEventArgs> OnSnapStateChangedEvent;
    // Raised for every basket, also after the part has ended.
    Core::KEventHandler<> OnBallScoredEvent;

    // --- state ---
    // The velocity the next shot uses; kept after a shot.
    Platform::Vec2 InitialVelocity() const { return _initialVelocity; }
    // Empty without the timer service.
    const std::shared_ptr<Services::Timer::KTimer>& BallTimer() const { return _ballTimer; }
    TutorialBallState BallState() const { return _ballState; }
    // Z is 0; the origin until the first spawn.
    Platform::Vec3 LastSpawnedBallPosition() const { return _lastSpawnedBallPosition; }
    Data::TutorialBallPoint LastSpawnedBallPoint() const { return _lastSpawnedBallPoint; }

    // --- the cycle ---
    void Init();
    void InitFields();
    // Places a ball at the first spawn area of `point` and starts the preparing delay. With no
    // such area nothing is placed and the ball stays Spawning.
    void SpawnBall(Data::TutorialBallPoint point);
    // The ball may be shot now; completes a Spawn step.
    void PrepareBall();
    void ShootBall(Platform::Vec2 velocity);
    // The gameplay view's outcome of a shot ball.
    void BallScored(bool isCleanShot);
    void BallMissed();

    // --- the aim ---
    // One held-touch frame: the pull direction and the touch offset in screen pixels.
    void RefreshVelocity(Platform::Vec2 directionNormalized, Platform::Vec2 touchPositionDifference);
    // The scripted aim toward the scoring velocity; `onComplete` shoots at its end.
    void AutoRefreshVelocity(std::function<void()> onComplete);
    // The velocity that carries a ball from `ballPosition` through the hoop's clean-shot
    // point; zero when there is no such shot (or the scene's geometry is missing).
    Platform::Vec2 GetSnapVelocity(Platform::Vec2 ballPosition);
    // `snapped` when `normal` is within the tutorial's tolerance of it in both components,
    // else `normal`; raises OnSnapStateChangedEvent on every call.
    Platform::Vec2 GetNormalOrSnappedVelocity(Platform::Vec2 normal, Platform::Vec2 snapped);
    static float CalculateAngle(bool isBallUnderHoop, float maxHorizontalDistance, Platform::Vec2 direction);
    // Screen pixels to reference pixels (1920 x 1080).
    static float CalculateDragLength(Platform::Vec2 touchPositionDifference);
    void SetVelocity(Platform::Vec2 directionNormalized, float dragLength);

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

private:
    // Sets InitialVelocity and announces it.
    void ApplyVelocity(Platform::Vec2 velocity);

    Platform::Vec2 _initialVelocity;
    std::shared_ptr<Services::Timer::KTimer> _ballTimer;
    TutorialBallState _ballState = TutorialBallState::Spawning;
    Platform::Vec3 _lastSpawnedBallPosition;
    Data::TutorialBallPoint _lastSpawnedBallPoint = Data::TutorialBallPoint::OnePt;
    // The auto-shot's working velocity and its tweens.
    Platform::Vec2 _autoVelocity;
    Platform::SequencePtr _autoShotSequence;
};

}  // namespace Tessaly::Swishvale::Tutorial
