#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/BallPoint.h"
#include "common/HoopSide.h"
#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "game/application/data/SpawnAreaData.h"
#include "game/application/modules/GameBallModuleEventArgs.h"
#include "platform/random/Random.h"
#include "platform/scene/Math.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {

// Both users' ball cycle in one match: where the next ball appears and what it is worth,
// the prepare time before it may be shot, the shot itself and the player's launch velocity
// with aim assist. It holds no scene objects: the play field makes, prepares and launches
// the balls from its events, and the round flow drives it (spawns at the turn start, listens
// to the two timers' stop, asks for the shots).
//
// The two users share one sequence of spots: a user who spawns finds the other user's
// unclaimed spots first (mirrored across x = 0) and draws a new one only when none is left,
// so both see the same spots and values whoever spawns first.
class GameBallModule : public Core::Modules::KModule {
public:
    // The user's phase in this module (the ball object has a phase of its own).
    enum class BallState : int { Spawning = 0, Preparing = 1, Shooting = 2 };

    // `random` draws the spots and values; the match uses the shared generator.
    explicit GameBallModule(Platform::Random& random = Platform::Random::Shared()) : _random(random) {}

    Core::KEventHandler<GameBallSpawnRequestedEventArgs> OnBallSpawnRequestedEvent;
    Core::KEventHandler<GameBallPrepareRequestedEventArgs> OnBallPrepareRequestedEvent;
    Core::KEventHandler<GameBallShotRequestedEventArgs> OnBallShotRequestedEvent;
    Core::KEventHandler<GameBallVelocityCalculatedEventArgs> OnVelocityCalculatedEvent;
    Core::KEventHandler<GameBallSnapStateChangedEventArgs> OnSnapStateChangedEvent;

    // Timer ids in the timer service.
    static constexpr const char* PLAYER_TIMER_ID = "GameBallModule_Player";
    static constexpr const char* ENEMY_TIMER_ID = "GameBallModule_Enemy";
    // Spots this close to the hoop's clean-shot x start this much higher in the spawn band.
    static constexpr float NEAR_HOOP_DISTANCE = 3.0f;
    static constexpr float NEAR_HOOP_LOWER_RAISE = 1.0f;

    // --- state ---
    // The player's last calculated launch velocity; kept after a shot, so a shot without a
    // held-touch frame since the last one reuses it.
    Platform::Vec2 InitialVelocity() const { return _initialVelocity; }
    // Empty without the timer service.
    const std::map<Common::UserType, std::shared_ptr<Services::Timer::KTimer>>& UserTimers() const {
        return _userTimers;
    }
    const std::map<Common::UserType, BallState>& UserBallStates() const { return _userBallStates; }
    BallState UserBallState(Common::UserType user) const;
    // Per user, the spots that user drew and the other user has not taken yet, oldest first.
    const std::map<Common::UserType, std::vector<GameBallSpawnRequestedEventArgs>>& BallDataDictionary()
        const {
        return _ballDataDictionary;
    }
    const std::map<Common::UserType, Platform::Vec3>& LastSpawnedBallPositionDictionary() const {
        return _lastSpawnedBallPositionDictionary;
    }
    const std::map<Common::UserType, Common::BallPoint>& LastSpawnedBallPointDictionary() const {
        return _lastSpawnedBallPointDictionary;
    }
    int PlayerTotalShotCount() const { return _playerTotalShotCount; }
    // Shots since the second shot of the match or since the last basket.
    int PlayerMissedShotCount() const { return _playerMissedShotCount; }

    // --- the cycle ---
    void Init();
    void InitTimer();
    void InitDictionaries();
    // Chooses the spot, raises the spawn event and starts the user's prepare timer. Without
    // the court's spawn areas nothing spawns and the user stays Spawning.
    void SpawnBall(Common::UserType user, Common::HoopSide hoopSide);
    // The ball may be shot now.
    void PrepareBall(Common::UserType user);
    // Counts the player's shot, raises the shot event and starts the spawn timer.
    void ShootBall(Common::UserType user, Platform::Vec2 velocity);
    // The player's basket left the field: assistance stops until three more misses.
    void ResetShotMissedCount() { _playerMissedShotCount = 0; }

