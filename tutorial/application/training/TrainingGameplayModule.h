#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {
struct LeftMouseButtonDownEventArgs;
struct LeftMouseButtonReleasedEventArgs;
}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::Tutorial {

struct TrainingStartedEventArgs;

// `Gameplay` of the training manager: it ties the ball cycle to the training state, to the ball
// module's timer and to the scene's shot input. Every step of the cycle waits for Playing; the
// input manager reads touches exactly while a prepared ball waits.
class TrainingGameplayModule : public Core::Modules::KModule {
public:
    // Played as a ball is shot.
    static constexpr const char* BALL_SHOT_CLIP = "GameBallShot_SfxAudioData";

    // --- the gates ---
    bool AllowStartRound() const;
    bool AllowSpawnBall() const;
    bool AllowPrepareBall() const;
    bool AllowShootBall() const;
    bool AllowUpdateShootInputs() const;

    // Starts the visit's introduction while training is Starting; otherwise nothing.
    void StartRound();
    void SpawnBall();
    void PrepareBall();
    // The shot sound, then the ball module's shot with its current InitialVelocity.
    void ShootBall();
    Platform::Vec2 GetVelocity() const;

    // --- what the module listens to ---
    void OnBallManagerPlayerTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnLeftMouseButtonReleased(Core::KEventSender sender,
                                   const Game::LeftMouseButtonReleasedEventArgs& e);
    void OnLeftMouseButtonDownEvent(Core::KEventSender sender, const Game::LeftMouseButtonDownEventArgs& e);
    void OnTrainingStarted(Core::KEventSender sender, const TrainingStartedEventArgs& e);

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}

private:
    void AddEvents();
    void RemoveEvents() { _subscriptions.Clear(); }
    // The input manager's shooting flag, set to AllowUpdateShootInputs.
    void RefreshInputFlag();

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
