#pragma once

#include <memory>

#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"
#include "tutorial/application/data/TutorialData.h"
#include "tutorial/application/scene/TutorialStateManagerEventArgs.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Game {
class InputManager;
struct LeftMouseButtonDownEventArgs;
struct LeftMouseButtonReleasedEventArgs;
}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::Tutorial {

class TutorialGameBallModule;
class TutorialGameScoreModule;
class TutorialStateManager;

// The tutorial scene's `Module` manager: it owns the ball and score modules and decides,
// from the step machine's current step and the ball's cycle, what may happen now: spawning,
// preparing, shooting, the auto-shot, and whether the scene's input manager reads touches at
// all. It keeps the input manager's shooting flag equal to AllowUpdateShootInputs after every
// change it hears of, so touches are read only while the step takes the player's aim and a
// ball is ready.
class TutorialModuleManager : public Core::Managers::KManager {
public:
    // Played as a ball is shot.
    static constexpr const char* BALL_SHOT_CLIP = "GameBallShot_SfxAudioData";

    TutorialModuleManager();
    ~TutorialModuleManager() override;

    // Nullptr until built.
    TutorialGameBallModule* Ball() const { return _ball.get(); }
    TutorialGameScoreModule* Score() const { return _score.get(); }

    // Called by the scene screen when shown: starts the step machine's part unless it runs.
    void StartTutorial();
    bool AllowStartTutorial() const;
    bool AllowSpawnBall() const;
    bool AllowPrepareBall() const;
    bool AllowShootBall() const;
    bool AllowUpdateShootInputs() const;
    bool AllowAutoVelocity() const;

    void SpawnBall(Data::TutorialBallPoint point);
    void PrepareBall();
    // The shot sound, then the ball module's shot with its InitialVelocity.
    void ShootBall();
    Platform::Vec2 GetVelocity() const;

    // --- what the manager listens to ---
    void OnBallTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnLeftMouseButtonDown(Core::KEventSender sender, const Game::LeftMouseButtonDownEventArgs& e);
    void OnLeftMouseButtonReleased(Core::KEventSender sender,
                                   const Game::LeftMouseButtonReleasedEventArgs& e);
    void OnTutorialStarted(Core::KEventSender sender, const TutorialScenePartStartedEventArgs& e);
    void OnTutorialFinished(Core::KEventSender sender, const TutorialScenePartFinishedEventArgs& e);
    void OnTutorialStepStarted(Core::KEventSender sender, const TutorialScenePartStepStartedEventArgs& e);
    void OnTutorialStepFinished(Core::KEventSender sender, const TutorialScenePartStepFinishedEventArgs& e);

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { _subscriptions.Clear(); }
    void OnEnd() override;

private:
    void AddEvents();
    // The input manager's shooting flag, set to AllowUpdateShootInputs.
    void RefreshInputFlag();
    // The step machine's part runs and its current step is known.
    const Data::TutorialScenePartData* ActiveStep() const;

    std::unique_ptr<TutorialGameBallModule> _ball;
    std::unique_ptr<TutorialGameScoreModule> _score;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
