#pragma once

#include <memory>
#include <string>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/gameplay/GameplayModel.h"
#include "game/presentation/gameplay/GameplayView.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Game {

struct BallShotEventArgs;
struct GameBallPrepareRequestedEventArgs;
struct GameBallSnapStateChangedEventArgs;
struct GameBallVelocityCalculatedEventArgs;
struct LeftMouseButtonReleasedEventArgs;
struct RequestTurnFinishSequenceEventArgs;
struct TurnFinishedEventArgs;

// Stands in for a dotted aim or snap line until the line views are drawn: it keeps what the
// line would show and writes one skip line when it is shown, hidden, or first drawn after a
// show (drawing runs every frame of a drag).
class GameplayTrajectoryStandIn {
public:
    explicit GameplayTrajectoryStandIn(std::string step) : _step(std::move(step)) {}

    void ShowTrajectory();
    void HideTrajectory();
    void SetPointPositions(Platform::Vec3 ballPosition, Platform::Vec2 velocity);
    void SnapStateChanged(bool isSnapped);
    void DeInit() {}

    bool IsShown() const { return _isShown; }
    bool IsSnapped() const { return _isSnapped; }
    int DrawCount() const { return _drawCount; }
    Platform::Vec2 LastVelocity() const { return _lastVelocity; }

private:
    std::string _step;
    bool _isShown = false;
    bool _isSnapped = false;
    bool _drawnSinceShow = false;
    int _drawCount = 0;
    Platform::Vec2 _lastVelocity;
};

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
    void InitializeInnerMVCs();
    void DeInitializeInnerMVCs();

    const GameplayTrajectoryStandIn* TrajectoryController() const { return _trajectoryController.get(); }
    const GameplayTrajectoryStandIn* SnapController() const { return _snapController.get(); }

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
    bool AllowSnapInitialize() const { return _model && _model->AllowSnapInitialize; }

    std::unique_ptr<GameplayTrajectoryStandIn> _trajectoryController;
    std::unique_ptr<GameplayTrajectoryStandIn> _snapController;
};

}  // namespace Tessaly::Swishvale::Game