    // --- the spot choice ---
    // None when the court's spawn areas are not there (logged).
    std::optional<GameBallSpawnRequestedEventArgs> GetBallData(Common::UserType user,
                                                               Common::HoopSide hoopSide);
    std::optional<GameBallSpawnRequestedEventArgs> GetLocked3PtsBallData(Common::UserType user,
                                                                         Common::HoopSide hoopSide);
    bool HasBallDataInDictionary(Common::UserType user) const;
    // Takes the oldest spot of `user`'s queue, mirrored, for the other user.
    GameBallSpawnRequestedEventArgs GetBallDataFromDictionary(Common::UserType user);
    std::optional<GameBallSpawnRequestedEventArgs> GetNewBallData(Common::UserType user,
                                                                  Common::HoopSide hoopSide);
    // The value for a uniform draw r in [0, 1].
    static Common::BallPoint GetSpawnArea(float r);
    Common::BallPoint GetSpawnArea() { return GetSpawnArea(_random.Value()); }
    // A spot in the zone line `line`; within 3 units of the hoop's clean-shot x the band's
    // lower edge is raised by 1, so near spots stand clear of the rim.
    Platform::Vec3 CalculateSpawnPosition(const ShootLineData& line, const VerticalSpawnAreaData& vertical,
                                          float cleanShotPointX);
    static bool IsInBetween(float value, float min, float max) { return value >= min && value < max; }

    // --- the player's shot velocity ---
    void RefreshVelocity(Platform::Vec2 direction, Platform::Vec2 touchPositionDifference);
    // Screen pixels to reference pixels.
    static float CalculateDragLength(Platform::Vec2 touchPositionDifference);
    // Every held-touch frame: the own velocity, the assisted one, the choice, the events.
    void SetVelocity(Platform::Vec2 direction, float dragLength);
    // The assisted shot from the player's last spawned ball into the player's hoop; the zero
    // vector when it cannot be computed (no such arc, or the court's hoop or areas missing).
    Platform::Vec2 GetSnapVelocity();
    // Raises OnSnapStateChangedEvent on every call, changed or not.
    Platform::Vec2 GetNormalOrSnappedVelocity(Platform::Vec2 velocity, Platform::Vec2 snapVelocity);
    // Level 1 or below, and the first two shots or three since the last basket. False while
    // the level is unknown.
    bool AllowSnap() const;
    static float CalculateAngle(bool isBallUnderPoint, float greatestHorizontalDistance,
                                Platform::Vec2 direction);

    void AddEvents() {}
    void RemoveEvents() {}

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

private:
    static const char* TimerId(Common::UserType user) {
        return user == Common::UserType::Player ? PLAYER_TIMER_ID : ENEMY_TIMER_ID;
    }
    void StartUserTimer(Common::UserType user, float seconds, const char* step);
    const HorizontalSpawnAreaData* FindHorizontalArea(Common::HoopSide hoopSide, const char* step) const;
    // The world position of the clean-shot point of the hoop on `hoopSide`.
    std::optional<Platform::Vec3> CleanShotPoint(Common::HoopSide hoopSide, const char* step) const;
    Common::HoopSide PlayerHoopSide() const;
    // Writes a skip line once per module and step, since the velocity steps run every frame.
    void MissingOnce(const char* step, const char* what) const;

    Platform::Random& _random;
    Platform::Vec2 _initialVelocity;
    std::map<Common::UserType, std::shared_ptr<Services::Timer::KTimer>> _userTimers;
    std::map<Common::UserType, BallState> _userBallStates;
    std::map<Common::UserType, std::vector<GameBallSpawnRequestedEventArgs>> _ballDataDictionary;
    std::map<Common::UserType, Platform::Vec3> _lastSpawnedBallPositionDictionary;
    std::map<Common::UserType, Common::BallPoint> _lastSpawnedBallPointDictionary;
    int _playerTotalShotCount = 0;
    int _playerMissedShotCount = 0;
    mutable std::set<std::string> _reportedMissing;
};

}  // namespace Tessaly::Swishvale::Game
