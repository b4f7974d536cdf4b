#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/HoopSide.h"
#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "game/application/input/InputEventArgs.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {

class BallController;
class GameAIModule;
class GameBallModule;
class GameScoreModule;
class GameStateManager;
class InputManager;

// The side of the screen a user's cards stand on.
enum class CardSide : int { Left = 0, Right = 1 };

// The rules that tie the clock, both users' balls, the player's finger and the opponent
// together: which side each user plays on, when each user's next ball spawns, becomes ready
// and may be shot, what happens at the horn (buzzer beater, extra time or the end), and what
// is handed on when the match is over. Both users run the same ball cycle on their own ball
// timer; the player shoots on release, the opponent when its shot timer fires.
//
// Every decision at the horn runs inside the clock's stop event, so no ball spawns or flies
// between the clock reaching zero and the buzzer beater or the end.
class GameplayModule : public Core::Modules::KModule {
public:
    // Per user, the balls in flight that may still score, as the play field keeps them.
    using UsersActiveBalls = std::map<Common::UserType, std::vector<BallController*>>;

    static constexpr const char* BALL_SHOT_CLIP = "GameBallShot_SfxAudioData";

    // --- sides ---
    const std::map<Common::UserType, Common::HoopSide>& UserHoopSideDictionary() const {
        return _userHoopSideDictionary;
    }
    const std::map<Common::UserType, CardSide>& UserCardSideDictionary() const {
        return _userCardSideDictionary;
    }
    // Left for a user without a side yet (before the module is built).
    Common::HoopSide HoopSideOf(Common::UserType user) const;

    // --- gates: all false unless the match is Playing, except where said ---
    bool AllowSpawnBall(Common::UserType user) const;
    bool AllowPrepareBall(Common::UserType user) const;
    bool AllowShootBall(Common::UserType user) const;
    // The player's ball may be shot now: dragging is read exactly then.
    bool AllowUpdateShootInputs() const;
    // The match is Starting.
    bool AllowStartRound() const;
    // The match is in its buzzer beater.
    bool AllowUpdateUsersActiveBallList() const;
    // The player can pay the current normal court's entry again: "GO" by coins, "GM" by
    // gems; any other currency, or a court the config does not know, answers false.
    bool AllowRestartGame() const;

    // --- actions ---
    void SpawnBall(Common::UserType user);
    void PrepareBall(Common::UserType user);
    // The player's shot plays its clip; both fly with GetVelocity.
    void ShootBall(Common::UserType user);
    // Player: the velocity the ball module computed from the last held frame. Opponent: the
    // computer opponent's, the zero vector while it is not there.
    Platform::Vec2 GetVelocity(Common::UserType user) const;
    // Starts the countdown, only while Starting.
    void StartRound();
    void StartTurn();
    void RequestTurnFinishSequence();
    // The horn with balls still in the air: the ball timers wait, the state manager slows
    // time (with `withAnim`) and the player's finger is no longer read.
    void ActivateBuzzerBeaterSequence(bool withAnim);
    // The last ball in the air is gone: the ball timers run on, time returns to normal
    // speed, and the match is decided. Only during a buzzer beater.
    void FinishBuzzerBeaterSequence();
    // A decided match ends; a tie gets extra time. Nothing once the match has ended.
    void TurnFinishSequence(bool didBuzzerBeaterActivated);
    // Completes the statistics, hands them on, ends the match. Once per match.
    void FinishTurn(bool didBuzzerBeaterActivated);

    static bool IsAnyBallInTheAir(const UsersActiveBalls& usersActiveBalls);
    // Ends the buzzer beater once no ball is in the air; outside a buzzer beater nothing.
    void UpdateUsersActiveBallList(const UsersActiveBalls& usersActiveBalls);

protected:
    void OnBuild() override;
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:

    bool IsPlaying() const;
    bool BallStateIs(Common::UserType user, int ballState) const;
    // Switches the player's finger on exactly while a shot may be aimed.
    void RefreshShootInputs(const char* step);
    // Both ball timers paused or resumed, each with its event.
    void PauseBallTimers();
    void ResumeBallTimers();

    // --- handlers ---
    void OnPlayerBallTimerStopped(Services::Timer::KTimer& timer, float elapsed);
    void OnEnemyBallTimerStopped(Services::Timer::KTimer& timer, float elapsed);
    void OnBallTimerStopped(Common::UserType user);
    void OnClockTicked(Services::Timer::KTimer& timer, float elapsed);
    void OnClockStopped(Services::Timer::KTimer& timer, float elapsed);
    void OnTurnStarted(Core::KEventSender sender, const TurnStartedEventArgs& e);
    void OnLeftMouseButtonDown(Core::KEventSender sender, const LeftMouseButtonDownEventArgs& e);
    void OnLeftMouseButtonReleased(Core::KEventSender sender, const LeftMouseButtonReleasedEventArgs& e);
    void OnAIShootReady(Core::KEventSender sender, const Core::KEventArgs& e);
    // The opponent's shot timer, started with a delay drawn from its shooting pace.
    void StartAIShotTimer();

    std::map<Common::UserType, Common::HoopSide> _userHoopSideDictionary;
    std::map<Common::UserType, CardSide> _userCardSideDictionary;

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
