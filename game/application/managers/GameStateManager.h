#pragma once

#include <memory>

#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "game/application/GamePauseMenuState.h"
#include "game/application/GameState.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "platform/core/Subscriptions.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Data {
struct MatchConfigData;
}

namespace Tessaly::Swishvale::Game {

// The match's clock and state: the 5 s countdown, the one timed period, the buzzer beater
// with its slow motion, extra time and clutch time. The decisions at the horn belong to the
// gameplay module, which follows the clock's tick and stop events and calls the operations
// below; this manager only keeps the time and raises the match events.
//
// The clock is the timer service's timer "GameStateManager", advanced with the scaled frame
// time. The slow motion runs on unscaled time, so it is not slowed by itself. Ending the
// manager (leaving the scene at any moment) always puts time scale and physics step back.
class GameStateManager : public Core::Managers::KManager {
public:
    static constexpr const char* TIMER_ID = "GameStateManager";
    static constexpr const char* COUNT_DOWN_CLIP = "GameCountDown_SfxAudioData";
    static constexpr const char* COUNT_DOWN_FINISH_CLIP = "GameCountDownFinish_SfxAudioData";

    GameStateManager();

    Core::KEventHandler<RoundTimerTickedEventArgs> OnRoundTimerTickedEvent;
    Core::KEventHandler<RoundStartedEventArgs> OnRoundStartedEvent;
    Core::KEventHandler<TurnStartedEventArgs> OnTurnStartedEvent;
    Core::KEventHandler<TurnFinishedEventArgs> OnTurnFinishedEvent;
    Core::KEventHandler<RequestTurnFinishSequenceEventArgs> OnTurnFinishSequenceRequestedEvent;
    Core::KEventHandler<BuzzerBeaterActivatedEventArgs> OnBuzzerBeaterActivatedEvent;
    Core::KEventHandler<BuzzerBeaterFinishedEventArgs> OnBuzzerBeaterFinishedEvent;
    Core::KEventHandler<ExtraTimeGaveEventArgs> OnExtraTimeGaveEvent;

    // Seconds per clock tick.
    float TIME_INTERVAL() const { return _timeInterval; }

    // The period length: the tutorial length for the first TutorialMatchCount matches of a
    // career, then the manipulated length up to and at ManipulatedLevel, then MatchDuration.
    static int TurnDuration(const Data::MatchConfigData& config, int totalMatchCount, int level);
    // The same rule for the player of this career: its match count and level read from the
    // stats and level managers (0 without them, after a skip line of `owner`'s `step`).
    static int TurnDurationFor(const Data::MatchConfigData& config, const char* owner, const char* step);

    // Chooses the period length, resets time scale and physics step, takes the clock, and
    // puts the state at Starting.
    void Init();
    void InitTimer();
    // The countdown of ROUND_START_DURATION seconds.
    void StartRound();
    // The period of the chosen length; the state becomes Playing.
    void StartTurn();
    // Raises the tick event with the clock's whole seconds left.
    void RefreshTime();
    void RequestTurnFinishSequence();
    // Keeps the present leader and slows time down when `withAnim`.
    void ActivateBuzzerBeaterSequence(bool withAnim);
    // Raises the finish event, then brings time back to normal speed.
    void FinishBuzzerBeaterSequence();
    // Twenty more seconds after a tie; the state becomes Playing.
    void GiveExtraTime();
    // Adds `extraTime` seconds to what is left: the clock restarts from zero toward the old
    // time left plus the card's seconds, and the new time shows at once.
    void GiveClutchTime(float extraTime);
    // The match is over: popups close and the turn-finished event goes out.
    void FinishTurn(bool didBuzzerBeaterActived);
    // The player left: the clock stops without its stop event.
    void QuitGame();
    void ChangeGamePauseMenuState(GamePauseMenuState state) { _gamePauseMenuState = state; }
    void ChangeState(GameState state) { _state = state; }
    void InitState() { _state = GameState::Starting; }
    // The clock's seconds left, 0 without a clock.
    double GetTurnTimeLeft() const;

    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }
    GameState State() const { return _state; }
    GamePauseMenuState GetGamePauseMenuState() const { return _gamePauseMenuState; }
    float TotalTurnTime() const { return _totalTurnTime; }
    int TurnDurationSeconds() const { return _turnDuration; }

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

private:
    int ChooseTurnDuration() const;
    void StartSlowMotion();
    void ReturnToNormalSpeed();
    // Stops whatever time tween still runs, where it stands.
    void KillTimeTweens();
    void PlayClip(const char* clip);
    // The countdown sounds: the clock's first start, then its ticks up to the finish clip.
    void OnCountDownStarted(Services::Timer::KTimer& timer, float elapsed);
    void OnCountDownTicked(Services::Timer::KTimer& timer, float elapsed);
    // Whether the player's score is above the opponent's; none without the score module.
    bool IsPlayerLeading(const char* step, bool& known) const;

    std::shared_ptr<Services::Timer::KTimer> _timer;
    // Each countdown sound handler leaves on its own: the start after the first start, the
    // tick after the finish clip.
    Platform::Subscriptions _countDownStartSubscriptions;
    Platform::Subscriptions _countDownTickSubscriptions;
    float _timeInterval = 1.0f;
    GameState _state = GameState::Starting;
    GamePauseMenuState _gamePauseMenuState = GamePauseMenuState::Disabled;
    Platform::SequencePtr _timeAnimationSequence;
    // The return to normal speed, kept so that ending the manager mid-return stops it too.
    Platform::SequencePtr _timeReturnSequence;
    Common::UserType _winnerBeforeBuzzerBeater = Common::UserType::Player;
    float _totalTurnTime = 0.0f;
    int _turnDuration = 0;
    int _countDownTickCount = 0;
};

}  // namespace Tessaly::Swishvale::Game
