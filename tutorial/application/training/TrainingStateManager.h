#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "game/application/GamePauseMenuState.h"
#include "game/application/GameState.h"

namespace Tessaly::Swishvale::Tutorial {

struct RoundStartedEventArgs : Core::KEventArgs {};
struct TrainingStartedEventArgs : Core::KEventArgs {};
struct TrainingFinishedEventArgs : Core::KEventArgs {};

// Training's state, `State` of the training scene's container: Starting while the visit's
// introduction plays, Playing until the player leaves, then Ended. It never reaches
// BuzzerBeater and has no end of its own.
class TrainingStateManager : public Core::Managers::KManager {
public:
    // The introduction of the visit begins.
    Core::KEventHandler<RoundStartedEventArgs> OnRoundStartedEvent;
    // Training plays: the first ball may spawn.
    Core::KEventHandler<TrainingStartedEventArgs> OnTrainingStartedEvent;
    // The player chose to leave.
    Core::KEventHandler<TrainingFinishedEventArgs> OnTrainingFinishedEvent;

    Game::GameState State() const { return _state; }
    // Enabled while the quit popup is open; nothing in training reads it.
    Game::GamePauseMenuState GamePauseMenuState() const { return _gamePauseMenuState; }

    // Announces the introduction; changes nothing.
    void StartRound();
    // Playing, then the started event.
    void StartTraining();
    // Ended, every popup hidden, then the finished event.
    void FinishTraining();
    void ChangeState(Game::GameState state) { _state = state; }
    void InitState() { _state = Game::GameState::Starting; }
    // Time at scale 1 with the default physics step, the pause menu off, Starting.
    void Init();
    void ChangeGamePauseMenuState(Game::GamePauseMenuState state) { _gamePauseMenuState = state; }

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    Game::GameState _state = Game::GameState::Starting;
    Game::GamePauseMenuState _gamePauseMenuState = Game::GamePauseMenuState::Disabled;
};

}  // namespace Tessaly::Swishvale::Tutorial
