#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/gameplay/GameplayModel.h"
#include "game/presentation/gameplay/GameplayView.h"
#include "game/presentation/trajectory/GameplayTrajectoryController.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Game {

struct BallShotEventArgs;
struct GameBallPrepareRequestedEventArgs;
struct GameBallSnapStateChangedEventArgs;
struct GameBallVelocityCalculatedEventArgs;
struct LeftMouseButtonReleasedEventArgs;
struct RequestTurnFinishSequenceEventArgs;
struct TurnFinishedEventArgs;

// The play field's controller: prepares the balls on the ball module's events, turns each
// shot into a flying ball of its user, feeds the slingshot and the aim and snap lines, and at
// the horn asks the round flow for the buzzer beater or the end.
class GameplayController : public Tessaly::Mvc::KController<GameplayModel, GameplayView> {
public:
    static constexpr const char* END_HORN_CLIP = "GameEndHorn_SfxAudioData";

    // Redraws the aim line for the player's waiting ball.
    void SetPointPositions(Platform::Vec2 initialVelocity);
    void UpdateSlingshot(Platform::Vec3 direction, float velocityLength);
    // The player has a ball waiting on its spot.
    bool AllowUpdateSlingshot() const;
    // Makes the aim line and the snap line ("TrajectoryView", "SnapView") under the play
    // field, at its origin, set up from the match's court; without the match's mode record
    // there are no lines.
    void InitializeInnerMVCs();
    // De-initialises both lines and removes their views.
    void DeInitializeInnerMVCs();

    GameplayTrajectoryController* TrajectoryController() const { return _trajectoryController.get(); }
    GameplayTrajectoryController* SnapController() const { return _snapController.get(); }

    // --- handlers ---
    void OnSnapRefreshRequested(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBallShot(Core::KEventSender sender, const BallShotEventArgs& e);
    void OnBallPrepareRequested(Core::KEventSender sender, const GameBallPrepareRequestedEventArgs& e);
    void OnVelocityCalculated(Core::KEventSender sender, const GameBallVelocityCalculatedEventArgs& e);
    void OnSnapStateChanged(Core::KEventSender sender, const GameBallSnapStateChangedEventArgs& e);
    void OnLeftMouseButtonReleased(Core::KEventSender sender, const LeftMouseButtonReleasedEventArgs& e);
    void OnTurnFinishSequenceRequested(Core::KEventSender sender,
                                       const RequestTurnFinishSequenceEventArgs& e);
    void OnTurnFinished(Core::KEventSender sender, const TurnFinishedEventArgs& e);

protected:
    void OnInit() override { InitializeInnerMVCs(); }
    void OnDeInit() override { DeInitializeInnerMVCs(); }
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // The Player's hoop side from the round flow; Left (after the skip line) without it.
    static Common::HoopSide PlayerHoopSide(const char* step);
    bool AllowSnapInitialize() const { return _model && _model->AllowSnapInitialize; }

    std::unique_ptr<GameplayTrajectoryController> _trajectoryController;
    std::unique_ptr<GameplayTrajectoryController> _snapController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
