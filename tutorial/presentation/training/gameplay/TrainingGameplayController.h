#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayModel.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayView.h"

namespace Tessaly::Swishvale::Game {
class GameplayTrajectoryController;
struct LeftMouseButtonReleasedEventArgs;
}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::Tutorial {

struct TrainingBallPrepareRequestedEventArgs;
struct TrainingBallShotEventArgs;
struct TrainingBallSnapStateChangedEventArgs;
struct TrainingBallVelocityCalculatedEventArgs;
struct TrainingFinishedEventArgs;

// Turns the ball module's, the input's and the training state's events into calls on the play
// field: readies the waiting ball, forwards the drag to its slingshot, and draws and hides the
// aim line and the snap line (the match's trajectory controllers).
class TrainingGameplayController
    : public Tessaly::Mvc::KController<TrainingGameplayModel, TrainingGameplayView> {
public:
    TrainingGameplayController();
    ~TrainingGameplayController() override;

    Game::GameplayTrajectoryController* TrajectoryController() const { return _trajectoryController.get(); }
    Game::GameplayTrajectoryController* SnapController() const { return _snapController.get(); }

    void InitializeInnerMVCs();
    void InitializeTrajectoryMVC();
    void InitializeSnapMVC();
    void DeInitializeInnerMVCs();
    void DeInitializeTrajectoryMVC();
    void DeInitializeSnapMVC();

    // A ball waits to be shot.
    bool AllowUpdateSlingshot() const;
    void UpdateSlingshot(Platform::Vec3 direction, float velocity);
    // The aim line from the waiting ball's spawn point.
    void SetPointPositions(Platform::Vec2 initialVelocity);

    void OnBallPrepareRequested(Core::KEventSender sender, const TrainingBallPrepareRequestedEventArgs& e);
    void OnVelocityCalculated(Core::KEventSender sender, const TrainingBallVelocityCalculatedEventArgs& e);
    void OnSnapStateChanged(Core::KEventSender sender, const TrainingBallSnapStateChangedEventArgs& e);
    void OnAllowSnapChanged(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBallShot(Core::KEventSender sender, const TrainingBallShotEventArgs& e);
    void OnSnapRefreshRequested(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLeftMouseButtonReleased(Core::KEventSender sender,
                                   const Game::LeftMouseButtonReleasedEventArgs& e);
    void OnTrainingFinished(Core::KEventSender sender, const TrainingFinishedEventArgs& e);

protected:
    void OnInit() override { InitializeInnerMVCs(); }
    void OnDeInit() override { DeInitializeInnerMVCs(); }
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    // The snap line from the current ball's spawn point; a velocity that is no shot draws none.
    void DrawSnapLine();
    void HideSnapLine();

    std::unique_ptr<Game::GameplayTrajectoryController> _trajectoryController;
    std::unique_ptr<Game::GameplayTrajectoryController> _snapController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
