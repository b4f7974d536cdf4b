#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"
#include "tutorial/application/data/TutorialData.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayModel.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"

namespace Tessaly::Swishvale::Game {
class GameplayTrajectoryController;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialBallContainer;
class TutorialGameBallModule;
class TutorialStateManager;
class TutorialTrajectoryController;
struct TutorialBallShotEventArgs;
struct TutorialGameBallPrepareRequestedEventArgs;
struct TutorialGameBallSnapStateChangedEventArgs;
struct TutorialGameBallVelocityCalculatedEventArgs;
struct TutorialScenePartFinishedEventArgs;
struct TutorialScenePartStepStartedEventArgs;

// Turns the ball module's and the step machine's events into calls on the play field: the
// ball container, the waiting ball, the aim line and the scoring guide line (the path of the
// velocity that would score from the step's spawn point).
class TutorialGameplayController
    : public Tessaly::Mvc::KController<TutorialGameplayModel, TutorialGameplayView> {
public:
    TutorialGameplayController();
    ~TutorialGameplayController() override;

    TutorialTrajectoryController* TrajectoryController() const { return _trajectoryController.get(); }
    Game::GameplayTrajectoryController* SnapController() const { return _snapController.get(); }

    void InitializeInnerMVCs();
    void InitializeTrajectoryMVC();
    void InitializeSnapMVC();
    void DeInitializeInnerMVCs();
    void DeInitializeTrajectoryMVC();
    void DeInitializeSnapMVC();

    // A ball waits and has not been shot.
    bool AllowUpdateSlingshot() const;
    bool AllowSetPointPositions() const;
    void UpdateSlingshot(Platform::Vec3 direction, float velocity);
    void SetPointPositions(Platform::Vec2 initialVelocity);

    void OnBallShot(Core::KEventSender sender, const TutorialBallShotEventArgs& e);
    void OnBallPrepareRequested(Core::KEventSender sender,
                                const TutorialGameBallPrepareRequestedEventArgs& e);
    void OnVelocityCalculated(Core::KEventSender sender,
                              const TutorialGameBallVelocityCalculatedEventArgs& e);
    void OnSnapStateChanged(Core::KEventSender sender, const TutorialGameBallSnapStateChangedEventArgs& e);
    void OnTutorialStepStarted(Core::KEventSender sender, const TutorialScenePartStepStartedEventArgs& e);
    void OnTutorialFinished(Core::KEventSender sender, const TutorialScenePartFinishedEventArgs& e);

protected:
    void OnInit() override { InitializeInnerMVCs(); }
    void OnDeInit() override { DeInitializeInnerMVCs(); }
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    TutorialBall* WaitingBall() const;
    // Draws the guide line from the first spawn area of `point` with its scoring velocity;
    // a zero velocity redraws nothing.
    void DrawGuideLine(Data::TutorialBallPoint point);
    void HideGuideLine();

    std::unique_ptr<TutorialTrajectoryController> _trajectoryController;
    std::unique_ptr<Game::GameplayTrajectoryController> _snapController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
