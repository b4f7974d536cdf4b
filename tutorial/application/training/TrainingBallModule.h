#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/BallPoint.h"
#include "common/HoopSide.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "game/application/data/SpawnAreaData.h"
#include "game/application/modules/GameBallModule.h"
#include "platform/scene/Math.h"
#include "tutorial/application/training/TrainingBallModuleEventArgs.h"

namespace Tessaly::Platform {
class Random;
}

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Tutorial {

// Training's one ball as logic only, `Ball` of the training manager: it picks where the next
// ball spawns by the zone shares, makes it shootable a second later, turns the player's drag
// into a launch velocity held inside the aim sector, offers the snap onto the assisted
// velocity while snap assistance is on, and counts the shots. The ball objects, the hoop and
// the lines follow its events; the gameplay module decides when each step may happen.
//
// It reads the play field of the training screen at each use: the spawn areas of the player's
// hoop side and that hoop's clean-shot point.
class TrainingBallModule : public Core::Modules::KModule {
public:
    using BallState = Game::GameBallModule::BallState;

    // Id of the cycle's timer in the timer service.
    static constexpr const char* TIMER_ID = "TrainingBallModule_Player";

    // `random` draws the zones and spots; training uses the shared generator.
    explicit TrainingBallModule(Platform::Random* random = nullptr);
    ~TrainingBallModule() override;

    Core::KEventHandler<TrainingBallSpawnRequestedEventArgs> OnBallSpawnRequestedEvent;
    Core::KEventHandler<TrainingBallPrepareRequestedEventArgs> OnBallPrepareRequestedEvent;
    Core::KEventHandler<TrainingBallShotRequestedEventArgs> OnBallShotRequestedEvent;
    Core::KEventHandler<TrainingBallVelocityCalculatedEventArgs> OnVelocityCalculatedEvent;
    // Raised on every aim update, changed or not, before the velocity event.
    Core::KEventHandler<TrainingBallSnapStateChangedEventArgs> OnSnapStateChangedEvent;
    Core::KEventHandler<> OnAllowSnapChangedEvent;

    // --- state ---
    // The velocity of the current aim, kept after a shot; zero before the first drag.
    Platform::Vec2 InitialVelocity() const { return _initialVelocity; }
    // Empty without the timer service, and after the module ended.
    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }
    BallState UserBallState() const { return _userBallState; }
    const std::vector<TrainingBallSpawnRequestedEventArgs>& BallDataList() const { return _ballDataList; }
    Platform::Vec3 LastSpawnedBallPosition() const { return _lastSpawnedBallPosition; }
    Common::BallPoint LastSpawnedBallPoint() const { return _lastSpawnedBallPoint; }
    bool AllowSnap() const { return _allowSnap; }
    int PlayerTotalShotCount() const { return _playerTotalShotCount; }

    // --- the cycle ---
    void Init();
    void InitTimer();
    void InitFields();
    // Places the next ball and starts the preparing wait. Without a spawn area or hoop for the
    // player's side it logs the fault and places nothing; the cycle stops there.
    void SpawnBall();
    void PrepareBall();
    void ShootBall(Platform::Vec2 velocity);
    void ReverseAllowSnap();

    // --- the aim ---
    // One held-touch frame: the pull direction and the touch offset in screen pixels.
    void RefreshVelocity(Platform::Vec2 directionNormalized, Platform::Vec2 touchPositionDifference);
    static float CalculateDragLength(Platform::Vec2 touchPositionDifference);
    void SetVelocity(Platform::Vec2 directionNormalized, float dragLength);
    // The player's own velocity: the drag plus the first-touch push (-2.4, 9.6), the same on
    // both hoop sides, held inside the 30 degree sector of `side`.
    static Platform::Vec2 NormalVelocity(Platform::Vec2 directionNormalized, float dragLength,
                                         Common::HoopSide side);
    // The assisted velocity for the current ball; zero when the field is missing or there is
    // no such shot.
    Platform::Vec2 GetSnapVelocity() const;
    Platform::Vec2 GetNormalOrSnappedVelocity(Platform::Vec2 normalVelocity, Platform::Vec2 snappedVelocity);
    static float CalculateAngle(bool isBallUnderHoop, float maxHorizontalDistance, Platform::Vec2 direction);

    // --- where the next ball spawns ---
    // None when the player's side has no spawn area or no hoop (logged).
    std::optional<TrainingBallSpawnRequestedEventArgs> GetNewBallData();
    Common::BallPoint GetSpawnArea(const std::map<Common::BallPoint, float>& spawnAreaPercentages);
    // The zone of the draw `r` in [0, 1]: r below the first share one point, below the first
    // two shares two points, else (r = 1 included) three points.
    static Common::BallPoint SpawnAreaOf(const std::map<Common::BallPoint, float>& spawnAreaPercentages,
                                         float r);
    Platform::Vec3 CalculateSpawnPosition(Common::BallPoint ballPoint,
                                          const Game::HorizontalSpawnAreaData& horizontalSpawnArea,
                                          const Game::VerticalSpawnAreaData& verticalSpawnArea,
                                          Platform::Vec3 target);
    // min <= value < max.
    static bool IsInBetween(float value, float min, float max) { return min <= value && value < max; }

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

private:
    Platform::Random& RandomSource() const;

    Platform::Random* _random = nullptr;
    Platform::Vec2 _initialVelocity;
    std::shared_ptr<Services::Timer::KTimer> _timer;
    BallState _userBallState = BallState::Spawning;
    std::vector<TrainingBallSpawnRequestedEventArgs> _ballDataList;
    Platform::Vec3 _lastSpawnedBallPosition;
    Common::BallPoint _lastSpawnedBallPoint = Common::BallPoint::OnePt;
    bool _allowSnap = true;
    int _playerTotalShotCount = 0;
};

}  // namespace Tessaly::Swishvale::Tutorial
